/*
 * Turns a command's progress reports into elapsed and remaining seconds. Report must come first
 * with times that don't run backwards: it keeps the first, last and recent samples, from which the
 * other two methods answer.
 */
#include "timeestimate.h"

#include <algorithm>
#include <cmath>

namespace rdcalc {

namespace {

using namespace std::chrono_literals;

// The rate is judged once this much of the command has passed, over the
// last such stretch of it.
constexpr auto kSettling = 3s;
constexpr auto kRecent = 1s;
constexpr double kSteadyRatio = 0.2;

double Rate(std::int64_t done, std::chrono::steady_clock::duration taken)
{
    return static_cast<double>(done) / std::chrono::duration<double>(taken).count();
}

}  // namespace

TTimeEstimate::TTimeEstimate(TTime start) : start_(start), last_{start, 0} {}

void TTimeEstimate::Report(TTime now, std::int64_t done, std::int64_t total)
{
    last_ = {now, done};
    total_ = total;
    if (!first_)
        first_ = last_;
    recent_.push_back(last_);
    // The front stays the newest report at least a second old. With reports at 0, 0.4, 1.1 and 1.5
    // s, only 0 is dropped, leaving 1.1 s to measure.
    while (recent_.size() > 1 && recent_[1].time <= now - kRecent)
        recent_.pop_front();
    // Once steady, the rate is not judged again. The last test also keeps both divisors below at
    // least one second, never zero.
    if (steady_ || now - start_ < kSettling || now - recent_.front().time < kRecent)
        return;
    const double overall = Rate(done - first_->done, now - first_->time);
    const double latest = Rate(done - recent_.front().done, now - recent_.front().time);
    steady_ = overall > 0 && std::abs(latest - overall) <= kSteadyRatio * overall;
}

TTimeEstimate::TSeconds TTimeEstimate::Elapsed() const
{
    return std::chrono::duration_cast<TSeconds>(last_.time - start_);
}

std::optional<TTimeEstimate::TSeconds> TTimeEstimate::Remaining() const
{
    if (!steady_)
        return std::nullopt;
    const double rate = Rate(last_.done - first_->done, last_.time - first_->time);
    const double left = static_cast<double>(std::max<std::int64_t>(total_ - last_.done, 0)) / rate;
    return TSeconds(static_cast<TSeconds::rep>(std::ceil(left)));
}

}  // namespace rdcalc
