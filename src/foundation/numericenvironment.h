#pragma once
// The one floating-point environment every computation runs in, and the
// fault table that turns a trapped fault into a failure.
//
// The unit's exception masks stay set: a fault is found by reading the
// status flags where a result is about to be kept, and reported by the
// first fault of the operation order (division by zero before overflow
// before invalid operation: within one term the first two exclude each
// other, and an invalid operation only ever follows one of them).

#include "failures.h"
#include "x87.h"

namespace rdcalc {

// 64-bit significand, rounding to nearest, every exception masked
// and infinity control set; underflow, denormal and inexact stay silent,
// the other three are tested by CheckFaults.
constexpr unsigned short kNumericControlWord = 0x133F;

// Empties the register stack, clears the flags and loads the control word.
void ApplyNumericEnvironment();

inline bool HasTrappedFault(unsigned short statusWord)
{
    return (statusWord & x87::kTrappedFaults) != 0;
}

// Resets the unit and throws the failure of the fault table for the first
// trapped fault among the status flags.
[[noreturn]] void RaiseFault(unsigned short statusWord);

inline void CheckStatus(unsigned short statusWord)
{
    if (HasTrappedFault(statusWord)) [[unlikely]]
        RaiseFault(statusWord);
}

// The flags are read once the given values exist: they are operands of the
// read, so the compiler finishes computing them first.
inline void CheckFaults(long double v)
{
    unsigned short sw;
    __asm__ __volatile__("fnstsw %0" : "=a"(sw) : "f"(v));
    CheckStatus(sw);
}

inline void CheckFaults(double a)
{
    unsigned short sw;
    __asm__ __volatile__("fnstsw %0" : "=a"(sw) : "xm"(a));
    CheckStatus(sw);
}

inline unsigned short StatusWordAfter(double a, double b, double c, double d)
{
    unsigned short sw;
    __asm__ __volatile__("fnstsw %0" : "=a"(sw) : "xm"(a), "xm"(b), "xm"(c), "xm"(d));
    return sw;
}

inline void CheckFaults(double a, double b, double c, double d)
{
    CheckStatus(StatusWordAfter(a, b, c, d));
}

// The status word once every result stored to memory so far is complete.
inline unsigned short StatusWordAfterStores()
{
    unsigned short sw;
    __asm__ __volatile__("fnstsw %0" : "=a"(sw) : : "memory");
    return sw;
}

// Clears the fault flags before a computation whose faults are tested.
// The computation's inputs pass through the clearing as operands, so that
// the compiler cannot start the computation before the flags are clear.
inline void BeginFaultWatch(long double& a)
{
    __asm__ __volatile__("fnclex" : "+m"(a));
}

inline void BeginFaultWatch(long double& a, long double& b, long double& c)
{
    __asm__ __volatile__("fnclex" : "+m"(a), "+m"(b), "+m"(c));
}

inline void BeginFaultWatch(double& a)
{
    __asm__ __volatile__("fnclex" : "+m"(a));
}

inline void BeginFaultWatch(double& a, double& b, double& c)
{
    __asm__ __volatile__("fnclex" : "+m"(a), "+m"(b), "+m"(c));
}

}  // namespace rdcalc
