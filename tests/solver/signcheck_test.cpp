// Where the sign of cos(i pi) is checked at run time: the generated table of
// the terms closest to the limits, found again by the scan that writes it.

#include "solver/signcheckterms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

#include "signcheckscan.h"

namespace rdcalc {
namespace {

const std::vector<std::int32_t> kTable(kSignCheckTerms.begin(), kSignCheckTerms.end());

TEST(SignCheckTerms, AreTheTermsClosestToTheLimits)
{
    const std::vector<std::int32_t> expected = tools::ScanSignCheckTerms();
    if (kTable != expected) {
        std::ofstream("signcheckterms.generated.cpp") << tools::SignCheckTermsSource(expected);
        FAIL() << "the table differs from the scan; the file the scan writes is in signcheckterms.generated.cpp";
    }
    EXPECT_TRUE(std::is_sorted(kTable.begin(), kTable.end()));
}

TEST(SignCheckTerms, TheFileIsWhatTheGeneratorWrites)
{
    std::ifstream file(RDCALC_SIGNCHECKTERMS_FILE);
    ASSERT_TRUE(file) << RDCALC_SIGNCHECKTERMS_FILE;
    std::ostringstream text;
    text << file.rdbuf();
    EXPECT_EQ(text.str(), tools::SignCheckTermsSource(kTable));
}

}  // namespace
}  // namespace rdcalc
