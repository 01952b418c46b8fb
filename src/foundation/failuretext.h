#pragma once
// How a failure's message is shown to the user.

#include <exception>
#include <string>
#include <string_view>

#include "failures.h"

namespace rdcalc {

// A failure's message: that of the system's own failure classes, or what
// any other exception says.
inline std::string FailureMessage(const std::exception& failure)
{
    if (const auto* own = dynamic_cast<const Exception*>(&failure))
        return own->Message();
    return failure.what();
}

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
