#include "calculatesolution.h"

#include "evaluation.h"
#include "problemreading.h"
#include "resulttexts.h"

namespace rdcalc {

void CalculateSolution(TFieldTexts& fields, int threads)
{
    const TProblemParams params = ReadProblem(fields.Entries());

    // The command goes on after the warning with the x it has read.
    if (BeyondHalfPi(params.X)) {
        fields.SetEntry(TEntryField::X, "");  // which empties the results
        fields.ShowRangeWarning(kRangeWarning);
    }

    std::atomic<bool> cancel = false;
    TRunControl run;
    run.Threads = threads;
    run.Cancel = &cancel;
    run.Progress = [&fields, &cancel](std::int64_t done, std::int64_t total) {
        if (!fields.ReportProgress(done, total))
            cancel = true;
    };
    const TPoint point = EvaluatePoint(params, run);

    // What was computed is written in order, so that a failure of the
    // relative residual leaves the six fields before it.
    for (const TResultField field : kResultFields)
        if (const std::optional<std::string> text = ResultText(point, field))
            fields.SetResult(field, *text);
    if (point.Failure)
        Throw(*point.Failure);
}

}  // namespace rdcalc
