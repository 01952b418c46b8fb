/*
 * Turns the entered texts into a plan of what to compute. PlotRequest reads the parameters once
 * and fixes every grid from them; afterwards GridSize tells how many points a set has, and
 * PointParams turns an index in the set into the parameters of that point. The functions for
 * coarse and fine indices split a grid so that a rough map can be shown before the full one.
 */
#include "plotrequest.h"

#include <algorithm>
#include <cmath>

#include "command/point.h"
#include "command/problemreading.h"
#include "command/spacing.h"
#include "solver/grid.h"

namespace rdcalc {

namespace {

// The double nearest pi/2, which lies below it.
constexpr double kHalfPi = static_cast<double>(kExtendedHalfPi);
constexpr double kLargestDouble = 1.7976931348623157e308;

bool IsCoarse(int index, int size)
{
    // The maximum keeps the stride from being 0, and so the remainder from dividing by zero, on
    // grids with fewer than kCoarseIntervals intervals; there every index is coarse. With twice
    // kCoarseIntervals intervals the stride is 2. The last index counts as coarse even off the
    // stride, so the coarse map reaches the far edge.
    const int stride = std::max(1, (size - 1) / kCoarseIntervals);
    return index % stride == 0 || index == size - 1;
}

// The map's work at most: kMapSamples squared points at 100000 terms.
constexpr double kMapWork = double(kMapSamples) * kMapSamples * (100000 + double(kTrueErrorWork));

}  // namespace

std::vector<TPointSet> ViewPointSets(TPlotView view)
{
    switch (view) {
    // The steady state is listed even when the request has none: its GridSize is then 0, so it
    // adds no points to wait for.
    case TPlotView::Profile: return {TPointSet::Profile, TPointSet::SteadyState};
    case TPlotView::Evolution: return {TPointSet::Evolution, TPointSet::SteadyValue};
    case TPlotView::Convergence: return {TPointSet::Convergence, TPointSet::ConvergenceAccuracy};
    case TPlotView::Accuracy: return {TPointSet::Accuracy};
    case TPlotView::Map: return {TPointSet::Map};
    }
    return {};
}

TPlotVariable PointSetVariable(TPointSet set)
{
    switch (set) {
    case TPointSet::Profile:
    case TPointSet::SteadyState:
    case TPointSet::SteadyValue:
    case TPointSet::Accuracy: return TPlotVariable::X;
    case TPointSet::Evolution: return TPlotVariable::T;
    case TPointSet::Convergence:
    case TPointSet::ConvergenceAccuracy: return TPlotVariable::TermCount;
    case TPointSet::Map: return TPlotVariable::XAndT;
    }
    return TPlotVariable::X;
}

// Starts from the entered parameters and replaces only what varies in the set. The index is not
// checked: it must be at least 0 and below GridSize(set).
TProblemParams TPlotRequest::PointParams(TPointSet set, int index) const
{
    TProblemParams p = Params;
    const auto i = static_cast<std::size_t>(index);
    switch (set) {
    case TPointSet::Profile: p.X = ProfileX[i]; break;
    case TPointSet::SteadyState:
        // The steady state shares the profile's grid of x, so the two curves have the same
        // abscissas.
        p.X = ProfileX[i];
        p.T = kSteadyStateT;
        break;
    case TPointSet::Evolution: p.T = EvolutionT[i]; break;
    case TPointSet::Convergence:
    case TPointSet::ConvergenceAccuracy: p.TermCount = TermCounts[i]; break;
    case TPointSet::SteadyValue: p.T = kSteadyStateT; break;
    case TPointSet::Accuracy: break;
    case TPointSet::Map:
        // x runs fastest: with 3 values of x, index 7 is x number 1 (7 % 3) at t number 2 (7 / 3).
        p.X = MapX[i % MapX.size()];
        p.T = MapT[i / MapX.size()];
        break;
    }
    return p;
}

int TPlotRequest::GridSize(TPointSet set) const
{
    switch (set) {
    case TPointSet::Profile: return static_cast<int>(ProfileX.size());
    case TPointSet::SteadyState: return HasSteadyState ? static_cast<int>(ProfileX.size()) : 0;
    case TPointSet::Evolution: return static_cast<int>(EvolutionT.size());
    case TPointSet::Convergence:
    case TPointSet::ConvergenceAccuracy: return static_cast<int>(TermCounts.size());
    case TPointSet::SteadyValue: return HasSteadyState ? 1 : 0;
    case TPointSet::Accuracy: return 1;
    case TPointSet::Map: return static_cast<int>(MapX.size() * MapT.size());
    }
    return 0;
}

TPlotRequest PlotRequest(const TEntryTexts& texts)
{
    TPlotRequest request;
    // Read first, as all the grids below depend on the parameters.
    request.Params = ReadProblem(texts);
    request.BeyondHalfPi = BeyondHalfPi(request.Params.X);
    request.HasSteadyState = request.Params.D >= 0;
    request.ProfileX = EvenlySpaced(0, kHalfPi, kPlotSamples);
    request.EvolutionT = EvenlySpaced(0, EvolutionEnd(request.Params), kPlotSamples);
    request.TermCounts = LogSpacedTermCounts(request.Params.TermCount, kPlotSamples);
    const int mapSamples = MapSamples(request.Params.TermCount);
    request.MapX = EvenlySpaced(0, kHalfPi, mapSamples);
    // Takes its end from the evolution's grid, so EvolutionT must be filled before this; both
    // views then cover the same span of time.
    request.MapT = EvenlySpaced(0, request.EvolutionT.back(), mapSamples);
    return request;
}

double EvolutionEnd(const TProblemParams& params)
{
    // The span shrinks as D grows, but is stretched to reach the entered t: D = 1 gives 5 / 2 =
    // 2.5, and an entered t of 4 makes it 4. At D of -1 or below the quotient would be infinite or
    // negative, so the entered t is the end, or 1 if it is not positive.
    if (params.D > -1) {
        const double end = 5 / (params.D + 1);
        return std::max(std::isfinite(end) ? end : kLargestDouble, params.T);
    }
    return params.T > 0 ? params.T : 1;
}

int MapSamples(std::int32_t termCount)
{
    // A negative term count is taken as 0, so it cannot lower the work of a point.
    const double perPoint = std::max(0.0, static_cast<double>(termCount)) + double(kTrueErrorWork);
    int samples = kMapSamples;
    // Going from n to 2n - 1 samples halves each interval: 5 samples become 9. It goes on while
    // the grid stays within kPlotSamples and the whole map within kMapWork. The product is formed
    // in double, so it cannot overflow an int. Where even the first finer grid costs too much,
    // kMapSamples is the result, whatever the term count.
    for (int finer = 2 * kMapSamples - 1; finer <= kPlotSamples && double(finer) * finer * perPoint <= kMapWork;
         finer = 2 * finer - 1)
        samples = finer;
    return samples;
}

std::vector<int> CoarseIndices(int size)
{
    std::vector<int> indices;
    for (int j = 0; j < size; ++j)
        if (IsCoarse(j, size))
            indices.push_back(j);
    return indices;
}

// The complement of CoarseIndices for the same size: together they hold each index once, both in
// ascending order.
std::vector<int> FineIndices(int size)
{
    std::vector<int> indices;
    for (int j = 0; j < size; ++j)
        if (!IsCoarse(j, size))
            indices.push_back(j);
    return indices;
}

// A map point is coarse only if both its x and its t are, so a fine x in a coarse row is left out.
// Rows of t are outside and x inside, the order in which MapCells lays out its cells.
std::vector<int> CoarseMapIndices(const TPlotRequest& request)
{
    const std::size_t xCount = request.MapX.size();
    std::vector<int> indices;
    for (const int it : CoarseIndices(static_cast<int>(request.MapT.size())))
        for (const int ix : CoarseIndices(static_cast<int>(xCount)))
            indices.push_back(static_cast<int>(GridIndex(ix, it, xCount)));
    return indices;
}

}  // namespace rdcalc
