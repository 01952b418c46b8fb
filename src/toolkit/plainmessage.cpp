/*
 * Breaks a text at blanks to half the screen's width and runs it in a dialog without an icon.
 */
#include "plainmessage.h"

#include <QFontMetricsF>

#include "controlwordguard.h"
#include "focusreturn.h"
#include "messagedialog.h"
#include "textwrap.h"

namespace rdcalc {

void ShowPlainMessage(const std::string& text)
{
    TControlWordGuard controlWord;
    // Outlives the box, so the focus returns after it is gone.
    TFocusReturn focusReturn;

    const QString message = QString::fromStdString(text);
    const QString lines = WrapAtBlanks(message, QFontMetricsF(MessageFont()), BoxScreen()->geometry().width() / 2);
    TMessageDialog box(lines, message, QMessageBox::NoIcon, "OK");
    box.exec();
}

}  // namespace rdcalc
