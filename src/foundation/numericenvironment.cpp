/*
 * Resets the x87 unit, turns status words into thrown failures and counts occupied registers.
 */
#include "numericenvironment.h"

#include "failure.h"

namespace rdcalc {

void ApplyNumericEnvironment()
{
    x87::Init();
    x87::LoadControlWord(kNumericControlWord);
}

void RaiseFault(unsigned short statusWord)
{
    // Reset before throwing, or later checks would find the same flags still set.
    ApplyNumericEnvironment();
    Throw({FaultClass(statusWord), {}}, statusWord);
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
    // Two tag bits per register, 3 meaning empty: 0x3FFF gives depth 1.
    for (int reg = 0; reg < 8; ++reg)
        if (((env.tag >> (2 * reg)) & 3) != 3)
            ++depth;
    return depth;
}

}  // namespace x87
}  // namespace rdcalc
