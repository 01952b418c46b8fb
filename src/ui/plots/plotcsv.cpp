#include "plotcsv.h"

#include "command/pointrow.h"
#include "undefinedvalues.h"

namespace rdcalc {

std::string ViewCsv(const TPlotData& data, TPlotView view)
{
    std::string csv = CsvHeader();
    for (const TPlotSeries series : ViewSeries(view))
        for (const std::optional<TPoint>& point : data.Points(series))
            if (point) {
                // A value the series does not define is an empty cell, not an error.
                TPoint row = *point;
                row.Failure = PointFault(series, *point);
                csv += CsvRow(RowCells(row, TNumberForm::Shortest));
            }
    return csv;
}

}  // namespace rdcalc
