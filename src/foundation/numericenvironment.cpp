/*
 * Resets the x87 unit, maps its status flags to exceptions and counts its occupied stack
 * registers.
 */
#include "numericenvironment.h"

namespace rdcalc {

void ApplyNumericEnvironment()
{
    x87::Init();
    x87::LoadControlWord(kNumericControlWord);
}

std::exception_ptr FaultFailure(unsigned short statusWord)
{
    if (statusWord & x87::kZeroDivide)
        return std::make_exception_ptr(EZeroDivide(statusWord));
    if (statusWord & x87::kOverflow)
        return std::make_exception_ptr(EOverflow(statusWord));
    // This is also the result when no trapped flag is set, so callers test the word first, as
    // CheckStatus does.
    return std::make_exception_ptr(EInvalidOp(statusWord));
}

void RaiseFault(unsigned short statusWord)
{
    // Resetting before the throw gives the handler an empty stack and clear flags; a flag left set
    // would fail the next check too.
    ApplyNumericEnvironment();
    std::rethrow_exception(FaultFailure(statusWord));
}

namespace x87 {

unsigned StackDepth()
{
    struct {
        unsigned short control, pad0, status, pad1, tag, pad2;
        unsigned rest[4];
    } env;
    __asm__ __volatile__("fnstenv %0" : "=m"(env));
    // fnstenv masks every exception; put the control word back.
    LoadControlWord(env.control);
    unsigned depth = 0;
    // Two tag bits describe each register and 3 means empty: 0xFFFF counts 0, 0x3FFF counts 1.
    for (int reg = 0; reg < 8; ++reg)
        if (((env.tag >> (2 * reg)) & 3) != 3)
            ++depth;
    return depth;
}

}  // namespace x87
}  // namespace rdcalc
