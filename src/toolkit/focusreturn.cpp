#include "focusreturn.h"

#include <QApplication>

namespace rdcalc {

namespace {

// The window a closed box handed the activation back to. The window system
// delivers the activation later; a box that opens before it arrives (a
// second failure right after the first) finds no active window and returns
// to this one.
QPointer<QWidget> reactivated;

}  // namespace

TFocusReturn::TFocusReturn()
    : window_(QApplication::activeWindow() ? QApplication::activeWindow() : reactivated.data()),
      control_(window_ ? window_->focusWidget() : nullptr)
{
}

TFocusReturn::~TFocusReturn()
{
    if (!window_ || !window_->isVisible())
        return;
    reactivated = window_;
    window_->activateWindow();
    // Not a focus change of the user's: a field keeps its selection.
    if (control_)
        control_->setFocus(Qt::ActiveWindowFocusReason);
}

}  // namespace rdcalc
