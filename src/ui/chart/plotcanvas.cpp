/*
 * Draws a plot in a widget and lets the mouse, the wheel, the keys and a menu zoom, move and probe
 * it. The fit of the content gives the ranges to show unless a zoom replaces them, and one cached
 * layout made from them serves painting, hit tests and zoom steps alike. The plot is painted once
 * into a pixmap; rings, focus frame and read-out go over it at each paint. Whatever changes
 * content, ranges, size or font has to drop both layout and pixmap. New ranges go through Show,
 * which also tells the owner.
 */
#include "plotcanvas.h"

#include <QContextMenuEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>
#include <QStyleOptionFocusRect>
#include <QToolTip>
#include <QWheelEvent>
#include <cmath>

#include "plothit.h"
#include "plotoverlay.h"
#include "plotpainter.h"

namespace rdcalc {

namespace {

constexpr int kSmallestZoom = 6;       // pixels of a rubber band that zoom
constexpr double kWheelFactor = 1.25;  // the zoom of one notch of the wheel
constexpr double kKeyFactor = 1.25;    // the zoom of + and -
constexpr double kArrowShare = 0.1;    // the share of the span an arrow moves

// Shift or Ctrl, whatever else is held, turns a press of the left button into a rubber band
// instead of a drag.
bool BandModifiers(Qt::KeyboardModifiers modifiers)
{
    return modifiers & (Qt::ShiftModifier | Qt::ControlModifier);
}

// Whether the sample still names the same place in the new content: the
// same curve of as many samples, or a map's cell of a grid of the same size.
bool SamePlace(const TPlotContent& before, const TPlotContent& after, TSampleRef sample)
{
    if (sample.Curve == kRasterCells)
        return before.Raster && after.Raster && before.Raster->Xs.size() == after.Raster->Xs.size() &&
               before.Raster->Ys.size() == after.Raster->Ys.size();
    return sample.Curve >= 0 && std::size_t(sample.Curve) < before.Curves.size() &&
           std::size_t(sample.Curve) < after.Curves.size() &&
           before.Curves[std::size_t(sample.Curve)].Samples.size() ==
               after.Curves[std::size_t(sample.Curve)].Samples.size();
}

}  // namespace

TPlotCanvas::TPlotCanvas(QWidget* owner) : QWidget(owner)
{
    // Without tracking, moves would arrive only while a button is held, and hovering would find
    // nothing.
    setMouseTracking(true);
    // Qt no longer clears the widget before painting, so the picture drawn in paintEvent has to
    // cover each pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    Refit();
}

// Leaves the cached layout alone, so once something has been laid out a caller has to follow this
// with Changed.
void TPlotCanvas::Refit()
{
    fit_ = FitContent(content_, allValues_);
    if (const QSize smallest = SmallestPlotSize(content_, fit_, QFontMetricsF(font(), this));
        smallest != minimumSize_) {
        minimumSize_ = smallest;
        updateGeometry();
    }
}

void TPlotCanvas::SetContent(TPlotContent content, bool keepZoom)
{
    // Compared while content_ still holds the old plot. The cursor is an index, so it survives
    // only a kept zoom and an equal number of samples: with 100 before and 101 after, it is
    // dropped.
    if (cursor_ && !(keepZoom && SamePlace(content_, content, *cursor_)))
        cursor_.reset();
    content_ = std::move(content);
    if (!keepZoom) {
        zoom_.Clear();
        allValues_ = false;
    }
    zoom_.EndGesture();
    Refit();
    if (!keepZoom && OnShownChanged)
        OnShownChanged();
    Changed();
}

TPlotRanges TPlotCanvas::ShownRanges() const
{
    // Without a zoom the ranges come straight from the fit, so a new fit shows at once; a zoom
    // hides it until it is reset.
    return zoom_.Shown().value_or(fit_.Ranges);
}

TAxisRange TPlotCanvas::XRange() const
{
    return Layout().X.Range;
}

TAxisRange TPlotCanvas::YRange() const
{
    return Layout().Y.Range;
}

std::optional<TAxisRange> TPlotCanvas::Y2Range() const
{
    return Layout().Ranges().Y2;
}

const TPlotLayout& TPlotCanvas::Layout() const
{
    // Worked out at the first call after a drop. The reference returned points into layout_ and
    // dies with the next Changed or resize, so callers compute new ranges from it first and call
    // Show last.
    if (!layout_)
        layout_ = LayOutPlot(content_, fit_, ShownRanges(), QRectF(rect()),
                             QFontMetricsF(font(), const_cast<TPlotCanvas*>(this)));
    return *layout_;
}

void TPlotCanvas::Changed()
{
    layout_.reset();
    picture_ = QPixmap();
    // The sample under the pointer may be another one now; the next mouse move finds it afresh.
    // The pointer's place and the cursor stay.
    hovered_.reset();
    update();
}

void TPlotCanvas::Show(std::optional<TPlotRanges> ranges, TZoomGesture gesture)
{
    zoom_.Show(std::move(ranges), gesture);
    ShownChanged();
}

void TPlotCanvas::ShownChanged()
{
    // The caches go first, so that an owner asking for the ranges from within OnShownChanged gets
    // the new ones.
    Changed();
    if (OnShownChanged)
        OnShownChanged();
}

void TPlotCanvas::ZoomTo(QPoint from, QPoint to)
{
    // RangesBetween may give nothing, and then the view stays as it is.
    if (const std::optional<TPlotRanges> ranges = RangesBetween(Layout(), from, to))
        Show(ranges, {});
}

void TPlotCanvas::ZoomAbout(QPointF position, double factor, TZoomAxes axes)
{
    Show(ZoomedAbout(Layout(), position, factor, axes), {});
}

void TPlotCanvas::Pan(double xShare, double yShare)
{
    Show(Panned(Layout(), xShare, yShare), {});
}

void TPlotCanvas::ResetZoom()
{
    // A plot that is not zoomed is left alone, and the owner hears nothing.
    if (zoom_.Zoomed()) {
        zoom_.Reset();
        ShownChanged();
    }
}

void TPlotCanvas::GoBack()
{
    if (zoom_.CanGoBack()) {
        zoom_.GoBack();
        ShownChanged();
    }
}

void TPlotCanvas::GoForward()
{
    if (zoom_.CanGoForward()) {
        zoom_.GoForward();
        ShownChanged();
    }
}

void TPlotCanvas::SetAllValues(bool all)
{
    if (all == allValues_)
        return;
    // Set before Refit, which reads it. A zoom is dropped afterwards, so that the new fit is what
    // shows.
    allValues_ = all;
    Refit();
    if (zoom_.Zoomed())
        zoom_.Reset();
    ShownChanged();
}

std::optional<TSampleRef> TPlotCanvas::SampleAt(QPointF position) const
{
    // The qualified name reaches the free function; the member of the same name would hide it.
    return rdcalc::SampleAt(content_, Layout(), position);
}

std::optional<QPointF> TPlotCanvas::PositionOf(TSampleRef sample) const
{
    return rdcalc::PositionOf(content_, Layout(), sample);
}

QString TPlotCanvas::Readout() const
{
    // The cursor goes before the pointer, but only while its sample is in view; once it is moved
    // out of sight, the pointer's read-out comes back.
    if (cursor_ && PositionOf(*cursor_))
        return SampleReadout(content_, Layout(), *cursor_);
    if (pointer_ && Layout().Plot.contains(*pointer_))
        return PointerReadout(content_, Layout(), *pointer_);
    return {};
}

void TPlotCanvas::Paint(QPainter& painter, const QRectF& area) const
{
    // Laid out afresh for this area and for the painter's own font and device, so the widget's
    // cache is neither used nor changed. Rings and read-out are not drawn here.
    PaintPlot(painter, LayOutPlot(content_, fit_, ShownRanges(), area, QFontMetricsF(painter.font(), painter.device())),
              content_);
}

void TPlotCanvas::paintEvent(QPaintEvent*)
{
    const qreal ratio = devicePixelRatioF();
    // The pixmap is measured in device pixels: 400 by 300 at a ratio of 2 makes 800 by 600.
    // Comparing sizes also catches a change of the ratio alone, which drops no cache.
    if (picture_.isNull() || picture_.size() != size() * ratio) {
        picture_ = QPixmap(size() * ratio);
        picture_.setDevicePixelRatio(ratio);
        QPainter plot(&picture_);
        // A painter on a pixmap does not start with the widget's font, but the layout was measured
        // with it.
        plot.setFont(font());
        PaintPlot(plot, Layout(), content_);
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
    if (hasFocus()) {
        // Where the keys act, as the style draws a focus.
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = Layout().Plot.toAlignedRect().adjusted(-3, -3, 3, 3);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
    // A sample out of view gets no ring. A map's cell has no curve to take a colour from, so
    // Curves must not be indexed with kRasterCells.
    const auto ring = [&](TSampleRef sample) {
        if (const std::optional<QPointF> at = PositionOf(sample))
            PaintSampleRing(painter, *at,
                            sample.Curve == kRasterCells
                                ? std::nullopt
                                : std::optional(content_.Curves[std::size_t(sample.Curve)].Color));
    };
    if (hovered_)
        ring(*hovered_);
    if (cursor_)
        ring(*cursor_);
    const std::optional<QPointF> cursorAt = cursor_ ? PositionOf(*cursor_) : std::nullopt;
    // With neither cursor in view nor pointer the place falls back to the origin, which does no
    // harm as Readout is then empty.
    PaintReadout(painter, Layout(), cursorAt ? *cursorAt : QPointF(pointer_.value_or(QPoint())), Readout());
}

void TPlotCanvas::resizeEvent(QResizeEvent* event)
{
    layout_.reset();
    picture_ = QPixmap();
    QWidget::resizeEvent(event);
}

void TPlotCanvas::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        // The size of the texts goes into the layout and the smallest size, so both are renewed;
        // the fit does not depend on the font and stays.
        layout_.reset();
        picture_ = QPixmap();
        minimumSize_ = SmallestPlotSize(content_, fit_, QFontMetricsF(font(), this));
        updateGeometry();
    }
    QWidget::changeEvent(event);
}

void TPlotCanvas::Hover(QPoint position, QPoint globalPosition)
{
    const bool inPlot = Layout().Plot.contains(position);
    // Testing pointer_ as well gives one last repaint that wipes the read-out when the pointer
    // leaves the plot; further moves outside it skip this.
    if (inPlot || pointer_) {
        pointer_ = inPlot ? std::optional(position) : std::nullopt;
        update();  // the read-out
    }
    const std::optional<TSampleRef> sample = SampleAt(position);
    if (sample == hovered_)
        return;
    // Reached only when the sample changes, so the tool tip is not set again at each move over the
    // same one.
    hovered_ = sample;
    update();
    const std::string text = sample && HoverText ? HoverText(*sample) : std::string();
    if (text.empty())
        QToolTip::hideText();
    else
        QToolTip::showText(globalPosition, QString::fromStdString(text), this);
}

// The mouse.

void TPlotCanvas::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    switch (event->button()) {
    case Qt::BackButton: GoBack(); break;
    case Qt::ForwardButton: GoForward(); break;
    case Qt::LeftButton:
        // A band may begin beside the plot, a drag only inside it.
        if (BandModifiers(event->modifiers()))
            StartBand(at);
        else if (Layout().Plot.contains(at))
            StartDrag(at);
        break;
    default: break;  // the right button opens the menu (contextMenuEvent)
    }
}

