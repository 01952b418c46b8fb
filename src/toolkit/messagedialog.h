#pragma once
// The window of the error box and of the plain message box: lines of text
// in the message font, beside an icon or none, above one button that is
// both the default button (Enter) and the cancel button (Escape, the close
// button); captioned with the application title, centred on the screen.
//
// Ctrl+C and Ctrl+Insert put the caption, a line break and the message on
// the clipboard, the message as the box was given it: whole, where the box
// shows it shortened. The box stays open.

#include <QDialog>
#include <QFont>
#include <QMessageBox>
#include <QScreen>

namespace rdcalc {

// The font of the boxes' texts.
QFont MessageFont();

// The screen a box opens on: that of the active window, else the primary.
QScreen* BoxScreen();

class TMessageDialog : public QDialog {
public:
    // The lines are the text as shown, broken by LF; an empty button
    // caption gives the system's own label of OK.
    TMessageDialog(const QString& lines, const QString& message, QMessageBox::Icon icon, const QString& buttonCaption);

    QMessageBox::Icon Icon() const { return icon_; }
    // What Ctrl+C puts on the clipboard.
    QString CopiedText() const;

private:
    QString message_;
    QMessageBox::Icon icon_;
};

}  // namespace rdcalc
