/*
 * Builds the accuracy table of the entered point as plain strings and writes it out as
 * tab-separated text. AccuracyTable lays out the title, the header and the named rows first, and
 * stops with one status line if the point or its record is absent. Otherwise QuantityCells
 * supplies a column for each quantity and LinesBelow the text underneath. Row names, cells and
 * tool tips are matched by position alone, so their orders must agree.
 */
#include "accuracytable.h"

#include "accuracytexts.h"
#include "command/resulttexts.h"
#include "numbertext/numbertext.h"
#include "plotcurves.h"
#include "plotstatus.h"

namespace rdcalc {

namespace {

const char kDash[] = "—";

// In the order in which QuantityCells pushes its cells; kAccuracyRowTips follows the same order.
const char* const kRowNames[kAccuracyTableRows] = {"Показано", "Истинное значение", "Ошибка",
                                                   "Усечение", "Округление",        "Верных цифр из 15"};

std::string OrDash(std::string text)
{
    return text.empty() ? std::string(kDash) : text;
}

// The cells of a quantity, one a row.
std::vector<std::string> QuantityCells(const TPoint& point, const TQuantityAccuracy& q, int quantity)
{
    // Six cells on every path, since the bound and the truncation figure share one push:
    // AccuracyTable writes cell r into row r + 1 without a range check.
    std::vector<std::string> cells;
    cells.push_back(ResultText(point, kResultFields[static_cast<std::size_t>(quantity)]).value_or(kDash));
    // A dash comes about in two ways: there is no solution, or its digits give an empty text.
    cells.push_back(q.Solution ? OrDash(TrueValueText(q.SolutionDigits)) : kDash);
    cells.push_back(OrDash(FigureText(q.Error)));
    // The bound stands in only where the truncation itself is not given: 1.23E-28 reads "по модулю
    // < 1,3E-28" with a decimal comma.
    if (!q.Truncation.Given() && q.TruncationBelow)
        cells.push_back("по модулю < " + BoundText(*q.TruncationBelow));
    else
        cells.push_back(OrDash(FigureText(q.Truncation)));
    cells.push_back(OrDash(FigureText(q.Rounding)));
    // Tests whether a count is present, not its value: no correct digits at all shows as "0", not
    // as a dash.
    cells.push_back(q.CorrectDigits ? std::to_string(*q.CorrectDigits) : kDash);
    return cells;
}

// The residual of the exact sums beside the one shown, what the columns
// mean, and the notes.
std::vector<std::string> LinesBelow(const TPoint& point, const TAccuracy& record)
{
    const std::string terms = std::to_string(point.Params.TermCount);
    std::vector<std::string> lines;
    if (record.ResidualTruncated.Given() && point.Check)
        lines.push_back("Погрешность уравнения без округления (точные суммы " + terms +
                        " членов ряда): " + FigureText(record.ResidualTruncated) +
                        "; показанная: " + NumberText(point.Check->Residual) + ".");
    // The parts add up because the exact partial sum cancels: with true value 1, partial sum 0.9
    // and shown value 0.95, truncation is -0.1, rounding +0.05 and the error -0.05.
    lines.push_back("Ошибка = показано − истинное значение = усечение + округление; усечение — сумма " + terms +
                    " членов ряда без округления минус истинное значение, округление — показанное значение минус "
                    "эта сумма. Каждая написанная цифра верна.");
    for (const TGap note : record.Notes) {
        std::string line = NoteText(note);
        if (note == TGap::PointFailed && point.Failure)
            line += " Причина: " + FaultName(*point.Failure) + ".";
        lines.push_back(line);
    }
    return lines;
}

}  // namespace

const char* const kAccuracyRowTips[kAccuracyTableRows] = {
    "Значение, как его показывает поле результата (15 значащих цифр)",
    "Точное решение задачи в точке (x, t): только верные цифры",
    "Показанное значение минус истинное",
    "Сумма тех же членов ряда без округления минус истинное значение: ошибка усечения ряда",
    "Показанное значение минус сумма тех же членов без округления: ошибка округления",
    "Сколько значащих цифр показанного числа верны (из 15)",
};

TAccuracyTable AccuracyTable(const TPlotData& data, bool computing)
{
    const TProblemParams& p = data.Request().Params;
    TAccuracyTable table;
    table.Title = "Точность при x = " + NumberText(p.X) + ", t = " + NumberText(p.T) + " (" + SharedInputsText(p) + ")";
    table.Rows.push_back({""});
    table.Rows[0].insert(table.Rows[0].end(), std::begin(kQuantityNames), std::end(kQuantityNames));
    for (const char* name : kRowNames)
        table.Rows.push_back({name, "", "", "", ""});
    const std::optional<TPoint>& point = data.Points(TPointSet::Accuracy)[0];
    const std::optional<TAccuracy>& record = data.Accuracy(TPointSet::Accuracy)[0];
    // The named rows keep their blank cells here, so the table has its full shape before the
    // figures come.
    if (!point || !record) {
        table.Lines.push_back(computing ? "Вычисление…" : "Точность не вычислена.");
        return table;
    }
    for (int q = 0; q < kQuantityCount; ++q) {
        const std::vector<std::string> cells =
            QuantityCells(*point, record->Quantities[static_cast<std::size_t>(q)], q);
        // Row 0 and column 0 hold the names: r = 1 and q = 2 put the true value under dn/dx into
        // Rows[2][3].
        for (std::size_t r = 0; r < cells.size(); ++r)
            table.Rows[r + 1][static_cast<std::size_t>(q) + 1] = cells[r];
    }
    table.Lines = LinesBelow(*point, *record);
    return table;
}

TAccuracyTable UnreadTable(const std::string& remark)
{
    // Title and Rows stay empty, so AccuracyTableText gives just the remark and a line feed.
    TAccuracyTable table;
    table.Lines.push_back(remark);
    return table;
}

std::string AccuracyTableText(const TAccuracyTable& table)
{
    std::string text = table.Title.empty() ? "" : table.Title + "\n";
    // The header row's first cell is empty, so its text starts with a tab and the names stay above
    // their columns.
    for (const std::vector<std::string>& row : table.Rows) {
        for (std::size_t c = 0; c < row.size(); ++c)
            text += (c ? "\t" : "") + row[c];
        text += "\n";
    }
    for (const std::string& line : table.Lines)
        text += line + "\n";
    return text;
}

}  // namespace rdcalc
