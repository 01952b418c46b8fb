#pragma once
// Closes the boxes the code under test shows, from a zero-delay timer that
// finds them (ShownBox), and records what each box showed and what the
// window behind it looked like meanwhile. A box is recorded once, however
// many turns of the event loop it stays up (where `close` leaves it open).

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

#include "toolkit/messagedialog.h"

namespace rdcalc::test {

struct TShownBox {
    QString title;
    QString text;  // as shown: a long text broken into lines
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QRect frame;
    QString observed;  // what the observer saw while the box was up
};

inline void PressEscape(QWidget* box)
{
    QTest::keyClick(box, Qt::Key_Escape);
}
inline void PressEnter(QWidget* box)
{
    QTest::keyClick(box, Qt::Key_Return);
}
inline void ClickOk(QWidget* box)
{
    for (QPushButton* button : box->findChildren<QPushButton*>())
        if (button->text().remove('&') == "OK")
            button->click();
}
inline void CloseWindow(QWidget* box)
{
    box->close();
}
// Cancels a progress box by its button; any other box is closed by Escape.
inline void ClickCancel(QWidget* box)
{
    for (QPushButton* button : box->findChildren<QPushButton*>())
        if (button->text() == "Отмена")
            return button->click();
    PressEscape(box);
}
inline bool IsProgressBox(QWidget* box)
{
    return box && box->findChild<QProgressBar*>(QString(), Qt::FindDirectChildrenOnly) != nullptr;
}

// The box that is up: a modal one, or the progress box, which is modal by
// the window blocks alone; none when no box is up.
inline QWidget* ShownBox()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && IsProgressBox(window))
            return window;
    return nullptr;
}

class TModalBoxes {
public:
    explicit TModalBoxes(std::function<void(QWidget*)> close = PressEscape, std::function<QString()> observe = {})
        : close_(std::move(close)), observe_(std::move(observe))
    {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Check(); });
        timer_.start();
    }

    const std::vector<TShownBox>& Shown() const { return shown_; }
    QStringList Texts() const
    {
        QStringList texts;
        for (const TShownBox& box : shown_)
            texts << box.text;
        return texts;
    }

private:
    void Check()
    {
        QWidget* box = ShownBox();
        if (!box || !box->isVisible())
            return;
        if (box != recorded_) {
            recorded_ = box;
            Record(box);
        }
        close_(box);
    }

    void Record(QWidget* box)
    {
        TShownBox seen;
        seen.title = box->windowTitle();
        seen.frame = box->frameGeometry();
        if (auto* message = qobject_cast<QMessageBox*>(box)) {
            seen.text = message->text();
            seen.icon = message->icon();
        } else if (auto* label = box->findChild<QLabel*>("message")) {
            seen.text = label->text();
        }
        if (auto* dialog = dynamic_cast<TMessageDialog*>(box))
            seen.icon = dialog->Icon();
        for (QPushButton* button : box->findChildren<QPushButton*>())
            seen.buttons << button->text().remove('&');
        if (observe_)
            seen.observed = observe_();
        shown_.push_back(seen);
    }

    QTimer timer_;
    std::function<void(QWidget*)> close_;
    std::function<QString()> observe_;
    std::vector<TShownBox> shown_;
    QPointer<QWidget> recorded_;  // the box up when last recorded
};

}  // namespace rdcalc::test
