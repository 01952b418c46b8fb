#pragma once
// The error box: a failure's message under the error icon, with one OK
// button, captioned with the application title; modal for the program.
// Ctrl+C copies the caption and the whole message.

#include <QFontMetricsF>
#include <exception>
#include <string>
#include <string_view>

namespace rdcalc {

// The room the box gives its text: lines at most Width pixels wide, and
// at most Lines of them.
struct TTextRoom {
    qreal Width = 0;
    qsizetype Lines = 0;
};

// The room on the screen the box opens on: lines of half the screen's
// width, as many as two thirds of its height hold, in the box's font.
TTextRoom ErrorBoxRoom();

// The text the box shows for a message: the message, with a full stop
// appended when the whole message is not empty and its last character
// comes after "." (code 46). Broken into lines at blanks, and inside a
// word wider than a line where it must, a message that would take more
// lines than the room has is shortened in the middle of its quoted text
// (only the box shows it so; the failure keeps its whole message).
std::string ErrorBoxText(std::string_view message, const QFontMetricsF& metrics, TTextRoom room);
std::string ErrorBoxText(std::string_view message);

// Shows the message and returns when the user has closed the box.
void ShowErrorBox(std::string_view message);

// Shows the failure's message (Exception::Message, else what()).
void ShowErrorBox(const std::exception& failure);

}  // namespace rdcalc
