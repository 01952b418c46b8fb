#pragma once
// TRunControl: how a long computation runs and reports, one value handed
// down from whoever starts it (a window, the tool) through the command to
// every evaluator of the solver and of the exact layer: on how many
// threads, whom it tells how far it has come, and whether it is to stop.
//
// Progress is done of total in the unit of the run at hand: the terms
// summed so far at every point of a series run, the terms of the exact
// sums, the points of a map's true errors. A part of a larger run (the
// exact sums after the 80-bit ones, a stage of the plot window's work)
// runs with Part, which puts its own done of total in its place among the
// whole run's: whoever listens hears one count from 0 to the whole.
//
// Reports follow one rule (TProgressReports): about every ProgressInterval
// units of work, a unit being a term at one point (a sweep of 16 points
// does 16 a term), a term of the exact sums or a point's share of its
// true error. Cancel is looked at far more often: at every block of terms,
// chunk or point, whatever the interval.

#include <atomic>
#include <cstdint>
#include <functional>

namespace rdcalc {

class TRunControl {
public:
    using TProgress = std::function<void(std::int64_t done, std::int64_t total)>;

    // Threads, the calling one among them; 0: one for each processor this
    // process may run on.
    int Threads = 0;
    // Told done of total now and then, on the thread that runs the
    // computation (the one that called the evaluator).
    TProgress Progress;
    // Work between two reports.
    std::int64_t ProgressInterval = std::int64_t{1} << 18;
    // Set by anyone, from any thread, to stop the run: the evaluators end
    // with EAbort once they see it. None: the run goes to its end.
    const std::atomic<bool>* Cancel = nullptr;

    bool Cancelled() const { return Cancel && Cancel->load(std::memory_order_relaxed); }
    // Throws EAbort where the run is to stop.
    void StopIfCancelled() const;

    // The control of a part of this run whose done of total is told to
    // Progress as before + share * done / total (done kept within total)
    // of whole; the same threads and cancel.
    TRunControl Part(std::int64_t before, std::int64_t share, std::int64_t whole) const;
    // The control of work done beside other work of this run, on one
    // thread of its own (a point of many done side by side): it tells
    // nobody, and stops with the run.
    TRunControl Beside() const;
};

// The one rule by which every computation reports: each time it has done
// ProgressInterval more work since its last report (weight units of work
// for each unit of done: the points summed together), it tells done of
// total. Every call looks at the cancel first.
class TProgressReports {
public:
    TProgressReports(const TRunControl& control, std::int64_t total, std::int64_t weight = 1);

    // The first `done` of total are done: throws EAbort where the run is to
    // stop, and reports when it is due.
    void Reached(std::int64_t done);

private:
    const TRunControl& control_;
    const std::int64_t total_, weight_;
    std::int64_t reported_ = 0;  // the work at the last report
};

}  // namespace rdcalc
