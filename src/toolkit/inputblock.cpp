#include "inputblock.h"

#include <QCoreApplication>
#include <QEvent>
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
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

}  // namespace

TInputBlock::TInputBlock() { QCoreApplication::instance()->installEventFilter(this); }

TInputBlock::~TInputBlock() { QCoreApplication::instance()->removeEventFilter(this); }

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

bool TInputBlock::eventFilter(QObject* receiver, QEvent* event)
{
    if (!IsInput(event->type()) || LetsThrough(receiver))
        return false;
    // A close or a drop is refused; any other input is taken here, so
    // that no parent widget is offered it either.
    switch (event->type()) {
    case QEvent::Close:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        event->ignore();
        break;
    default:
        event->accept();
        break;
    }
    return true;
}

}  // namespace rdcalc
