#pragma once
// How an evaluation of many terms runs: on how many threads, in blocks of
// how many terms, how it reports its progress, and which stand-ins it may
// use. Every evaluator of the solver takes these options.
//
// Progress, one rule for all: a term evaluation is one term at one point
// (a sweep of 16 points does 16 a term). Progress is called on the calling
// thread each time about ProgressInterval more term evaluations are done,
// with the number of terms summed so far at every point of the run.

#include <cstdint>
#include <functional>

#include "standins.h"

namespace rdcalc {

struct TSeriesRunOptions {
    // Threads, the calling one among them; 0: one for each processor this
    // process may run on.
    int Threads = 0;
    std::int64_t BlockTerms = 4096;  // terms per block
    // Runs of up to this many term evaluations stay on the calling thread;
    // a single point's is then SumSeries itself, which reports nothing.
    std::int64_t SmallTermCount = 20000;
    // Returning false ends the run with EAbort.
    std::function<bool(std::int64_t termsDone)> Progress;
    std::int64_t ProgressInterval = 1 << 18;
    // The checked stand-ins the blocks may use: those found to give their
    // bits on this processor. None unless the caller has checked them.
    TStandIns StandIns;
};

// The progress of one run by the rule above.
class TProgress {
public:
    // points: the points whose terms are summed together.
    TProgress(const TSeriesRunOptions& options, std::int64_t points) : options_(options), points_(points) {}

    // The first termsDone terms are summed at every point: reports when
    // due, and throws EAbort when the report says stop.
    void Reached(std::int64_t termsDone);

private:
    const TSeriesRunOptions& options_;
    const std::int64_t points_;
    std::int64_t reported_ = 0;  // term evaluations at the last report
};

}  // namespace rdcalc
