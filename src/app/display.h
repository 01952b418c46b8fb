#pragma once
// Whether the window system can be reached. Qt aborts the program when
// its platform cannot open a display; the program says so plainly instead
// and ends with exit code 1.

#include <QtGlobal>
#include <optional>
#include <string>

namespace rdcalc {

// Why no display can be opened, judged from the environment before Qt
// starts (QT_QPA_PLATFORM, DISPLAY, WAYLAND_DISPLAY); nothing when one may be.
std::optional<std::string> MissingDisplay();

// While it lives (around the creation of the application object), Qt's
// fatal message about a display it could not open becomes a plain message
// and exit code 1.
class TDisplayFailureExit {
public:
    TDisplayFailureExit();
    ~TDisplayFailureExit();
    TDisplayFailureExit(const TDisplayFailureExit&) = delete;
    TDisplayFailureExit& operator=(const TDisplayFailureExit&) = delete;

private:
    void (*previous_)(QtMsgType, const QMessageLogContext&, const QString&);
};

}  // namespace rdcalc
