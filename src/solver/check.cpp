#include "check.h"

#include "foundation/numericenvironment.h"
#include "transcendental.h"

namespace rdcalc {

namespace {

// The forcing term and D*Nxx - N are each complete before they are added:
// another grouping changes the last bits.
long double RightHandSide(const TProblemParams& params, const TSeriesSums& sums)
{
    const long double X = params.X;
    long double s = Sine(X);
    s = s * 2.0L;
    long double k = 3.0L * X;
    k = Cosine(k);
    const long double P = k * s;
    long double Q = static_cast<long double>(params.D) * sums.Nxx;
    Q = Q - sums.N;
    return P + Q;
}

}  // namespace

TCheckValues CheckEquation(const TProblemParams& params, const TSeriesSums& sums)
{
    const long double rhs = RightHandSide(params, sums);
    return {rhs, rhs - sums.Nt};
}

long double RelativeResidual(const TProblemParams& params, const TSeriesSums& sums)
{
    long double nt = sums.Nt;
    BeginFaultWatch(nt);
    long double r = RightHandSide(params, sums) - nt;
    r = r / nt;
    CheckFaults(r);
    return r;
}

}  // namespace rdcalc
