#include "inputblock.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QWindow>

namespace rdcalc {

namespace {

bool IsInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Enter:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::Close: return true;
    default: return false;
    }
}

// The top-level widget whose window, or who, receives the event.
QWidget* TopLevelWidget(QObject* receiver)
{
    if (receiver->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(receiver);
        return widget->isWindow() ? widget : nullptr;
    }
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->windowHandle() == receiver)
            return widget;
    return nullptr;
}

}  // namespace

TInputBlock::TInputBlock()
{
    QCoreApplication::instance()->installEventFilter(this);
}

TInputBlock::~TInputBlock()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool TInputBlock::LetsThrough(QObject* receiver) const
{
    // The window system hands input to a window first, which passes it on
    // to its widgets; a click moves the focus on the way, so it is stopped
    // at the window. Input sent to a widget directly is stopped there.
    if (receiver->isWindowType())
        return open_ && receiver == open_->windowHandle();
    if (receiver->isWidgetType())
        return open_ && static_cast<QWidget*>(receiver)->window() == open_;
    return true;
}

void TInputBlock::HandActivationOn(QObject* receiver) const
{
    if (!open_ || !open_->isVisible() || !receiver->isWidgetType())
        return;
    const auto* window = static_cast<QWidget*>(receiver);
    if (!window->isWindow() || window == open_)
        return;
    // Once the window system has done with the activation of the other.
    QWidget* open = open_;
    QTimer::singleShot(0, open, [open] { open->activateWindow(); });
}

bool TInputBlock::eventFilter(QObject* receiver, QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        HandActivationOn(receiver);
    // A key held down repeats into nothing, in the window let through as
    // well: the Enter that started a command may still be down when its
    // box shows, and is no decision about the box.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
        event->accept();
        return true;
    }
    if (!IsInput(event->type()) || LetsThrough(receiver))
        return false;
    // A close or a drop is refused; any other input is taken here, so
    // that no parent widget is offered it either.
    switch (event->type()) {
    case QEvent::Close:
        if (QWidget* window = TopLevelWidget(receiver))
            closeRequested_ = window;
        event->ignore();
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: event->ignore(); break;
    default: event->accept(); break;
    }
    return true;
}

}  // namespace rdcalc
