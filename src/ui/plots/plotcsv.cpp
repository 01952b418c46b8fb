#include "plotcsv.h"

#include "command/pointrow.h"

namespace rdcalc {

std::string ViewCsv(const TPlotData& data, TPlotView view)
{
    std::string csv = CsvHeader();
    for (const TPlotSeries series : ViewSeries(view))
        for (const std::optional<TPoint>& point : data.Points(series))
            if (point)
                csv += CsvRow(RowCells(*point, TNumberForm::Shortest));
    return csv;
}

}  // namespace rdcalc
