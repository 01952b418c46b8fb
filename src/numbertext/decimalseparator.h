#pragma once
// The decimal separator: one process-wide current setting, read anew by
// every conversion between text and numbers and by the keystroke filter.

#include <string>
#include <string_view>

namespace rdcalc {

// The current separator, one Unicode character.
char32_t DecimalSeparator();
void SetDecimalSeparator(char32_t separator);

// The separator as UTF-8 text.
std::string DecimalSeparatorText();

// The rule for a locale's decimal point text (UTF-8): exactly one character
// gives that character; an empty, longer or unreadable text gives '.'.
char32_t SeparatorFromLocaleText(std::string_view decimalPoint);

// Sets the separator from the decimal point of the user's locale (on Linux
// the C library's LC_NUMERIC of the environment, on Windows the decimal
// separator of the user's regional settings), by the rule above.
void ReadNumberFormat();

}  // namespace rdcalc
