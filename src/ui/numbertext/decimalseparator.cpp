/*
 * Holds the one decimal separator that the number readers, writers and key filters share; it is a
 * point until set.
 */
#include "decimalseparator.h"

#include <clocale>

namespace rdcalc {

namespace {
char32_t currentSeparator = U'.';
}

char32_t DecimalSeparator() { return currentSeparator; }
void SetDecimalSeparator(char32_t separator) { currentSeparator = separator; }

std::string DecimalSeparatorText()
{
    // placeholder: ASCII only
    return std::string(1, static_cast<char>(currentSeparator));
}

char32_t SeparatorFromLocaleText(std::string_view decimalPoint)
{
    // "," gives a comma; an empty or longer text gives a point.
    return decimalPoint.size() == 1 ? static_cast<char32_t>(decimalPoint[0]) : U'.';
}

void ReadNumberFormat() {}

}  // namespace rdcalc
