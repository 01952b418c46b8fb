#include "progressbox.h"

#include <algorithm>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "application.h"
#include "controlwordguard.h"

namespace rdcalc {

namespace {

constexpr int kBarSteps = 1000;
constexpr int kBarWidth = 320;

QString Arg(const std::string& text, const QString& value)
{
    return QString::fromStdString(text).arg(value);
}

// 0:05, 1:10, 1:02:03.
QString DurationText(std::chrono::seconds duration)
{
    const long long total = duration.count();
    const auto twoDigits = [](long long value) { return QStringLiteral("%1").arg(value, 2, 10, QChar(u'0')); };
    const QString minutesAndSeconds = u':' + twoDigits(total % 60);
    if (total < 3600)
        return QString::number(total / 60) + minutesAndSeconds;
    return QString::number(total / 3600) + u':' + twoDigits(total / 60 % 60) + minutesAndSeconds;
}

QLabel* NewLabel(QDialog* box, const char* name)
{
    auto* label = new QLabel(box);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

TProgressBox::TProgressBox(TProgressTexts texts, std::function<void()> cancel, std::chrono::milliseconds delay,
                           TClock clock)
    : texts_(std::move(texts)),
      cancel_(std::move(cancel)),
      clock_(std::move(clock)),
      showAt_(clock_() + delay),
      estimate_(showAt_ - delay)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        blocks_.push_back(std::make_unique<TWindowBlock>(window, [this](QWidget* asked) {
            closeRequested_ = asked;
            Cancel();
        }));
}

TProgressBox::~TProgressBox()
{
    TControlWordGuard controlWord;
    box_.reset();
    blocks_.clear();
    focusReturn_.reset();
    // A window asked to close during the command closes now that it is over.
    if (QWidget* window = closeRequested_)
        QTimer::singleShot(0, window, [window] { window->close(); });
}

void TProgressBox::Cancel()
{
    if (std::exchange(cancelled_, true))
        return;
    if (cancel_)
        cancel_();
}

void TProgressBox::Report(std::int64_t done, std::int64_t total)
{
    TControlWordGuard controlWord;
    const auto now = clock_();
    estimate_.Report(now, done, total);
    if (box_)
        ShowProgress(done, total);
    else if (!cancelled_ && now >= showAt_)
        Show(done, total);
}

void TProgressBox::ShowProgress(std::int64_t done, std::int64_t total)
{
    if (total > 0)
        bar_->setValue(static_cast<int>(std::clamp<std::int64_t>(done, 0, total) * kBarSteps / total));
    done_->setText(QString::fromStdString(texts_.Done).arg(done).arg(total));
    elapsed_->setText(Arg(texts_.Elapsed, DurationText(estimate_.Elapsed())));
    const std::optional<std::chrono::seconds> remaining = estimate_.Remaining();
    remaining_->setText(remaining ? Arg(texts_.Remaining, DurationText(*remaining)) : QString());
}

void TProgressBox::Show(std::int64_t done, std::int64_t total)
{
    focusReturn_.emplace();
    // Over the active window, centred on it and kept above it.
    box_ = std::make_unique<QDialog>(QApplication::activeWindow());
    QDialog& box = *box_;
    box.setWindowTitle(QString::fromStdString(TApplication::Title()));
    box.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Modal by the window blocks alone: the window system's modality would
    // drop a request to close the window behind the box.

    QLabel* message = NewLabel(&box, "message");
    message->setText(QString::fromStdString(texts_.Text));

    bar_ = new QProgressBar(&box);
    bar_->setRange(0, kBarSteps);
    bar_->setValue(0);
    bar_->setMinimumWidth(kBarWidth);

    // Room for the longest of each text from the start, so that the box
    // keeps its size as they change.
    done_ = NewLabel(&box, "done");
    done_->setMinimumWidth(
        done_->fontMetrics().horizontalAdvance(QString::fromStdString(texts_.Done).arg(total).arg(total)));
    elapsed_ = NewLabel(&box, "elapsed");
    remaining_ = NewLabel(&box, "remaining");
    remaining_->setMinimumHeight(remaining_->fontMetrics().height());

    auto* cancel = new QPushButton(QString::fromStdString(texts_.Cancel), &box);
    cancel->setDefault(true);
    QObject::connect(cancel, &QPushButton::clicked, &box, &QDialog::reject);
    // Escape and the close button reject as well.
    QObject::connect(&box, &QDialog::rejected, [this] { Cancel(); });

    auto* layout = new QVBoxLayout(&box);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(message);
    layout->addWidget(bar_);
    layout->addWidget(done_);
    layout->addWidget(elapsed_);
    layout->addWidget(remaining_);
    layout->addWidget(cancel, 0, Qt::AlignHCenter);

    new TKeyRepeatBlock(&box);
    // It shows with its texts.
    ShowProgress(done, total);
    for (const std::unique_ptr<TWindowBlock>& block : blocks_)
        block->HandActivationTo(&box);
    box.show();
    box.activateWindow();
    // The focus shows as if the user had moved it there by the keyboard.
    box.setAttribute(Qt::WA_KeyboardFocusChange);
    cancel->setFocus(Qt::OtherFocusReason);
}

}  // namespace rdcalc
