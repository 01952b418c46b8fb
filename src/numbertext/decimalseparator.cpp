#include "decimalseparator.h"

#include "utf8.h"

#include <atomic>
#include <langinfo.h>
#include <locale.h>

namespace rdcalc {

namespace {
std::atomic<char32_t> currentSeparator{U'.'};
}  // namespace

char32_t DecimalSeparator()
{
    return currentSeparator.load(std::memory_order_relaxed);
}

void SetDecimalSeparator(char32_t separator)
{
    currentSeparator.store(separator, std::memory_order_relaxed);
}

std::string DecimalSeparatorText()
{
    return numbertext::EncodeUtf8(DecimalSeparator());
}

char32_t SeparatorFromLocaleText(std::string_view decimalPoint)
{
    const auto c = numbertext::DecodeSingleUtf8(decimalPoint);
    // A NUL would end the locale's text: the text is then empty.
    return c && *c != U'\0' ? *c : U'.';
}

void ReadNumberFormat()
{
    // The locale the environment names (LC_ALL, LC_NUMERIC, LANG), read
    // without touching the process's own C locale.
    locale_t user = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (user == static_cast<locale_t>(nullptr)) {
        SetDecimalSeparator(U'.');
        return;
    }
    const char* radix = nl_langinfo_l(RADIXCHAR, user);
    SetDecimalSeparator(SeparatorFromLocaleText(radix ? std::string_view(radix) : std::string_view()));
    freelocale(user);
}

}  // namespace rdcalc
