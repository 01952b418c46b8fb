#pragma once
// Shortening a message in its middle so that a box can show it: the quoted
// text of a conversion message may be as long as anything pasted into a
// field, while the box has the room of a few lines on the screen.

#include <cstddef>
#include <string>
#include <string_view>

namespace rdcalc {

// The room of a box for a text: characters of one line and lines.
struct TTextRoom {
    std::size_t LineLength = 0;
    std::size_t Lines = 0;
};

// The message as it fits the room. Every character takes one place and a
// line break a whole line (LineLength places). The quoted text (from the
// first to the last apostrophe) keeps one line, as it may have no blank to
// wrap at, when the rest of the message leaves it one; a message without
// quoted text, or with a longer rest, keeps LineLength * Lines places in
// all. What takes more loses characters in its middle, replaced by "…":
// its start and its end stay, and so does the rest of the message.
// Characters are whole UTF-8 sequences; none is cut.
std::string ShortenToRoom(std::string_view message, TTextRoom room);

}  // namespace rdcalc
