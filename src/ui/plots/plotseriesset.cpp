/*
 * Starts from the curves and only ever adds the costlier series, so no choice of view or error
 * curves drops a curve from the computation.
 */
#include "plotseriesset.h"

namespace rdcalc {

TSeriesSet WantedSeries(TPlotView shown, bool errorCurves)
{
    TSeriesSet wanted = kCurveSeries;
    if (shown == TPlotView::Map)
        wanted = wanted | TSeriesSet{TPlotSeries::Map};
    if (shown == TPlotView::Accuracy)
        wanted = wanted | TSeriesSet{TPlotSeries::Accuracy, TPlotSeries::ConvergenceAccuracy};
    if (errorCurves)
        wanted = wanted | TSeriesSet{TPlotSeries::ConvergenceAccuracy};
    return wanted;
}

}  // namespace rdcalc
