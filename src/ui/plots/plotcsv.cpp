#include "plotcsv.h"

#include <cmath>

#include "command/pointrow.h"
#include "numbertext/exacttext.h"
#include "plotmap.h"
#include "undefinedvalues.h"

namespace rdcalc {

namespace {

// The column of the mapped value, where rdcalc-cli's rows have none.
const char* MappedColumn(TPlotView view, TCurveChoice choice)
{
    if (view != TPlotView::Map)
        return nullptr;
    switch (choice.Map) {
    case TMapQuantity::N: return nullptr;
    case TMapQuantity::TrueError: return "log10_abs_n_error";
    case TMapQuantity::Residual: return "log10_abs_residual";
    }
    return nullptr;
}

}  // namespace

std::string ViewCsv(const TPlotData& data, TPlotView view, TCurveChoice choice)
{
    const char* mapped = MappedColumn(view, choice);
    std::string csv = CsvHeader();
    if (mapped)
        csv.insert(csv.size() - 1, std::string(",") + mapped);
    for (const TPlotSeries series : ViewSeries(view)) {
        const std::vector<std::optional<TPoint>>& points = data.Points(series);
        for (std::size_t j = 0; j < points.size(); ++j) {
            if (!points[j])
                continue;
            // A value the series does not define is an empty cell, not an error.
            TPoint row = *points[j];
            row.Failure = PointFault(series, row);
            TRowCells cells = RowCells(row, TNumberForm::Shortest);
            if (mapped) {
                const double value = MappedValue(data, static_cast<int>(j), choice.Map);
                cells.push_back(std::isnan(value) ? TCell{} : TCell{TCell::TKind::Number, ShortestText(value)});
            }
            csv += CsvRow(cells);
        }
    }
    return csv;
}

}  // namespace rdcalc
