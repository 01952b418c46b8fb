/*
 * Turns terms summed into term evaluations and calls the progress function once an interval has
 * built up since its last call.
 */
#include "runoptions.h"

#include "foundation/failures.h"

namespace rdcalc {

void TProgress::Reached(std::int64_t termsDone)
{
    if (!options_.Progress)
        return;
    const std::int64_t work = termsDone * points_;
    if (work - reported_ < options_.ProgressInterval)
        return;
    reported_ = work;
    if (!options_.Progress(termsDone))
        throw EAbort();
}

}  // namespace rdcalc
