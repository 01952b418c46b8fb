/*
 * Renders a plot canvas into a picture in memory. PictureBytes picks a builder by format; each
 * builder sets up a paint device, and PaintInto runs the canvas's own Paint on it. PNG goes
 * through ViewImage, while SVG and PDF write into a buffer over the returned bytes. A failed
 * drawing comes back as a null image or an empty array.
 */
#include "plotpicture.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "plotcanvas.h"

namespace rdcalc {

namespace {

constexpr int kImageScale = 2;
constexpr double kMetersPerInch = 0.0254;
constexpr double kPointsPerInch = 72;

// Whether the drawing was made.
bool PaintInto(const TPlotCanvas& canvas, QSize size, QPaintDevice& device)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // A painter begun on an image or a writer does not start with the canvas's font, and the texts
    // would then differ in size from the screen.
    painter.setFont(canvas.font());
    canvas.Paint(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    // Ending the painter here finishes the drawing before the caller reads the bytes.
    return painter.end();
}

QByteArray Png(const TPlotCanvas& canvas, QSize size)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const QImage image = ViewImage(canvas, size);
    if (image.isNull() || !image.save(&buffer, "PNG"))
        return {};
    return bytes;
}

QByteArray Svg(const TPlotCanvas& canvas, QSize size)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setResolution(canvas.logicalDpiX());
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(QString::fromStdString(canvas.Content().Title));
    return PaintInto(canvas, size, svg) ? bytes : QByteArray();
}

// One page of the view's size at the screen's resolution: the texts take
// the room they take on the screen, and the curves stay lines.
QByteArray Pdf(const TPlotCanvas& canvas, QSize size)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner scope destroys the writer before the bytes are returned.
        QPdfWriter pdf(&buffer);
        const int dpi = canvas.logicalDpiX();
        pdf.setResolution(dpi);
        // Points are 1/72 inch: 960 pixels at 96 dpi make 720 points. ExactMatch keeps the page
        // from snapping to a similar standard size.
        pdf.setPageSize(
            QPageSize(QSizeF(size) * (kPointsPerInch / dpi), QPageSize::Point, QString(), QPageSize::ExactMatch));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setTitle(QString::fromStdString(canvas.Content().Title));
        pdf.setCreator("rdcalc");
        if (!PaintInto(canvas, size, pdf))
            return {};
    }
    return bytes;
}

}  // namespace

QImage ViewImage(const TPlotCanvas& canvas, QSize size)
{
    QImage image(size * kImageScale, QImage::Format_ARGB32_Premultiplied);
    // Paint still works in view coordinates: a 600 x 400 view fills 1200 x 800 pixels.
    image.setDevicePixelRatio(kImageScale);
    // The screen's resolution, so that the texts take the room they take there.
    image.setDotsPerMeterX(static_cast<int>(canvas.logicalDpiX() / kMetersPerInch));
    // 96 dpi gives 96 / 0.0254 = 3779.5, cut to 3779 dots per metre.
    image.setDotsPerMeterY(static_cast<int>(canvas.logicalDpiY() / kMetersPerInch));
    return PaintInto(canvas, size, image) ? image : QImage();
}

QByteArray PictureBytes(const TPlotCanvas& canvas, QSize size, TPictureFormat format)
{
    switch (format) {
    case TPictureFormat::Png: return Png(canvas, size);
    case TPictureFormat::Svg: return Svg(canvas, size);
    case TPictureFormat::Pdf: return Pdf(canvas, size);
    }
    return {};
}

}  // namespace rdcalc
