#pragma once
// Where the points of a sweep and the term counts of a convergence lie.

#include <cstdint>
#include <vector>

namespace rdcalc {

// count >= 2 values from `from` to `to`: value j is from + j*((to - from)
// / (count - 1)), each operation rounded to double, and the last is `to`
// itself.
std::vector<double> EvenlySpaced(double from, double to, int count);

// Value j of those, alone.
double EvenlySpacedValue(double from, double to, int count, int j);

// About `count` term counts spaced evenly on a log scale from 1 to
// `terms`, strictly increasing, the last one `terms`. A term count below 1
// gives that count alone.
std::vector<std::int32_t> LogSpacedTermCounts(std::int32_t terms, int count);

}  // namespace rdcalc
