#pragma once
// TInputBlock: while it lives, no input of the user reaches a window of
// the program but the one it lets through. Keys, clicks, the wheel, the
// pointer's coming and close requests aimed at any other widget are
// dropped as they are delivered, those queued before the block began
// included, so that no handler of those windows runs; painting and the
// system's broadcasts go on as before. The repeats of a held key are
// dropped everywhere. A close request refused so is
// noted, for the owner of the block to act on once it can.
//
// It stands in for the window system's modality, which would drop a
// request to close a window behind a modal one before anybody saw it: a
// window of the program that becomes active while the one let through is
// shown hands the activation on to it.

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace rdcalc {

class TInputBlock : public QObject {
public:
    TInputBlock();
    ~TInputBlock() override;

    // The window whose widgets take input all the same (none at first).
    void LetThrough(QWidget* window) { open_ = window; }

    // The window last asked to close while the block lived; none at first.
    QWidget* CloseRequested() const { return closeRequested_; }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    bool LetsThrough(QObject* receiver) const;
    // The receiver of an activation gives it to the open window, if that
    // is shown and the receiver is another window.
    void HandActivationOn(QObject* receiver) const;

    QPointer<QWidget> open_;
    QPointer<QWidget> closeRequested_;
};

}  // namespace rdcalc
