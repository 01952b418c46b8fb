/*
 * Checks the x87 settings that the computations rely on, how faults turn into exceptions, and the
 * sine, cosine and exponential at the ends of their ranges. A fault check has a fixed order:
 * BeginFaultWatch clears the flags, the operation raises its own, and CheckFaults throws the
 * matching class or lets the value pass. Results are mostly compared by their bits, so that the
 * sign of a zero and the last digit count.
 */
#include "foundation/numericenvironment.h"
#include "foundation/failure.h"
#include "solver/transcendental.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "bits.h"

namespace rdcalc {
namespace {

using test::Bits;

// Tests outside this fixture that check faults call ApplyNumericEnvironment themselves.
class NumericEnvironment : public ::testing::Test {
protected:
    void SetUp() override { ApplyNumericEnvironment(); }
};

// Divides a by b once the fault flags are clear.
long double WatchedDivide(long double a, long double b)
{
    // The flags are sticky: without this, a fault of an earlier operation would be taken for one
    // of the division.
    BeginFaultWatch(a, b, b);
    return a / b;
}

TEST_F(NumericEnvironment, ControlWordSelectsExtendedPrecisionAndRoundingToNearest)
{
    const unsigned short cw = x87::ControlWord();
    EXPECT_EQ(cw & 0x0300, 0x0300) << "64-bit significand";
    EXPECT_EQ(cw & 0x0C00, 0x0000) << "round to nearest";
    // A set mask bit keeps the processor from trapping, so a fault leaves only its flag for
    // CheckFaults to find.
    EXPECT_EQ(cw & 0x003F, 0x003F) << "faults are tested, not trapped";
}

TEST_F(NumericEnvironment, FaultsBecomeTheirFailureClassWithTheTableMessage)
{
    EXPECT_THROW(CheckFaults(WatchedDivide(1, 0)), EZeroDivide);
    EXPECT_THROW(CheckFaults(WatchedDivide(0, 0)), EInvalidOp);
    // The quotient 1e600 fits the extended format; it is the conversion to double, whose range
    // ends near 1.8e308, that overflows.
    EXPECT_THROW(CheckFaults(static_cast<double>(WatchedDivide(1e300L, 1e-300L))), EOverflow);

    EXPECT_EQ(EZeroDivide().Message(), "Floating point division by zero");
    EXPECT_EQ(EInvalidOp().Message(), "Invalid floating point operation");
    EXPECT_EQ(EOverflow().Message(), "Floating point overflow");
    EXPECT_EQ(EUnderflow().Message(), "Floating point underflow");
}

// A failure as a value has the class and message of its exception, and
// thrown again it is that exception: the window's box and the rows say
// the same. The fault table takes the first fault of the operation order.
TEST(Failure, KeepsTheClassAndMessageOfItsException)
{
    // The first two rows fix the order where several flags are up: zero divide goes before
    // overflow, and overflow before invalid.
    const struct {
        TFailure failure;
        const char* className;
    } cases[] = {
        {FaultFailure(x87::kZeroDivide | x87::kOverflow), "EZeroDivide"},
        {FaultFailure(x87::kOverflow | x87::kInvalid), "EOverflow"},
        {FaultFailure(x87::kInvalid), "EInvalidOp"},
        {FailureOf(EUnderflow()), "EUnderflow"},
        {FailureOf(EConvertError("'a' is not a valid floating point value")), "EConvertError"},
        {FailureOf(Exception("a line holds four texts")), "Exception"},
    };
    for (const auto& c : cases) {
        try {
            Throw(c.failure);
        } catch (const Exception& e) {
            EXPECT_STREQ(e.ClassName(), c.className);
            EXPECT_EQ(e.Message(), c.failure.Message);
            EXPECT_EQ(FailureOf(e), c.failure);
        }
    }
    EXPECT_EQ(FaultFailure(x87::kZeroDivide).Message, "Floating point division by zero");
    // An exception from outside the Exception family keeps its text but gets the class Other.
    EXPECT_EQ(FailureOf(std::runtime_error("elsewhere")), (TFailure{TFailureClass::Other, "elsewhere"}));
}

TEST_F(NumericEnvironment, UnderflowAndInexactStaySilent)
{
    const double tiny = static_cast<double>(WatchedDivide(1e-300L, 1e20L));  // a denormal
    EXPECT_NO_THROW(CheckFaults(tiny));
    EXPECT_EQ(Bits(tiny), Bits(1e-320)) << "rounded to the nearest denormal";
    // 1e-330 is less than half the smallest denormal double, about 4.9e-324, so it rounds to zero.
    const double zero = static_cast<double>(WatchedDivide(1e-300L, 1e30L));
    EXPECT_NO_THROW(CheckFaults(zero));
    EXPECT_EQ(Bits(zero), Bits(0.0));
}

TEST_F(NumericEnvironment, AFaultResetsTheUnit)
{
    const unsigned short cw = x87::ControlWord();
    EXPECT_THROW(CheckFaults(WatchedDivide(1, 0)), EZeroDivide);
    EXPECT_EQ(x87::StackDepth(), 0u);
    EXPECT_EQ(x87::ControlWord(), cw);
    // A flag still up here would make the next check report this fault again.
    EXPECT_EQ(x87::StatusWord() & x87::kTrappedFaults, 0);
}

TEST(Transcendental, SineAndCosineGiveZeroFrom2To63On)
{
    // The limit is on the magnitude, hence the negative argument too, and 2^63 itself already
    // gives zero.
    const long double big = 0x1p63L;
    EXPECT_EQ(Bits(Sine(big)), Bits(0.0L));
    EXPECT_EQ(Bits(Cosine(-big)), Bits(0.0L));
    EXPECT_EQ(Bits(Sine(1e300L)), Bits(0.0L));
    const long double below = 0x1p63L - 1024.0L;  // the largest extended below 2^63
    EXPECT_NE(Sine(below), 0.0L);
    EXPECT_NE(Cosine(below), 0.0L);
}

TEST(Transcendental, ExponentialIsExactAtZeroAndSilentBelowRange)
{
    EXPECT_EQ(Bits(Exponential(0.0L)), Bits(1.0L));
    EXPECT_EQ(Bits(Exponential(-0.0L)), Bits(1.0L));
    EXPECT_EQ(Bits(Exponential(-1e6L)), Bits(0.0L));
    ApplyNumericEnvironment();
    // e^-11370 is about 2^-16403: below the smallest normal extended, 2^-16382, but still above
    // the smallest denormal, 2^-16445.
    long double v = -11370.0L;
    BeginFaultWatch(v);
    const long double denormal = Exponential(v);
    EXPECT_NO_THROW(CheckFaults(denormal));
    EXPECT_GT(denormal, 0.0L);
    EXPECT_LT(denormal, 0x1p-16382L);
}

TEST(Transcendental, ExponentialAboveTheExtendedRangeOverflows)
{
    ApplyNumericEnvironment();
    // The extended range ends at 2^16384, whose logarithm is about 11356.52, between these two.
    // The overflow arises in the exponential itself, with no conversion to double.
    long double inside = 11356.0L, beyond = 11357.0L;
    BeginFaultWatch(inside);
    EXPECT_NO_THROW(CheckFaults(Exponential(inside)));
    BeginFaultWatch(beyond);
    EXPECT_THROW(CheckFaults(Exponential(beyond)), EOverflow);
}

}  // namespace
}  // namespace rdcalc
