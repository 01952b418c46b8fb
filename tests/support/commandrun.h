#pragma once
// The compute command on plain texts, as rdcalc-cli runs it: what it left
// in the fields, what the fields held when it gave its range warning, and
// the failure it ended with.

#include <string>
#include <vector>

#include "command/calculatesolution.h"
#include "foundation/failures.h"

namespace rdcalc::test {

struct TCommandRun {
    TEntryTexts entries;
    TResultTexts results;
    std::vector<std::string> warnings;
    TEntryTexts entriesAtWarning;  // the fields when the last warning was shown
    TResultTexts resultsAtWarning;
    std::string failureClass;  // empty after a normal end
    std::string failureMessage;
};

class TRecordingFields : public TFieldTexts {
public:
    using TFieldTexts::TFieldTexts;

    void ShowRangeWarning(const std::string& text) override
    {
        run.warnings.push_back(text);
        run.entriesAtWarning = Entries();
        run.resultsAtWarning = Results();
    }

    TCommandRun run;
};

// Runs the command once on the entries, with the result fields holding
// `results` before it starts.
inline TCommandRun RunCommand(const TEntryTexts& entries, const TResultTexts& results = {})
{
    TRecordingFields fields(entries, results);
    try {
        CalculateSolution(fields);
    } catch (const Exception& failure) {
        fields.run.failureClass = failure.ClassName();
        fields.run.failureMessage = failure.Message();
    }
    fields.run.entries = fields.Entries();
    fields.run.results = fields.Results();
    return fields.run;
}

}  // namespace rdcalc::test
