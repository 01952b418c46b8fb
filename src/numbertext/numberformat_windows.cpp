#include "decimalseparator.h"

#include <windows.h>

#include <string>

namespace rdcalc {

namespace {

// UTF-16 as UTF-8; nothing where it is not well-formed (a lone surrogate).
std::string Utf8Of(const wchar_t* text, int length)
{
    const int size = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, length, nullptr, 0, nullptr, nullptr);
    if (size <= 0)
        return {};
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, length, utf8.data(), size, nullptr, nullptr);
    return utf8;
}

}  // namespace

void ReadNumberFormat()
{
    // The user's default locale with the user's own changes to it (the
    // regional settings), as wide characters, whatever the code page. The
    // setting has at most three characters; a failed read leaves the text
    // empty, which gives ".".
    wchar_t decimal[8] = {};
    const int length = GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, decimal, 8);
    SetDecimalSeparator(SeparatorFromLocaleText(length > 1 ? Utf8Of(decimal, length - 1) : std::string()));
}

}  // namespace rdcalc
