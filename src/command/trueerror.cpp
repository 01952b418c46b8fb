#include "trueerror.h"

#include <algorithm>

#include "accuracy.h"
#include "accuracylayer.h"

namespace rdcalc {

namespace {

// The terms of the transient series of one point's true solution at most:
// D t down to about 3e-7 (at larger x).
constexpr std::int64_t kMapTransientTerms = std::int64_t{1} << 14;
// Terms in balls (some ten microseconds each) at most.
constexpr std::int64_t kMapBallTerms = std::int64_t{1} << 7;

}  // namespace

TExactOptions MapTrueSolutionOptions(const TExactOptions& options)
{
    TExactOptions map = options;
    // The smaller limit wins, so a caller's tighter cap stays in force.
    map.TransientTermLimit = std::min(map.TransientTermLimit, kMapTransientTerms);
    map.BallTermLimit = std::min(map.BallTermLimit, kMapBallTerms);
    return map;
}

TTrueErrorSize TrueErrorSize(const TPoint& point, const TExactOptions& options)
{
    TExactOptions one = options;
    one.Run.Threads = 1;
    return EvaluateTrueErrorSizes(std::span(&point, 1), one)[0];
}

std::vector<TTrueErrorSize> EvaluateTrueErrorSizes(std::span<const TPoint> points, const TExactOptions& options)
{
    const bool anySums = std::any_of(points.begin(), points.end(), [](const TPoint& p) { return p.Sums.has_value(); });
    const TAccuracyModule* module = anySums ? AccuracyModule() : nullptr;
    if (!module) {
        std::vector<TTrueErrorSize> sizes(points.size());
        for (std::size_t k = 0; k < points.size(); ++k)
            sizes[k].Gap = points[k].Sums ? TGap::NoModule : TGap::PointFailed;
        return sizes;
    }
    std::vector<TShownPoint> shown;
    for (const TPoint& point : points)
        shown.push_back(ShownPoint(point));
    return module->TrueErrorSizes(shown, options);
}

}  // namespace rdcalc
