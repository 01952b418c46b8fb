#pragma once
// TWindowBlock: while it lives, no input of the user reaches one window of
// the program. Keys, shortcuts, clicks, the wheel, the pointer's coming,
// drops and close requests aimed at the window, at any widget in it or at
// its shortcuts are dropped as they are delivered, those queued before the
// block began included, so that no handler of the window runs; painting
// and the system's broadcasts go on, and the window looks as it did. The
// repeats of a held key are dropped too.
//
// A close request so refused is told to the owner of the block, which acts
// on it once it can. An activation of the window while the block lives is
// handed on to the window the block hands it to (a box in front), once
// that is shown: a click on the window behind the box brings the box back.
//
// It filters the events of its own window alone (the window system's
// window, the widget and what it holds): each window of the program that
// is to take no input has a block of its own, and the program's other
// windows, a box among them, go on as ever.

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace rdcalc {

class TWindowBlock : public QObject {
public:
    TWindowBlock(QWidget* window, std::function<void(QWidget* window)> closeRequested);
    ~TWindowBlock() override;
    TWindowBlock(const TWindowBlock&) = delete;
    TWindowBlock& operator=(const TWindowBlock&) = delete;

    void HandActivationTo(QWidget* window) { activationTo_ = window; }

    // Whether the event is input of the user: what a block drops.
    static bool IsInput(const QEvent& event);

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    void Watch(QObject* object);

    QPointer<QWidget> window_;
    std::function<void(QWidget*)> closeRequested_;
    QPointer<QWidget> activationTo_;
    std::vector<QPointer<QObject>> watched_;
};

// Drops the repeats of a held key in the box and its widgets: the Enter
// that started a command may still be down when the box shows, and is no
// decision about the box.
class TKeyRepeatBlock : public QObject {
public:
    explicit TKeyRepeatBlock(QWidget* window);

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;
};

}  // namespace rdcalc
