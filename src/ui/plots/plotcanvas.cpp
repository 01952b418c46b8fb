#include "plotcanvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <algorithm>
#include <cmath>

namespace rdcalc {

namespace {

constexpr qreal kMargin = 12;
constexpr qreal kTickLength = 5;
constexpr qreal kLegendLine = 28;
constexpr qreal kHoverReach = 8;    // pixels from a sample that still hover it
constexpr int kSmallestZoom = 6;    // pixels of a rubber band that zoom
constexpr qreal kFarOutside = 1e6;  // pixels; farther points are drawn there

const QColor kGridColor(0xd4, 0xd4, 0xd4);
const QColor kMinorGridColor(0xee, 0xee, 0xee);
const QColor kFrameColor(0x60, 0x60, 0x60);
const QColor kTextColor(0x20, 0x20, 0x20);
const QColor kMarkColor(0x80, 0x80, 0x80);

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

bool HasValue(QPointF sample, bool logX, bool logY)
{
    return std::isfinite(sample.x()) && std::isfinite(sample.y()) && (!logX || sample.x() > 0) &&
           (!logY || sample.y() > 0);
}

// The position of a value along an axis, from 0 at its start to 1 at its end.
double Fraction(double value, TAxisRange range, bool logarithmic)
{
    if (logarithmic)
        return (std::log10(value) - std::log10(range.From)) / (std::log10(range.To) - std::log10(range.From));
    return (value / 2 - range.From / 2) / (range.To / 2 - range.From / 2);
}

double ValueAt(double fraction, TAxisRange range, bool logarithmic)
{
    if (logarithmic)
        return std::pow(10.0, std::log10(range.From) + fraction * (std::log10(range.To) - std::log10(range.From)));
    return range.From + fraction * (range.To - range.From);
}

std::vector<TTick> AxisTicks(TAxisRange range, bool logarithmic, int maxTicks)
{
    if (logarithmic) {
        std::vector<TTick> ticks = LogTicks(range, maxTicks);
        // Zoomed into a decade: the powers are out of sight.
        if (std::count_if(ticks.begin(), ticks.end(), [](const TTick& t) { return t.Major; }) >= 2)
            return ticks;
    }
    return LinearTicks(range, maxTicks);
}

}  // namespace

struct TPlotCanvas::TLayout {
    QRectF Area, Plot;
    TAxisRange X, Y;
    bool LogX = false, LogY = false;
    std::vector<TTick> XTicks, YTicks;
    qreal TitleHeight = 0;
    std::vector<std::pair<QRectF, int>> Legend;  // the entry's box and its curve

    QPointF Map(QPointF value) const
    {
        const double fx = Fraction(value.x(), X, LogX), fy = Fraction(value.y(), Y, LogY);
        const double px = Plot.left() + fx * Plot.width();
        const double py = Plot.bottom() - fy * Plot.height();
        return {std::clamp(px, Plot.left() - kFarOutside, Plot.right() + kFarOutside),
                std::clamp(py, Plot.top() - kFarOutside, Plot.bottom() + kFarOutside)};
    }

    QPointF Unmap(QPointF pixel) const
    {
        return {ValueAt((pixel.x() - Plot.left()) / Plot.width(), X, LogX),
                ValueAt((Plot.bottom() - pixel.y()) / Plot.height(), Y, LogY)};
    }
};

TPlotCanvas::TPlotCanvas(QWidget* owner) : QWidget(owner)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(320, 240);
}

void TPlotCanvas::SetContent(TPlotContent content, bool keepZoom)
{
    content_ = std::move(content);
    if (!keepZoom)
        zoom_.reset();
    hovered_.reset();
    update();
}

TPlotCanvas::TRanges TPlotCanvas::ShownRanges() const
{
    if (zoom_)
        return *zoom_;
    double xLow = INFINITY, xHigh = -INFINITY, yLow = INFINITY, yHigh = -INFINITY;
    // The x axis spans every sample, with a value or in a gap, so that it
    // stays put as the points come; y spans the values.
    for (const TPlotCurve& curve : content_.Curves) {
        for (const QPointF& s : curve.Samples) {
            if (!HasValue({s.x(), 1}, content_.LogX, false))
                continue;
            xLow = std::min(xLow, s.x());
            xHigh = std::max(xHigh, s.x());
            if (!HasValue(s, content_.LogX, content_.LogY))
                continue;
            yLow = std::min(yLow, s.y());
            yHigh = std::max(yHigh, s.y());
        }
    }
    const TAxisRange none = content_.LogY ? TAxisRange{1, 10} : TAxisRange{0, 1};
    if (xLow > xHigh)
        return {content_.LogX ? TAxisRange{1, 10} : TAxisRange{0, 1}, none};
    // The samples' x run to the ends of the axis; y has room around it.
    TAxisRange x = content_.LogX || xLow == xHigh ? FittedRange(xLow, xHigh, content_.LogX) : TAxisRange{xLow, xHigh};
    return {x, yLow > yHigh ? none : FittedRange(yLow, yHigh, content_.LogY)};
}

