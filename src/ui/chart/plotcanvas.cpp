#include "plotcanvas.h"

#include <QEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QToolTip>
#include <cmath>

#include "plotpainter.h"
#include "plotraster.h"

namespace rdcalc {

namespace {

constexpr qreal kHoverReach = 8;  // pixels from a sample that still hover it

}  // namespace

TPlotCanvas::TPlotCanvas(QWidget* owner) : QWidget(owner)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    minimumSize_ = SmallestPlotSize(content_, QFontMetricsF(font(), this));
}

void TPlotCanvas::SetContent(TPlotContent content, bool keepZoom)
{
    content_ = std::move(content);
    lastGesture_ = {};
    if (!keepZoom) {
        zoom_.reset();
        history_.Clear();
        if (OnShownChanged)
            OnShownChanged();
    }
    Changed();
    if (const QSize smallest = SmallestPlotSize(content_, QFontMetricsF(font(), this)); smallest != minimumSize_) {
        minimumSize_ = smallest;
        updateGeometry();
    }
}

TPlotRanges TPlotCanvas::ShownRanges() const
{
    return zoom_ ? *zoom_ : ContentRanges(content_);
}

TAxisRange TPlotCanvas::XRange() const
{
    return ShownRanges().X;
}
TAxisRange TPlotCanvas::YRange() const
{
    return ShownRanges().Y;
}

const TPlotLayout& TPlotCanvas::Layout() const
{
    if (!layout_)
        layout_ =
            LayOutPlot(content_, ShownRanges(), QRectF(rect()), QFontMetricsF(font(), const_cast<TPlotCanvas*>(this)));
    return *layout_;
}

void TPlotCanvas::Changed()
{
    layout_.reset();
    hovered_.reset();
    update();
}

void TPlotCanvas::Show(std::optional<TPlotRanges> ranges, TGesture gesture)
{
    if (gesture.Kind == TGesture::Single || !(gesture == lastGesture_))
        history_.Record(zoom_);
    lastGesture_ = gesture;
    zoom_ = ranges;
    Changed();
    if (OnShownChanged)
        OnShownChanged();
}

void TPlotCanvas::ZoomTo(QPoint from, QPoint to)
{
    const TPlotLayout& layout = Layout();
    const QRectF band = QRectF(QPointF(from), QPointF(to)).normalized().intersected(layout.Plot);
    if (band.width() < 1 || band.height() < 1)
        return;
    const QPointF low = layout.Unmap(band.bottomLeft()), high = layout.Unmap(band.topRight());
    const TPlotRanges ranges{{low.x(), high.x()}, {low.y(), high.y()}};
    if (ShowableRange(ranges.X, content_.LogX) && ShowableRange(ranges.Y, content_.LogY))
        Show(ranges, {});
}

TPlotRanges TPlotCanvas::ZoomedAbout(QPointF position, double factor, TZoomAxes axes) const
{
    const TPlotLayout& layout = Layout();
    TPlotRanges ranges = ShownRanges();
    if (axes != TZoomAxes::Y)
        ranges.X = ZoomedRange(ranges.X, content_.LogX, (position.x() - layout.X.Start) / layout.X.Length, factor);
    if (axes != TZoomAxes::X)
        ranges.Y = ZoomedRange(ranges.Y, content_.LogY, (position.y() - layout.Y.Start) / layout.Y.Length, factor);
    return ranges;
}

void TPlotCanvas::ZoomAbout(QPointF position, double factor, TZoomAxes axes)
{
    Show(ZoomedAbout(position, factor, axes), {});
}

void TPlotCanvas::Pan(double xShare, double yShare)
{
    TPlotRanges ranges = ShownRanges();
    ranges.X = PannedRange(ranges.X, content_.LogX, xShare);
    ranges.Y = PannedRange(ranges.Y, content_.LogY, yShare);
    Show(ranges, {});
}

void TPlotCanvas::ResetZoom()
{
    if (zoom_)
        Show(std::nullopt, {});
}

void TPlotCanvas::GoBack()
{
    if (history_.CanGoBack())
        Restore(history_.GoBack(zoom_));
}

