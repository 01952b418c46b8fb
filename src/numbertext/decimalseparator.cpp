#include "decimalseparator.h"

#include "utf8.h"

#include <atomic>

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

}  // namespace rdcalc
