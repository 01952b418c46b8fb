#pragma once
// TForm: a top-level window that owns its controls.
//
// Its bounds are those of the outer frame: the client area is sized so that
// the frame has the stored outer size once the window system tells the
// frame's margins. OnActivate runs once, when the window first becomes the
// active window; returning to it later (from a box or another program)
// does not run it again.

#include <QWidget>
#include <initializer_list>
#include <string>

#include "events.h"

namespace rdcalc {

class TForm : public QWidget {
public:
    explicit TForm(QWidget* owner = nullptr);

    void SetCaption(const std::string& caption);
    // Position and size of the outer frame, in screen pixels.
    void SetBounds(int left, int top, int width, int height);

    // Moves and resizes every control by the ratio multiplier / divisor.
    void ScaleControls(int multiplier, int divisor);

    // Puts the controls into the tab order in the given sequence; Tab from
    // the last goes to the first.
    static void SetTabOrder(std::initializer_list<QWidget*> controls);

    TNotifyEvent OnActivate;

protected:
    bool event(QEvent* event) override;

private:
    void FitOuterSize();

    QSize outerSize_;
    bool outerSizePending_ = false;
    bool activated_ = false;
};

}  // namespace rdcalc
