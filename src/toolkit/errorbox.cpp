#include "errorbox.h"

#include <QMessageBox>
#include <QWidget>

#include "application.h"
#include "controlwordguard.h"
#include "focusreturn.h"
#include "numeric/failures.h"
#include "numeric/failuretext.h"

namespace rdcalc {

std::string ErrorBoxText(std::string_view message)
{
    return FailureDisplayText(message);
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