TAxisRange TPlotCanvas::XRange() const
{
    return ShownRanges().X;
}
TAxisRange TPlotCanvas::YRange() const
{
    return ShownRanges().Y;
}

TPlotCanvas::TLayout TPlotCanvas::LayoutIn(const QRectF& area, const QFontMetricsF& metrics) const
{
    TLayout layout;
    layout.Area = area;
    layout.LogX = content_.LogX;
    layout.LogY = content_.LogY;
    const TRanges ranges = ShownRanges();
    layout.X = ranges.X;
    layout.Y = ranges.Y;
    const qreal line = metrics.height();

    // Title and legend rows at the top.
    qreal top = area.top() + kMargin;
    if (!content_.Title.empty()) {
        layout.TitleHeight = line * 1.2;
        top += layout.TitleHeight + line * 0.3;
    }
    qreal x = area.left() + kMargin;
    qreal rowWidth = 0;
    std::vector<std::pair<QRectF, int>> row;
    auto endRow = [&] {
        // Each row of the legend is centred.
        const qreal shift = (area.width() - 2 * kMargin - rowWidth) / 2;
        for (auto& [box, curve] : row)
            layout.Legend.emplace_back(box.translated(shift, 0), curve);
        row.clear();
        rowWidth = 0;
        x = area.left() + kMargin;
        top += line * 1.3;
    };
    for (std::size_t i = 0; i < content_.Curves.size(); ++i) {
        if (content_.Curves[i].Name.empty())
            continue;
        const qreal width = kLegendLine + 6 + metrics.horizontalAdvance(Q(content_.Curves[i].Name)) + 18;
        if (!row.empty() && x + width > area.right() - kMargin)
            endRow();
        row.emplace_back(QRectF(x, top, width - 18, line), static_cast<int>(i));
        x += width;
        rowWidth += width;
    }
    if (!row.empty()) {
        rowWidth -= 18;
        endRow();
    }
    top += line * 0.4;

    // The plot's height sets the y ticks, whose texts set its left edge,
    // whose width sets the x ticks.
    const qreal bottom =
        area.bottom() - kMargin - line /* x title */ - line * 0.5 - line /* x texts */ - kTickLength - 4;
    const qreal height = std::max<qreal>(bottom - top, 10);
    layout.YTicks = AxisTicks(layout.Y, layout.LogY, std::max(2, static_cast<int>(height / (line * 2.2))));
    qreal labelWidth = 0;
    for (const TTick& tick : layout.YTicks)
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(Q(tick.Text)));
    const qreal left = area.left() + kMargin + line /* y title */ + line * 0.5 + labelWidth + kTickLength + 4;
    const qreal right = area.right() - kMargin - metrics.horizontalAdvance("0000") / 2;
    const qreal width = std::max<qreal>(right - left, 10);
    int maxTicks = std::max(2, static_cast<int>(width / metrics.horizontalAdvance("0000000")));
    for (;;) {
        layout.XTicks = AxisTicks(layout.X, layout.LogX, maxTicks);
        qreal widest = 0;
        int labelled = 0;
        for (const TTick& tick : layout.XTicks) {
            widest = std::max(widest, metrics.horizontalAdvance(Q(tick.Text)));
            labelled += tick.Major;
        }
        if (maxTicks <= 2 || labelled * (widest + metrics.horizontalAdvance("00")) <= width)
            break;
        --maxTicks;
    }
    layout.Plot = QRectF(left, top, width, height);
    return layout;
}

TPlotCanvas::TLayout TPlotCanvas::WidgetLayout() const
{
    return LayoutIn(QRectF(rect()), QFontMetricsF(font(), const_cast<TPlotCanvas*>(this)));
}

