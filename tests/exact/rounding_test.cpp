// What an enclosure certifies: the nearest double, and figures whose every
// digit is the correct rounding of every point of the enclosure.

#include "exact/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

namespace rdcalc {
namespace {

TBall Ball(const char* text)
{
    return TBall::FromText(text);
}

// Every point of the ball rounds to the figure at the figure's digits:
// its ends do (checked here with the exact decimal of the figure).
void ExpectCorrectlyRounded(const TBall& value, const TFigure& figure)
{
    ASSERT_EQ(figure.Kind, TFigure::TKind::Rounded);
    const std::string text = FigureDecimalText(figure);
    const int digits = static_cast<int>(figure.DecimalDigits.size());
    const TBall shown = Ball(text.c_str());
    const TBall halfUnit = Scaled(PowerOfTen(figure.DecimalExponent - digits + 1), -1);
    EXPECT_TRUE(AtMost(Abs(value - shown), halfUnit)) << text;
    // The hexadecimal form reads back within half a unit of its last bit.
    const double hex = std::strtod(FigureHexText(figure).c_str(), nullptr);
    EXPECT_LE(std::fabs(hex - value.Midpoint()), std::ldexp(std::fabs(hex), -4 * figure.HexDigits - 1) * 1.01);
}

TEST(Rounding, TightEnclosuresGiveSeventeenDigitsAndThirteenHexDigits)
{
    const TBall third = TBall(1) / TBall(3);
    const TFigure f = CertifiedFigure(third);
    ExpectCorrectlyRounded(third, f);
    EXPECT_EQ(FigureDecimalText(f), "3.3333333333333333e-01");
    EXPECT_EQ(FigureHexText(f), "0x1.5555555555555p-2");
    EXPECT_EQ(FigureDecimalText(CertifiedFigure(-(TBall(2) / TBall(3)) * TBall(1e-300))), "-6.6666666666666668e-301");
    EXPECT_EQ(FigureHexText(CertifiedFigure(TBall(1.5))), "0x1.8000000000000p+0");
    EXPECT_EQ(FigureDecimalText(CertifiedFigure(TBall(1.5)), ","), "1,5000000000000000e+00");
}

// A ball across a rounding boundary gives fewer digits, each still right.
TEST(Rounding, WiderEnclosuresGiveFewerDigits)
{
    const TBall across = Ball("[1.23456789012345 +/- 2e-14]");  // 14 digits straddle ...2345
    const TFigure f = CertifiedFigure(across);
    ExpectCorrectlyRounded(across, f);
    EXPECT_EQ(FigureDecimalText(f), "1.234567890123e+00");
    // Straddles the tie of 7 digits, and the digits from the 13th on; 12 hold.
    const TBall onTie = Ball("[1.2345665 +/- 1e-12]");
    ExpectCorrectlyRounded(onTie, CertifiedFigure(onTie));
    EXPECT_EQ(CertifiedFigure(onTie).DecimalDigits, "123456650000");
    const TBall carry = Ball("[9.99999996 +/- 2e-8]");  // 7 digits hold, carried into a new one
    EXPECT_EQ(FigureDecimalText(CertifiedFigure(carry)), "1.000000e+01");
}

// Far from 1 the decimal digits come from an enclosure of the scaled
// number rather than from exact powers of ten: the same digits on both
// sides of the change (10^4000), in the time of a few products however
// large the exponent, and fewer digits where a boundary of rounding lies
// within the enclosure.
TEST(Rounding, FiguresFarFromOneInBoundedTime)
{
    struct Case {
        const char* value;
        const char* figure;
    };
    const Case cases[] = {
        {"[1.23456789012345678901e-3999 +/- 1e-4030]", "1.2345678901234568e-3999"},
        {"[1.23456789012345678901e-4003 +/- 1e-4030]", "1.2345678901234568e-4003"},
        {"[-9.87654321098765432101e+4002 +/- 1e+3970]", "-9.8765432109876543e+4002"},
        {"[3.7540609659917595e-161992004 +/- 1e-162000000]", "3.7540609659917595e-161992004"},
        {"[9.99999999999999999999e-86858896381 +/- 1e-86858896410]", "1.0000000000000000e-86858896380"},
        {"[1.2345665e-1000000 +/- 1e-1000012]", "1.23456650000e-1000000"},  // 12 digits hold
    };
    for (const Case& c : cases) {
        const TBall value = Ball(c.value);
        EXPECT_EQ(FigureDecimalText(CertifiedFigure(value)), c.figure) << c.value;
    }
    // Beyond 2^(2^61) there are no digits to give: only a bound.
    TBall below;
    below.AddErrorPowerOfTwo(-kExpBoundLog2);
    EXPECT_EQ(CertifiedFigure(below).Kind, TFigure::TKind::OutOfRange);
    EXPECT_EQ(CertifiedFigure(Exp(-TBall(1e300))).Kind, TFigure::TKind::OutOfRange);
    EXPECT_EQ(CertifiedFigure(Exp(-TBall(1e11)) * TBall(3)).Kind, TFigure::TKind::Rounded);
}

TEST(Rounding, NoFigureBelowSixDigitsNorAcrossZero)
{
    EXPECT_FALSE(CertifiedFigure(Ball("[1.2345 +/- 1e-4]")).Given());
    EXPECT_FALSE(CertifiedFigure(Ball("[1e-20 +/- 1e-19]")).Given());
    EXPECT_FALSE(CertifiedFigure(TBall::Whole()).Given());
    EXPECT_EQ(FigureDecimalText(CertifiedFigure(Ball("[1e-20 +/- 1e-19]"))), "");
    const TFigure zero = CertifiedFigure(TBall(0));
    EXPECT_EQ(zero.Kind, TFigure::TKind::Zero);
    EXPECT_EQ(FigureDecimalText(zero), "0");
    EXPECT_EQ(FigureHexText(zero), "0x0p+0");
}

TEST(Rounding, NearestDoubleOnlyWhereEveryPointHasIt)
{
    EXPECT_EQ(CertifiedNearestDouble(Ball("[0.1 +/- 1e-30]")), 0.1);
    // Halfway between 1 and the next double, give or take a little.
    EXPECT_FALSE(CertifiedNearestDouble(Ball("[1.00000000000000011102230246251565 +/- 1e-30]")));
    EXPECT_EQ(CertifiedNearestDouble(Ball("[1e-400 +/- 1e-401]")), 0.0);
    EXPECT_FALSE(CertifiedNearestDouble(Ball("[1e309 +/- 1]")));
}

// log10 |value| at two decimals: the rounding every point agrees on, as
// the double nearest to it; none across zero or a boundary of rounding.
TEST(Rounding, RoundedLog10OnlyWhereEveryPointAgrees)
{
    struct Case {
        const char* value;
        std::optional<double> expected;
    };
    const Case cases[] = {
        {"1e-3", -3.0},
        {"-0.02", -1.70},                    // log10 0.02 = -1.69897...
        {"[1.0914e-14 +/- 1e-30]", -13.96},  // -13.96201...
        {"[123456 +/- 1]", 5.09},            // 5.09151...
        {"[0.02 +/- 0.001]", std::nullopt},  // -1.72 to -1.68
        {"[1e-5 +/- 2e-5]", std::nullopt},   // holds 0
        {"0", std::nullopt},
        // 10^-1.695 lies on the boundary between -1.69 and -1.70.
        {"[0.020183663636815606 +/- 1e-12]", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<double> log10 = CertifiedRoundedLog10(Ball(c.value), 2);
        ASSERT_EQ(log10.has_value(), c.expected.has_value()) << c.value;
        if (c.expected) {
            EXPECT_EQ(*log10, *c.expected) << c.value;
        }
    }
    EXPECT_FALSE(CertifiedRoundedLog10(TBall(std::numeric_limits<double>::infinity()), 2));
    EXPECT_EQ(*CertifiedRoundedLog10(Ball("0.02"), 0), -2.0);
}

}  // namespace
}  // namespace rdcalc
