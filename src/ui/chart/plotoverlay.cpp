/*
 * Draws the sample ring and the read-out box over a plot, and makes the box's text. Both read-out
 * functions build "name = value" parts through Named and ValueText and differ in the step they
 * pass: a pointer's values get the distance between neighbouring pixels, a sample's get 0, which
 * ValueText turns into a relative precision. The text is then handed to PaintReadout, which places
 * it by the layout's plot rectangle. Both painting functions save and restore the painter, so the
 * caller's pen and brush survive.
 */
#include "plotoverlay.h"

#include <QFontMetricsF>
#include <cmath>

namespace rdcalc {

namespace {

const QColor kTextColor(0x20, 0x20, 0x20);
const QColor kBoxFrame(0xa0, 0xa0, 0xa0);
constexpr qreal kRing = 4.5;
// The digits a sample's values are read out with, relative to the value.
constexpr double kSampleResolution = 1e-7;

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// The step between the values of two neighbouring pixels of the axis at the pixel.
double PixelStep(const TAxisLayout& axis, qreal pixel)
{
    // Measured at the pixel itself, since on a logarithmic axis the step changes along it; the
    // absolute value is for axes whose values fall as pixels grow.
    return std::fabs(axis.Value(pixel + 1) - axis.Value(pixel));
}

// The value known to the step; a step of 0 (a sample's own value): to
// about seven digits.
std::string ValueText(double value, double step)
{
    // The negated test also catches a NaN step. A value of 0.5 then gets the step 5e-8; a value of
    // 0 has no relative step and gets 1.
    if (!(step > 0) || !std::isfinite(step))
        step = std::fabs(value) > 0 ? std::fabs(value) * kSampleResolution : 1;
    return ReadoutText(value, step);
}

std::string Named(const std::string& name, double value, double step)
{
    return name + " = " + ValueText(value, step);
}

}  // namespace

void PaintSampleRing(QPainter& painter, QPointF at, std::optional<QColor> colour)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (!colour) {
        // The wide white ring must come first: the 1.5 pen over the 3 one leaves 0.75 of white on
        // either side of the black.
        painter.setPen(QPen(Qt::white, 3));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(at, kRing, kRing);
        painter.setPen(QPen(Qt::black, 1.5));
        painter.drawEllipse(at, kRing, kRing);
    } else {
        painter.setPen(QPen(*colour, 2));
        painter.setBrush(Qt::white);
        painter.drawEllipse(at, kRing, kRing);
    }
    painter.restore();
}

QString PointerReadout(const TPlotContent& content, const TPlotLayout& layout, QPointF pixel)
{
    std::string text = Named(content.XName, layout.X.Value(pixel.x()), PixelStep(layout.X, pixel.x()));
    text += "   " + Named(content.YName, layout.Y.Value(pixel.y()), PixelStep(layout.Y, pixel.y()));
    if (layout.Y2)
        text += "   " + Named(content.Y2Name, layout.Y2->Value(pixel.y()), PixelStep(*layout.Y2, pixel.y()));
    return Q(text);
}

QString SampleReadout(const TPlotContent& content, const TPlotLayout& layout, TSampleRef sample)
{
    if (sample.Curve == kRasterCells) {
        const TPlotRaster& raster = *content.Raster;
        const std::size_t columns = raster.Xs.size();
        // Cells are numbered row by row: with 4 columns, cell 6 is column 2 of row 1.
        const double x = raster.Xs[std::size_t(sample.Sample) % columns];
        const double y = raster.Ys[std::size_t(sample.Sample) / columns];
        std::string text = Named(content.XName, x, 0) + "   " + Named(content.YName, y, 0);
        const double value = raster.Values[std::size_t(sample.Sample)];
        if (!raster.ScaleTitle.empty())
            text += "   " + (std::isnan(value) ? raster.ScaleTitle + ": —" : Named(raster.ScaleTitle, value, 0));
        return Q(text);
    }
    const TPlotCurve& curve = content.Curves[std::size_t(sample.Curve)];
    const QPointF value = curve.Samples[std::size_t(sample.Sample)];
    // Compares addresses, not contents, so two axes with equal ranges are still told apart.
    const bool right = &layout.YOf(sample.Curve) != &layout.Y;
    std::string text = curve.Name.empty() ? std::string() : curve.Name + ":   ";
    text += Named(content.XName, value.x(), 0) + "   " + Named(right ? content.Y2Name : content.YName, value.y(), 0);
    return Q(text);
}

void PaintReadout(QPainter& painter, const TPlotLayout& layout, QPointF awayFrom, const QString& text)
{
    if (text.isEmpty())
        return;
    painter.save();
    const QFontMetricsF metrics(painter.font(), painter.device());
    const QRectF& plot = layout.Plot;
    // A text 300 wide in a plot 200 wide gets a box of 192, and is elided to 180 below.
    const qreal width = std::min(metrics.horizontalAdvance(text) + 12, plot.width() - 8);
    const qreal height = metrics.height() + 6;
    const bool atLeft = awayFrom.x() > plot.center().x();
    const QRectF box(atLeft ? plot.left() + 4 : plot.right() - 4 - width, plot.top() + 4, width, height);
    painter.setPen(kBoxFrame);
    painter.setBrush(QColor(255, 255, 255, 230));
    painter.drawRect(box);
    painter.setPen(kTextColor);
    painter.drawText(box.adjusted(6, 0, -6, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     metrics.elidedText(text, Qt::ElideRight, box.width() - 12));
    painter.restore();
}

}  // namespace rdcalc