void TPlotCanvas::Paint(QPainter& painter, const QRectF& area) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(area, Qt::white);
    const QFontMetricsF metrics(painter.font(), painter.device());
    const TLayout layout = LayoutIn(area, metrics);
    const QRectF& plot = layout.Plot;
    const qreal line = metrics.height();

    if (!content_.Title.empty()) {
        const QFont plain = painter.font();
        QFont bold = plain;
        bold.setBold(true);
        painter.setFont(bold);
        painter.setPen(kTextColor);
        painter.drawText(QRectF(area.left(), area.top() + kMargin, area.width(), layout.TitleHeight), Qt::AlignCenter,
                         Q(content_.Title));
        painter.setFont(plain);
    }

    for (const auto& [box, index] : layout.Legend) {
        const TPlotCurve& curve = content_.Curves[static_cast<std::size_t>(index)];
        QPen pen(curve.Color, 2, curve.Style);
        painter.setPen(pen);
        const qreal y = box.center().y();
        painter.drawLine(QPointF(box.left(), y), QPointF(box.left() + kLegendLine, y));
        painter.setPen(kTextColor);
        painter.drawText(QRectF(box.left() + kLegendLine + 6, box.top(), box.width(), box.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, Q(curve.Name));
    }

    // Grid, ticks and their texts.
    for (const TTick& tick : layout.XTicks) {
        const qreal x = layout.Map({tick.Value, layout.Y.From}).x();
        if (x < plot.left() - 0.5 || x > plot.right() + 0.5)
            continue;
        painter.setPen(QPen(tick.Major ? kGridColor : kMinorGridColor, 1));
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        if (!tick.Major)
            continue;
        painter.setPen(kFrameColor);
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + kTickLength));
        painter.setPen(kTextColor);
        painter.drawText(QRectF(x - 100, plot.bottom() + kTickLength + 2, 200, line), Qt::AlignHCenter | Qt::AlignTop,
                         Q(tick.Text));
    }
    for (const TTick& tick : layout.YTicks) {
        const qreal y = layout.Map({layout.X.From, tick.Value}).y();
        if (y < plot.top() - 0.5 || y > plot.bottom() + 0.5)
            continue;
        painter.setPen(QPen(tick.Major ? kGridColor : kMinorGridColor, 1));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        if (!tick.Major)
            continue;
        painter.setPen(kFrameColor);
        painter.drawLine(QPointF(plot.left() - kTickLength, y), QPointF(plot.left(), y));
        painter.setPen(kTextColor);
        painter.drawText(QRectF(area.left(), y - line / 2, plot.left() - kTickLength - 4 - area.left(), line),
                         Qt::AlignRight | Qt::AlignVCenter, Q(tick.Text));
    }
    painter.setPen(QPen(kFrameColor, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(plot);

    // Axis titles.
    painter.setPen(kTextColor);
    painter.drawText(QRectF(plot.left(), area.bottom() - kMargin - line, plot.width(), line), Qt::AlignCenter,
                     Q(content_.XTitle));
    painter.save();
    painter.translate(area.left() + kMargin + line / 2, plot.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-plot.height() / 2, -line / 2, plot.height(), line), Qt::AlignCenter, Q(content_.YTitle));
    painter.restore();

    // The curves, inside the plot only.
    painter.save();
    painter.setClipRect(plot.adjusted(-1, -1, 1, 1));
    bool anyValue = false;
    for (const TPlotCurve& curve : content_.Curves) {
        const QPen pen(curve.Color, 2, curve.Style, Qt::RoundCap, Qt::RoundJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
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
            if (!HasValue(sample, layout.LogX, layout.LogY)) {
                endRun();
                continue;
            }
            anyValue = true;
            run << layout.Map(sample);
        }
        endRun();
    }
    if (content_.MarkX && HasValue({*content_.MarkX, 1}, layout.LogX, false)) {
        const qreal x = layout.Map({*content_.MarkX, layout.Y.From}).x();
        if (x >= plot.left() && x <= plot.right()) {
            painter.setPen(QPen(kMarkColor, 1, Qt::DashLine));
            painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
            painter.setPen(kMarkColor);
            const bool leftOfIt = x > plot.center().x();
            painter.drawText(QRectF(leftOfIt ? x - 206 : x + 6, plot.top() + 4, 200, line),
                             (leftOfIt ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop, Q(content_.MarkText));
        }
    }
    painter.restore();

    if (!anyValue && !content_.EmptyText.empty()) {
        painter.setPen(kTextColor);
        painter.drawText(plot.adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap, Q(content_.EmptyText));
    }
    painter.restore();
}

void TPlotCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    Paint(painter, QRectF(rect()));
    if (const std::optional<QPointF> at = hovered_ ? PositionOf(*hovered_) : std::nullopt) {
        painter.setRenderHint(QPainter::Antialiasing);
        const TPlotCurve& curve = content_.Curves[static_cast<std::size_t>(hovered_->Curve)];
        painter.setPen(QPen(curve.Color, 2));
        painter.setBrush(Qt::white);
        painter.drawEllipse(*at, 4.5, 4.5);
    }
}

