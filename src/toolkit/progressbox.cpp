#include "progressbox.h"

#include <algorithm>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "application.h"
#include "controlwordguard.h"

namespace rdcalc {

namespace {

constexpr int kBarSteps = 1000;
constexpr int kBarWidth = 320;

}  // namespace

TProgressBox::TProgressBox(std::string text, std::string cancelCaption,
                           std::chrono::milliseconds delay)
    : text_(std::move(text)),
      cancelCaption_(std::move(cancelCaption)),
      showAt_(std::chrono::steady_clock::now() + delay)
{
}

TProgressBox::~TProgressBox()
{
    TControlWordGuard controlWord;
    box_.reset();
    focusReturn_.reset();
}

bool TProgressBox::Step(std::int64_t done, std::int64_t total)
{
    TControlWordGuard controlWord;
    if (!box_ && !cancelled_ && std::chrono::steady_clock::now() >= showAt_)
        Show();
    if (bar_ && total > 0)
        bar_->setValue(static_cast<int>(std::clamp<std::int64_t>(done, 0, total) * kBarSteps / total));
    QCoreApplication::processEvents();
    return !cancelled_;
}

void TProgressBox::Show()
{
    focusReturn_.emplace();
    // Over the active window, centred on it and kept above it.
    box_ = std::make_unique<QDialog>(QApplication::activeWindow());
    QDialog& box = *box_;
    box.setWindowTitle(QString::fromStdString(TApplication::Title()));
    box.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    box.setWindowModality(Qt::ApplicationModal);

    auto* message = new QLabel(QString::fromStdString(text_), &box);
    message->setObjectName("message");
    message->setTextFormat(Qt::PlainText);

    bar_ = new QProgressBar(&box);
    bar_->setRange(0, kBarSteps);
    bar_->setValue(0);
    bar_->setMinimumWidth(kBarWidth);

    auto* cancel = new QPushButton(QString::fromStdString(cancelCaption_), &box);
    cancel->setAutoDefault(false);
    QObject::connect(cancel, &QPushButton::clicked, &box, &QDialog::reject);
    // Escape and the close button reject as well.
    QObject::connect(&box, &QDialog::rejected, [this] { cancelled_ = true; });

    auto* layout = new QVBoxLayout(&box);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(message);
    layout->addWidget(bar_);
    layout->addWidget(cancel, 0, Qt::AlignHCenter);

    inputBlock_.LetThrough(&box);
    box.show();
    cancel->setFocus(Qt::OtherFocusReason);
}

}  // namespace rdcalc
