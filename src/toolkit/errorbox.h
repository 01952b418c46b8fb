#pragma once
// The error box: a failure's message under the error icon, with one OK
// button, captioned with the application title; modal for the program.

#include <exception>
#include <string>
#include <string_view>

#include "messageshortening.h"

namespace rdcalc {

// The room the box gives its text on the screen it opens on: lines of half
// the screen's width, in the box's font, up to half the screen's height.
TTextRoom ErrorBoxRoom();

// The text the box shows for a message: the message shortened to the room
// (only the box shows it so; the failure keeps its whole message), with a
// full stop appended when the whole message is not empty and its last
// character comes after "." (code 46).
std::string ErrorBoxText(std::string_view message, TTextRoom room);
std::string ErrorBoxText(std::string_view message);

// Shows the text and returns when the user has closed the box.
void ShowErrorBox(std::string_view message);

// Shows the failure's message (Exception::Message, else what()).
void ShowErrorBox(const std::exception& failure);

}  // namespace rdcalc
