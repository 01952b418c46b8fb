/*
 * Sums one point's series in a single pass up to the largest term count, finishing the sums at
 * each count on the way, so that a fault spoils only the counts not yet reached.
 */
#include "convergence.h"

#include <algorithm>

#include "partialsums.h"
#include "termsinorder.h"

namespace rdcalc {

std::vector<TPointOutcome> SumSeriesAtTermCounts(const TProblemParams& params, std::span<const std::int32_t> termCounts,
                                                 const TSeriesRunOptions& options)
{
    std::vector<TPointOutcome> outcomes(termCounts.size());
    if (termCounts.empty())
        return outcomes;
    const std::vector<std::int64_t> checkpoints(termCounts.begin(), termCounts.end());
    TProblemParams run = params;
    // Relies on the counts increasing and on the empty return above; a negative last count runs as
    // 0.
    run.TermCount = std::max(termCounts.back(), 0);
    TPartialSums sums;
    std::size_t reachedCount = 0;
    try {
        AddTermsInOrder(
            run, options, checkpoints,
            [&](std::size_t k, const TPartialSums& at) {
                reachedCount = k + 1;
                outcomes[k] = OutcomeOf([&] { return FinishSums(params, at); });
            },
            sums);
    } catch (const EAbort&) {
        // An abort ends the whole call instead of becoming an outcome.
        throw;
    } catch (...) {
        // The first fault ends every run that goes past it.
        const TFailure failure = CurrentFailure();
        // With counts 10, 100, 1000 and a fault at term 500, reachedCount is 2 and only
        // outcomes[2] takes the failure.
        for (std::size_t k = reachedCount; k < outcomes.size(); ++k)
            outcomes[k].Failure = failure;
    }
    return outcomes;
}

}  // namespace rdcalc
