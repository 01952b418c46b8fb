/*
 * Keeps the entry and result texts in two arrays indexed by the field enums, so that the command
 * can run without a window. The entries come in through the constructor and the overrides read,
 * clear or fill the arrays; Results() gives what was written, while warnings and progress leave
 * through the two sinks.
 */
#pragma once
// The compute command's fields held as plain texts, for the tool.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "command/calculatesolution.h"

namespace rdcalc {

class TResultTexts : public TCalculationFields {
public:
    using TWarningSink = std::function<void(const std::string&)>;
    using TProgressSink = std::function<void(std::int64_t termsDone, std::int64_t termCount)>;

    TResultTexts(std::array<std::string, 4> entries, TWarningSink warn, TProgressSink progress = {})
        : entries_(std::move(entries)), warn_(std::move(warn)), progress_(std::move(progress)) {}

    std::string EntryText(TEntryField field) override { return entries_[static_cast<int>(field)]; }

    // Emptying the x field empties the results, as in the window.
    void EmptyXField() override
    {
        entries_[static_cast<int>(TEntryField::X)].clear();
        for (std::string& r : results_)
            r.clear();
    }

    // The sink is called unchecked, so it must hold a function: an empty one would throw
    // std::bad_function_call.
    void ShowRangeWarning(const std::string& text) override { warn_(text); }

    void WriteResult(TResultField field, const std::string& text) override
    {
        results_[static_cast<int>(field)] = text;
    }

    bool ReportProgress(std::int64_t termsDone, std::int64_t termCount) override
    {
        if (progress_)
            progress_(termsDone, termCount);
        // The sink returns nothing, so showing progress has no say in whether the run goes on.
        return true;
    }

    const std::array<std::string, kResultFieldCount>& Results() const { return results_; }

private:
    std::array<std::string, 4> entries_;
    std::array<std::string, kResultFieldCount> results_;
    TWarningSink warn_;
    TProgressSink progress_;
};

}  // namespace rdcalc
