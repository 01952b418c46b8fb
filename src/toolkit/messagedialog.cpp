/*
 * Builds the dialog that the message boxes share, and supplies the font and screen their callers
 * need to break the text beforehand. The constructor takes lines already broken for display and
 * keeps the message apart from them for the clipboard. It lays out icon, text and button, then
 * centres the finished window.
 */
#include "messagedialog.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>

#include "application.h"

namespace rdcalc {

// The label uses this font too, so line breaks measured with it hold in the window.
QFont MessageFont()
{
    return QApplication::font("QMessageBox");
}

QScreen* BoxScreen()
{
    if (QWidget* active = QApplication::activeWindow())
        return active->screen();
    return QGuiApplication::primaryScreen();
}

namespace {

QStyle::StandardPixmap IconPixmap(QMessageBox::Icon icon)
{
    switch (icon) {
    case QMessageBox::Information: return QStyle::SP_MessageBoxInformation;
    case QMessageBox::Warning: return QStyle::SP_MessageBoxWarning;
    case QMessageBox::Question: return QStyle::SP_MessageBoxQuestion;
    // Also reached by NoIcon, which the constructor keeps away by adding no picture.
    default: return QStyle::SP_MessageBoxCritical;
    }
}

}  // namespace

TMessageDialog::TMessageDialog(const QString& lines, const QString& message, QMessageBox::Icon icon,
                               const QString& buttonCaption)
    : message_(message), icon_(icon)
{
    setWindowTitle(QString::fromStdString(TApplication::Title()));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* text = new QLabel(this);
    text->setObjectName("message");
    // Markup characters in a message are shown as they are.
    text->setTextFormat(Qt::PlainText);
    text->setFont(MessageFont());
    text->setText(lines);

    auto* buttons = new QDialogButtonBox(this);
    buttons->setCenterButtons(true);
    QPushButton* ok = buttonCaption.isEmpty() ? buttons->addButton(QDialogButtonBox::Ok)
                                              : buttons->addButton(buttonCaption, QDialogButtonBox::AcceptRole);
    ok->setDefault(true);  // Enter; Escape and the close button reject
    // Accepting and rejecting both end exec(); rejecting needs no connection, as QDialog handles
    // it itself.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* textRow = new QHBoxLayout;
    if (icon != QMessageBox::NoIcon) {
        auto* picture = new QLabel(this);
        const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        picture->setPixmap(style()->standardIcon(IconPixmap(icon), nullptr, this).pixmap(QSize(size, size)));
        textRow->addWidget(picture, 0, Qt::AlignTop);
    }
    textRow->addWidget(text, 1);

    auto* layout = new QVBoxLayout(this);
    // Holds the window at the size its contents ask for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(textRow);
    layout->addWidget(buttons);

    for (const QKeySequence& copy : {QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)})
        connect(new QShortcut(copy, this), &QShortcut::activated, this,
                [this] { QGuiApplication::clipboard()->setText(CopiedText()); });

    // The final size has to be known before centring: on a 1920 x 1080 screen at the origin, a 400
    // x 200 box goes to (959 - 199, 539 - 99) = (760, 440).
    adjustSize();
    const QRect screen = BoxScreen()->geometry();
    move(screen.center() - rect().center());
}

QString TMessageDialog::CopiedText() const
{
    return windowTitle() + u'\n' + message_;
}

}  // namespace rdcalc
