#pragma once
// The error box: a failure's message under the error icon, with one OK
// button, captioned with the application title; modal for the program.

#include <exception>
#include <string>
#include <string_view>

namespace rdcalc {

// The text the box shows for a message: a full stop is appended when the
// message is not empty and its last character comes after "." (code 46).
std::string ErrorBoxText(std::string_view message);

// Shows the text and returns when the user has closed the box.
void ShowErrorBox(std::string_view message);

// Shows the failure's message (Exception::Message, else what()).
void ShowErrorBox(const std::exception& failure);

}  // namespace rdcalc
