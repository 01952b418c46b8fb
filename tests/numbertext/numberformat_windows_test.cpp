// The decimal separator of the user's locale: the decimal separator of the
// user's regional settings, changed here as the control panel changes it.

#include "numbertext/decimalseparator.h"

#include <windows.h>

#include <string>

#include <gtest/gtest.h>

namespace rdcalc {
namespace {

// The test changes the user's own setting for its time: under Wine alone,
// in the prefix of the test run, never on a user's Windows.
bool UnderWine()
{
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

class UserDecimalSeparator {
public:
    UserDecimalSeparator()
    {
        wchar_t text[8] = {};
        GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, text, 8);
        saved_ = text;
    }
    ~UserDecimalSeparator() { Set(saved_.c_str()); }
    UserDecimalSeparator(const UserDecimalSeparator&) = delete;
    UserDecimalSeparator& operator=(const UserDecimalSeparator&) = delete;

    static bool Set(const wchar_t* text) { return SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, text) != 0; }

private:
    std::wstring saved_;
};

TEST(ReadNumberFormat, FollowsTheUsersRegionalSettings)
{
    if (!UnderWine())
        GTEST_SKIP() << "changes the user's regional settings: run under Wine only";
    const char32_t saved = DecimalSeparator();
    UserDecimalSeparator setting;
    const struct {
        const wchar_t* text;
        char32_t separator;
    } cases[] = {
        {L",", U','},
        {L".", U'.'},
        {L"\u066B", U'\u066B'},  // the Arabic decimal separator, beyond any ANSI code page
        {L",,", U'.'},
        {L"ab", U'.'},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(UserDecimalSeparator::Set(c.text));
        SetDecimalSeparator(U'?');
        ReadNumberFormat();
        EXPECT_EQ(DecimalSeparator(), c.separator) << static_cast<unsigned>(c.text[0]);
    }
    SetDecimalSeparator(saved);
}

}  // namespace
}  // namespace rdcalc
