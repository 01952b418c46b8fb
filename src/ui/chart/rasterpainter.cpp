#include "rasterpainter.h"

#include <QImage>
#include <QLinearGradient>
#include <QPaintEngine>
#include <QString>
#include <algorithm>

#include "colourscale.h"
#include "plothit.h"

namespace rdcalc {

namespace {

const QColor kTextColor(0x20, 0x20, 0x20);
const QColor kFrameColor(0x60, 0x60, 0x60);

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// The cells as an image of a pixel each, drawn nearest-neighbour into the
// rectangle of the cells, cut to the plot with the part of the image it holds.
void PaintCellImage(QPainter& painter, const TPlotLayout& layout, const TPlotRaster& raster)
{
    const int columns = static_cast<int>(raster.Xs.size()), rows = static_cast<int>(raster.Ys.size());
    QImage image(columns, rows, QImage::Format_RGB32);
    for (int iy = 0; iy < rows; ++iy)
        for (int ix = 0; ix < columns; ++ix)
            image.setPixel(ix, rows - 1 - iy,
                           ScaleColor(raster.Values[std::size_t(iy) * columns + ix], raster.Scale).rgb());
    const QRectF cells =
        CellRect(raster, layout, 0, rows - 1).united(CellRect(raster, layout, columns - 1, 0)).normalized();
    const QRectF shown = cells.intersected(layout.Plot);
    if (shown.isEmpty())
        return;
    const QRectF source((shown.left() - cells.left()) / cells.width() * columns,
                        (shown.top() - cells.top()) / cells.height() * rows, shown.width() / cells.width() * columns,
                        shown.height() / cells.height() * rows);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(shown, image, source);
    painter.restore();
}

// The cells as rectangles, a run of one colour in a row each. A viewer
// that smooths edges would let the background show through between two
// cells that meet at a fraction of a pixel: so each rectangle reaches
// across the next cell of its row and the next row, which are drawn after
// it over that part (rows from the top down, cells from the left).
void PaintCellShapes(QPainter& painter, const TPlotLayout& layout, const TPlotRaster& raster)
{
    const int columns = static_cast<int>(raster.Xs.size()), rows = static_cast<int>(raster.Ys.size());
    // The part of the grid the plot shows, in cells.
    int firstColumn = columns, lastColumn = -1, firstRow = rows, lastRow = -1;
    for (int ix = 0; ix < columns; ++ix)
        if (CellRect(raster, layout, ix, 0).normalized().intersects(layout.Plot))
            firstColumn = std::min(firstColumn, ix), lastColumn = ix;
    for (int iy = 0; iy < rows; ++iy)
        if (CellRect(raster, layout, 0, iy).normalized().intersects(layout.Plot))
            firstRow = std::min(firstRow, iy), lastRow = iy;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    for (int iy = lastRow; iy >= firstRow; --iy) {
        for (int ix = firstColumn; ix <= lastColumn;) {
            const QColor colour = ScaleColor(raster.Values[std::size_t(iy) * columns + ix], raster.Scale);
            int end = ix;
            while (end < lastColumn &&
                   ScaleColor(raster.Values[std::size_t(iy) * columns + end + 1], raster.Scale) == colour)
                ++end;
            // To the right edge of the next cell and the bottom of the row below.
            const QRectF run = CellRect(raster, layout, ix, iy)
                                   .normalized()
                                   .united(CellRect(raster, layout, std::min(end + 1, lastColumn), iy).normalized())
                                   .united(CellRect(raster, layout, ix, std::max(iy - 1, firstRow)).normalized());
            painter.fillRect(run.intersected(layout.Plot), colour);
            ix = end + 1;
        }
    }
    painter.restore();
}

}  // namespace

bool PaintsShapes(const QPainter& painter)
{
    const QPaintEngine* engine = painter.paintEngine();
    if (!engine)
        return false;
    switch (engine->type()) {
    case QPaintEngine::SVG:
    case QPaintEngine::Pdf:
    case QPaintEngine::Picture:
    case QPaintEngine::Windows:
    case QPaintEngine::MacPrinter: return true;
    default: return false;
    }
}

void PaintRaster(QPainter& painter, const TPlotLayout& layout, const TPlotRaster& raster)
{
    const std::size_t columns = raster.Xs.size(), rows = raster.Ys.size();
    if (columns == 0 || rows == 0 || raster.Values.size() != columns * rows)
        return;
    if (PaintsShapes(painter))
        PaintCellShapes(painter, layout, raster);
    else
        PaintCellImage(painter, layout, raster);
}

void PaintColourBar(QPainter& painter, const TPlotLayout& layout, const TPlotRaster& raster)
{
    if (!layout.ColourBar)
        return;
    const TColourBarLayout& bar = *layout.ColourBar;
    const qreal line = QFontMetricsF(painter.font(), painter.device()).height();
    painter.save();
    // The scale from its low end up, mixed between its stops as the cells' colours are.
    QLinearGradient scale(bar.Bar.bottomLeft(), bar.Bar.topLeft());
    scale.setStops(ScaleStops());
    painter.fillRect(bar.Bar, scale);
    painter.fillRect(bar.NoValue, kNoValueColor);
    painter.setPen(QPen(kFrameColor, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(bar.Bar);
    painter.drawRect(bar.NoValue);
    for (const TTick& tick : bar.Axis.Ticks) {
        const qreal y = bar.Axis.Pixel(tick.Value);
        painter.setPen(kFrameColor);
        painter.drawLine(QPointF(bar.Bar.right(), y), QPointF(bar.Bar.right() + kTickLength, y));
        painter.setPen(kTextColor);
        painter.drawText(QRectF(bar.TextLeft, y - line / 2, 400, line), Qt::AlignLeft | Qt::AlignVCenter, Q(tick.Text));
    }
    painter.setPen(kTextColor);
    painter.drawText(QRectF(bar.TextLeft, bar.NoValue.top(), 400, bar.NoValue.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, kNoValueText);
    painter.translate(bar.TitleCenter, bar.Bar.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-bar.Bar.height() / 2, -line / 2, bar.Bar.height(), line), Qt::AlignCenter,
                     Q(raster.ScaleTitle));
    painter.restore();
}

}  // namespace rdcalc
