#pragma once
// The compute command: four entry texts in, seven result texts out. The
// window and rdcalc-cli both run it, so that they give the same texts.

#include <cstdint>
#include <string>

namespace rdcalc {

// The entry fields, in reading order (Edit1 to Edit4).
enum class TEntryField { D, TermCount, X, T };

// The result fields, in the window's order (Edit5 to Edit11).
enum class TResultField { N, Nt, Nx, Nxx, Rhs, Residual, RelativeResidual };
constexpr int kResultFieldCount = 7;

extern const char kRangeWarning[];            // shown when x > pi/2
extern const char kResidualPrefix[];          // before the residual
extern const char kRelativeResidualPrefix[];  // before the relative residual

// What the command needs of the fields that hold its texts.
class TCalculationFields {
public:
    virtual ~TCalculationFields() = default;
    virtual std::string EntryText(TEntryField field) = 0;
    // Empties the x field; emptying it empties the result fields too.
    virtual void EmptyXField() = 0;
    // Shows the range warning and returns once the user has seen it.
    virtual void ShowRangeWarning(const std::string& text) = 0;
    virtual void WriteResult(TResultField field, const std::string& text) = 0;
    // Called now and then during a long series with the terms summed so
    // far; returning false cancels the command (EAbort), leaving the fields
    // as they stand.
    virtual bool ReportProgress(std::int64_t /*termsDone*/, std::int64_t /*termCount*/) { return true; }
};

// Reads the four entry texts in order (the first that is not a number
// ends the command), warns when x lies beyond pi/2 and computes on, then
// writes the results in order. A failure passes out unchanged and leaves
// what was already written.
void CalculateSolution(TCalculationFields& fields);

}  // namespace rdcalc
