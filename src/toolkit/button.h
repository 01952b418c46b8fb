#pragma once
// TButton: a push button. OnClick runs on a mouse click, and on Enter or
// Space while the button has the focus.

#include <QPushButton>
#include <string>

#include "events.h"

namespace rdcalc {

class TButton : public QPushButton {
public:
    explicit TButton(QWidget* owner);

    void SetCaption(const std::string& caption) { setText(QString::fromStdString(caption)); }

    TNotifyEvent OnClick;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace rdcalc
