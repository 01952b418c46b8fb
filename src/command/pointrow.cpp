#include "pointrow.h"

#include "commandtexts.h"
#include "foundation/failures.h"
#include "foundation/failuretext.h"
#include "numbertext/exacttext.h"
#include "numbertext/utf8.h"
#include "resultvalue.h"

namespace rdcalc {

const std::array<const char*, kRowColumnCount> kRowColumns = {
    "d",       "terms", "x", "t", "n", "dn_dt", "dn_dx", "d2n_dx2", "rhs", "residual", "relative_residual",
    "warning", "error"};

namespace {

template <class Real>
TCell Number(Real value, TNumberForm form)
{
    if (form == TNumberForm::Hex)
        return {TCell::TKind::Text, HexText(value)};
    return {TCell::TKind::Number, ShortestText(value)};
}

TCell Text(std::string_view text)
{
    return {TCell::TKind::Text, CellText(text)};
}

bool IsControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

// RFC 4180: a cell with a comma, a quote or a line break is quoted, its
// quotes doubled.
std::string CsvCell(const TCell& cell)
{
    if (cell.Value.find_first_of(",\"\r\n") == std::string::npos)
        return cell.Value;
    std::string quoted = "\"";
    for (const char c : cell.Value) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

// A cell's text holds no control character: only the quote and the
// backslash need escaping.
std::string JsonString(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + '"';
}

}  // namespace

std::string CellText(std::string_view text)
{
    constexpr char kReplacement[] = "\uFFFD";
    std::string out;
    while (!text.empty()) {
        const auto character = numbertext::DecodeUtf8(text);
        const std::size_t length = character ? character->Length : numbertext::IllFormedLength(text);
        if (character && !IsControl(character->Character))
            out.append(text.substr(0, length));
        else
            out += kReplacement;
        text.remove_prefix(length);
    }
    return out;
}

TRowCells RowCells(const TPoint& point, TNumberForm form)
{
    TRowCells cells;
    const TProblemParams& p = point.Params;
    if (point.InputsRead > 0)
        cells[0] = Number(p.D, form);
    if (point.InputsRead > 1)
        cells[1] = {TCell::TKind::Number, std::to_string(p.TermCount)};
    if (point.InputsRead > 2)
        cells[2] = Number(p.X, form);
    if (point.InputsRead > 3)
        cells[3] = Number(p.T, form);
    for (const TResultField field : kResultFields)
        if (const std::optional<TResultValue> value = ResultValue(point, field))
            cells[4 + static_cast<std::size_t>(field)] = std::visit([form](auto v) { return Number(v, form); }, *value);
    if (WarnsOfRange(point))
        cells[11] = Text(kRangeWarning);
    if (point.Failure)
        cells[12] = Text(FailureDisplayText(point.Failure));
    return cells;
}

std::string CsvHeader()
{
    std::string line;
    for (const char* column : kRowColumns)
        line += (line.empty() ? "" : ",") + std::string(column);
    return line + '\n';
}

std::string CsvRow(const TRowCells& cells)
{
    std::string line;
    for (std::size_t k = 0; k < cells.size(); ++k)
        line += (k == 0 ? "" : ",") + CsvCell(cells[k]);
    return line + '\n';
}

std::string JsonRow(const TRowCells& cells)
{
    std::string line = "{";
    for (std::size_t k = 0; k < cells.size(); ++k) {
        line += (k == 0 ? "\"" : ",\"") + std::string(kRowColumns[k]) + "\":";
        switch (cells[k].Kind) {
        case TCell::TKind::Empty: line += "null"; break;
        case TCell::TKind::Number: line += cells[k].Value; break;
        case TCell::TKind::Text: line += JsonString(cells[k].Value); break;
        }
    }
    return line + "}\n";
}

}  // namespace rdcalc
