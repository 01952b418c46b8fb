#pragma once
// A view as a file: a PNG image, an SVG or PDF drawing (TPictureFormat),
// or the CSV rows of its points. The whole file is made in memory and then
// written at once (WriteFileAtomically): a failed write leaves no part of
// a file, and the error box says which file and why.

#include <QByteArray>
#include <QSize>
#include <QString>
#include <string>

#include "ui/chart/plotpicture.h"

namespace rdcalc {

class TPlotCanvas;

enum class TExportFormat { Png, Svg, Pdf, Csv };

// The file's usual suffix, without the dot.
const char* ExportSuffix(TExportFormat format);

// The bytes of the file: the drawing at the given size, or the CSV text;
// empty when the drawing could not be made.
QByteArray ExportBytes(const TPlotCanvas& canvas, QSize size, TExportFormat format, const std::string& csv);

// Writes the file; throws Exception with the message the error box shows
// (which file, and why) when it cannot.
void ExportPlot(const TPlotCanvas& canvas, QSize size, TExportFormat format, const std::string& csv,
                const QString& path);

}  // namespace rdcalc
