/*
 * Carries one point's four running sums from its terms to the finished result. SumTerms forms each
 * term as it adds it, while AddProducts takes products formed beforehand and picks its loop by the
 * form of Nt once a call, not once a term. Both change the caller's sums in place, so calls must
 * follow one another in term order, and FinishSums comes after the last of them.
 */
#include "partialsums.h"

#include "checkedfast.h"
#include "foundation/numericenvironment.h"

namespace rdcalc {

void SumTerms(const TProblemParams& params, std::int64_t first, std::int64_t last, TPartialSums& sums)
{
    double D = params.D, X = params.X, T = params.T;
    BeginFaultWatch(D, X, T);
    for (std::int64_t i = first; i <= last; ++i) {
        AddTerm(sums, TermProducts(i, D, X, T));
        CheckFaults(sums.N, sums.Nt, sums.Nx, sums.Nxx);
    }
}

namespace {

template <TNtForm Nt>
void AddProductsOf(const TSplitProducts* products, std::int64_t count, TPartialSums& sums)
{
    FastThenChecked(
        sums,
        [&](TPartialSums& at) {
            return FaultFlagsOf([&] {
                for (std::int64_t i = 0; i < count; ++i)
                    AddTerm<Nt != TNtForm::None>(at, Joined<Nt>(products[i]));
            });
        },
        [&](TPartialSums& at) {
            // Checked after each term, so that a later term cannot fault first in another way.
            for (std::int64_t i = 0; i < count; ++i) {
                AddTerm<Nt != TNtForm::None>(at, Joined<Nt>(products[i]));
                CheckFaults(at.N, at.Nt, at.Nx, at.Nxx);
            }
        });
}

}  // namespace

void AddProducts(const TSplitProducts* products, std::int64_t count, TNtForm nt, TPartialSums& sums)
{
    switch (nt) {
    case TNtForm::Split: AddProductsOf<TNtForm::Split>(products, count, sums); break;
    case TNtForm::Wide: AddProductsOf<TNtForm::Wide>(products, count, sums); break;
    case TNtForm::None: AddProductsOf<TNtForm::None>(products, count, sums); break;
    }
}

TSeriesSums FinishSums(const TProblemParams& params, TPartialSums sums)
{
    long double X = params.X;
    BeginFaultWatch(X);
    // X is long double, so the sum is formed in extended and rounded to double afterwards.
    sums.N = static_cast<double>(sums.N + X);
    sums.Nx = static_cast<double>(sums.Nx + 1.0L);
    CheckFaults(sums.N, sums.Nt, sums.Nx, sums.Nxx);
    return {sums.N, sums.Nt, sums.Nx, sums.Nxx};
}

}  // namespace rdcalc
