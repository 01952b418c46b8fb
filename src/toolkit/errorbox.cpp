/*
 * Fits a failure message to the screen and runs a modal box with it. Screen and font give the
 * room, the message is shortened until it breaks into no more lines than that, and the same line
 * breaking then makes the shown text. The box also gets the unshortened message, for copying.
 */
#include "errorbox.h"

#include <QWidget>
#include <algorithm>

#include "controlwordguard.h"
#include "focusreturn.h"
#include "foundation/failures.h"
#include "foundation/failuretext.h"
#include "messagedialog.h"
#include "messageshortening.h"
#include "textwrap.h"

namespace rdcalc {

namespace {

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The lines of the text in the room, up to one more than it has.
QStringList LinesInRoom(const QString& text, const QFontMetricsF& metrics, TTextRoom room)
{
    return BreakLines(text, metrics, room.Width, TLongWords::Broken, room.Lines);
}

}  // namespace

TTextRoom ErrorBoxRoom()
{
    const QRect screen = BoxScreen()->availableGeometry();
    const QFontMetricsF metrics(MessageFont());
    // A height of 1080 with a line spacing of 16 gives 45 lines; both limits of 1 keep the
    // division and the room valid.
    const qreal lines = screen.height() * 2.0 / 3.0 / std::max<qreal>(metrics.lineSpacing(), 1);
    return {screen.width() / 2.0, std::max<qsizetype>(static_cast<qsizetype>(lines), 1)};
}

std::string ErrorBoxText(std::string_view message, const QFontMetricsF& metrics, TTextRoom room)
{
    // The full stop follows the whole message, not what is left of it.
    const std::string stop = FailureDisplayText(message).substr(message.size());
    const QString shownStop = QString::fromStdString(stop);
    return ShortenToFit(message,
                        [&](std::string_view text) {
                            return LinesInRoom(FromUtf8(text) + shownStop, metrics, room).size() <= room.Lines;
                        }) +
           stop;
}

std::string ErrorBoxText(std::string_view message)
{
    return ErrorBoxText(message, QFontMetricsF(MessageFont()), ErrorBoxRoom());
}

void ShowErrorBox(std::string_view message)
{
    // A widget still holding the mouse grab would get the clicks meant for the box.
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();

    TControlWordGuard controlWord;
    // Declared before the box, so it notes the active window first and gives the focus back after
    // the box is destroyed.
    TFocusReturn focusReturn;
    const QFontMetricsF metrics(MessageFont());
    const TTextRoom room = ErrorBoxRoom();
    const QString text = QString::fromStdString(ErrorBoxText(message, metrics, room));
    TMessageDialog box(LinesInRoom(text, metrics, room).join(u'\n'), FromUtf8(message), QMessageBox::Critical, {});
    box.exec();
}

void ShowErrorBox(const std::exception& failure)
{
    ShowErrorBox(FailureMessage(failure));
}

}  // namespace rdcalc
