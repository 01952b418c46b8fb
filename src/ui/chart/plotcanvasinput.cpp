// What the mouse and the keys do on a plot.

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <cmath>

#include "plotcanvas.h"

namespace rdcalc {

namespace {

constexpr int kSmallestZoom = 6;       // pixels of a rubber band that zoom
constexpr double kWheelFactor = 1.25;  // the zoom of one notch of the wheel
constexpr double kKeyFactor = 1.25;    // the zoom of + and -
constexpr double kArrowShare = 0.1;    // the share of the span an arrow moves

// True when Shift, Ctrl or both are held, whatever other modifiers come with them.
bool BandModifiers(Qt::KeyboardModifiers modifiers)
{
    return modifiers & (Qt::ShiftModifier | Qt::ControlModifier);
}

}  // namespace

// A left press starts either a band or a drag. A band may start anywhere on the widget, a drag
// only inside the plot's frame.
void TPlotCanvas::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    switch (event->button()) {
    case Qt::RightButton: ResetZoom(); break;
    case Qt::BackButton: GoBack(); break;
    case Qt::ForwardButton: GoForward(); break;
    case Qt::LeftButton:
        if (BandModifiers(event->modifiers()))
            StartBand(at);
        else if (Layout().Plot.contains(at))
            StartDrag(at);
        break;
    default: break;
    }
}

void TPlotCanvas::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint position = event->position().toPoint();
    // A gesture under way takes the move for itself, so nothing is hovered while a band or a drag
    // lasts.
    if (band_ && band_->isVisible()) {
        // Normalized because the mouse may go left of or above the point where it was pressed.
        band_->setGeometry(QRect(pressAt_, position).normalized());
        return;
    }
    if (dragFrom_) {
        Drag(position);
        return;
    }
    Hover(position, event->globalPosition().toPoint());
}

void TPlotCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (band_ && band_->isVisible())
        FinishBand(event->position().toPoint());
    if (dragFrom_) {
        dragFrom_.reset();
        unsetCursor();
    }
}

// Does not call the base class, which would handle this as another press and so start a drag or a
// band.
void TPlotCanvas::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        ResetZoom();
}

void TPlotCanvas::StartBand(QPoint at)
{
    pressAt_ = at;
    if (!band_)
        band_ = new QRubberBand(QRubberBand::Rectangle, this);
    // Emptied before it is shown, since the band is kept between uses and would otherwise appear
    // with its last rectangle.
    band_->setGeometry(QRect(pressAt_, QSize()));
    band_->show();
}

void TPlotCanvas::FinishBand(QPoint at)
{
    band_->hide();
    // Both sides must reach the limit: a band of 100 by 5 pixels is dropped as a slip of the hand.
    if (std::abs(at.x() - pressAt_.x()) >= kSmallestZoom && std::abs(at.y() - pressAt_.y()) >= kSmallestZoom)
        ZoomTo(pressAt_, at);
}

void TPlotCanvas::StartDrag(QPoint at)
{
    pressAt_ = at;
    // Besides being the origin of the drag, a set dragFrom_ is the sign that one is under way; the
    // release clears it.
    dragFrom_ = ShownRanges();
    setCursor(Qt::ClosedHandCursor);
}

// The plot follows the mouse: what is shown moves the other way, by the
// share of the plot the mouse has moved since the drag began.
void TPlotCanvas::Drag(QPoint at)
{
    const TGesture drag{TGesture::Drag, pressAt_};
    // Back at the press point after having moved, the drag must still be shown, or the plot would
    // stay a step away from where it began.
    if (at == pressAt_ && !(lastGesture_ == drag))
        return;  // not moved yet
    const TPlotLayout& layout = Layout();
    // Computed from the ranges at the press, not from the last move, so rounding does not add up.
    // With X.Length 500, a move of 50 pixels right gives the share -0.1, towards smaller x.
    // Y.Length is negative, so with -400 a move of 50 pixels down gives +0.125, towards larger y.
    Show(TPlotRanges{PannedRange(dragFrom_->X, content_.LogX, -(at.x() - pressAt_.x()) / layout.X.Length),
                     PannedRange(dragFrom_->Y, content_.LogY, -(at.y() - pressAt_.y()) / layout.Y.Length)},
         drag);
}

std::optional<TZoomAxes> TPlotCanvas::WheelAxes(QPointF position) const
{
    const QRectF& plot = Layout().Plot;
    const bool alongX = position.x() >= plot.left() && position.x() <= plot.right();
    const bool alongY = position.y() >= plot.top() && position.y() <= plot.bottom();
    if (alongX && alongY)
        return TZoomAxes::Both;
    if (alongX && position.y() > plot.bottom())
        return TZoomAxes::X;  // over the x axis's ticks and title
    if (alongY && position.x() < plot.left())
        return TZoomAxes::Y;
    return std::nullopt;
}

void TPlotCanvas::wheelEvent(QWheelEvent* event)
{
    const QPointF at = event->position();
    const std::optional<TZoomAxes> axes = WheelAxes(at);
    // Qt gives eighths of a degree, 120 to a usual notch; finer wheels and touchpads give
    // fractions. Two notches zoom by 1.25² = 1.5625, one notch back by 0.8.
    const double notches = event->angleDelta().y() / 120.0;
    // A zoom during a drag would be lost at the next move, which starts again from dragFrom_. An
    // ignored event goes on to the parent widget.
    if (!axes || notches == 0 || dragFrom_) {
        event->ignore();
        return;
    }
    Show(ZoomedAbout(at, std::pow(kWheelFactor, notches), *axes), {TGesture::Wheel, at.toPoint()});
}

void TPlotCanvas::keyPressEvent(QKeyEvent* event)
{
    if (!KeyMovesView(*event))
        QWidget::keyPressEvent(event);
}

// The arrows move what is shown, + and - zoom about the middle, Home and 0
// show the whole plot.
bool TPlotCanvas::KeyMovesView(const QKeyEvent& event)
{
    // Left to shortcuts. Shift is let through, as many keyboards need it to type a plus.
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    TPlotRanges ranges = ShownRanges();
    TGesture::TKind kind = TGesture::Arrows;
    switch (event.key()) {
    case Qt::Key_Left: ranges.X = PannedRange(ranges.X, content_.LogX, -kArrowShare); break;
    case Qt::Key_Right: ranges.X = PannedRange(ranges.X, content_.LogX, kArrowShare); break;
    case Qt::Key_Down: ranges.Y = PannedRange(ranges.Y, content_.LogY, -kArrowShare); break;
    case Qt::Key_Up: ranges.Y = PannedRange(ranges.Y, content_.LogY, kArrowShare); break;
    case Qt::Key_Plus:
    // The plus key without Shift on many keyboards.
    case Qt::Key_Equal:
    case Qt::Key_Minus:
        ranges = ZoomedAbout(Layout().Plot.center(), event.key() == Qt::Key_Minus ? 1 / kKeyFactor : kKeyFactor,
                             TZoomAxes::Both);
        kind = TGesture::ZoomKeys;
        break;
    case Qt::Key_Home:
    case Qt::Key_0: ResetZoom(); return true;
    default: return false;
    }
    Show(ranges, {kind, {}});
    return true;
}

void TPlotCanvas::leaveEvent(QEvent*)
{
    if (hovered_) {
        hovered_.reset();
        update();
    }
}

}  // namespace rdcalc
