#include "plainmessage.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "application.h"
#include "controlwordguard.h"
#include "focusreturn.h"
#include "textwrap.h"

namespace rdcalc {

namespace {

QScreen* BoxScreen()
{
    if (QWidget* active = QApplication::activeWindow())
        return active->screen();
    return QGuiApplication::primaryScreen();
}

}  // namespace

void ShowPlainMessage(const std::string& text)
{
    TControlWordGuard controlWord;
    TFocusReturn focusReturn;

    QDialog box;
    box.setWindowTitle(QString::fromStdString(TApplication::Title()));
    box.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    const QRect screen = BoxScreen()->geometry();
    auto* message = new QLabel(&box);
    message->setObjectName("message");
    message->setTextFormat(Qt::PlainText);
    message->setFont(QApplication::font("QMessageBox"));
    message->setText(WrapAtBlanks(QString::fromStdString(text),
                                  QFontMetricsF(message->font()), screen.width() / 2));

    auto* ok = new QPushButton("OK", &box);
    ok->setDefault(true);  // Enter; Escape and the close button reject
    QObject::connect(ok, &QPushButton::clicked, &box, &QDialog::accept);

    auto* layout = new QVBoxLayout(&box);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(message);
    layout->addWidget(ok, 0, Qt::AlignHCenter);

    box.adjustSize();
    box.move(screen.center() - box.rect().center());
    box.exec();
}

}  // namespace rdcalc
