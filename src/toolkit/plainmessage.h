#pragma once
// The plain message box: a text without an icon and one "OK" button that
// is both the default and the cancel button, centred on the screen and
// modal for the program.

#include <string>

namespace rdcalc {

// Shows the text (UTF-8) and returns when the user has closed the box, by
// "OK", Enter, Escape or its close button alike.
void ShowPlainMessage(const std::string& text);

}  // namespace rdcalc
