/*
 * Draws a plot in a widget and turns mouse events into zooming and hovering. Drawing, hit tests
 * and zooming read one kept layout, so a pixel means the same value to all of them; Layout builds
 * it on the first read after it was dropped. Changes of content or zoom go through Changed, which
 * drops that layout and the hovered sample and asks for a repaint, while a resize or a new font
 * drops the layout alone. The smallest size comes from the content and the font, not from the
 * zoom.
 */
#include "plotcanvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <cmath>

#include "plotpainter.h"

namespace rdcalc {

namespace {

constexpr qreal kHoverReach = 8;  // pixels from a sample that still hover it
constexpr int kSmallestZoom = 6;  // pixels of a rubber band that zoom
constexpr int kSmallestWidth = 320, kSmallestHeight = 240;

}  // namespace

TPlotCanvas::TPlotCanvas(QWidget* owner) : QWidget(owner)
{
    setMouseTracking(true);
    // Qt no longer clears the background before a paint, so paintEvent has to cover the whole
    // widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    minimumSize_ = SmallestSize();
}

void TPlotCanvas::SetContent(TPlotContent content, bool keepZoom)
{
    content_ = std::move(content);
    if (!keepZoom)
        zoom_.reset();
    Changed();
    if (const QSize smallest = SmallestSize(); smallest != minimumSize_) {
        minimumSize_ = smallest;
        updateGeometry();
    }
}

// The smallest size that leaves the plot area room for the axis titles.
QSize TPlotCanvas::SmallestSize() const
{
    const QFontMetricsF metrics(font(), const_cast<TPlotCanvas*>(this));
    const qreal room = metrics.horizontalAdvance("00");
    QSize size(kSmallestWidth, kSmallestHeight);
    // The legend's rows follow the width: a few rounds settle it.
    for (int round = 0; round < 4; ++round) {
        // Each round lays the plot out at the size reached so far and adds what the titles lack: a
        // title of 300 with 14 of room over a plot area 260 wide adds 54.
        const TPlotLayout layout = LayOutPlot(content_, ContentRanges(content_), QRectF(QPointF(), size), metrics);
        const qreal wider =
            metrics.horizontalAdvance(QString::fromStdString(content_.XTitle)) + room - layout.Plot.width();
        const qreal taller =
            metrics.horizontalAdvance(QString::fromStdString(content_.YTitle)) + room - layout.Plot.height();
        if (wider <= 0 && taller <= 0)
            break;
        size += QSize(static_cast<int>(std::ceil(std::max<qreal>(wider, 0))),
                      static_cast<int>(std::ceil(std::max<qreal>(taller, 0))));
    }
    return size;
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
    // The reference holds only until the layout is next dropped, so callers must finish with it
    // before Changed.
    return *layout_;
}

void TPlotCanvas::Changed()
{
    layout_.reset();
    // A sample is known by its indices, which may point elsewhere in new content; the next mouse
    // move finds it afresh.
    hovered_.reset();
    update();
}

void TPlotCanvas::Paint(QPainter& painter, const QRectF& area) const
{
    // Text is measured for the painter's own font and device, not the screen's. The zoom carries
    // over; the hover mark does not.
    PaintPlot(painter, LayOutPlot(content_, ShownRanges(), area, QFontMetricsF(painter.font(), painter.device())),
              content_);
}

void TPlotCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    PaintPlot(painter, Layout(), content_);
    if (const std::optional<QPointF> at = hovered_ ? PositionOf(*hovered_) : std::nullopt) {
        painter.setRenderHint(QPainter::Antialiasing);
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
        minimumSize_ = SmallestSize();
        updateGeometry();
    }
    QWidget::changeEvent(event);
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
    const TPlotLayout& layout = Layout();
    const QPointF at = layout.Map(value);
    // A pixel of slack keeps samples that lie on the border. SampleAt applies the same test, so a
    // sample without a position here cannot be hovered.
    if (!layout.Plot.adjusted(-1, -1, 1, 1).contains(at))
        return std::nullopt;
    return at;
}

std::optional<TSampleRef> TPlotCanvas::SampleAt(QPointF position) const
{
    const TPlotLayout& layout = Layout();
    if (!layout.Plot.adjusted(-kHoverReach, -kHoverReach, kHoverReach, kHoverReach).contains(position))
        return std::nullopt;
    std::optional<TSampleRef> nearest;
    // Starting at the reach lets one comparison serve as cutoff and search: a sample 8 pixels away
    // counts, one at 9 does not, and of two equally near the later wins.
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

void TPlotCanvas::ZoomTo(QPoint from, QPoint to)
{
    const TPlotLayout& layout = Layout();
    // The corners may come in any order, and a drag that leaves the plot area is clipped to it.
    const QRectF band = QRectF(QPointF(from), QPointF(to)).normalized().intersected(layout.Plot);
    if (band.width() < 1 || band.height() < 1)
        return;
    // Pixel y grows downwards, so the bottom left corner holds the low values of both axes. Unmap
    // reads the layout shown now, so a zoom within a zoom narrows it further.
    const QPointF low = layout.Unmap(band.bottomLeft()), high = layout.Unmap(band.topRight());
    zoom_ = TPlotRanges{{low.x(), high.x()}, {low.y(), high.y()}};
    Changed();
}

void TPlotCanvas::ResetZoom()
{
    zoom_.reset();
    Changed();
}

void TPlotCanvas::Hover(QPoint position, QPoint globalPosition)
{
    const std::optional<TSampleRef> sample = SampleAt(position);
    // While the mouse stays on one sample, the tool tip is left where it first appeared.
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
    // A visible band means a drag is under way, and hovering waits until it ends.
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
    // Both sides must reach 6 pixels, so a plain click or a thin drag of 40 by 3 leaves the zoom
    // alone.
    if (std::abs(end.x() - bandStart_.x()) >= kSmallestZoom && std::abs(end.y() - bandStart_.y()) >= kSmallestZoom)
        ZoomTo(bandStart_, end);
}

void TPlotCanvas::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends this in place of the second press, so no band opens, and the release that follows
    // finds the band hidden.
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
