#include "numericenvironment.h"

namespace rdcalc {

void ApplyNumericEnvironment()
{
    x87::Init();
    x87::LoadControlWord(kNumericControlWord);
}

void RaiseFault(unsigned short statusWord)
{
    ApplyNumericEnvironment();
    if (statusWord & x87::kZeroDivide)
        throw EZeroDivide(statusWord);
    if (statusWord & x87::kOverflow)
        throw EOverflow(statusWord);
    throw EInvalidOp(statusWord);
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
    for (int reg = 0; reg < 8; ++reg)
        if (((env.tag >> (2 * reg)) & 3) != 3)
            ++depth;
    return depth;
}

}  // namespace x87
}  // namespace rdcalc
