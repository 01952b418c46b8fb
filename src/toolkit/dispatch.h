#pragma once
// The event dispatch of the controls: a handler runs to its end, and a
// failure that escapes it is shown in the error box; the program goes on.

#include <functional>

namespace rdcalc {

// Runs the handler. Returns false when a failure escaped it (and was shown).
bool RunHandler(const std::function<void()>& handler);

// Shows the exception in flight in the error box; call it inside a catch.
void HandleCurrentException();

}  // namespace rdcalc
