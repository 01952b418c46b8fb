/*
 * Computes evenly spaced values one index at a time, so that a list and a lone value agree
 * exactly, and rounds log-spaced term counts to whole numbers.
 */
#include "spacing.h"

#include <cmath>

#include "foundation/assert.h"

namespace rdcalc {

double EvenlySpacedValue(double from, double to, int count, int j)
{
    RDCALC_ASSERT(j >= 0 && j < count);
    // The formula could round to a neighbour of `to`; returning early also keeps a count of 1 from
    // dividing by zero.
    if (j == count - 1)
        return to;
    // Doubles are computed in double (SSE2) on x86-64: each operation
    // is rounded to double.
    return from + j * ((to - from) / (count - 1));
}

std::vector<double> EvenlySpaced(double from, double to, int count)
{
    std::vector<double> values;
    for (int j = 0; count >= 2 && j < count; ++j)
        values.push_back(EvenlySpacedValue(from, to, count, j));
    return values;
}

std::vector<std::int32_t> LogSpacedTermCounts(std::int32_t terms, int count)
{
    if (terms < 1 || count < 2)
        return {terms};
    std::vector<std::int32_t> counts;
    const double top = std::log(static_cast<double>(terms));
    for (int k = 0; k < count; ++k) {
        const auto n = static_cast<std::int32_t>(std::llround(std::exp(top * k / (count - 1))));
        // Low counts round alike: for 10 terms and count 10, k = 1 gives 1.29, a second 1, which
        // is dropped.
        if (counts.empty() || n > counts.back())
            counts.push_back(n);
    }
    if (counts.back() != terms)
        counts.back() = terms;
    return counts;
}

}  // namespace rdcalc
