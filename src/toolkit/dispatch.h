#pragma once
// The event dispatch of the controls: a handler runs to its end, and a
// failure that escapes it is shown in the error box, except a command
// ended on request (EAbort), which nobody needs to be told of; the program
// goes on.

#include <functional>

namespace rdcalc {

// Runs the handler. Returns false when a failure escaped it (and was shown).
bool RunHandler(const std::function<void()>& handler);

// Shows the exception in flight in the error box (EAbort: nothing); call it
// inside a catch.
void HandleCurrentException();

}  // namespace rdcalc
