#pragma once
// Gives the window that was active when a box opened its activation and
// its focused control back when the box has closed.

#include <QPointer>
#include <QWidget>

namespace rdcalc {

class TFocusReturn {
public:
    TFocusReturn();
    ~TFocusReturn();
    TFocusReturn(const TFocusReturn&) = delete;
    TFocusReturn& operator=(const TFocusReturn&) = delete;

private:
    QPointer<QWidget> window_;
    QPointer<QWidget> control_;
};

}  // namespace rdcalc
