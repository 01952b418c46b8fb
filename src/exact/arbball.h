#pragma once
// The Arb ball a TBall holds, for the exact layer's own files: the one
// place outside ball.cpp that knows what a TBall is made of. Other layers
// include ball.h alone and never see Arb.

#include <arb.h>

#include "ball.h"

namespace rdcalc {

struct TBallAccess {
    static arb_ptr Get(TBall& b) { return reinterpret_cast<arb_ptr>(b.value_); }
    static arb_srcptr Get(const TBall& b) { return reinterpret_cast<arb_srcptr>(b.value_); }
};

static_assert(sizeof(arb_struct) == 48 && alignof(arb_struct) <= 8, "a TBall holds an arb_struct");

inline arb_ptr Arb(TBall& b)
{
    return TBallAccess::Get(b);
}
inline arb_srcptr Arb(const TBall& b)
{
    return TBallAccess::Get(b);
}

}  // namespace rdcalc
