#pragma once
// The fields of the compute command as plain texts, with the rule that
// holds between them in the window: a new text in an entry field empties
// the result fields, so that what they show always belongs to the entries
// shown. The window keeps its fields in sync through the change hooks;
// rdcalc-cli and the tests use the texts as they are.

#include <cstdint>
#include <string>

#include "fields.h"

namespace rdcalc {

class TFieldTexts {
public:
    explicit TFieldTexts(TEntryTexts entries = {}, TResultTexts results = {});
    virtual ~TFieldTexts() = default;

    const std::string& Entry(TEntryField field) const { return entries_[static_cast<int>(field)]; }
    const std::string& Result(TResultField field) const { return results_[static_cast<int>(field)]; }
    const TEntryTexts& Entries() const { return entries_; }
    const TResultTexts& Results() const { return results_; }

    // Setting the text a field holds does nothing; another text of an
    // entry field empties the result fields once it is set.
    void SetEntry(TEntryField field, std::string text);
    void SetResult(TResultField field, std::string text);

    // Empties the result fields in their order.
    void ClearResults();

    // Shows the compute command's range warning; returns once the user has
    // seen it. Nobody is told by default.
    virtual void ShowRangeWarning(const std::string& /*text*/) {}

    // Called now and then during a long series with the terms summed so
    // far; returning false cancels the command (EAbort), leaving the fields
    // as they stand.
    virtual bool ReportProgress(std::int64_t /*termsDone*/, std::int64_t /*termCount*/) { return true; }

protected:
    // A field's text has just changed.
    virtual void EntryChanged(TEntryField /*field*/) {}
    virtual void ResultChanged(TResultField /*field*/) {}

private:
    TEntryTexts entries_;
    TResultTexts results_;
};

}  // namespace rdcalc
