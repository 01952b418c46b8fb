#include "plotcsv.h"

#include "command/accuracycells.h"
#include "command/pointrow.h"
#include "undefinedvalues.h"

namespace rdcalc {

namespace {

// The accuracy columns of the record, after the point's own.
TColumnGroup AccuracyColumns(const TAccuracy& record)
{
    return {{kAccuracyColumns.begin(), kAccuracyColumns.end()},
            [&record](const TRowSource&, TNumberForm form, TRowCells& cells) {
                for (int c = 0; c < kAccuracyColumnCount; ++c) {
                    const std::optional<std::string> cell = AccuracyCell(record, c, form == TNumberForm::Hex);
                    if (!cell)
                        cells.push_back({});
                    else
                        cells.push_back({AccuracyColumnIsText(c) ? TCell::TKind::Text : TCell::TKind::Number, *cell});
                }
            }};
}

// The series whose points the view's CSV holds: the accuracy's own for its
// table; else the view's series, without those that add accuracy records
// to points the view has already.
std::vector<TPlotSeries> CsvSeries(TPlotView view)
{
    std::vector<TPlotSeries> series;
    for (const TPlotSeries s : ViewSeries(view))
        if (view == TPlotView::Accuracy || !CarriesAccuracy(s))
            series.push_back(s);
    return series;
}

std::string AccuracyCsv(const TPlotData& data)
{
    const std::optional<TPoint>& point = data.Points(TPlotSeries::Accuracy)[0];
    const std::optional<TAccuracy>& record = data.Accuracy(TPlotSeries::Accuracy)[0];
    const TAccuracy none;
    TRowLayout layout = PointRowLayout();
    layout.Add(AccuracyColumns(record ? *record : none));
    std::string csv = CsvHeader(layout);
    if (point && record)
        csv += CsvRow(layout.Cells({*point}, TNumberForm::Shortest));
    return csv;
}

}  // namespace

std::string ViewCsv(const TPlotData& data, TPlotView view)
{
    if (view == TPlotView::Accuracy)
        return AccuracyCsv(data);
    std::string csv = CsvHeader();
    for (const TPlotSeries series : CsvSeries(view)) {
        for (const std::optional<TPoint>& point : data.Points(series))
            if (point) {
                // A value the series does not define is an empty cell, not an error.
                TPoint row = *point;
                row.Failure = PointFault(series, *point);
                csv += CsvRow(RowCells(row, TNumberForm::Shortest));
            }
    }
    return csv;
}

bool CsvComplete(const TPlotData& data, TPlotView view)
{
    for (const TPlotSeries series : CsvSeries(view))
        for (const std::optional<TPoint>& point : data.Points(series))
            if (!point)
                return false;
    return true;
}

}  // namespace rdcalc
