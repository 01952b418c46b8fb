#include "plotcsv.h"

#include <cmath>

#include "command/accuracycells.h"
#include "command/pointrow.h"
#include "numbertext/exacttext.h"
#include "plotmap.h"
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

// The point sets whose points the view's CSV holds: the accuracy's own for its
// table; else the view's point sets, without those that add accuracy records
// to points the view has already.
std::vector<TPointSet> CsvPointSets(TPlotView view)
{
    std::vector<TPointSet> sets;
    for (const TPointSet s : ViewPointSets(view))
        if (view == TPlotView::Accuracy || !CarriesAccuracy(s))
            sets.push_back(s);
    return sets;
}

std::string AccuracyCsv(const TPlotData& data)
{
    const std::optional<TPoint>& point = data.Points(TPointSet::Accuracy)[0];
    const std::optional<TAccuracy>& record = data.Accuracy(TPointSet::Accuracy)[0];
    const TAccuracy none;
    TRowLayout layout = PointRowLayout();
    layout.Add(AccuracyColumns(record ? *record : none));
    std::string csv = CsvHeader(layout);
    if (point && record)
        csv += CsvRow(layout.Cells({*point}, TNumberForm::Shortest));
    return csv;
}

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
    if (view == TPlotView::Accuracy)
        return AccuracyCsv(data);
    const char* mapped = MappedColumn(view, choice);
    std::string csv = CsvHeader();
    if (mapped)
        csv.insert(csv.size() - 1, std::string(",") + mapped);
    for (const TPointSet set : CsvPointSets(view)) {
        const std::vector<std::optional<TPoint>>& points = data.Points(set);
        for (std::size_t j = 0; j < points.size(); ++j) {
            if (!points[j])
                continue;
            // A value the series does not define is an empty cell, not an error.
            TPoint row = *points[j];
            row.Failure = PointFault(set, row);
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

bool CsvComplete(const TPlotData& data, TPlotView view)
{
    for (const TPointSet set : CsvPointSets(view))
        for (const std::optional<TPoint>& point : data.Points(set))
            if (!point)
                return false;
    return true;
}

}  // namespace rdcalc
