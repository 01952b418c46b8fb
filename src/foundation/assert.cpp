/*
 * Writes the failed condition and its place to stderr, then aborts without returning.
 */
#include "assert.h"

#include <cstdio>
#include <cstdlib>

namespace rdcalc {

void AssertionFailed(const char* condition, const char* file, int line) noexcept
{
    std::fprintf(stderr, "%s:%d: precondition failed: %s\n", file, line, condition);
    std::abort();
}

}  // namespace rdcalc
