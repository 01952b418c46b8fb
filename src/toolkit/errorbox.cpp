#include "errorbox.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "application.h"
#include "controlwordguard.h"
#include "focusreturn.h"
#include "foundation/failures.h"
#include "foundation/failuretext.h"

namespace rdcalc {

namespace {

// More lines than this make a box that is read no better.
constexpr std::size_t kMostLines = 8;

}  // namespace

TTextRoom ErrorBoxRoom()
{
    const QWidget* active = QApplication::activeWindow();
    const QRect screen = (active ? active->screen() : QGuiApplication::primaryScreen())->availableGeometry();
    // A line as long as half the screen in a wide letter: a line of digits
    // or of most other characters is shorter.
    const QFontMetricsF metrics(QApplication::font("QMessageBox"));
    const qreal lineLength = screen.width() / 2 / std::max<qreal>(metrics.horizontalAdvance('W'), 1);
    const qreal lines = screen.height() / 2 / std::max<qreal>(metrics.lineSpacing(), 1);
    return {static_cast<std::size_t>(std::max<qreal>(lineLength, 1)),
            std::clamp<std::size_t>(static_cast<std::size_t>(lines), 1, kMostLines)};
}

std::string ErrorBoxText(std::string_view message, TTextRoom room)
{
    // The full stop follows the whole message, not what is left of it.
    const std::string stop = FailureDisplayText(message).substr(message.size());
    return ShortenToRoom(message, room) + stop;
}

std::string ErrorBoxText(std::string_view message)
{
    return ErrorBoxText(message, ErrorBoxRoom());
}

void ShowErrorBox(std::string_view message)
{
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();

    TControlWordGuard controlWord;
    TFocusReturn focusReturn;
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(TApplication::Title()),
                    QString::fromStdString(ErrorBoxText(message)), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void ShowErrorBox(const std::exception& failure)
{
    if (const auto* own = dynamic_cast<const Exception*>(&failure))
        ShowErrorBox(own->Message());
    else
        ShowErrorBox(failure.what());
}

}  // namespace rdcalc
