#pragma once
// The compute command on plain texts, as rdcalc-cli runs it: what it left
// in the fields, what the fields held when it gave its range warning, and
// the failure it ended with.

#include <string>
#include <vector>

#include "command/calculatesolution.h"
#include "command/fieldtexts.h"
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

// Records each warning with the fields as they stand when it is shown.
class TRecordingSink : public TCommandSink {
public:
    TRecordingSink(const TFieldTexts& fields, TCommandRun& run) : fields_(fields), run_(run) {}

    void ShowRangeWarning(const std::string& text) override
    {
        run_.warnings.push_back(text);
        run_.entriesAtWarning = fields_.Entries();
        run_.resultsAtWarning = fields_.Results();
    }

private:
    const TFieldTexts& fields_;
    TCommandRun& run_;
};

// Runs the command once on the entries, with the result fields holding
// `results` before it starts.
inline TCommandRun RunCommand(const TEntryTexts& entries, const TResultTexts& results = {})
{
    TCommandRun run;
    TFieldTexts fields(entries, results);
    TRecordingSink sink(fields, run);
    try {
        CalculateSolution(fields, sink);
    } catch (const Exception& failure) {
        run.failureClass = failure.ClassName();
        run.failureMessage = failure.Message();
    }
    run.entries = fields.Entries();
    run.results = fields.Results();
    return run;
}

}  // namespace rdcalc::test
