#pragma once
// The event types of the toolkit's controls. A handler gets the control
// or window that raised the event as its sender.

#include <functional>

class QObject;

namespace rdcalc {

using TObject = QObject;

using TNotifyEvent = std::function<void(TObject* Sender)>;

// Key is the typed character: the handler may replace it, and setting it
// to 0 discards the keystroke.
using TKeyPressEvent = std::function<void(TObject* Sender, char32_t& Key)>;

}  // namespace rdcalc
