#include "trueerror.h"

#include "exact/rounding.h"
#include "exact/solution.h"
#include "exact/spread.h"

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
    map.TransientTermLimit = std::min(map.TransientTermLimit, kMapTransientTerms);
    map.BallTermLimit = std::min(map.BallTermLimit, kMapBallTerms);
    return map;
}

TTrueErrorSize TrueErrorSize(const TPoint& point, const TExactOptions& options)
{
    TTrueErrorSize size;
    if (!point.Sums) {
        size.Gap = TErrorGap::PointFailed;
        return size;
    }
    const TSolutionOutcome solution = TrueSolution(point.Params, options);
    if (!solution.Values) {
        size.Gap = TErrorGap::NoSolution;
        size.Reason = solution.Reason;
        return size;
    }
    const TBall error = TBall(point.Sums->N) - (*solution.Values)[kQuantityN];
    if (error.IsZero()) {
        size.Gap = TErrorGap::Zero;
        return size;
    }
    size.Log10 = CertifiedRoundedLog10(error, kErrorSizeDecimals);
    if (!size.Log10)
        size.Gap = TErrorGap::TooWide;
    return size;
}

std::vector<TTrueErrorSize> EvaluateTrueErrorSizes(std::span<const TPoint> points, const TExactOptions& options)
{
    std::vector<TTrueErrorSize> sizes(points.size());
    TExactOptions one = options;
    one.Run = options.Run.Beside();
    SpreadChunks(
        static_cast<std::int64_t>(points.size()), [](std::int64_t) { return kTrueErrorWork; },
        [&](int, std::int64_t p) {
            const auto k = static_cast<std::size_t>(p);
            sizes[k] = TrueErrorSize(points[k], one);
        },
        options.Run);
    return sizes;
}

}  // namespace rdcalc
