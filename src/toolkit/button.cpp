#include "button.h"

#include <QKeyEvent>

#include "dispatch.h"

namespace rdcalc {

TButton::TButton(QWidget* owner) : QPushButton(owner)
{
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        if (OnClick)
            RunHandler([this] { OnClick(this); });
    });
}

void TButton::keyPressEvent(QKeyEvent* event)
{
    // Space clicks on its release, as the base class does it.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

}  // namespace rdcalc
