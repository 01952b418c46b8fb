/*
 * Builds the wanted sets by union from the curve sets, so the convergence records, wanted by tab
 * or by error curves, are added once.
 */
#include "pointsets.h"

namespace rdcalc {

TPointSets WantedPointSets(TPlotView shown, bool errorCurves)
{
    TPointSets wanted = kCurvePointSets;
    if (shown == TPlotView::Map)
        wanted = wanted | TPointSets{TPointSet::Map};
    if (shown == TPlotView::Accuracy)
        wanted = wanted | TPointSets{TPointSet::Accuracy, TPointSet::ConvergenceAccuracy};
    if (errorCurves)
        wanted = wanted | TPointSets{TPointSet::ConvergenceAccuracy};
    return wanted;
}

}  // namespace rdcalc
