#pragma once
// Writing a view to a file: a PNG image, an SVG drawing or the CSV rows
// of its points. The file is written under a temporary name in the target
// folder and renamed into place once complete, so that a failed write
// leaves no part of a file and the file that was there before stays.

#include <QSize>
#include <QString>
#include <string>

namespace rdcalc {

class TPlotCanvas;

enum class TExportFormat { Png, Svg, Csv };

// The file's usual suffix, without the dot.
const char* ExportSuffix(TExportFormat format);

// Writes the file, a drawing of the given size in pixels or the CSV text;
// throws Exception with the message the error box shows (which file, and
// why) when it cannot.
void ExportPlot(const TPlotCanvas& canvas, QSize size, TExportFormat format, const std::string& csv,
                const QString& path);

}  // namespace rdcalc
