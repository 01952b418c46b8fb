#pragma once
// TInputBlock: while it lives, no input of the user reaches a window of
// the program but the one it lets through. Keys, clicks, the wheel and
// close requests aimed at any other widget are dropped as they are
// delivered, those queued before the block began included, so that no
// handler of those windows runs; painting, activation and the system's
// broadcasts go on as before.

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

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    bool LetsThrough(QObject* receiver) const;

    QPointer<QWidget> open_;
};

}  // namespace rdcalc
