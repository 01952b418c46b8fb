/*
 * Shows a TAccuracyTable in a title label, a grid and a label for the lines, stacked in one
 * layout. The constructor creates the grid with its items and tool tips once; SetTable then only
 * replaces texts, hides what the table leaves empty and calls FitSize. FitSize runs again on each
 * resize, because the width decides whether the grid needs room for a horizontal scroll bar. The
 * table last set is kept, so that Table() can hand it out whole.
 */
#include "accuracyview.h"

#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace rdcalc {

namespace {

// fromStdString reads the bytes as UTF-8, which the Cyrillic texts and signs such as ² need.
QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// Every cell and header gets its item here, since SetTable looks items up and skips those it does
// not find. The grid owns its items, and the owner widget owns the grid.
QTableWidget* NewGrid(QWidget* owner)
{
    auto* grid = new QTableWidget(kAccuracyTableRows, kQuantityCount, owner);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setFocusPolicy(Qt::NoFocus);
    // FitSize makes the grid as high as all its rows, so there is nothing to scroll vertically.
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // As wide as its columns, where there is room; it asks for no more.
    grid->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    grid->setMinimumWidth(120);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grid->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (int r = 0; r < kAccuracyTableRows; ++r) {
        auto* header = new QTableWidgetItem;
        // The tips belong to the items, so they outlast the later changes of text.
        header->setToolTip(kAccuracyRowTips[r]);
        grid->setVerticalHeaderItem(r, header);
        for (int c = 0; c < kQuantityCount; ++c) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->setItem(r, c, item);
        }
    }
    for (int c = 0; c < kQuantityCount; ++c)
        grid->setHorizontalHeaderItem(c, new QTableWidgetItem);
    return grid;
}

}  // namespace

// The child widgets belong to this widget and are deleted with it. The stretch at the end takes
// the spare height, so the three parts stay together at the top.
TAccuracyView::TAccuracyView(QWidget* owner) : QWidget(owner)
{
    title_ = new QLabel(this);
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    title_->setAlignment(Qt::AlignCenter);
    title_->setWordWrap(true);

    grid_ = NewGrid(this);

    lines_ = new QLabel(this);
    lines_->setWordWrap(true);
    lines_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lines_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title_);
    layout->addWidget(grid_, 0, Qt::AlignHCenter);
    layout->addWidget(lines_);
    layout->addStretch(1);
}

void TAccuracyView::SetTable(TAccuracyTable table)
{
    table_ = std::move(table);
    title_->setText(Q(table_.Title));
    title_->setVisible(!table_.Title.empty());
    grid_->setVisible(!table_.Rows.empty());
    // Rows counts the header row and each row its name cell, so both indices run one past the
    // grid's own counts, hence <=.
    for (std::size_t r = 0; r < table_.Rows.size() && r <= kAccuracyTableRows; ++r) {
        const std::vector<std::string>& row = table_.Rows[r];
        for (std::size_t c = 0; c < row.size() && c <= kQuantityCount; ++c) {
            const int at = static_cast<int>(c) - 1, rowAt = static_cast<int>(r) - 1;
            // Row 0 goes to the horizontal header, column 0 to the vertical one, the rest one up
            // and one left: Rows[4][3] lands in item(3, 2). The corner cell has no item.
            QTableWidgetItem* item = r == 0   ? (c == 0 ? nullptr : grid_->horizontalHeaderItem(at))
                                     : c == 0 ? grid_->verticalHeaderItem(rowAt)
                                              : grid_->item(rowAt, at);
            if (item)
                item->setText(Q(row[c]));
        }
    }
    QString lines;
    for (const std::string& line : table_.Lines)
        lines += (lines.isEmpty() ? "" : "\n\n") + Q(line);
    lines_->setText(lines);
    // The sections must have their new sizes first: FitSize computes from the headers' lengths.
    grid_->resizeColumnsToContents();
    grid_->resizeRowsToContents();
    FitSize();
}

void TAccuracyView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FitSize();
}

// The table as wide as its columns where there is room, else with a scroll
// bar, and as high as its rows: the lines follow right below it.
void TAccuracyView::FitSize()
{
    const int frame = 2 * grid_->frameWidth();
    const int width = grid_->verticalHeader()->width() + grid_->horizontalHeader()->length() + frame;
    const QMargins margins = layout()->contentsMargins();
    // Where the columns need 620 pixels and 600 are free, a scroll bar appears inside the grid;
    // without its height added it would cover part of the last row.
    const int scrollBar = width > contentsRect().width() - margins.left() - margins.right()
                              ? grid_->horizontalScrollBar()->sizeHint().height()
                              : 0;
    grid_->setFixedHeight(grid_->horizontalHeader()->sizeHint().height() + grid_->verticalHeader()->length() + frame +
                          scrollBar);
}

}  // namespace rdcalc