void TPlotCanvas::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint position = event->position().toPoint();
    // While a band or a drag is under way Hover is not called, so tool tip and read-out place wait
    // until it ends.
    if (band_ && band_->isVisible()) {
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

void TPlotCanvas::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends this event in place of the second press, so that press starts no drag.
    if (event->button() == Qt::LeftButton)
        ResetZoom();
}

void TPlotCanvas::StartBand(QPoint at)
{
    pressAt_ = at;
    if (!band_)
        band_ = new QRubberBand(QRubberBand::Rectangle, this);
    // The band is made once and used again; without this it would come up where the last one
    // ended.
    band_->setGeometry(QRect(pressAt_, QSize()));
    band_->show();
}

void TPlotCanvas::FinishBand(QPoint at)
{
    // A visible band is what the move and release handlers take for one in progress, so hiding it
    // ends it.
    band_->hide();
    // Both sides must reach 6 pixels: a mere click with Ctrl, or a band of 200 by 5, zooms
    // nothing.
    if (std::abs(at.x() - pressAt_.x()) >= kSmallestZoom && std::abs(at.y() - pressAt_.y()) >= kSmallestZoom)
        ZoomTo(pressAt_, at);
}

void TPlotCanvas::StartDrag(QPoint at)
{
    pressAt_ = at;
    // Each move pans from these first ranges and not from the last ones, so rounding does not add
    // up and a mouse brought back to its start restores the view.
    dragFrom_ = ShownRanges();
    setCursor(Qt::ClosedHandCursor);
}

