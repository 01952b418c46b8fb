// Numbers written exactly for scripts: the shortest text that reads back
// to the same value, and the hexadecimal form printf gives.

#include "numbertext/exacttext.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <random>

namespace rdcalc {
namespace {

TEST(ExactText, DoublesByTable)
{
    // A normal double has 1 before the hexadecimal point. The smallest denormal keeps a leading 0
    // and the fixed exponent -1022.
    const struct {
        double value;
        const char* shortest;
        const char* hex;
    } cases[] = {
        {0.0846006615073976, "0.0846006615073976", "0x1.5a8639264ecd5p-4"},
        {-0.0, "-0", "-0x0p+0"},
        {1.0, "1", "0x1p+0"},
        {0.1, "0.1", "0x1.999999999999ap-4"},
        {1e-5, "1e-05", "0x1.4f8b588e368f1p-17"},
        {5e-324, "5e-324", "0x0.0000000000001p-1022"},
        {1.7976931348623157e308, "1.7976931348623157e+308", "0x1.fffffffffffffp+1023"},
        {1.0 - 0x1p-53, "0.9999999999999999", "0x1.fffffffffffffp-1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShortestText(c.value), c.shortest);
        EXPECT_EQ(HexText(c.value), c.hex);
    }
}

TEST(ExactText, ExtendedByTable)
{
    // For the 80-bit format the digit before the point holds the top four significand bits, so pi
    // starts 0xc.9 with exponent -2: about 12.57 / 4.
    const struct {
        long double value;
        const char* shortest;
        const char* hex;
    } cases[] = {
        {3.14159265358979323851281L, "3.1415926535897932385", "0xc.90fdaa22168c235p-2"},
        {-1.05392710617741e-11L, "-1.05392710617741e-11", "-0xb.968a83ffffff358p-40"},
        {0.1L, "0.1", "0xc.ccccccccccccccdp-7"},
        {0x1p-16445L, "4e-4951", "0x0.000000000000001p-16385"},
        {1e311L, "1e+311", "0x8.b112e86420f6192p+1030"},
        {0.0L, "0", "0x0p+0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShortestText(c.value), c.shortest);
        EXPECT_EQ(HexText(c.value), c.hex);
    }
}

// Any finite value's texts read back (in the "C" locale) to its very bits.
TEST(ExactText, EveryTextReadsBackToTheSameValue)
{
    // The fixed seed makes a failure repeatable. Random bit patterns reach both signs and the
    // whole range of exponents, denormals included.
    std::mt19937_64 rng(42);
    for (int n = 0; n < 20000; ++n) {
        const std::uint64_t bits = rng();
        double d;
        std::memcpy(&d, &bits, 8);
        // Infinities and NaNs also turn up among random patterns, and they have no digits to read
        // back.
        if (!std::isfinite(d))
            continue;
        for (const std::string& text : {ShortestText(d), HexText(d)}) {
            const double back = std::strtod(text.c_str(), nullptr);
            // Comparing bytes also tells -0 from 0, which == would treat as equal.
            ASSERT_EQ(std::memcmp(&back, &d, 8), 0) << text;
        }
        // An 80-bit value from the double's bits and more significand bits.
        long double e = static_cast<long double>(d) * (1.0L + static_cast<long double>(rng() >> 11) * 0x1p-64L);
        // The added factor is below 2^-11, so the value stays close to the double while its lower
        // significand bits are filled.
        if (!std::isfinite(e))
            continue;
        for (const std::string& text : {ShortestText(e), HexText(e)}) {
            const long double back = std::strtold(text.c_str(), nullptr);
            // Only the first 10 bytes hold the value; the rest of a long double is padding with no
            // defined content.
            ASSERT_EQ(std::memcmp(&back, &e, 10), 0) << text;
        }
    }
}

TEST(ExactText, IgnoresTheCLibrarysDecimalComma)
{
    // The second name is Windows's.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "German_Germany.1252"))
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    // The texts are compared directly, since strtod would itself expect a comma under this locale.
    EXPECT_EQ(ShortestText(0.5), "0.5");
    EXPECT_EQ(HexText(0.5), "0x1p-1");
    EXPECT_EQ(HexText(0.75L), "0xcp-4");
    // The locale belongs to the whole process, and the read-back test needs the full stop.
    std::setlocale(LC_ALL, "C");
}

}  // namespace
}  // namespace rdcalc
