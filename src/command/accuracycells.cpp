/*
 * Lays an accuracy record out as table cells: the solution, error and rounding of each of the four
 * quantities, then the residual and the note. AccuracyCell picks the text for a column index, and
 * AccuracyColumns wraps it in a function that fills a row's cells and gives each its kind.
 */
#include "accuracycells.h"

#include "numbertext/exacttext.h"

namespace rdcalc {

const std::array<const char*, kAccuracyColumnCount> kAccuracyColumns = {
    "n_solution",     "dn_dt_solution",   "dn_dx_solution",     "d2n_dx2_solution", "n_error",
    "dn_dt_error",    "dn_dx_error",      "d2n_dx2_error",      "n_rounding",       "dn_dt_rounding",
    "dn_dx_rounding", "d2n_dx2_rounding", "residual_truncated", "accuracy_note",
};

namespace {

// Indexes into kAccuracyColumns where each group begins; a column added or moved there must be
// matched here.
constexpr int kErrorColumns = 4, kRoundingColumns = 8, kResidualColumn = 12, kNoteColumn = 13;

std::optional<std::string> FigureCell(const TFigure& figure, bool hex)
{
    if (!figure.Given())
        return std::nullopt;
    return hex ? FigureHexText(figure) : FigureDecimalText(figure);
}

}  // namespace

bool AccuracyColumnIsText(int column)
{
    return column == kNoteColumn;
}

std::optional<std::string> AccuracyCell(const TAccuracy& accuracy, int column, bool hex)
{
    if (column == kNoteColumn) {
        std::string note = AccuracyNoteLine(accuracy);
        return note.empty() ? std::nullopt : std::optional<std::string>(std::move(note));
    }
    if (column == kResidualColumn)
        return FigureCell(accuracy.ResidualTruncated, hex);
    // Each group lists the quantities in the same order, so the remainder selects one: column 6
    // gives 6 % 4 = 2, dn/dx, and lying from 4 to 7 it is the error.
    const TQuantityAccuracy& q = accuracy.Quantities[static_cast<std::size_t>(column % kQuantityCount)];
    if (column >= kRoundingColumns)
        return FigureCell(q.Rounding, hex);
    if (column >= kErrorColumns)
        return FigureCell(q.Error, hex);
    if (!q.Solution)
        return std::nullopt;
    return hex ? HexText(*q.Solution) : ShortestText(*q.Solution);
}

TColumnGroup AccuracyColumns()
{
    return {{kAccuracyColumns.begin(), kAccuracyColumns.end()},
            [](const TRowSource& row, TNumberForm form, TRowCells& cells) {
                const bool hex = form == TNumberForm::Hex;
                for (int column = 0; column < kAccuracyColumnCount; ++column) {
                    const std::optional<std::string> cell =
                        row.Accuracy ? AccuracyCell(*row.Accuracy, column, hex) : std::nullopt;
                    // A missing value still takes a cell, or the cells after it would slip under
                    // the wrong headers.
                    if (!cell)
                        cells.emplace_back();
                    else if (AccuracyColumnIsText(column))
                        cells.push_back({TCell::TKind::Text, CellText(*cell)});
                    else
                        cells.push_back({hex ? TCell::TKind::Text : TCell::TKind::Number, *cell});
                }
            }};
}

}  // namespace rdcalc
