#include "plotpainter.h"

#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "rasterpainter.h"

namespace rdcalc {

namespace {

const QColor kGridColor(0xd4, 0xd4, 0xd4);
const QColor kMinorGridColor(0xee, 0xee, 0xee);
const QColor kFrameColor(0x60, 0x60, 0x60);
const QColor kTextColor(0x20, 0x20, 0x20);
const QColor kMarkColor(0x80, 0x80, 0x80);
constexpr qreal kCurveWidth = 2;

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
        painter.setPen(QPen(curve.Color, kCurveWidth, curve.Style));
        const qreal y = box.center().y();
        painter.drawLine(QPointF(box.left(), y), QPointF(box.left() + kLegendLine, y));
        painter.setPen(kTextColor);
        painter.drawText(QRectF(box.left() + kLegendLine + 6, box.top(), box.width(), box.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, Q(entry.Text));
    }
}

// Which side of the plot an axis's ticks and texts are on.
enum class TSide { Bottom, Left, Right };

// The grid, ticks and tick texts of one axis. A point is named by how far
// along the axis it lies (its pixel) and how far out of the frame, on the
// side of the tick texts; only the box of a text differs between the axes.
// The right axis draws no grid: the left one's serves the plot.
void PaintAxis(QPainter& painter, const TPlotLayout& layout, const TAxisLayout& axis, TSide side, qreal line)
{
    const QRectF& plot = layout.Plot;
    const auto at = [&](qreal along, qreal outwards) {
        switch (side) {
        case TSide::Left: return QPointF(plot.left() - outwards, along);
        case TSide::Right: return QPointF(plot.right() + outwards, along);
        case TSide::Bottom: break;
        }
        return QPointF(along, plot.bottom() + outwards);
    };
    const qreal depth = side == TSide::Bottom ? plot.height() : plot.width();
    const auto textBox = [&](qreal along) {
        const qreal gap = kTickLength + (side == TSide::Bottom ? 2 : 4);
        switch (side) {
        case TSide::Left:
            return QRectF(layout.Area.left(), along - line / 2, plot.left() - gap - layout.Area.left(), line);
        case TSide::Right:
            return QRectF(plot.right() + gap, along - line / 2, layout.Area.right() - plot.right() - gap, line);
        case TSide::Bottom: break;
        }
        return QRectF(along - 100, plot.bottom() + gap, 200, line);
    };
    const int textAlignment = side == TSide::Left    ? Qt::AlignRight | Qt::AlignVCenter
                              : side == TSide::Right ? Qt::AlignLeft | Qt::AlignVCenter
                                                     : Qt::AlignHCenter | Qt::AlignTop;
    const qreal low = std::min(axis.Start, axis.Start + axis.Length) - 0.5;
    const qreal high = std::max(axis.Start, axis.Start + axis.Length) + 0.5;
    for (const TTick& tick : axis.Ticks) {
        const qreal along = axis.Pixel(tick.Value);
        if (along < low || along > high)
            continue;
        if (side != TSide::Right) {
            painter.setPen(QPen(tick.Major ? kGridColor : kMinorGridColor, 1));
            painter.drawLine(at(along, -depth), at(along, 0));
        }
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
    painter.drawText(QRectF(-plot.height() / 2, -line / 2, plot.height(), line), Qt::AlignCenter, Q(layout.YTitle));
    painter.restore();
    if (layout.Y2) {
        painter.save();
        painter.translate(area.right() - kPlotMargin - line / 2, plot.center().y());
        painter.rotate(90);
        painter.drawText(QRectF(-plot.height() / 2, -line / 2, plot.height(), line), Qt::AlignCenter,
                         Q(content.Y2Title));
        painter.restore();
    }
}

// The state of a segment of a curve: drawn alone, or in turns with the
// curves that share it.
std::optional<TSharedRun> SharedAt(const std::vector<TSharedRun>& runs, int segment)
{
    for (const TSharedRun& run : runs)
        if (segment >= run.First && segment < run.Last)
            return run;
    return std::nullopt;
}

// Draws the curve's runs of samples with values, the stretches it shares
// with others in turns with them; returns whether it had any value.
bool PaintCurve(QPainter& painter, const TPlotLayout& layout, const TPlotContent& content, int index)
{
    const TPlotCurve& curve = content.Curves[std::size_t(index)];
    const QPen own(curve.Color, kCurveWidth, curve.Style, Qt::RoundCap, Qt::RoundJoin);
    const std::vector<TSharedRun>& shared =
        layout.Overlaps.Runs.empty() ? std::vector<TSharedRun>() : layout.Overlaps.Runs[std::size_t(index)];
    painter.setBrush(Qt::NoBrush);
    bool anyValue = false;
    QPolygonF run;
    std::optional<TSharedRun> runShared;
    bool continued = false;  // the run goes on from the one before, split where its sharing changes
    auto endRun = [&] {
        if (run.size() == 1 && !continued) {
            // A lone sample between gaps is a dot.
            painter.setPen(own);
            painter.setBrush(curve.Color);
            painter.drawEllipse(run[0], 2.5, 2.5);
            painter.setBrush(Qt::NoBrush);
        } else if (run.size() > 1) {
            QPen pen = own;
            if (runShared) {
                const TSlotPen slot = SlotPattern(curve.Style, runShared->Place, runShared->Count);
                pen.setCapStyle(Qt::FlatCap);
                pen.setDashPattern(slot.Pattern);
                pen.setDashOffset(slot.Offset);
            }
            painter.setPen(pen);
            painter.drawPolyline(run);
        }
        run.clear();
        continued = false;
    };
    for (std::size_t s = 0; s < curve.Samples.size(); ++s) {
        const QPointF& sample = curve.Samples[s];
        if (!HasValue(sample, layout.X.Log, layout.Y.Log)) {
            endRun();
            continue;
        }
        anyValue = true;
        const QPointF at = layout.Map(index, sample);
        // A segment from here shared otherwise than the one before begins a run of its own.
        const std::optional<TSharedRun> next = SharedAt(shared, int(s));
        if (!run.isEmpty() && next != runShared) {
            run << at;
            endRun();
            continued = true;
        }
        runShared = next;
        run << at;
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
            return layout.Map(0, sample).y() < height;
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

// A text on a pale box, legible on every colour of a map.
void PaintBoxedText(QPainter& painter, const QRectF& box, int alignment, const QString& text)
{
    const QRectF used = painter.boundingRect(box, alignment, text).adjusted(-3, -1, 3, 1);
    painter.fillRect(used, QColor(255, 255, 255, 210));
    painter.setPen(kTextColor);
    painter.drawText(box, alignment, text);
}

// A ring with a cross, white under black, and its text beside it, on the
// side of the plot with more room.
void PaintMarker(QPainter& painter, const TPlotLayout& layout, const TPlotMarker& marker, qreal line)
{
    if (!HasValue(marker.At, layout.X.Log, layout.Y.Log))
        return;
    const QPointF at = layout.Map(marker.At);
    if (!layout.Plot.contains(at))
        return;
    constexpr qreal r = 6;
    for (const auto& [colour, width] : {std::pair{QColor(Qt::white), 4.0}, {QColor(Qt::black), 1.5}}) {
        painter.setPen(QPen(colour, width));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(at, r, r);
        painter.drawLine(at - QPointF(r + 4, 0), at - QPointF(r - 2, 0));
        painter.drawLine(at + QPointF(r - 2, 0), at + QPointF(r + 4, 0));
        painter.drawLine(at - QPointF(0, r + 4), at - QPointF(0, r - 2));
        painter.drawLine(at + QPointF(0, r - 2), at + QPointF(0, r + 4));
    }
    if (marker.Text.empty())
        return;
    const bool leftOfIt = at.x() > layout.Plot.center().x();
    const bool below = at.y() < layout.Plot.top() + line * 2;
    const QRectF box(leftOfIt ? at.x() - r - 6 - 300 : at.x() + r + 6, below ? at.y() + r : at.y() - r - line, 300,
                     line);
    PaintBoxedText(painter, box, (leftOfIt ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, Q(marker.Text));
}

// A value the fit left out of the ranges, where it lies beyond the plot: a
// triangle at the frame pointing to it, in its curve's colour, with its value.
void PaintOutlier(QPainter& painter, const TPlotLayout& layout, const TPlotContent& content, TSampleRef sample,
                  qreal line)
{
    const TPlotCurve& curve = content.Curves[std::size_t(sample.Curve)];
    const QPointF value = curve.Samples[std::size_t(sample.Sample)];
    if (!HasValue(value, layout.X.Log, layout.Y.Log))
        return;
    const QPointF at = layout.Map(sample.Curve, value);
    const QRectF& plot = layout.Plot;
    if (at.x() < plot.left() - 0.5 || at.x() > plot.right() + 0.5 || (at.y() >= plot.top() && at.y() <= plot.bottom()))
        return;
    const bool above = at.y() < plot.top();
    const qreal edge = above ? plot.top() : plot.bottom(), inwards = above ? 1 : -1;
    constexpr qreal size = 5;
    const QPolygonF triangle{QPointF(at.x(), edge), QPointF(at.x() - size, edge + inwards * size * 1.6),
                             QPointF(at.x() + size, edge + inwards * size * 1.6)};
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(curve.Color);
    painter.drawPolygon(triangle);
    const double magnitude = std::fabs(value.y());
    const double step = magnitude > 0 ? std::pow(10.0, std::floor(std::log10(magnitude)) - 2) : 1;
    const bool leftOfIt = at.x() > plot.center().x();
    const qreal top = above ? edge + size * 1.6 : edge - size * 1.6 - line;
    const QRectF box(leftOfIt ? at.x() - 206 : at.x() + 6, top, 200, line);
    PaintBoxedText(painter, box, (leftOfIt ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter,
                   Q(TickText(value.y(), step)));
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
    PaintAxis(painter, layout, layout.X, TSide::Bottom, line);
    PaintAxis(painter, layout, layout.Y, TSide::Left, line);
    if (layout.Y2)
        PaintAxis(painter, layout, *layout.Y2, TSide::Right, line);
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
    for (int c = 0; c < static_cast<int>(content.Curves.size()); ++c)
        anyValue = PaintCurve(painter, layout, content, c) || anyValue;
    for (const TPlotMark& mark : content.Marks)
        PaintMark(painter, layout, content, mark, line);
    for (const TPlotMarker& marker : content.Markers)
        PaintMarker(painter, layout, marker, line);
    for (const TSampleRef& outlier : layout.Outliers)
        PaintOutlier(painter, layout, content, outlier, line);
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
