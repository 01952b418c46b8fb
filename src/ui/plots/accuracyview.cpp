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

QTableWidget* NewGrid(QWidget* owner)
{
    auto* grid = new QTableWidget(kAccuracyTableRows, 0, owner);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setFocusPolicy(Qt::NoFocus);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // As wide as its columns, where there is room; it asks for no more.
    grid->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    grid->setMinimumWidth(120);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grid->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (int r = 0; r < kAccuracyTableRows; ++r) {
        auto* header = new QTableWidgetItem;
        header->setToolTip(kAccuracyRowTips[r]);
        grid->setVerticalHeaderItem(r, header);
    }
    return grid;
}

// The width the grid takes with all its columns.
int GridWidth(const QTableWidget& grid)
{
    return grid.verticalHeader()->sizeHint().width() + grid.horizontalHeader()->length() + 2 * grid.frameWidth();
}

}  // namespace

TAccuracyView::TAccuracyView(QWidget* owner) : QScrollArea(owner)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* page = new QWidget;
    title_ = new QLabel(page);
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    title_->setAlignment(Qt::AlignCenter);
    title_->setWordWrap(true);

    lines_ = new QLabel(page);
    lines_->setWordWrap(true);
    lines_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lines_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(title_);
    for (int band = 0; band < kQuantityCount; ++band) {
        grids_.push_back(NewGrid(page));
        layout->addWidget(grids_.back(), 0, Qt::AlignHCenter);
    }
    layout->addWidget(lines_);
    layout->addStretch(1);
    setWidget(page);
    FillBands(1);
}

void TAccuracyView::SetTable(TAccuracyTable table)
{
    table_ = std::move(table);
    title_->setText(Q(table_.Title));
    title_->setVisible(!table_.Title.empty());
    QString lines;
    for (const std::string& line : table_.Lines)
        lines += (lines.isEmpty() ? "" : "\n\n") + Q(line);
    lines_->setText(lines);
    filled_ = 0;
    FitSize();
}

// The table's cells into so many bands: the quantities' columns in turn,
// as many to a band as there are bands' worth.
void TAccuracyView::FillBands(int bands)
{
    bands_ = bands;
    if (filled_ == bands)
        return;
    filled_ = bands;
    const int perBand = (kQuantityCount + bands_ - 1) / bands_;
    for (int band = 0; band < kQuantityCount; ++band) {
        QTableWidget* grid = grids_[std::size_t(band)];
        const int first = band * perBand, columns = band < bands_ ? std::min(perBand, kQuantityCount - first) : 0;
        grid->setColumnCount(columns);
        grid->setVisible(columns > 0 && !table_.Rows.empty());
        for (int c = 0; c < columns; ++c) {
            grid->setHorizontalHeaderItem(c, new QTableWidgetItem);
            for (int r = 0; r < kAccuracyTableRows; ++r) {
                auto* item = new QTableWidgetItem;
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                grid->setItem(r, c, item);
            }
        }
        // The first row of the table names the quantities, the first cell of
        // every other row names the row.
        for (std::size_t r = 0; r < table_.Rows.size() && r <= kAccuracyTableRows; ++r) {
            const std::vector<std::string>& row = table_.Rows[r];
            if (r > 0 && !row.empty())
                grid->verticalHeaderItem(int(r) - 1)->setText(Q(row[0]));
            for (int c = 0; c < columns; ++c) {
                const std::size_t at = std::size_t(first + c) + 1;
                if (at >= row.size())
                    continue;
                QTableWidgetItem* item = r == 0 ? grid->horizontalHeaderItem(c) : grid->item(int(r) - 1, c);
                item->setText(Q(row[at]));
            }
        }
        grid->resizeColumnsToContents();
        grid->resizeRowsToContents();
    }
}

void TAccuracyView::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    FitSize();
}

// The fewest bands whose widest fits the room (all in one where it does),
// each as high as its rows: the lines follow right below; where even one
// quantity a band does not fit, a scroll bar.
void TAccuracyView::FitSize()
{
    const QMargins margins = widget()->layout()->contentsMargins();
    const int room = viewport()->width() - margins.left() - margins.right();
    for (const int bands : {1, 2, kQuantityCount}) {
        FillBands(bands);
        int widest = 0;
        for (int band = 0; band < bands_; ++band)
            widest = std::max(widest, GridWidth(*grids_[std::size_t(band)]));
        if (widest <= room)
            break;
    }
    for (int band = 0; band < bands_; ++band) {
        QTableWidget* grid = grids_[std::size_t(band)];
        const int scrollBar = GridWidth(*grid) > room ? grid->horizontalScrollBar()->sizeHint().height() : 0;
        grid->setFixedHeight(grid->horizontalHeader()->sizeHint().height() + grid->verticalHeader()->length() +
                             2 * grid->frameWidth() + scrollBar);
    }
}

}  // namespace rdcalc
