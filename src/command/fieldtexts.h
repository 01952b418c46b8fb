#pragma once
// The fields of the compute command as plain texts: the eleven texts and
// the rule between them (fields.h), which SetEntry runs itself. The
// headless command and the tests use them; a window keeps its texts in its
// own edit fields (ui/form/formfields.h).

#include <string>

#include "fields.h"

namespace rdcalc {

class TFieldTexts : public TFields {
public:
    explicit TFieldTexts(TEntryTexts entries = {}, TResultTexts results = {});

    const std::string& Entry(TEntryField field) const { return entries_[FieldIndex(field)]; }
    const std::string& Result(TResultField field) const { return results_[FieldIndex(field)]; }
    TEntryTexts Entries() const override { return entries_; }
    const TResultTexts& Results() const { return results_; }

    // Another text of an entry field empties the result fields once it is
    // set.
    void SetEntry(TEntryField field, const std::string& text) override;
    void SetResult(TResultField field, const std::string& text) override;

private:
    TEntryTexts entries_;
    TResultTexts results_;
};

}  // namespace rdcalc
