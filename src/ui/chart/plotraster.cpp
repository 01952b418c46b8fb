/*
 * Colours the values of a grid, paints them as cells with a colour bar beside the plot, and
 * translates between pixels and cells. Values lie row by row, x running fastest, so a cell's index
 * is iy * columns + ix. Each sample is the middle of its cell, which reaches half a step to either
 * side. ScaleColor serves both the cells and the bar, so their colours agree. LayOutColourBar
 * works out the bar's geometry from the plot rectangle, and PaintColourBar draws what it finds in
 * the layout.
 */
#include "plotraster.h"

#include <QImage>
#include <QString>
#include <algorithm>
#include <array>
#include <cmath>

namespace rdcalc {

const QColor kNoValueColor(0xb4, 0xb4, 0xb4);
const char kNoValueText[] = "нет значения";

namespace {

// Viridis at 0, 1/8, ..., 1; between them the colours are mixed linearly.
constexpr std::array<QRgb, 9> kViridis = {0x440154, 0x472d7b, 0x3b528b, 0x2c728e, 0x21918c,
                                          0x28ae80, 0x5ec962, 0xaddc30, 0xfde725};
constexpr qreal kBarGap = 16;    // between the plot and the bar
constexpr qreal kBarWidth = 16;  // pixels
const QColor kTextColor(0x20, 0x20, 0x20);
const QColor kFrameColor(0x60, 0x60, 0x60);

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// The spacing of the grid's samples along an axis (1 for a single sample).
double Step(const std::vector<double>& values)
{
    // Takes the samples as evenly spaced: 0, 10, 20 give 10. The 1 for a single sample gives its
    // cell a width.
    return values.size() > 1 ? (values.back() - values.front()) / static_cast<double>(values.size() - 1) : 1;
}

// The pixel of a value along a linear axis, unbounded.
double LinearPixel(const TAxisLayout& axis, double value)
{
    // Values outside the range give pixels outside the plot, which cells reaching over the frame
    // need; callers cut the result to the plot.
    return axis.Start + (value - axis.Range.From) / (axis.Range.To - axis.Range.From) * axis.Length;
}

// The index of the sample whose cell holds the value; none outside them all.
std::optional<int> CellIndex(const std::vector<double>& values, double value)
{
    if (values.empty())
        return std::nullopt;
    // Rounds to the nearest sample. With samples 0, 10, 20 the value 14 gives floor(1.4 + 0.5) = 1
    // and 15 gives 2; -5 still falls in cell 0, while 25 gives 3 and is outside.
    const double k = std::floor((value - values.front()) / Step(values) + 0.5);
    // Checked as a double before the cast, and negated so that NaN fails too.
    if (!(k >= 0 && k < static_cast<double>(values.size())))
        return std::nullopt;
    return static_cast<int>(k);
}

qreal LabelWidth(const QFontMetricsF& metrics, const std::vector<TTick>& ticks)
{
    // The text of the swatch stands in the same column as the tick texts, so it sets the least
    // width.
    qreal width = metrics.horizontalAdvance(kNoValueText);
    for (const TTick& tick : ticks)
        width = std::max(width, metrics.horizontalAdvance(Q(tick.Text)));
    return width;
}

}  // namespace

QColor ScaleColor(double value, TAxisRange scale)
{
    if (std::isnan(value))
        return kNoValueColor;
    const double span = scale.To - scale.From;
    // A scale without a span has no place for the value, so it takes the middle colour instead of
    // dividing by zero.
    const double f = span > 0 ? std::clamp((value - scale.From) / span, 0.0, 1.0) : 0.5;
    // The place among the nine colours: f = 0.3 gives 2.4, that is colour 2 mixed with 0.4 of
    // colour 3, and red goes from 59 towards 44 to 53.
    const double at = f * (kViridis.size() - 1);
    // At f = 1 the place is 8, which has no next colour; low stays at 7 and w becomes 1, giving
    // the last colour exactly.
    const std::size_t low = std::min(static_cast<std::size_t>(at), kViridis.size() - 2);
    const double w = at - static_cast<double>(low);
    const QColor a(kViridis[low]), b(kViridis[low + 1]);
    auto mix = [w](int p, int q) { return static_cast<int>(std::lround(p + (q - p) * w)); };
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}

TPlotRanges RasterRanges(const TPlotRaster& raster)
{
    auto range = [](const std::vector<double>& v) {
        return v.front() < v.back() ? TAxisRange{v.front(), v.back()} : FittedRange(v.front(), v.back(), false);
    };
    return {range(raster.Xs), range(raster.Ys)};
}

qreal ColourBarWidth(const TPlotRaster& raster, const QFontMetricsF& metrics)
{
    // Needs no plot rectangle, so the room can be reserved before the plot is laid out; the ticks
    // are therefore those of a fixed count of 8.
    const qreal labels = LabelWidth(metrics, LinearTicks(raster.Scale, 8));
    // Follows the sums in LayOutColourBar: the title's centre lies one line beyond the labels, and
    // half a line more holds its other half. Change both together.
    return kBarGap + kBarWidth + kTickLength + 4 + labels + metrics.height() * 1.5;
}

TColourBarLayout LayOutColourBar(const TPlotRaster& raster, const QRectF& plot, const QFontMetricsF& metrics)
{
    const qreal line = metrics.height();
    TColourBarLayout bar;
    const qreal left = plot.right() + kBarGap;
    bar.NoValue = QRectF(left, plot.bottom() - line, kBarWidth, line);
    // The bar ends 0.8 of a line above the swatch and is at least 10 high. With a plot 400 high
    // and lines of 15, the swatch starts at 385 and the bar is 373 high.
    bar.Bar = QRectF(left, plot.top(), kBarWidth, std::max<qreal>(bar.NoValue.top() - line * 0.8 - plot.top(), 10));
    bar.Axis.Range = raster.Scale;
    bar.Axis.Start = bar.Bar.bottom();
    // Negative, as pixels grow downwards and values upwards.
    bar.Axis.Length = -bar.Bar.height();
    // About one tick per 2.2 lines, so that the texts keep apart: 373 / 33 gives 11.
    bar.Axis.Ticks = LinearTicks(raster.Scale, std::max(2, static_cast<int>(bar.Bar.height() / (line * 2.2))));
    bar.TextLeft = bar.Bar.right() + kTickLength + 4;
    bar.TitleCenter = bar.TextLeft + LabelWidth(metrics, bar.Axis.Ticks) + line;
    return bar;
}

std::optional<int> CellAt(const TPlotRaster& raster, const TPlotLayout& layout, QPointF pixel)
{
    if (!layout.Plot.contains(pixel))
        return std::nullopt;
    const QPointF value = layout.Unmap(pixel);
    const std::optional<int> ix = CellIndex(raster.Xs, value.x()), iy = CellIndex(raster.Ys, value.y());
    const int cell = ix && iy ? *iy * static_cast<int>(raster.Xs.size()) + *ix : -1;
    // The values may be fewer than the grid has cells; a cell without an entry counts as none.
    if (cell < 0 || static_cast<std::size_t>(cell) >= raster.Values.size())
        return std::nullopt;
    return cell;
}

std::optional<QPointF> CellMiddle(const TPlotRaster& raster, const TPlotLayout& layout, int cell)
{
    const int columns = static_cast<int>(raster.Xs.size());
    // The check for no columns also guards the division below.
    if (cell < 0 || columns == 0 || static_cast<std::size_t>(cell) >= raster.Values.size())
        return std::nullopt;
    // Undoes the index: with 3 columns, cell 5 is column 2 of row 1.
    const double x = raster.Xs[static_cast<std::size_t>(cell % columns)];
    const double y = raster.Ys[static_cast<std::size_t>(cell / columns)];
    const double dx = Step(raster.Xs) / 2, dy = Step(raster.Ys) / 2;
    // Cut to the plot, so the middle stays in view: a cell from pixel 80 to 120 in a plot that
    // begins at 100 gives 110.
    const QRectF shown = QRectF(QPointF(LinearPixel(layout.X, x - dx), LinearPixel(layout.Y, y + dy)),
                                QPointF(LinearPixel(layout.X, x + dx), LinearPixel(layout.Y, y - dy)))
                             .intersected(layout.Plot);
    if (shown.isEmpty())
        return std::nullopt;
    return shown.center();
}

// The cells as an image of a pixel each, drawn nearest-neighbour into the
// rectangle of the cells, cut to the plot with the part of the image it holds.
void PaintRaster(QPainter& painter, const TPlotLayout& layout, const TPlotRaster& raster)
{
    const int columns = static_cast<int>(raster.Xs.size()), rows = static_cast<int>(raster.Ys.size());
    if (columns == 0 || rows == 0 || raster.Values.size() != std::size_t(columns) * std::size_t(rows))
        return;
    QImage image(columns, rows, QImage::Format_RGB32);
    // Image rows run from the top down and the grid's rows from the lowest y up, hence the flip.
    for (int iy = 0; iy < rows; ++iy)
        for (int ix = 0; ix < columns; ++ix)
            image.setPixel(ix, rows - 1 - iy,
                           ScaleColor(raster.Values[std::size_t(iy) * columns + ix], raster.Scale).rgb());
    // Half a step is added on every side, so the outer samples get whole cells, of which the frame
    // may cut a part.
    const double dx = Step(raster.Xs) / 2, dy = Step(raster.Ys) / 2;
    const QRectF cells(
        QPointF(LinearPixel(layout.X, raster.Xs.front() - dx), LinearPixel(layout.Y, raster.Ys.back() + dy)),
        QPointF(LinearPixel(layout.X, raster.Xs.back() + dx), LinearPixel(layout.Y, raster.Ys.front() - dy)));
    const QRectF shown = cells.intersected(layout.Plot);
    if (shown.isEmpty())
        return;
    // The shown part in image pixels: 4 columns over 400 pixels, shown from 100 to 300, give a
    // source that starts at 1 and is 2 wide. Fractions keep partly shown cells in place.
    const QRectF source((shown.left() - cells.left()) / cells.width() * columns,
                        (shown.top() - cells.top()) / cells.height() * rows, shown.width() / cells.width() * columns,
                        shown.height() / cells.height() * rows);
    painter.save();
    // Smoothing would blend neighbouring cells into colours that stand for no value.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(shown, image, source);
    painter.restore();
}

void PaintColourBar(QPainter& painter, const TPlotLayout& layout, const TPlotRaster& raster)
{
    if (!layout.ColourBar)
        return;
    const TColourBarLayout& bar = *layout.ColourBar;
    const qreal line = QFontMetricsF(painter.font(), painter.device()).height();
    // The bar from its low end up, a band of a pixel each.
    QImage scale(1, std::max(2, static_cast<int>(bar.Bar.height())), QImage::Format_RGB32);
    for (int y = 0; y < scale.height(); ++y) {
        // The value at the middle of the band: of 4 bands the top one takes 0.875 and the bottom
        // one 0.125.
        const double f = (scale.height() - 1 - y + 0.5) / scale.height();
        scale.setPixel(0, y,
                       ScaleColor(raster.Scale.From + f * (raster.Scale.To - raster.Scale.From), raster.Scale).rgb());
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(bar.Bar, scale);
    painter.fillRect(bar.NoValue, kNoValueColor);
    painter.setPen(QPen(kFrameColor, 1));
    // Without a brush the frames leave the colours beneath them visible.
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
    // Moves the origin to the title's centre and turns it, so the text reads upwards and its box
    // is as long as the bar is high. The restore below undoes this.
    painter.translate(bar.TitleCenter, bar.Bar.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-bar.Bar.height() / 2, -line / 2, bar.Bar.height(), line), Qt::AlignCenter,
                     Q(raster.ScaleTitle));
    painter.restore();
}

}  // namespace rdcalc
