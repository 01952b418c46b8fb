#include "calculatesolution.h"

#include "solver/check.h"
#include "numbertext/numbertext.h"
#include "solver/parallelseries.h"
#include "standins.h"

namespace rdcalc {

const char kRangeWarning[] = "Введите координату x<Pi/2";
const char kResidualPrefix[] = "погрешность = ";
const char kRelativeResidualPrefix[] = "относительная погрешность = ";

namespace {
// No double lies between this extended value and pi/2, so the test against
// it is the test against pi/2 itself.
constexpr long double kHalfPi = 1.5707963267948966192564L;
}  // namespace

void CalculateSolution(TFieldTexts& fields)
{
    TProblemParams params;
    params.D = ReadReal(fields.Entry(TEntryField::D));
    params.TermCount = ReadInteger(fields.Entry(TEntryField::TermCount));
    params.X = ReadReal(fields.Entry(TEntryField::X));
    params.T = ReadReal(fields.Entry(TEntryField::T));

    // There is no lower bound, and the command goes on after the warning
    // with the x it has read.
    if (!(static_cast<long double>(params.X) <= kHalfPi)) {
        fields.SetEntry(TEntryField::X, "");  // which empties the results
        fields.ShowRangeWarning(kRangeWarning);
    }

    TSeriesRunOptions run;
    run.Progress = [&fields, &params](std::int64_t done) {
        return fields.ReportProgress(done, params.TermCount);
    };
    if (RunsInBlocks(params, run))
        run.StandIns = ProcessorStandIns();
    const TSeriesSums sums = SumSeriesParallel(params, run);
    fields.SetResult(TResultField::N, NumberText(sums.N));
    fields.SetResult(TResultField::Nt, NumberText(sums.Nt));
    fields.SetResult(TResultField::Nx, NumberText(sums.Nx));
    fields.SetResult(TResultField::Nxx, NumberText(sums.Nxx));

    const TCheckValues check = CheckEquation(params, sums);
    fields.SetResult(TResultField::Rhs, NumberText(check.Rhs));
    fields.SetResult(TResultField::Residual, kResidualPrefix + NumberText(check.Residual));

    // Only after the residual is written: a fault here leaves the other six.
    if (params.X > 0) {
        const long double relative = RelativeResidual(params, sums);
        fields.SetResult(TResultField::RelativeResidual, kRelativeResidualPrefix + NumberText(relative));
    }
}

}  // namespace rdcalc
