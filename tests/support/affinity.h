#pragma once
// The processors a thread may run on as the system itself tells them, and
// a run of code with the processors restricted as `taskset -c` (on
// Windows `start /affinity`) restricts a process.

#ifdef _WIN32
#include <windows.h>
#else
#include <sched.h>
#endif

#include <climits>
#include <functional>
#include <thread>
#include <vector>

namespace rdcalc::test {

// The processors the calling thread may run on, in order.
inline std::vector<int> CallingThreadProcessors()
{
    std::vector<int> processors;
#ifdef _WIN32
    // Windows tells a thread's mask only as the one replaced by a new one.
    DWORD_PTR process = 0, system = 0;
    GetProcessAffinityMask(GetCurrentProcess(), &process, &system);
    const DWORD_PTR mask = SetThreadAffinityMask(GetCurrentThread(), process);
    SetThreadAffinityMask(GetCurrentThread(), mask);
    for (int p = 0; p < static_cast<int>(sizeof mask * CHAR_BIT); ++p)
        if (mask & (DWORD_PTR{1} << p))
            processors.push_back(p);
#else
    cpu_set_t mask;
    if (sched_getaffinity(0, sizeof mask, &mask) != 0)
        return processors;
    for (int p = 0; p < CPU_SETSIZE; ++p)
        if (CPU_ISSET(p, &mask))
            processors.push_back(p);
#endif
    return processors;
}

// Runs code restricted to the processors: on Linux on a thread of its own
// with that mask, on Windows with the process's mask set to them for the
// time and set back after. False where the system refuses the mask.
inline bool RunRestrictedTo(const std::vector<int>& processors, const std::function<void()>& code)
{
#ifdef _WIN32
    DWORD_PTR process = 0, system = 0, mask = 0;
    GetProcessAffinityMask(GetCurrentProcess(), &process, &system);
    for (int p : processors)
        mask |= DWORD_PTR{1} << p;
    if (!SetProcessAffinityMask(GetCurrentProcess(), mask))
        return false;
    code();
    SetProcessAffinityMask(GetCurrentProcess(), process);
    return true;
#else
    bool restricted = false;
    std::thread thread([&] {
        cpu_set_t mask;
        CPU_ZERO(&mask);
        for (int p : processors)
            CPU_SET(p, &mask);
        if (sched_setaffinity(0, sizeof mask, &mask) != 0)
            return;
        restricted = true;
        code();
    });
    thread.join();
    return restricted;
#endif
}

}  // namespace rdcalc::test
