#pragma once
// TPlotCanvas: a two-dimensional plot of curves, with axes whose ticks and
// grid follow the range shown, axis titles, a legend, logarithmic axes on
// request, zoom by a rubber band (double-click or the right button goes
// back to the whole plot) and the values of the point under the mouse in a
// tool tip. A curve is drawn through its samples in order; a sample
// without a value (NaN, or not above zero on a logarithmic axis) leaves a
// gap. The same painting serves the screen, images and SVG.

#include <QPointer>
#include <QRubberBand>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "axisticks.h"

namespace rdcalc {

struct TPlotCurve {
    std::string Name;  // in the legend
    QColor Color;
    Qt::PenStyle Style = Qt::SolidLine;
    std::vector<QPointF> Samples;  // in the order they are joined
};

struct TPlotContent {
    std::string Title;
    std::string XTitle, YTitle;
    bool LogX = false, LogY = false;
    std::vector<TPlotCurve> Curves;
    // Shown inside the plot when no curve has a value to draw.
    std::string EmptyText;
    // A vertical line at this x, labelled (the entered x or t).
    std::optional<double> MarkX;
    std::string MarkText;
};

// A sample of a curve: its index among the curves and among their samples.
struct TSampleRef {
    int Curve = -1;
    int Sample = -1;
    bool operator==(const TSampleRef&) const = default;
};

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

    QSize sizeHint() const override { return {720, 480}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    struct TRanges {
        TAxisRange X, Y;
    };
    struct TLayout;

    TRanges ShownRanges() const;
    TLayout LayoutIn(const QRectF& area, const QFontMetricsF& metrics) const;
    TLayout WidgetLayout() const;
    void Hover(QPoint position, QPoint globalPosition);

    TPlotContent content_;
    std::optional<TRanges> zoom_;
    std::optional<TSampleRef> hovered_;
    QPoint bandStart_;
    QPointer<QRubberBand> band_;
};

}  // namespace rdcalc
