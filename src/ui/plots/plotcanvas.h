#pragma once
// TPlotCanvas: a plot on the screen, with zoom by a rubber band (a
// double-click or the right button goes back to the whole plot) and the
// values of the point under the mouse in a tool tip. Its layout is kept
// until its size, font, content or zoom change; images, SVG and PDF are
// painted by the same code into a layout of their own. It is never so
// small that an axis title is cut.

#include <QPointer>
#include <QRubberBand>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "plotcontent.h"
#include "plotlayout.h"

namespace rdcalc {

class TPlotCanvas : public QWidget {
public:
    explicit TPlotCanvas(QWidget* owner = nullptr);

    // New content; the zoom stays when keepZoom is set (more samples of
    // the same curves), else the whole plot shows.
    void SetContent(TPlotContent content, bool keepZoom);
    const TPlotContent& Content() const { return content_; }

    // The range shown, in the curves' values: the zoom, or all that has a value.
    TAxisRange XRange() const;
    TAxisRange YRange() const;

    bool Zoomed() const { return zoom_.has_value(); }
    // Shows the part of the plot between the two corners (widget pixels).
    void ZoomTo(QPoint from, QPoint to);
    void ResetZoom();

    // The text shown for the sample under the mouse; none: no tool tip.
    std::function<std::string(TSampleRef)> HoverText;
    // The sample the mouse is on, if any.
    std::optional<TSampleRef> Hovered() const { return hovered_; }
    // The sample nearest the widget position, within a few pixels.
    std::optional<TSampleRef> SampleAt(QPointF position) const;
    // Where a sample is drawn, in widget pixels (nothing: not drawn).
    std::optional<QPointF> PositionOf(TSampleRef sample) const;

    // Paints the whole plot into the rectangle of any paint device.
    void Paint(QPainter& painter, const QRectF& area) const;

    // The layout on the screen.
    const TPlotLayout& Layout() const;

    QSize sizeHint() const override { return {720, 480}; }
    // Large enough for the axis titles along the plot area.
    QSize minimumSizeHint() const override { return minimumSize_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    TPlotRanges ShownRanges() const;
    QSize SmallestSize() const;
    // Forgets the layout and the hovered sample, and paints again.
    void Changed();
    void Hover(QPoint position, QPoint globalPosition);

    TPlotContent content_;
    std::optional<TPlotRanges> zoom_;
    std::optional<TSampleRef> hovered_;
    mutable std::optional<TPlotLayout> layout_;  // made again only after a change
    QSize minimumSize_;
    QPoint bandStart_;
    QPointer<QRubberBand> band_;
};

}  // namespace rdcalc
