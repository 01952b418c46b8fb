#include "runcontrol.h"

#include <algorithm>

#include "foundation/failures.h"

namespace rdcalc {

void TRunControl::StopIfCancelled() const
{
    if (Cancelled())
        throw EAbort();
}

TRunControl TRunControl::Part(std::int64_t before, std::int64_t share, std::int64_t whole) const
{
    TRunControl part = *this;
    if (Progress)
        part.Progress = [progress = Progress, before, share, whole](std::int64_t done, std::int64_t total) {
            // A product of two counts may pass 2^63, and not every target
            // has a 128-bit integer: the share is a count of progress, to
            // which the 64 bits of an extended significand are exact
            // enough; the ends are exact (0 at 0, share at total), and the
            // rounding keeps it growing with done.
            const std::int64_t within =
                total <= 0 || done >= total ? share
                : done <= 0                 ? 0
                                            : static_cast<std::int64_t>(static_cast<long double>(share) * done / total);
            progress(before + within, whole);
        };
    return part;
}

TRunControl TRunControl::Beside() const
{
    TRunControl beside;
    beside.Threads = 1;
    beside.Cancel = Cancel;
    return beside;
}

TProgressReports::TProgressReports(const TRunControl& control, std::int64_t total, std::int64_t weight)
    : control_(control), total_(total), weight_(weight)
{
}

void TProgressReports::Reached(std::int64_t done)
{
    control_.StopIfCancelled();
    if (!control_.Progress)
        return;
    const std::int64_t work = done * weight_;
    if (work - reported_ < control_.ProgressInterval)
        return;
    reported_ = work;
    control_.Progress(done, total_);
}

}  // namespace rdcalc