void TPlotCanvas::GoForward()
{
    if (history_.CanGoForward())
        Restore(history_.GoForward(zoom_));
}

void TPlotCanvas::Restore(const std::optional<TPlotRanges>& ranges)
{
    lastGesture_ = {};
    zoom_ = ranges;
    Changed();
    if (OnShownChanged)
        OnShownChanged();
}

void TPlotCanvas::Paint(QPainter& painter, const QRectF& area) const
{
    PaintPlot(painter, LayOutPlot(content_, ShownRanges(), area, QFontMetricsF(painter.font(), painter.device())),
              content_);
}

void TPlotCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    PaintPlot(painter, Layout(), content_);
    if (hasFocus()) {
        // Where the keys act, as the style draws a focus.
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = Layout().Plot.toAlignedRect().adjusted(-3, -3, 3, 3);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
    if (const std::optional<QPointF> at = hovered_ ? PositionOf(*hovered_) : std::nullopt) {
        painter.setRenderHint(QPainter::Antialiasing);
        if (hovered_->Curve == kRasterCells) {
            // A ring that shows on every colour of the map.
            painter.setPen(QPen(Qt::white, 3));
            painter.drawEllipse(*at, 4.5, 4.5);
            painter.setPen(QPen(Qt::black, 1.5));
            painter.drawEllipse(*at, 4.5, 4.5);
            return;
        }
        const TPlotCurve& curve = content_.Curves[static_cast<std::size_t>(hovered_->Curve)];
        painter.setPen(QPen(curve.Color, 2));
        painter.setBrush(Qt::white);
        painter.drawEllipse(*at, 4.5, 4.5);
    }
}

void TPlotCanvas::resizeEvent(QResizeEvent* event)
{
    layout_.reset();
    QWidget::resizeEvent(event);
}

void TPlotCanvas::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        layout_.reset();
        minimumSize_ = SmallestPlotSize(content_, QFontMetricsF(font(), this));
        updateGeometry();
    }
    QWidget::changeEvent(event);
}

std::optional<QPointF> TPlotCanvas::PositionOf(TSampleRef sample) const
{
    if (sample.Curve == kRasterCells)
        return content_.Raster ? CellMiddle(*content_.Raster, Layout(), sample.Sample) : std::nullopt;
    if (sample.Curve < 0 || static_cast<std::size_t>(sample.Curve) >= content_.Curves.size())
        return std::nullopt;
    const TPlotCurve& curve = content_.Curves[static_cast<std::size_t>(sample.Curve)];
    if (sample.Sample < 0 || static_cast<std::size_t>(sample.Sample) >= curve.Samples.size())
        return std::nullopt;
    const QPointF value = curve.Samples[static_cast<std::size_t>(sample.Sample)];
    if (!HasValue(value, content_.LogX, content_.LogY))
        return std::nullopt;
    const TPlotLayout& layout = Layout();
    const QPointF at = layout.Map(value);
    if (!layout.Plot.adjusted(-1, -1, 1, 1).contains(at))
        return std::nullopt;
    return at;
}

std::optional<TSampleRef> TPlotCanvas::SampleAt(QPointF position) const
{
    const TPlotLayout& layout = Layout();
    if (content_.Raster) {
        const std::optional<int> cell = CellAt(*content_.Raster, layout, position);
        return cell ? std::optional(TSampleRef{kRasterCells, *cell}) : std::nullopt;
    }
    if (!layout.Plot.adjusted(-kHoverReach, -kHoverReach, kHoverReach, kHoverReach).contains(position))
        return std::nullopt;
    std::optional<TSampleRef> nearest;
    qreal nearestDistance = kHoverReach;
    for (std::size_t c = 0; c < content_.Curves.size(); ++c) {
        const std::vector<QPointF>& samples = content_.Curves[c].Samples;
        for (std::size_t s = 0; s < samples.size(); ++s) {
            if (!HasValue(samples[s], layout.X.Log, layout.Y.Log))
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
        QToolTip::showText(globalPosition, QString::fromStdString(text), this);
}

}  // namespace rdcalc
