#pragma once
// The starting values of the fixed-point recurrences, from Arb: a ball
// turned into a fixed-point number, and the sine, cosine and decays where a
// block or a stretch of decays begins.

#include <arb.h>

#include <cstdint>
#include <optional>

#include "fixedpoint.h"

namespace rdcalc::fixed {

// The midpoint of v cut off to `bits` fraction bits, where the radius of v
// is at most 2^-bits: then it is within 2 units (2^-bits) of every point
// of v. Nothing where the radius is larger or |v| >= 2^(127 - bits).
std::optional<TFix> ToFix(arb_srcptr v, int bits);

// sin(h x) and cos(h x), each within 2 units of 2^-126.
bool SeedSinCos(double x, std::int64_t h, TFix& s, TFix& k);

// e^(-D t (H - 1)) and e^(-8 D t i): the decay eps_i of term i
// (H = (2i - 1)^2) relative to the first one's, and its ratio to the next
// one, each within 2 units of 2^-126.
bool SeedDecay(double d, double t, std::int64_t i, TFix& eps, TFix& ratio);

}  // namespace rdcalc::fixed
