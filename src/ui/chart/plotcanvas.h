#pragma once
// TPlotCanvas: a plot on the screen that the mouse and the keys move
// about: the wheel zooms about the pointer (over an axis, along that axis
// alone), a drag moves the plot, a drag with Shift or Ctrl zooms into its
// rectangle, a double-click, the right button or Home show the whole plot;
// the arrows move it, + and - zoom about its middle, and the mouse's back
// and forward buttons (in the window also Alt+Left and Alt+Right) go back
// and forward through what was shown. The values of the point (or the
// map's cell) under the mouse show in a tool tip. Its layout is kept until its size, font, content or zoom
// change; images, SVG and PDF are painted by the same code into a layout
// of their own. It is never so small that an axis title is cut.

#include <QPointer>
#include <QRubberBand>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "plotcontent.h"
#include "plotlayout.h"
#include "plotzoom.h"

namespace rdcalc {

// The axes a zoom acts on.
enum class TZoomAxes { Both, X, Y };

class TPlotCanvas : public QWidget {
public:
    explicit TPlotCanvas(QWidget* owner = nullptr);

    // New content; the zoom and its history stay when keepZoom is set
    // (more samples of the same curves), else the whole plot shows.
    void SetContent(TPlotContent content, bool keepZoom);
    const TPlotContent& Content() const { return content_; }

    // The range shown, in the curves' values: the zoom, or all that has a value.
    TAxisRange XRange() const;
    TAxisRange YRange() const;

    bool Zoomed() const { return zoom_.has_value(); }
    // Shows the part of the plot between the two corners (widget pixels).
    void ZoomTo(QPoint from, QPoint to);
    // Zooms by the factor (above 1: in) about the widget position.
    void ZoomAbout(QPointF position, double factor, TZoomAxes axes);
    // Moves what is shown by shares of its width and height (positive:
    // towards larger values).
    void Pan(double xShare, double yShare);
    void ResetZoom();
    bool CanGoBack() const { return history_.CanGoBack(); }
    bool CanGoForward() const { return history_.CanGoForward(); }
    void GoBack();
    void GoForward();
    // Runs when what is shown, or its history, has changed.
    std::function<void()> OnShownChanged;

    // The text shown for the sample under the mouse; none: no tool tip.
    std::function<std::string(TSampleRef)> HoverText;
    // The sample the mouse is on, if any.
    std::optional<TSampleRef> Hovered() const { return hovered_; }
    // The sample nearest the widget position, within a few pixels; on a
    // map, the cell under it.
    std::optional<TSampleRef> SampleAt(QPointF position) const;
    // Where a sample is drawn, in widget pixels (nothing: not drawn).
    std::optional<QPointF> PositionOf(TSampleRef sample) const;

    // Paints the whole plot into the rectangle of any paint device.
    void Paint(QPainter& painter, const QRectF& area) const;
    // The layout on the screen.
    const TPlotLayout& Layout() const;

    QSize sizeHint() const override { return {720, 480}; }
    QSize minimumSizeHint() const override { return minimumSize_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // A change of what is shown: one of a run of like changes (the wheel
    // turned at one place, one drag, arrows pressed one after another) is
    // one step of the history.
    struct TGesture {
        enum TKind { Single, Wheel, Drag, Arrows, ZoomKeys } Kind = Single;
        QPoint At;
        bool operator==(const TGesture&) const = default;
    };

    TPlotRanges ShownRanges() const;
    TPlotRanges ZoomedAbout(QPointF position, double factor, TZoomAxes axes) const;
    void Show(std::optional<TPlotRanges> ranges, TGesture gesture);
    // Shows what the history gives back.
    void Restore(const std::optional<TPlotRanges>& ranges);
    // Forgets the layout and the hovered sample, and paints again.
    void Changed();
    void Hover(QPoint position, QPoint globalPosition);
    // The mouse's gestures: the rubber band and the drag.
    void StartBand(QPoint at);
    void StartDrag(QPoint at);
    void Drag(QPoint at);
    void FinishBand(QPoint at);
    // The zoom the wheel makes at the position: its axes, if any.
    std::optional<TZoomAxes> WheelAxes(QPointF position) const;
    bool KeyMovesView(const QKeyEvent& event);

    TPlotContent content_;
    std::optional<TPlotRanges> zoom_;
    TViewHistory history_;
    TGesture lastGesture_;
    std::optional<TSampleRef> hovered_;
    mutable std::optional<TPlotLayout> layout_;  // made again only after a change
    QSize minimumSize_;
    QPoint pressAt_;
    std::optional<TPlotRanges> dragFrom_;  // what was shown when the drag began
    QPointer<QRubberBand> band_;
};

}  // namespace rdcalc
