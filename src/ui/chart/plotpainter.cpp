#include "plotpainter.h"

#include <QPolygonF>
#include <cmath>
#include <algorithm>

#include "plotraster.h"

namespace rdcalc {

namespace {

const QColor kGridColor(0xd4, 0xd4, 0xd4);
const QColor kMinorGridColor(0xee, 0xee, 0xee);
const QColor kFrameColor(0x60, 0x60, 0x60);
const QColor kTextColor(0x20, 0x20, 0x20);
const QColor kMarkColor(0x80, 0x80, 0x80);

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

void PaintTitle(QPainter& painter, const TPlotLayout& layout, const std::string& title)
{
    if (title.empty())
        return;
    const QFont plain = painter.font();
    QFont bold = plain;
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(kTextColor);
    const QRectF& area = layout.Area;
    painter.drawText(QRectF(area.left(), area.top() + kPlotMargin, area.width(), layout.TitleHeight), Qt::AlignCenter,
                     Q(title));
    painter.setFont(plain);
}

void PaintLegend(QPainter& painter, const TPlotLayout& layout, const TPlotContent& content)
{
    for (const TLegendEntry& entry : layout.Legend) {
        const TPlotCurve& curve = content.Curves[static_cast<std::size_t>(entry.Curve)];
        const QRectF& box = entry.Box;
        painter.setPen(QPen(curve.Color, 2, curve.Style));
        const qreal y = box.center().y();
        painter.drawLine(QPointF(box.left(), y), QPointF(box.left() + kLegendLine, y));
        painter.setPen(kTextColor);
        painter.drawText(QRectF(box.left() + kLegendLine + 6, box.top(), box.width(), box.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, Q(curve.Name));
    }
}

// The grid, ticks and tick texts of one axis. A point is named by how far
// along the axis it lies (its pixel) and how far out of the frame, on the
// side of the tick texts; only the box of a text differs between the axes.
void PaintAxis(QPainter& painter, const TPlotLayout& layout, bool vertical, qreal line)
{
    const TAxisLayout& axis = vertical ? layout.Y : layout.X;
    const QRectF& plot = layout.Plot;
    const auto at = [&](qreal along, qreal outwards) {
        return vertical ? QPointF(plot.left() - outwards, along) : QPointF(along, plot.bottom() + outwards);
    };
    const qreal depth = vertical ? plot.width() : plot.height();
    const auto textBox = [&](qreal along) {
        const qreal gap = kTickLength + (vertical ? 4 : 2);
        return vertical ? QRectF(layout.Area.left(), along - line / 2, plot.left() - gap - layout.Area.left(), line)
                        : QRectF(along - 100, plot.bottom() + gap, 200, line);
    };
    const int textAlignment = vertical ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignHCenter | Qt::AlignTop;
    const qreal low = std::min(axis.Start, axis.Start + axis.Length) - 0.5;
    const qreal high = std::max(axis.Start, axis.Start + axis.Length) + 0.5;
    for (const TTick& tick : axis.Ticks) {
        const qreal along = axis.Pixel(tick.Value);
        if (along < low || along > high)
            continue;
        painter.setPen(QPen(tick.Major ? kGridColor : kMinorGridColor, 1));
        painter.drawLine(at(along, -depth), at(along, 0));
        if (!tick.Major)
            continue;
        painter.setPen(kFrameColor);
        painter.drawLine(at(along, 0), at(along, kTickLength));
        painter.setPen(kTextColor);
        painter.drawText(textBox(along), textAlignment, Q(tick.Text));
    }
}

void PaintAxisTitles(QPainter& painter, const TPlotLayout& layout, const TPlotContent& content, qreal line)
{
    const QRectF& plot = layout.Plot;
    const QRectF& area = layout.Area;
    painter.setPen(kTextColor);
    painter.drawText(QRectF(plot.left(), area.bottom() - kPlotMargin - line, plot.width(), line), Qt::AlignCenter,
                     Q(content.XTitle));
    painter.save();
    painter.translate(area.left() + kPlotMargin + line / 2, plot.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-plot.height() / 2, -line / 2, plot.height(), line), Qt::AlignCenter, Q(content.YTitle));
    painter.restore();
}

// Draws the curve's runs of samples with values; returns whether it had any.
bool PaintCurve(QPainter& painter, const TPlotLayout& layout, const TPlotCurve& curve)
{
    painter.setPen(QPen(curve.Color, 2, curve.Style, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    bool anyValue = false;
    QPolygonF run;
    auto endRun = [&] {
        if (run.size() == 1) {
            // A lone sample between gaps is a dot.
            painter.setBrush(curve.Color);
            painter.drawEllipse(run[0], 2.5, 2.5);
            painter.setBrush(Qt::NoBrush);
        } else if (run.size() > 1) {
            painter.drawPolyline(run);
        }
        run.clear();
    };
    for (const QPointF& sample : curve.Samples) {
        if (!HasValue(sample, layout.X.Log, layout.Y.Log)) {
            endRun();
            continue;
        }
        anyValue = true;
        run << layout.Map(sample);
    }
    endRun();
    return anyValue;
}

// Whether the first curve begins above the height (in pixels): a curve that
// tends to a value begins away from it.
bool CurveBeginsAbove(const TPlotLayout& layout, const TPlotContent& content, qreal height)
{
    if (content.Curves.empty())
        return false;
    for (const QPointF& sample : content.Curves.front().Samples)
        if (HasValue(sample, layout.X.Log, layout.Y.Log))
            return layout.Map(sample).y() < height;
    return false;
}

// The line across the plot, and its text: a vertical line's at its top, on
// the side with more room; a horizontal line's at its left end, on the side
// away from where the curve begins.
void PaintMark(QPainter& painter, const TPlotLayout& layout, const TPlotContent& content, const TPlotMark& mark,
               qreal line)
{
    const TAxisLayout& axis = mark.Horizontal ? layout.Y : layout.X;
    if (!HasValue({mark.Value, mark.Value}, axis.Log, axis.Log))
        return;
    const QRectF& plot = layout.Plot;
    const qreal at = axis.Pixel(mark.Value);
    if (at < std::min(axis.Start, axis.Start + axis.Length) || at > std::max(axis.Start, axis.Start + axis.Length))
        return;
    painter.setPen(QPen(kMarkColor, 1, Qt::DashLine));
    if (mark.Horizontal)
        painter.drawLine(QPointF(plot.left(), at), QPointF(plot.right(), at));
    else
        painter.drawLine(QPointF(at, plot.top()), QPointF(at, plot.bottom()));
    painter.setPen(kMarkColor);
    QRectF box;
    int alignment = 0;
    if (mark.Horizontal) {
        const bool below =
            CurveBeginsAbove(layout, content, at) ? at + line + 2 <= plot.bottom() : at - line - 2 < plot.top();
        box = QRectF(plot.left() + 6, below ? at + 2 : at - line - 2, plot.width() - 12, line);
        alignment = Qt::AlignLeft | Qt::AlignVCenter;
    } else {
        const bool leftOfIt = at > plot.center().x();
        box = QRectF(leftOfIt ? at - 206 : at + 6, plot.top() + 4, 200, line);
        alignment = (leftOfIt ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop;
    }
    painter.drawText(box, alignment, Q(mark.Text));
}

}  // namespace

void PaintPlot(QPainter& painter, const TPlotLayout& layout, const TPlotContent& content)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(layout.Area, Qt::white);
    const qreal line = QFontMetricsF(painter.font(), painter.device()).height();

    PaintTitle(painter, layout, content.Title);
    PaintLegend(painter, layout, content);
    PaintAxis(painter, layout, false, line);
    PaintAxis(painter, layout, true, line);
    painter.setPen(QPen(kFrameColor, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(layout.Plot);
    PaintAxisTitles(painter, layout, content, line);

    // The map and the curves, inside the plot only.
    painter.save();
    painter.setClipRect(layout.Plot.adjusted(-1, -1, 1, 1));
    bool anyValue = false;
    if (content.Raster) {
        PaintRaster(painter, layout, *content.Raster);
        painter.setPen(QPen(kFrameColor, 1));
        painter.drawRect(layout.Plot);
        anyValue = std::any_of(content.Raster->Values.begin(), content.Raster->Values.end(),
                               [](double v) { return !std::isnan(v); });
    }
    for (const TPlotCurve& curve : content.Curves)
        anyValue = PaintCurve(painter, layout, curve) || anyValue;
    for (const TPlotMark& mark : content.Marks)
        PaintMark(painter, layout, content, mark, line);
    painter.restore();
    if (content.Raster)
        PaintColourBar(painter, layout, *content.Raster);

    if (!anyValue && !content.EmptyText.empty()) {
        painter.setPen(kTextColor);
        painter.drawText(layout.Plot.adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap, Q(content.EmptyText));
    }
    painter.restore();
}

}  // namespace rdcalc
