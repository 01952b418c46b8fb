/*
 * Takes the lowest allowed processors after dropping the caller's own; an unknown one, -1, drops
 * nothing from the list.
 */
#include "processors.h"

#include <algorithm>

namespace rdcalc {

std::vector<int> WorkerProcessors(int members)
{
    std::vector<int> free = AllowedProcessors();
    std::erase(free, CurrentProcessor());
    if (members < 2 || static_cast<int>(free.size()) < members - 1)
        return {};
    free.resize(static_cast<std::size_t>(members - 1));
    return free;
}

}  // namespace rdcalc