std::optional<QPointF> TPlotCanvas::PositionOf(TSampleRef sample) const
{
    if (sample.Curve < 0 || static_cast<std::size_t>(sample.Curve) >= content_.Curves.size())
        return std::nullopt;
    const TPlotCurve& curve = content_.Curves[static_cast<std::size_t>(sample.Curve)];
    if (sample.Sample < 0 || static_cast<std::size_t>(sample.Sample) >= curve.Samples.size())
        return std::nullopt;
    const QPointF value = curve.Samples[static_cast<std::size_t>(sample.Sample)];
    if (!HasValue(value, content_.LogX, content_.LogY))
        return std::nullopt;
    const TLayout layout = WidgetLayout();
    const QPointF at = layout.Map(value);
    if (!layout.Plot.adjusted(-1, -1, 1, 1).contains(at))
        return std::nullopt;
    return at;
}

std::optional<TSampleRef> TPlotCanvas::SampleAt(QPointF position) const
{
    const TLayout layout = WidgetLayout();
    if (!layout.Plot.adjusted(-kHoverReach, -kHoverReach, kHoverReach, kHoverReach).contains(position))
        return std::nullopt;
    std::optional<TSampleRef> nearest;
    qreal nearestDistance = kHoverReach;
    for (std::size_t c = 0; c < content_.Curves.size(); ++c) {
        const std::vector<QPointF>& samples = content_.Curves[c].Samples;
        for (std::size_t s = 0; s < samples.size(); ++s) {
            if (!HasValue(samples[s], layout.LogX, layout.LogY))
                continue;
            const QPointF at = layout.Map(samples[s]);
            if (!layout.Plot.adjusted(-1, -1, 1, 1).contains(at))
                continue;
            const qreal distance = std::hypot(at.x() - position.x(), at.y() - position.y());
            if (distance <= nearestDistance) {
                nearestDistance = distance;
                nearest = TSampleRef{static_cast<int>(c), static_cast<int>(s)};
            }
        }
    }
    return nearest;
}

void TPlotCanvas::ZoomTo(QPoint from, QPoint to)
{
    const TLayout layout = WidgetLayout();
    const QRectF band = QRectF(QPointF(from), QPointF(to)).normalized().intersected(layout.Plot);
    if (band.width() < 1 || band.height() < 1)
        return;
    const QPointF low = layout.Unmap(band.bottomLeft()), high = layout.Unmap(band.topRight());
    zoom_ = TRanges{{low.x(), high.x()}, {low.y(), high.y()}};
    hovered_.reset();
    update();
}

void TPlotCanvas::ResetZoom()
{
    zoom_.reset();
    hovered_.reset();
    update();
}

void TPlotCanvas::Hover(QPoint position, QPoint globalPosition)
{
    const std::optional<TSampleRef> sample = SampleAt(position);
    if (sample == hovered_)
        return;
    hovered_ = sample;
    update();
    const std::string text = sample && HoverText ? HoverText(*sample) : std::string();
    if (text.empty())
        QToolTip::hideText();
    else
        QToolTip::showText(globalPosition, Q(text), this);
}

void TPlotCanvas::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        ResetZoom();
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    bandStart_ = event->position().toPoint();
    if (!band_)
        band_ = new QRubberBand(QRubberBand::Rectangle, this);
    band_->setGeometry(QRect(bandStart_, QSize()));
    band_->show();
}

void TPlotCanvas::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint position = event->position().toPoint();
    if (band_ && band_->isVisible()) {
        band_->setGeometry(QRect(bandStart_, position).normalized());
        return;
    }
    Hover(position, event->globalPosition().toPoint());
}

void TPlotCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !band_ || !band_->isVisible())
        return;
    band_->hide();
    const QPoint end = event->position().toPoint();
    if (std::abs(end.x() - bandStart_.x()) >= kSmallestZoom && std::abs(end.y() - bandStart_.y()) >= kSmallestZoom)
        ZoomTo(bandStart_, end);
}

void TPlotCanvas::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        ResetZoom();
}

void TPlotCanvas::leaveEvent(QEvent*)
{
    if (hovered_) {
        hovered_.reset();
        update();
    }
}

}  // namespace rdcalc
