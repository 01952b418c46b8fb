/*
 * Makes the bytes of an exported view, a picture drawn by PictureBytes or the caller's CSV text,
 * and writes them only once the whole file is in memory.
 */
#include "plotexport.h"

#include "atomicfile.h"

namespace rdcalc {

const char* ExportSuffix(TExportFormat format)
{
    switch (format) {
    case TExportFormat::Png: return "png";
    case TExportFormat::Svg: return "svg";
    case TExportFormat::Pdf: return "pdf";
    case TExportFormat::Csv: return "csv";
    }
    return "";
}

QByteArray ExportBytes(const TPlotCanvas& canvas, QSize size, TExportFormat format, const std::string& csv)
{
    switch (format) {
    case TExportFormat::Png: return PictureBytes(canvas, size, TPictureFormat::Png);
    case TExportFormat::Svg: return PictureBytes(canvas, size, TPictureFormat::Svg);
    case TExportFormat::Pdf: return PictureBytes(canvas, size, TPictureFormat::Pdf);
    // Copies the text byte for byte with its length given, so the result does not depend on the
    // string's lifetime.
    case TExportFormat::Csv: return QByteArray(csv.data(), static_cast<qsizetype>(csv.size()));
    }
    return {};
}

void ExportPlot(const TPlotCanvas& canvas, QSize size, TExportFormat format, const std::string& csv,
                const QString& path)
{
    const QByteArray bytes = ExportBytes(canvas, size, format, csv);
    // Checked before the write, so a picture that could not be made does not replace an existing
    // file with an empty one. The test does not look at the format: an empty CSV text ends here
    // too.
    if (bytes.isEmpty())
        ThrowWriteFailure(path, "рисунок не удалось построить");
    WriteFileAtomically(path, bytes);
}

}  // namespace rdcalc
