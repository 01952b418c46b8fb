#pragma once
// How an evaluation of many terms runs: its run control (threads, progress,
// cancel: runcontrol.h), and the solver's own tuning, in blocks of how many
// terms, from how many term evaluations on in blocks at all, and with which
// stand-ins. Every evaluator of the solver takes these options and reports
// the terms summed so far at every point of its run, of its term count.

#include <cstdint>

#include "runcontrol.h"
#include "standins.h"

namespace rdcalc {

struct TSeriesRunOptions {
    TRunControl Run;
    std::int64_t BlockTerms = 4096;  // terms per block
    // Runs of up to this many term evaluations stay on the calling thread;
    // a single point's is then SumSeries itself, which reports nothing.
    std::int64_t SmallTermCount = 20000;
    // The checked stand-ins the blocks may use: those found to give their
    // bits on this processor. None unless the caller has checked them.
    TStandIns StandIns;
};

}  // namespace rdcalc
