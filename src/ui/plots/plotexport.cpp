#include "plotexport.h"

#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

#include "foundation/failures.h"
#include "plotcanvas.h"

namespace rdcalc {

namespace {

// Images are drawn at twice the window's pixels, for print and zoom.
constexpr int kImageScale = 2;
constexpr double kMetersPerInch = 0.0254;

[[noreturn]] void WriteFailed(const QString& path, const QString& reason)
{
    throw Exception(QString("Не удалось записать файл «%1»: %2").arg(path, reason).toStdString());
}

void PaintInto(const TPlotCanvas& canvas, QSize size, QPaintDevice& device)
{
    QPainter painter(&device);
    painter.setFont(canvas.font());
    canvas.Paint(painter, QRectF(QPointF(0, 0), QSizeF(size)));
}

}  // namespace

const char* ExportSuffix(TExportFormat format)
{
    switch (format) {
    case TExportFormat::Png: return "png";
    case TExportFormat::Svg: return "svg";
    case TExportFormat::Csv: return "csv";
    }
    return "";
}

void ExportPlot(const TPlotCanvas& canvas, QSize size, TExportFormat format, const std::string& csv,
                const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        WriteFailed(path, file.errorString());
    switch (format) {
    case TExportFormat::Png: {
        QImage image(size * kImageScale, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(kImageScale);
        // The screen's resolution, so that the texts take the room they take there.
        image.setDotsPerMeterX(static_cast<int>(canvas.logicalDpiX() / kMetersPerInch));
        image.setDotsPerMeterY(static_cast<int>(canvas.logicalDpiY() / kMetersPerInch));
        PaintInto(canvas, size, image);
        if (!image.save(&file, "PNG"))
            WriteFailed(path, file.errorString());
        break;
    }
    case TExportFormat::Svg: {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setResolution(canvas.logicalDpiX());
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setTitle(QString::fromStdString(canvas.Content().Title));
        PaintInto(canvas, size, svg);
        break;
    }
    case TExportFormat::Csv:
        if (file.write(csv.data(), static_cast<qint64>(csv.size())) != static_cast<qint64>(csv.size()))
            WriteFailed(path, file.errorString());
        break;
    }
    // A write that failed on the way shows here at the latest.
    if (!file.commit())
        WriteFailed(path, file.errorString());
}

}  // namespace rdcalc
