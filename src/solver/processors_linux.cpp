/*
 * Reads and sets the calling thread's affinity through the Linux scheduler calls, a processor's
 * number being its bit in the mask.
 */
#include "processors.h"

#include <pthread.h>
#include <sched.h>

#include <cerrno>

namespace rdcalc {

std::vector<int> AllowedProcessors()
{
    // With room for ever more processors while the kernel's mask is larger.
    for (std::size_t processors = 1024; processors <= (1 << 20); processors *= 2) {
        const std::size_t size = CPU_ALLOC_SIZE(processors);
        // Whole sets covering size bytes, the + 1 making up for the division rounding down.
        std::vector<cpu_set_t> mask(size / sizeof(cpu_set_t) + 1);
        if (sched_getaffinity(0, size, mask.data()) == 0) {
            std::vector<int> allowed;
            for (std::size_t cpu = 0; cpu < processors; ++cpu)
                if (CPU_ISSET_S(cpu, size, mask.data()))
                    allowed.push_back(static_cast<int>(cpu));
            return allowed;
        }
        // EINVAL tells of a mask too small, which doubling cures; more room would not help another
        // error.
        if (errno != EINVAL)
            break;
    }
    return {};
}

int CurrentProcessor()
{
    return sched_getcpu();
}

bool StayOnProcessor(int processor)
{
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(processor, &one);
    // The call returns its error number directly, 0 for success, and leaves errno out.
    return pthread_setaffinity_np(pthread_self(), sizeof one, &one) == 0;
}

}  // namespace rdcalc
