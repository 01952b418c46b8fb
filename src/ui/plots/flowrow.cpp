/*
 * Breaks the items into rows from left to right, starting a new row when the next item no longer
 * fits. Arrange does this both to measure and to place, so the size hints and the real layout
 * follow the same breaks. setGeometry keeps the width it was given, and later hints take their
 * height from it; when that height changes, the layout invalidates itself so that the hints are
 * asked for again.
 */
#include "flowrow.h"

#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace rdcalc {

namespace {

// The gap between two groups, and between two rows.
int Gap(const QLayout& layout)
{
    const int spacing = layout.spacing();
    if (spacing >= 0)
        return spacing;
    // A negative spacing is no usable value, so the owner's style is asked; without a widget the
    // gap is 6 pixels.
    const QWidget* owner = layout.parentWidget();
    return owner ? owner->style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, owner) : 6;
}

}  // namespace

TFlowRow::TFlowRow(QWidget* owner) : QLayout(owner)
{
    setContentsMargins(0, 0, 0, 0);
}

TFlowRow::~TFlowRow()
{
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void TFlowRow::addItem(QLayoutItem* item)
{
    items_.append(item);
}

QLayoutItem* TFlowRow::itemAt(int index) const
{
    return index >= 0 && index < items_.size() ? items_[index] : nullptr;
}

QLayoutItem* TFlowRow::takeAt(int index)
{
    return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

int TFlowRow::Width() const
{
    if (width_ > 0)
        return width_;
    int width = 0;
    for (const QLayoutItem* item : items_)
        if (!item->isEmpty())
            width += (width > 0 ? Gap(*this) : 0) + item->sizeHint().width();
    // Arrange takes the margins off again, so they belong in this width: items of 100, 80 and 60
    // with gaps of 6 make 252 before margins.
    const QMargins margins = contentsMargins();
    return width + margins.left() + margins.right();
}

QSize TFlowRow::sizeHint() const
{
    // All in one row where there is room.
    int width = 0;
    for (const QLayoutItem* item : items_)
        if (!item->isEmpty())
            width += (width > 0 ? Gap(*this) : 0) + item->sizeHint().width();
    const QMargins margins = contentsMargins();
    return {width + margins.left() + margins.right(), Arrange(QRect(0, 0, Width(), 0), false)};
}

QSize TFlowRow::minimumSize() const
{
    // The widest group on a row of its own, as high as the rows at the width given.
    int width = 0;
    for (const QLayoutItem* item : items_)
        if (!item->isEmpty())
            width = std::max(width, item->minimumSize().width());
    const QMargins margins = contentsMargins();
    return {width + margins.left() + margins.right(), Arrange(QRect(0, 0, Width(), 0), false)};
}

void TFlowRow::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    width_ = rect.width();
    const int height = Arrange(rect, true);
    if (height != height_) {
        // More or fewer rows: the window lays itself out again for them.
        height_ = height;
        // Queued so that the current layout pass ends first; height_ is already set, so the next
        // pass asks again only if the height changes once more.
        QMetaObject::invokeMethod(
            this, [this] { invalidate(); }, Qt::QueuedConnection);
    }
}

int TFlowRow::Arrange(const QRect& rect, bool place) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    const int gap = Gap(*this);
    int top = area.top();
    QList<QLayoutItem*> row;
    int rowWidth = 0;
    auto endRow = [&] {
        if (row.isEmpty())
            return;
        int height = 0;
        for (const QLayoutItem* item : row)
            height = std::max(height, item->sizeHint().height());
        if (place) {
            // The room left spread between the groups: the first at the left,
            // the last at the right, a lone group at the left.
            const int spare = std::max(0, area.width() - rowWidth);
            const int gaps = static_cast<int>(row.size()) - 1;
            int x = area.left();
            for (int i = 0; i < row.size(); ++i) {
                const QSize size(std::min(row[i]->sizeHint().width(), area.width()), row[i]->sizeHint().height());
                row[i]->setGeometry(QRect(QPoint(x, top + (height - size.height()) / 2), size));
                // The pixels left by the division go one each to the first gaps, so the row ends
                // at the right edge: 50 spare over 3 gaps adds 17, 17 and 16.
                x += size.width() + gap + (gaps > 0 ? spare / gaps + (i < spare % gaps ? 1 : 0) : 0);
            }
        }
        top += height + gap;
        row.clear();
        rowWidth = 0;
    };
    for (QLayoutItem* item : items_) {
        if (item->isEmpty())
            continue;
        const int width = item->sizeHint().width();
        // A row takes at least one item, so one wider than the area gets its own row and is
        // narrowed to the area when placed.
        if (!row.isEmpty() && rowWidth + gap + width > area.width())
            endRow();
        rowWidth += (row.isEmpty() ? 0 : gap) + width;
        row.append(item);
    }
    endRow();
    const QMargins margins = contentsMargins();
    // The gap added after the last row comes off: rows of 20 and 30 with a gap of 6 give 56.
    // Without rows only the margins remain.
    return std::max(0, top - gap - area.top()) + margins.top() + margins.bottom();
}

}  // namespace rdcalc
