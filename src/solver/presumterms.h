#pragma once
// The terms of a segment of one point formed and summed ahead of the adder
// (presums.h), in a file of their own built as blockterms.cpp is: their
// loops there would leave the compiler less room to inline the steps of
// the others.

#include <cstdint>

#include "presums.h"
#include "standins.h"

namespace rdcalc {

// The products of the terms first..last at one point, their Nt as
// NtFormFrom(first) says, added to the runs and not stored.
void AddToRunsAhead(std::int64_t first, std::int64_t last, double D, double X, double T, TStandIns standIns,
                    TRunsAhead& runs);

}  // namespace rdcalc
