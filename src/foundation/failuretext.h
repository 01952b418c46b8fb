#pragma once
// How a failure's message is shown to the user.

#include <string>
#include <string_view>

namespace rdcalc {

// The message with a full stop appended when its last character comes after
// "." in the character table (a letter, a digit, ':' or '?'); a message that
// ends in ".", "!", ")", ",", "-", an apostrophe or a blank is shown as it is.
// In UTF-8 every byte of a character beyond ASCII is above "." as well.
inline std::string FailureDisplayText(std::string_view message)
{
    std::string text(message);
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        text += '.';
    return text;
}

}  // namespace rdcalc
