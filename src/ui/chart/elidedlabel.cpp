/*
 * Keeps the full line apart from the text on show and cuts it anew from that copy at each new text
 * and each resize, so that a widened label gets its words back.
 */
#include "elidedlabel.h"

#include <QResizeEvent>

namespace rdcalc {

TElidedLabel::TElidedLabel(QWidget* owner) : QLabel(owner)
{
    // Plain text, so that a "<" in the line is shown and not read as markup.
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
}

void TElidedLabel::SetText(const QString& line, const QString& whole)
{
    line_ = line;
    setToolTip(whole);
    Elide();
}

QSize TElidedLabel::sizeHint() const
{
    return minimumSizeHint();
}

QSize TElidedLabel::minimumSizeHint() const
{
    const QMargins margins = contentsMargins();
    return {fontMetrics().horizontalAdvance("0000000000") + margins.left() + margins.right(),
            fontMetrics().height() + margins.top() + margins.bottom()};
}

void TElidedLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    Elide();
}

void TElidedLabel::Elide()
{
    setText(fontMetrics().elidedText(line_, Qt::ElideRight, contentsRect().width()));
}

}  // namespace rdcalc
