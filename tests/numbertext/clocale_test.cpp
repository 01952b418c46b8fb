// The conversions ignore the C library's locale: a process whose locale
// has a decimal comma reads and writes exactly as one in the "C" locale.

#include "bits.h"
#include "separatorscope.h"
#include "numbertext/numbertext.h"

#include "foundation/failures.h"

#include <clocale>

#include <gtest/gtest.h>

namespace rdcalc {
namespace {

TEST(CommaCLocale, ConversionsKeepTheCurrentSeparator)
{
    // The last name is Windows's.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "de_DE.utf8") &&
        !std::setlocale(LC_ALL, "German_Germany.1252"))
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    {
        test::SeparatorScope fullStop(U'.');
        EXPECT_EQ(test::Bits(ReadReal("0.1")), test::Bits(0.1));
        EXPECT_EQ(ReadReal("-1.5e3"), -1500.0);
        EXPECT_THROW(ReadReal("1,5"), EConvertError);
        EXPECT_EQ(NumberText(1.0 / 3.0), "0.333333333333333");
        EXPECT_EQ(NumberText(1.5e-7L), "1.5E-7");
        EXPECT_EQ(ReadInteger(" -$10"), -16);
    }
    {
        test::SeparatorScope comma(U',');
        EXPECT_EQ(ReadReal("2,5"), 2.5);
        EXPECT_THROW(ReadReal("2.5"), EConvertError);
        EXPECT_EQ(NumberText(-12.5), "-12,5");
    }
    std::setlocale(LC_ALL, "C");
}

}  // namespace
}  // namespace rdcalc
