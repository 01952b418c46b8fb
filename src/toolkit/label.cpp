#include "label.h"

#include <QEvent>
#include <QFontMetricsF>
#include <cmath>

#include "textwrap.h"

namespace rdcalc {

TLabel::TLabel(QWidget* owner) : QLabel(owner)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFocusPolicy(Qt::NoFocus);
}

void TLabel::SetCaption(const std::string& caption)
{
    caption_ = QString::fromStdString(caption);
    Arrange();
}

void TLabel::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    Arrange();
}

void TLabel::SetWordWrap(bool wordWrap)
{
    wordWrap_ = wordWrap;
    Arrange();
}

void TLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        Arrange();
}

void TLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    // A label that sizes itself keeps its text's size whatever resizes it.
    if (wordWrap_ || autoSize_)
        Arrange();
}

void TLabel::Arrange()
{
    if (arranging_)
        return;
    arranging_ = true;
    const QFontMetricsF metrics(font());
    // The fractional advances of the window font's metric twin come out a
    // pixel or so wider than the design font's whole-pixel ones; a line may
    // overhang its box by that much rather than lose its last word.
    constexpr qreal kOverhang = 2;
    const QString shown = wordWrap_ ? WrapAtBlanks(caption_, metrics, width() + kOverhang) : caption_;
    setText(shown);
    if (autoSize_) {
        // The text's own extent: its widest line by the lines' height.
        const int lineHeight = static_cast<int>(std::lround(metrics.height()));
        const QStringList lines = shown.split('\n');
        qreal widest = 0;
        for (const QString& line : lines)
            widest = std::max(widest, metrics.horizontalAdvance(line));
        const int lineCount = static_cast<int>(lines.size());
        if (wordWrap_)
            resize(width(), lineHeight * lineCount);
        else
            resize(static_cast<int>(std::ceil(widest)), lineHeight * lineCount);
    }
    arranging_ = false;
}

}  // namespace rdcalc
