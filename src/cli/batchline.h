#pragma once
// A line of rdcalc-cli's batch input: the four entry texts D, TERMS, X and
// T separated by tab characters, each used exactly as given. A line read
// from a file written with CR LF line ends loses its CR.

#include <string>
#include <string_view>
#include <variant>

#include "command/fields.h"

namespace rdcalc {

// The texts, or what is wrong with the line, as a row's error message.
std::variant<TEntryTexts, std::string> SplitBatchLine(std::string_view line);

}  // namespace rdcalc
