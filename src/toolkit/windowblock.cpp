#include "windowblock.h"

#include <QKeyEvent>
#include <QTimer>
#include <QWindow>

namespace rdcalc {

namespace {

bool IsKeyRepeat(const QEvent& event)
{
    return event.type() == QEvent::KeyPress && static_cast<const QKeyEvent&>(event).isAutoRepeat();
}

}  // namespace

bool TWindowBlock::IsInput(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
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

TWindowBlock::TWindowBlock(QWidget* window, std::function<void(QWidget*)> closeRequested)
    : window_(window), closeRequested_(std::move(closeRequested))
{
    // The window system hands input to the window first, which passes it
    // on to its widgets (a click moves the focus on the way, so it is
    // stopped there); input sent to a widget, or a shortcut's activation,
    // is stopped where it arrives.
    if (QWindow* handle = window->windowHandle())
        Watch(handle);
    Watch(window);
    for (QObject* object : window->findChildren<QObject*>())
        if (object->isWidgetType() || object->inherits("QShortcut"))
            Watch(object);
}

TWindowBlock::~TWindowBlock()
{
    for (const QPointer<QObject>& object : watched_)
        if (object)
            object->removeEventFilter(this);
}

void TWindowBlock::Watch(QObject* object)
{
    object->installEventFilter(this);
    watched_.emplace_back(object);
}

bool TWindowBlock::eventFilter(QObject* receiver, QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && receiver == window_ && activationTo_ && activationTo_->isVisible()) {
        // Once the window system has done with this activation.
        QWidget* front = activationTo_;
        QTimer::singleShot(0, front, [front] { front->activateWindow(); });
    }
    if (!IsInput(*event))
        return false;
    switch (event->type()) {
    case QEvent::Close:
        // Refused, and told. The program's own closing of the window comes
        // once the block has gone.
        event->ignore();
        if (window_ && closeRequested_)
            closeRequested_(window_);
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: event->ignore(); break;
    // Taken here, so that no parent widget is offered it either; an
    // override taken keeps the shortcut from firing.
    default: event->accept(); break;
    }
    return true;
}

TKeyRepeatBlock::TKeyRepeatBlock(QWidget* window) : QObject(window)
{
    window->installEventFilter(this);
    for (QWidget* widget : window->findChildren<QWidget*>())
        widget->installEventFilter(this);
}

bool TKeyRepeatBlock::eventFilter(QObject*, QEvent* event)
{
    if (!IsKeyRepeat(*event))
        return false;
    event->accept();
    return true;
}

}  // namespace rdcalc
