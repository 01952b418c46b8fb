#pragma once
// Whether the members of a point's team also sum the blocks they form
// ahead of the adder (presummedhandoff.h), or only hand their products
// over.

#include <cstdint>

namespace rdcalc {

// How many segments the adder continued from the sums ahead and how many
// it added in order.
struct TPreSumCounts {
    std::int64_t Continued = 0;
    std::int64_t InOrder = 0;
};

struct TSumSharing {
    enum class TWay {
        ByProcessors,  // summed ahead where the run may use enough processors
        HandOver,      // products handed over only
        PreSum,        // summed ahead
    };
    TWay Way = TWay::ByProcessors;
    TPreSumCounts* Counts = nullptr;  // where given, counted when summed ahead
};

}  // namespace rdcalc
