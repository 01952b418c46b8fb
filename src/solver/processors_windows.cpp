#include "processors.h"

#include <windows.h>

#include <climits>

namespace rdcalc {

// Windows keeps the affinity of a process and of each of its threads as a
// mask of the processors of one group (64 at most, 32 in a 32-bit
// process); a process starts in one group and stays there unless it asks
// otherwise, and its threads' masks lie within its own. The process's mask
// is what `start /affinity` sets, as taskset sets a thread's on Linux.

std::vector<int> AllowedProcessors()
{
    DWORD_PTR process = 0, system = 0;
    if (!GetProcessAffinityMask(GetCurrentProcess(), &process, &system))
        return {};
    std::vector<int> allowed;
    for (int cpu = 0; cpu < static_cast<int>(sizeof process * CHAR_BIT); ++cpu)
        if (process & (DWORD_PTR{1} << cpu))
            allowed.push_back(cpu);
    return allowed;
}

int CurrentProcessor()
{
    return static_cast<int>(GetCurrentProcessorNumber());
}

bool StayOnProcessor(int processor)
{
    if (processor < 0 || processor >= static_cast<int>(sizeof(DWORD_PTR) * CHAR_BIT))
        return false;
    return SetThreadAffinityMask(GetCurrentThread(), DWORD_PTR{1} << processor) != 0;
}

}  // namespace rdcalc
