#pragma once
// The time a long command has taken and about how long it has left, from
// its reports of how far it has come.

#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>

namespace rdcalc {

class TTimeEstimate {
public:
    using TTime = std::chrono::steady_clock::time_point;
    using TSeconds = std::chrono::seconds;

    explicit TTimeEstimate(TTime start);

    // The command has done `done` of `total` at the given time.
    void Report(TTime now, std::int64_t done, std::int64_t total);

    // Whole seconds since the start, at the last report.
    TSeconds Elapsed() const;

    // The time left at the rate since the first report, in seconds rounded
    // up; nothing until the rate is steady: a few seconds into the command,
    // once the rate of the last second is within a fifth of it. From then
    // on there is always an estimate.
    std::optional<TSeconds> Remaining() const;

private:
    struct TSample {
        TTime time;
        std::int64_t done = 0;
    };

    TTime start_;
    std::optional<TSample> first_;
    TSample last_{};
    std::int64_t total_ = 0;
    // The reports of the last second, and the one just before them.
    std::deque<TSample> recent_;
    bool steady_ = false;
};

}  // namespace rdcalc
