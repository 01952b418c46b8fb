#pragma once
// The compute command's fields held as plain texts, for the tool.

#include <array>
#include <functional>
#include <string>

#include "ui/command/calculatesolution.h"

namespace rdcalc {

class TResultTexts : public TCalculationFields {
public:
    using TWarningSink = std::function<void(const std::string&)>;

    TResultTexts(std::array<std::string, 4> entries, TWarningSink warn)
        : entries_(std::move(entries)), warn_(std::move(warn)) {}

    std::string EntryText(TEntryField field) override { return entries_[static_cast<int>(field)]; }

    // Emptying the x field empties the results, as in the window.
    void EmptyXField() override
    {
        entries_[static_cast<int>(TEntryField::X)].clear();
        for (std::string& r : results_)
            r.clear();
    }

    void ShowRangeWarning(const std::string& text) override { warn_(text); }

    void WriteResult(TResultField field, const std::string& text) override
    {
        results_[static_cast<int>(field)] = text;
    }

    const std::array<std::string, kResultFieldCount>& Results() const { return results_; }

private:
    std::array<std::string, 4> entries_;
    std::array<std::string, kResultFieldCount> results_;
    TWarningSink warn_;
};

}  // namespace rdcalc
