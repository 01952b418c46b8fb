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

void CalculateSolution(TCalculationFields& fields)
{
    TProblemParams params;
    params.D = ReadReal(fields.EntryText(TEntryField::D));
    params.TermCount = ReadInteger(fields.EntryText(TEntryField::TermCount));
    params.X = ReadReal(fields.EntryText(TEntryField::X));
    params.T = ReadReal(fields.EntryText(TEntryField::T));

    // There is no lower bound, and the command goes on after the warning
    // with the x it has read.
    if (!(static_cast<long double>(params.X) <= kHalfPi)) {
        fields.EmptyXField();
        fields.ShowRangeWarning(kRangeWarning);
    }

    TSeriesRunOptions run;
    run.Progress = [&fields, &params](std::int64_t done) {
        return fields.ReportProgress(done, params.TermCount);
    };
    if (RunsInBlocks(params, run))
        run.StandIns = ProcessorStandIns();
    const TSeriesSums sums = SumSeriesParallel(params, run);
    fields.WriteResult(TResultField::N, NumberText(sums.N));
    fields.WriteResult(TResultField::Nt, NumberText(sums.Nt));
    fields.WriteResult(TResultField::Nx, NumberText(sums.Nx));
    fields.WriteResult(TResultField::Nxx, NumberText(sums.Nxx));

    const TCheckValues check = CheckEquation(params, sums);
    fields.WriteResult(TResultField::Rhs, NumberText(check.Rhs));
    fields.WriteResult(TResultField::Residual, kResidualPrefix + NumberText(check.Residual));

    // Only after the residual is written: a fault here leaves the other six.
    if (params.X > 0) {
        const long double relative = RelativeResidual(params, sums);
        fields.WriteResult(TResultField::RelativeResidual,
                           kRelativeResidualPrefix + NumberText(relative));
    }
}

}  // namespace rdcalc
