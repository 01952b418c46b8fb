#pragma once
// What the accuracy module offers: the accuracy records of points, the
// records of a convergence, the map's sizes of true errors, built on Arb.
// The module is a shared library of its own (librdcalc-accuracy.so), which
// the program opens only once it is asked for the accuracy
// (command/accuracylayer.h): a run without it never loads Arb, FLINT, GMP
// or MPFR. This header holds no ball: nothing of Arb crosses it.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "exactvalues.h"
#include "record.h"
#include "solver/problem.h"

namespace rdcalc {

// A point as the module takes it: its inputs and, where its series did
// not fail, its shown sums.
struct TShownPoint {
    TProblemParams Params;
    std::optional<TSeriesSums> Sums;
};

// The records of a convergence, from one pass over the terms.
class TConvergencePass {
public:
    virtual ~TConvergencePass() = default;
    // The records of the points first, first + 1, ... of the pass's term
    // counts whose sums are `shown`, side by side on `threads` threads.
    virtual std::vector<TAccuracy> Records(std::size_t first, std::span<const TShownPoint> shown,
                                           int threads) const = 0;
};

class TAccuracyModule {
public:
    // The records of points of one term count. Points of few terms have
    // their records made side by side, one a thread, as one point's exact
    // sums could not keep every thread busy; points of many terms one after
    // another, each on all the threads. The progress hears the terms done
    // over the exact sums of all the points; false ends it with EAbort.
    // A record whose computation fails otherwise says so in its note and
    // costs no other its record.
    virtual std::vector<TAccuracy> Records(std::span<const TShownPoint> points,
                                           const TExactOptions& options) const = 0;
    // The pass over the terms of params at each of the term counts
    // (increasing).
    virtual std::unique_ptr<TConvergencePass> Convergence(const TProblemParams& params,
                                                          std::span<const std::int32_t> termCounts,
                                                          const TExactOptions& options) const = 0;
    // The sizes of the true errors of the points' n, spread over
    // options.Threads threads (progress counts points).
    virtual std::vector<TTrueErrorSize> TrueErrorSizes(std::span<const TShownPoint> points,
                                                       const TExactOptions& options) const = 0;
    // Frees the caches FLINT and Arb keep for the calling thread: a thread
    // that has computed with them calls it before it ends.
    virtual void ReleaseThreadCaches() const = 0;

protected:
    ~TAccuracyModule() = default;
};

// The module's one entry point, which the program looks up by this name.
extern "C" const TAccuracyModule* RdcalcAccuracyModule();
constexpr const char* kAccuracyModuleEntry = "RdcalcAccuracyModule";

}  // namespace rdcalc
