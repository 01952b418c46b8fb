#pragma once
// The tool's messages on standard error. A message may quote texts of any
// bytes (an argument, a line of input, a file's name); they are written as
// the cells of csv and json write texts, well-formed UTF-8 without control
// characters, so that no message can drive the terminal that shows it.

#include <iosfwd>
#include <string_view>

namespace rdcalc {

// Writes the message and a line feed.
void WriteMessage(std::ostream& err, std::string_view text);

}  // namespace rdcalc
