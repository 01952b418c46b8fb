/*
 * Hands a run that RunsInBlocks declines to SumSeries; otherwise adds the terms without
 * checkpoints and finishes the sums.
 */
#include "parallelseries.h"

#include "partialsums.h"
#include "series.h"

namespace rdcalc {

TSeriesSums SumSeriesParallel(const TProblemParams& params, const TSeriesRunOptions& options)
{
    if (!RunsInBlocks(params, options))
        return SumSeries(params);
    TPartialSums sums;
    AddTermsInOrder(params, options, {}, {}, sums);
    return FinishSums(params, sums);
}

}  // namespace rdcalc