// The plot follows the mouse: what is shown moves the other way, by the
// share of the plot the mouse has moved since the drag began.
void TPlotCanvas::Drag(QPoint at)
{
    const TZoomGesture drag{TZoomGesture::Drag, pressAt_};
    // Back at the starting point after this same drag has moved the plot, the call must go on, or
    // the view would stay one step off.
    if (at == pressAt_ && !(zoom_.LastGesture() == drag))
        return;  // not moved yet
    const TPlotLayout& layout = Layout();
    // A drag of 40 pixels to the right along an x axis 400 long gives a share of -0.1. The y share
    // is formed the same way, with no sign change of its own for pixels that count downwards.
    Show(Panned(*dragFrom_, layout, -(at.x() - pressAt_.x()) / layout.X.Length,
                -(at.y() - pressAt_.y()) / layout.Y.Length),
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
    if (alongY && (position.x() < plot.left() || (Layout().Y2 && position.x() > plot.right())))
        return TZoomAxes::Y;
    // Above the plot, in its corners, and to its right without a second y axis, the wheel has
    // nothing to zoom.
    return std::nullopt;
}

void TPlotCanvas::wheelEvent(QWheelEvent* event)
{
    const QPointF at = event->position();
    const std::optional<TZoomAxes> axes = WheelAxes(at);
    // A usual notch counts 120; a fine wheel or touchpad may send 30, a quarter notch, which zooms
    // by about 1.06.
    const double notches = event->angleDelta().y() / 120.0;
    // An ignored event goes on to the parent, which may scroll. During a drag a zoom would be lost
    // at the next move, as that pans from the ranges the drag began with.
    if (!axes || notches == 0 || dragFrom_) {
        event->ignore();
        return;
    }
    // As a power of the notches, steps cancel out: two up give 1.5625, two down 0.64.
    Show(ZoomedAbout(Layout(), at, std::pow(kWheelFactor, notches), *axes), {TZoomGesture::Wheel, at.toPoint()});
}

void TPlotCanvas::leaveEvent(QEvent*)
{
    // The cursor set by the keys stays; only what belongs to the mouse goes.
    if (hovered_ || pointer_) {
        hovered_.reset();
        pointer_.reset();
        update();
    }
}

// The keys.

void TPlotCanvas::keyPressEvent(QKeyEvent* event)
{
    // The cursor has to come first: KeyMovesView lets Shift through and would pan with the same
    // arrows.
    if (KeyMovesCursor(*event) || KeyMovesView(*event))
        return;
    // Escape takes the cursor away before it closes anything.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && cursor_) {
        cursor_.reset();
        QToolTip::hideText();
        update();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Shift with the arrows: the cursor along its curve and to the curves
// above and below, put first where the plot's middle is.
bool TPlotCanvas::KeyMovesCursor(const QKeyEvent& event)
{
    // The arrows of the numeric keypad carry a modifier of their own, which must not count here.
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::ShiftModifier)
        return false;
    int along = 0, across = 0;
    switch (event.key()) {
    case Qt::Key_Left: along = -1; break;
    case Qt::Key_Right: along = 1; break;
    case Qt::Key_Up: across = 1; break;
    case Qt::Key_Down: across = -1; break;
    default: return false;
    }
    const TPlotLayout& layout = Layout();
    std::optional<TSampleRef> to;
    if (cursor_)
        to = CursorStep(content_, layout, *cursor_, along, across);
    // From a cursor out of view the step just found is thrown away and a new start taken, so that
    // the key does not jump back to a place the user has left.
    if (!cursor_ || !PositionOf(*cursor_))
        to = CursorStart(content_, layout);
    if (to)
        PlaceCursor(*to);
    // Used up even when there is no sample to go to; otherwise KeyMovesView would pan instead.
    return true;
}

void TPlotCanvas::PlaceCursor(TSampleRef sample)
{
    cursor_ = sample;
    if (!PositionOf(sample)) {
        // Beyond what is shown: the plot moves to show it in its middle, along
        // the axis it lies beyond.
        const TPlotLayout& layout = Layout();
        if (const std::optional<QPointF> at = ValuePixel(content_, layout, sample)) {
            const QRectF& plot = layout.Plot;
            // A sample 300 pixels right of the centre of an axis 400 long gives 0.75, which brings
            // it to the middle; an axis along which it is in view gets 0 and stays.
            const double xShare =
                at->x() < plot.left() || at->x() > plot.right() ? (at->x() - plot.center().x()) / layout.X.Length : 0;
            const double yShare =
                at->y() < plot.top() || at->y() > plot.bottom() ? (at->y() - plot.center().y()) / layout.Y.Length : 0;
            Show(Panned(layout, xShare, yShare), {TZoomGesture::Arrows, {}});
        }
    }
    update();
    // Asked again because Show may have moved the sample into view. If it is still outside, the
    // text is empty and the position is not read.
    const std::optional<QPointF> at = PositionOf(sample);
    const std::string text = at && HoverText ? HoverText(sample) : std::string();
    if (text.empty())
        QToolTip::hideText();
    else
        QToolTip::showText(mapToGlobal(at->toPoint() + QPoint(8, 8)), QString::fromStdString(text), this);
}

// The arrows move what is shown, + and - zoom about the middle, Home and 0
// show the whole plot.
bool TPlotCanvas::KeyMovesView(const QKeyEvent& event)
{
    // Shift passes, since many keyboards need it for +. Alt is turned away, so Alt with an arrow,
    // which the menu names for back and forward, does not pan.
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const TPlotLayout& layout = Layout();
    TPlotRanges ranges;
    TZoomGesture::TKind kind = TZoomGesture::Arrows;
    switch (event.key()) {
    case Qt::Key_Left: ranges = Panned(layout, -kArrowShare, 0); break;
    case Qt::Key_Right: ranges = Panned(layout, kArrowShare, 0); break;
    case Qt::Key_Down: ranges = Panned(layout, 0, -kArrowShare); break;
    case Qt::Key_Up: ranges = Panned(layout, 0, kArrowShare); break;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
    case Qt::Key_Minus:
        // Minus zooms by 1 / 1.25 = 0.8 and so undoes one plus; = counts as plus, being the same
        // key without Shift on many keyboards.
        ranges = ZoomedAbout(layout, layout.Plot.center(), event.key() == Qt::Key_Minus ? 1 / kKeyFactor : kKeyFactor,
                             TZoomAxes::Both);
        kind = TZoomGesture::ZoomKeys;
        break;
    case Qt::Key_Home:
    case Qt::Key_0: ResetZoom(); return true;
    default: return false;
    }
    Show(ranges, {kind, {}});
    return true;
}

// The menu of the right button (or of the menu key): the plot's own
// entries, then the window's.

void TPlotCanvas::contextMenuEvent(QContextMenuEvent* event)
{
    const std::optional<QPointF> cursorAt = cursor_ ? PositionOf(*cursor_) : std::nullopt;
    // Opened from the keyboard, the menu comes up at the cursor if that is in view, else in the
    // plot's middle.
    const QPoint at = event->reason() == QContextMenuEvent::Mouse ? event->pos()
                      : cursorAt                                  ? cursorAt->toPoint()
                                                                  : Layout().Plot.center().toPoint();
    ShowMenu(at);
}

void TPlotCanvas::ShowMenu(QPoint at)
{
    // A menu still open from an earlier call goes first, so that two never stand side by side.
    if (menu_)
        menu_->close();
    auto* menu = new QMenu(this);
    // popup returns at once, so the menu has to outlive this method and deletes itself when
    // closed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // What follows the tab is only shown in the shortcut column and binds no key.
    menu->addAction("Исходный масштаб\tHome", this, [this] { ResetZoom(); })->setEnabled(Zoomed());
    menu->addAction("Назад\tAlt+←", this, [this] { GoBack(); })->setEnabled(CanGoBack());
    menu->addAction("Вперёд\tAlt+→", this, [this] { GoForward(); })->setEnabled(CanGoForward());
    // Offered also while it is switched on, even if nothing is left out then, or the menu could
    // not switch it off again.
    if (AllValues() || LeavesValuesOut()) {
        QAction* all = menu->addAction("Все значения на шкале", this, [this](bool on) { SetAllValues(on); });
        all->setCheckable(true);
        all->setChecked(AllValues());
    }
    if (AddMenuEntries) {
        menu->addSeparator();
        AddMenuEntries(*menu);
    }
    menu_ = menu;
    menu->popup(mapToGlobal(at));
}

}  // namespace rdcalc
