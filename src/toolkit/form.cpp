/*
 * A top-level window whose bounds mean the outer frame, although Qt sizes the client area.
 * SetBounds stores the wanted size and marks it pending; the show, move and resize events retry
 * the fit until the frame margins are known.
 */
#include "form.h"

#include <QWindow>

#include "dispatch.h"

namespace rdcalc {

namespace {

// Rounds to the nearest, halves away from zero, for a positive divisor: 7 * 5 / 4 gives (35 + 2) /
// 4 = 9, and -7 gives -9. The product is 64 bits wide so that it cannot overflow.
int MulDiv(int value, int multiplier, int divisor)
{
    const long long product = static_cast<long long>(value) * multiplier;
    const long long half = divisor / 2;
    return static_cast<int>(product >= 0 ? (product + half) / divisor : (product - half) / divisor);
}

}  // namespace

TForm::TForm(QWidget* owner) : QWidget(owner, Qt::Window) {}

void TForm::SetCaption(const std::string& caption)
{
    setWindowTitle(QString::fromStdString(caption));
}

void TForm::SetBounds(int left, int top, int width, int height)
{
    outerSize_ = QSize(width, height);
    outerSizePending_ = true;
    move(left, top);  // a window's position is that of its frame
    resize(outerSize_);
    FitOuterSize();
}

void TForm::FitOuterSize()
{
    if (!outerSizePending_ || !windowHandle())
        return;
    const QMargins frame = windowHandle()->frameMargins();
    // Until the window system reports a frame there is none to allow for.
    if (frame.isNull())
        return;
    // Cleared first, because setGeometry can raise move and resize events that come back here.
    outerSizePending_ = false;
    // The client area, placed so that the frame stays where it is.
    const QPoint client = frameGeometry().topLeft() + QPoint(frame.left(), frame.top());
    // An outer 400 x 300 with margins of 8 at the sides and bottom and 31 on top leaves a client
    // area of 384 x 261.
    setGeometry(QRect(client, outerSize_.shrunkBy(frame)));
}

void TForm::ScaleControls(int multiplier, int divisor)
{
    // Direct children only: their geometry is relative to this window.
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect bounds = control->geometry();
        control->setGeometry(MulDiv(bounds.left(), multiplier, divisor), MulDiv(bounds.top(), multiplier, divisor),
                             MulDiv(bounds.width(), multiplier, divisor), MulDiv(bounds.height(), multiplier, divisor));
    }
}

void TForm::SetTabOrder(std::initializer_list<QWidget*> controls)
{
    QWidget* previous = nullptr;
    for (QWidget* control : controls) {
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

bool TForm::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize: FitOuterSize(); break;
    case QEvent::WindowActivate:
        if (!activated_) {
            // Set before the handler runs, so that a box opened by it cannot start it again when
            // the window is reactivated.
            activated_ = true;
            if (OnActivate)
                RunHandler([this] { OnActivate(this); });
        }
        break;
    default: break;
    }
    return QWidget::event(event);
}

}  // namespace rdcalc
