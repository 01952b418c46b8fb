#include "calculatesolution.h"

#include "evaluation.h"
#include "problemreading.h"
#include "resulttexts.h"

namespace rdcalc {

TProblemParams BeginCommand(TFields& fields, TCommandSink& sink)
{
    const TProblemParams params = ReadProblem(fields.Entries());
    // The command goes on after the warning with the x it has read.
    if (BeyondHalfPi(params.X)) {
        fields.SetEntry(TEntryField::X, "");  // which empties the results
        sink.ShowRangeWarning(kRangeWarning);
    }
    return params;
}

void FinishCommand(const TPoint& point, TFields& fields)
{
    for (const TResultField field : kResultFields)
        if (const std::optional<std::string> text = ResultText(point, field))
            fields.SetResult(field, *text);
    if (point.Failure)
        Throw(*point.Failure);
}

void CalculateSolution(TFields& fields, TCommandSink& sink, const TRunControl& control)
{
    const TProblemParams params = BeginCommand(fields, sink);
    FinishCommand(EvaluatePoint(params, control), fields);
}

}  // namespace rdcalc
