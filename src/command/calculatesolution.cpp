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

    TSeriesRunOptions run;
    run.Threads = threads;
    run.Progress = [&fields, &params](std::int64_t done) { return fields.ReportProgress(done, params.TermCount); };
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
