#pragma once
// TPlotCanvas: a plot on the screen that the mouse and the keys move
// about: the wheel zooms about the pointer (over an axis, along that axis
// alone), a drag moves the plot, a drag with Shift or Ctrl zooms into its
// rectangle, a double-click or Home show the whole plot, the right button
// (or the menu key) opens a menu of what can be done with the plot; the
// arrows move it, + and - zoom about its middle, and the mouse's back and
// forward buttons (in the window also Alt+Left and Alt+Right) go back and
// forward through what was shown. Shift with the arrows moves a cursor
// from sample to sample along a curve (Shift+Left, Shift+Right) and from
// curve to curve (Shift+Up, Shift+Down), on a map from cell to cell;
// Escape takes it away. The values of the point (or the map's cell) under
// the mouse or the cursor show in a tool tip, and the values of the axes
// under the pointer, or of the cursor's sample, in a read-out at the top
// of the plot. Its layout is kept until its size, font, content or zoom
// change; images, SVG and PDF are painted by the same code into a layout
// of their own. It is never so small that an axis title is cut.

#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "plotcontent.h"
#include "plotlayout.h"
#include "plotranges.h"
#include "plotzoom.h"

class QRubberBand;

namespace rdcalc {

class TPlotCanvas : public QWidget {
public:
    explicit TPlotCanvas(QWidget* owner = nullptr);

    // New content; the zoom and its history stay when keepZoom is set
    // (more samples of the same curves), else the whole plot shows.
    void SetContent(TPlotContent content, bool keepZoom);
    const TPlotContent& Content() const { return content_; }

    // The range shown, in the curves' values: the zoom, or all that has a
    // value (but for values far beyond the rest, unless all are asked for).
    TAxisRange XRange() const;
    TAxisRange YRange() const;
    // The right axis's, where curves are drawn against one.
    std::optional<TAxisRange> Y2Range() const;

    bool Zoomed() const { return zoom_.Zoomed(); }
    // Shows the part of the plot between the two corners (widget pixels).
    void ZoomTo(QPoint from, QPoint to);
    // Zooms by the factor (above 1: in) about the widget position.
    void ZoomAbout(QPointF position, double factor, TZoomAxes axes);
    // Moves what is shown by shares of its width and height (positive:
    // towards larger values).
    void Pan(double xShare, double yShare);
    void ResetZoom();
    bool CanGoBack() const { return zoom_.CanGoBack(); }
    bool CanGoForward() const { return zoom_.CanGoForward(); }
    void GoBack();
    void GoForward();
    // Whether the whole plot leaves values out, far beyond the rest; and
    // showing them all, or leaving them out again (the whole plot shows).
    bool LeavesValuesOut() const { return !fit_.Outliers.empty(); }
    bool AllValues() const { return allValues_; }
    void SetAllValues(bool all);
    // Runs when what is shown, or its history, has changed.
    std::function<void()> OnShownChanged;

    // The text shown for the sample under the mouse or the cursor; none:
    // no tool tip.
    std::function<std::string(TSampleRef)> HoverText;
    // The sample the mouse is on, if any.
    std::optional<TSampleRef> Hovered() const { return hovered_; }
    // The sample the keys' cursor is on, if it is shown.
    std::optional<TSampleRef> Cursor() const { return cursor_; }
    // The sample nearest the widget position, within a few pixels; on a
    // map, the cell under it.
    std::optional<TSampleRef> SampleAt(QPointF position) const;
    // Where a sample is drawn, in widget pixels (nothing: not drawn).
    std::optional<QPointF> PositionOf(TSampleRef sample) const;
    // The read-out at the top of the plot: of the cursor's sample, else of
    // the axes under the pointer; empty where there is none.
    QString Readout() const;

    // Adds the window's entries (copy, files) to the menu of the right
    // button, after the plot's own.
    std::function<void(QMenu&)> AddMenuEntries;
    // The menu while it is open.
    QMenu* Menu() const { return menu_; }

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
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    TPlotRanges ShownRanges() const;
    void Show(std::optional<TPlotRanges> ranges, TZoomGesture gesture);
    // After the zoom has changed: a new layout, and the buttons told.
    void ShownChanged();
    // Forgets the layout, the picture of the plot and the hovered sample,
    // and paints again.
    void Changed();
    void Refit();
    void Hover(QPoint position, QPoint globalPosition);
    // The mouse's gestures: the rubber band and the drag.
    void StartBand(QPoint at);
    void StartDrag(QPoint at);
    void Drag(QPoint at);
    void FinishBand(QPoint at);
    // The zoom the wheel makes at the position: its axes, if any.
    std::optional<TZoomAxes> WheelAxes(QPointF position) const;
    bool KeyMovesView(const QKeyEvent& event);
    bool KeyMovesCursor(const QKeyEvent& event);
    // Puts the cursor on the sample, the plot moved to show it, and its text in a tool tip.
    void PlaceCursor(TSampleRef sample);
    void ShowMenu(QPoint at);

    TPlotContent content_;
    TPlotFit fit_;
    bool allValues_ = false;
    TPlotZoom zoom_;
    std::optional<TSampleRef> hovered_, cursor_;
    std::optional<QPoint> pointer_;              // in the plot, where the mouse is
    mutable std::optional<TPlotLayout> layout_;  // made again only after a change
    mutable QPixmap picture_;                    // the plot as last painted, under the rings and read-out
    QSize minimumSize_;
    QPoint pressAt_;
    std::optional<TPlotRanges> dragFrom_;  // what was shown when the drag began
    QPointer<QRubberBand> band_;
    QPointer<QMenu> menu_;
};

}  // namespace rdcalc
