#pragma once
// Shortening a message in its middle so that a box can show it: the quoted
// text of a conversion message may be as long as anything pasted into a
// field, while a box has the room of the screen.

#include <functional>
#include <string>
#include <string_view>

namespace rdcalc {

// Whether a text, the message whole or shortened, fits the box. A text
// that fits is taken to fit with fewer characters too.
using TFitsRoom = std::function<bool(std::string_view text)>;

// The message as it fits: whole when it does. Otherwise its quoted text
// (from the first to the last apostrophe) loses the characters in its
// middle that it must, replaced by "…": as many of its start and its end
// stay as fit (the start one character more where they differ), and so
// does the rest of the message. A message without quoted text, or whose
// rest leaves no room even for the ellipsis, is shortened so as a whole.
// Characters are whole UTF-8 sequences; none is cut.
std::string ShortenToFit(std::string_view message, const TFitsRoom& fits);

}  // namespace rdcalc
