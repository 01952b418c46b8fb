#pragma once
// What the plot window computes for the four entry texts: the profile
// n(x, t) over 0 <= x <= pi/2 at the entered t, with the steady state where
// there is one; the evolution n(x, t) at the entered x from t = 0 until the
// slowest term has decayed or the entered t, whichever is later, with the
// steady value it tends to; the residual at term counts from 1 to the
// entered one; the map of n(x, t) over the x of the profile and the t of
// the evolution; and how far the entered point's values, and those at the
// term counts, are from the true solution. Each series is computed on a
// grid of points, a few of them first for a coarse curve or map.

#include <cstdint>
#include <vector>

#include "command/fields.h"
#include "command/trueerror.h"
#include "solver/problem.h"

namespace rdcalc {

// The views in the order of their tabs; the accuracy is a table, the others plots.
enum class TPlotView { Profile, Evolution, Convergence, Map, Accuracy };
constexpr int kPlotViewCount = 5;

// The point sets the views are drawn from: the steady value is the
// steady state at the entered x alone, which the evolution tends to; the
// map's points lie t by t, each t's in the order of its x (GridIndex). The
// accuracy of the entered point, and of the convergence's points, come with
// the accuracy record of each point.
enum class TPointSet { Profile, SteadyState, Evolution, Convergence, SteadyValue, Accuracy, ConvergenceAccuracy, Map };
constexpr int kPointSetCount = 8;

// Whether the point set's points are those of the steady state (t → ∞).
inline bool IsSteadyState(TPointSet set)
{
    return set == TPointSet::SteadyState || set == TPointSet::SteadyValue;
}

// Whether each point of the point set comes with its accuracy record.
inline bool CarriesAccuracy(TPointSet set)
{
    return set == TPointSet::Accuracy || set == TPointSet::ConvergenceAccuracy;
}

// The point sets each view is drawn from, in the order of its table.
std::vector<TPointSet> ViewPointSets(TPlotView view);

// What varies along a point set's grid: x or t (each point a run over the
// terms), both (the map), or the term count (all counts from one pass over
// the terms).
enum class TPlotVariable { X, T, XAndT, TermCount };
TPlotVariable PointSetVariable(TPointSet set);

// Points of the profile and the evolution, and about as many term counts.
constexpr int kPlotSamples = 257;
// The coarse curve: this many intervals of each grid come first.
constexpr int kCoarseIntervals = 16;
// The map's points along each axis: at least this many, more where the
// terms are few (MapSamples).
constexpr int kMapSamples = 65;

// A time so large that the decay of every term rounds to +0 when no rate
// is negative (D >= 0): there the sums are the steady state.
constexpr double kSteadyStateT = 1.7976931348623157e308;  // the largest double

struct TPlotRequest {
    TProblemParams Params;         // as read from the entry texts
    bool BeyondHalfPi = false;     // x lies beyond pi/2: the command's warning
    bool HasSteadyState = false;   // D >= 0
    std::vector<double> ProfileX;  // the steady state's too, where there is one
    std::vector<double> EvolutionT;
    std::vector<std::int32_t> TermCounts;
    std::vector<double> MapX, MapT;  // over the profile's x and the evolution's t

    // The inputs of the point set's point at index.
    TProblemParams PointParams(TPointSet set, int index) const;
    // The number of points of the point set.
    int GridSize(TPointSet set) const;
};

// Reads the texts as the compute command does (its failure passes out)
// and lays out the grids.
TPlotRequest PlotRequest(const TEntryTexts& texts);

// The end of the evolution's span: 5 / (D + 1), where the slowest term,
// of rate D + 1, has decayed to e^-5, or the entered t where that is
// later; for D <= -1, where nothing decays, the entered t (1 when that is
// not above 0).
double EvolutionEnd(const TProblemParams& params);

// The points along each axis of the map at this term count: the most of
// 65, 129 and 257 whose points cost no more than 65 x 65 at 100000 terms,
// each point its terms and its true error.
int MapSamples(std::int32_t termCount);

// The coarse points of a grid of the given size (kCoarseIntervals + 1 of
// them, evenly spaced, where the size allows), then the rest, each in
// increasing order.
std::vector<int> CoarseIndices(int size);
std::vector<int> FineIndices(int size);

// The map's points whose x and t both lie among the coarse points of their
// axis (a coarse map), in the order of the map's grid.
std::vector<int> CoarseMapIndices(const TPlotRequest& request);

}  // namespace rdcalc
