#pragma once
// One-line wrappers of the x87 instructions the solver is defined by.
// `long double` is the 80-bit extended format with GCC on x86; every
// operation written on it compiles to one x87 instruction.

namespace rdcalc::x87 {

// Status word bits.
constexpr unsigned short kInvalid = 0x0001;
constexpr unsigned short kZeroDivide = 0x0004;
constexpr unsigned short kOverflow = 0x0008;
constexpr unsigned short kUnderflow = 0x0010;
constexpr unsigned short kTrappedFaults = kInvalid | kZeroDivide | kOverflow;
constexpr unsigned short kC2 = 0x0400;

// FSIN; C2 set means |v| >= 2^63 and st(0) left unchanged: the result is +0.
inline long double Sin(long double v)
{
    long double r;
    unsigned short sw;
    __asm__("fsin\n\tfnstsw %1" : "=t"(r), "=a"(sw) : "0"(v));
    return (sw & kC2) ? 0.0L : r;
}

// FCOS, with the same out-of-range rule as Sin.
inline long double Cos(long double v)
{
    long double r;
    unsigned short sw;
    __asm__("fcos\n\tfnstsw %1" : "=t"(r), "=a"(sw) : "0"(v));
    return (sw & kC2) ? 0.0L : r;
}

// FSINCOS: both at once, with the same out-of-range rule. When the unit
// reports the argument out of range it leaves it on the stack and pushes
// nothing, so the asm replaces it by two zeros to keep the stack as declared.
inline void SinCos(long double v, long double& sine, long double& cosine)
{
    unsigned short sw;
    __asm__(
        "fsincos\n\t"
        "fnstsw %2\n\t"
        "testw $0x400, %2\n\t"
        "jz 1f\n\t"
        "fstp %%st(0)\n\t"
        "fldz\n\t"
        "fldz\n"
        "1:"
        : "=t"(cosine), "=u"(sine), "=a"(sw)
        : "0"(v));
}

// FSINCOS for |v| < 2^63 only, where the unit always computes both: no
// status is read, so the instruction need not finish before the next
// ones start.
inline void SinCosInRange(long double v, long double& sine, long double& cosine)
{
    __asm__("fsincos" : "=t"(cosine), "=u"(sine) : "0"(v));
}

// FCOS for |v| < 2^63 only, likewise.
inline long double CosInRange(long double v)
{
    long double r;
    __asm__("fcos" : "=t"(r) : "0"(v));
    return r;
}

inline long double Log2E()
{
    long double r;
    __asm__("fldl2e" : "=t"(r));
    return r;
}

// FRNDINT in the current rounding mode (to nearest, ties to even).
inline long double RoundToInteger(long double v)
{
    long double r;
    __asm__("frndint" : "=t"(r) : "0"(v));
    return r;
}

// F2XM1: 2^f - 1 for |f| <= 1.
inline long double Exp2m1(long double f)
{
    long double r;
    __asm__("f2xm1" : "=t"(r) : "0"(f));
    return r;
}

// FSCALE: r * 2^trunc(n).
inline long double Scale(long double r, long double n)
{
    long double out;
    __asm__("fscale" : "=t"(out) : "0"(r), "u"(n));
    return out;
}

// Arithmetic with a double operand read from memory, each as the
// operation on the double widened to extended (which is exact), but
// without taking a register of the stack for the double: the stack has
// eight, and a value the compiler cannot keep there it spills in 80 bits,
// whose stores cost as much as a division.

// a * b
inline long double MulDouble(long double a, const double& b)
{
    long double r;
    __asm__("fmull %2" : "=t"(r) : "0"(a), "m"(b));
    return r;
}

// a / b
inline long double DivideByDouble(long double a, const double& b)
{
    long double r;
    __asm__("fdivl %2" : "=t"(r) : "0"(a), "m"(b));
    return r;
}

// a / b, the double the dividend
inline long double DivideDouble(const double& a, long double b)
{
    long double r;
    __asm__("fdivrl %2" : "=t"(r) : "0"(b), "m"(a));
    return r;
}

// a + b
inline long double AddDouble(long double a, const double& b)
{
    long double r;
    __asm__("faddl %2" : "=t"(r) : "0"(a), "m"(b));
    return r;
}

// a - b
inline long double SubtractDouble(long double a, const double& b)
{
    long double r;
    __asm__("fsubl %2" : "=t"(r) : "0"(a), "m"(b));
    return r;
}

// a - b, the double the minuend
inline long double SubtractFromDouble(const double& a, long double b)
{
    long double r;
    __asm__("fsubrl %2" : "=t"(r) : "0"(b), "m"(a));
    return r;
}

// sum <- sum + v, the sum a double in memory: the addition in extended,
// then the store that rounds it to double. The sum stays in memory, where
// the next addition reads it, and is not carried through other registers.
inline void AddToDouble(double& sum, long double v)
{
    __asm__("faddl %0\n\tfstpl %0" : "+m"(sum) : "t"(v) : "st");
}

// sum <- sum - v, likewise.
inline void SubtractFromDoubleSum(double& sum, long double v)
{
    __asm__("fsubrl %0\n\tfstpl %0" : "+m"(sum) : "t"(v) : "st");
}

// out <- v rounded to double, by the store.
inline void StoreRounded(long double v, double& out)
{
    __asm__("fstpl %0" : "=m"(out) : "t"(v) : "st");
}

// v as two doubles: hi = v rounded to double and rest = hi - v, so that
// hi - rest gives v again. Both operations are exact, and so is hi - rest,
// signed zeros included, where the fault and underflow flags stay clear (v
// and its rest lie in the range of doubles).
inline void StoreAsTwoDoubles(long double v, double& hi, double& rest)
{
    __asm__(
        "fstl %1\n\t"
        "fsubrl %1\n\t"
        "fstpl %0"
        : "=m"(rest), "=m"(hi)
        : "t"(v)
        : "st");
}

inline unsigned short StatusWord()
{
    unsigned short sw;
    __asm__ __volatile__("fnstsw %0" : "=am"(sw));
    return sw;
}

inline unsigned short ControlWord()
{
    unsigned short cw;
    __asm__ __volatile__("fnstcw %0" : "=m"(cw));
    return cw;
}

inline void LoadControlWord(unsigned short cw)
{
    __asm__ __volatile__("fldcw %0" : : "m"(cw));
}

// FNINIT: empties the register stack and clears every flag.
inline void Init()
{
    __asm__ __volatile__("fninit");
}

// Number of registers in use on the x87 stack, from the tag word.
unsigned StackDepth();

}  // namespace rdcalc::x87
