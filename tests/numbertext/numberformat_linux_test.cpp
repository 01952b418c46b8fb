// The decimal separator of the user's locale: the C library's LC_NUMERIC
// of the environment.

#include "numbertext/decimalseparator.h"

#include "environmentscope.h"

#include <locale.h>

#include <gtest/gtest.h>

namespace rdcalc {
namespace {

// Building a separate locale object answers the question without changing the locale of the
// process. A null result means the name is not available.
bool LocaleInstalled(const char* name)
{
    locale_t l = newlocale(LC_NUMERIC_MASK, name, static_cast<locale_t>(nullptr));
    if (l == static_cast<locale_t>(nullptr))
        return false;
    freelocale(l);
    return true;
}

TEST(ReadNumberFormat, FollowsTheEnvironmentsLocale)
{
    const char32_t saved = DecimalSeparator();
    {
        test::EnvironmentScope c("LC_ALL", "C");
        // Starting from a comma shows that the full stop was really set by the read and not left
        // over.
        SetDecimalSeparator(U',');
        ReadNumberFormat();
        EXPECT_EQ(DecimalSeparator(), U'.');
    }
    {
        test::EnvironmentScope unknown("LC_ALL", "xx_NOWHERE.UTF-8");
        SetDecimalSeparator(U',');
        ReadNumberFormat();
        EXPECT_EQ(DecimalSeparator(), U'.');
    }
    // The previous block left a full stop, so a comma here can only come from the German locale.
    // Without that locale installed, this part is skipped.
    if (LocaleInstalled("de_DE.UTF-8")) {
        test::EnvironmentScope german("LC_ALL", "de_DE.UTF-8");
        ReadNumberFormat();
        EXPECT_EQ(DecimalSeparator(), U',');
    }
    SetDecimalSeparator(saved);
}

}  // namespace
}  // namespace rdcalc
