/*
 * Turns a computed point into a row of typed cells, and cells into lines of CSV or JSON. Each
 * column group pairs its names with a function that appends the matching cells; a layout joins the
 * groups and runs those functions in the order they were added. Names and cells are thus matched
 * by position alone, which the writers rely on. Texts pass through CellText as they become cells,
 * so the writers only have to quote and escape.
 */
#include "pointrow.h"

#include "commandtexts.h"
#include "foundation/failures.h"
#include "foundation/failuretext.h"
#include "numbertext/exacttext.h"
#include "numbertext/utf8.h"
#include "resultvalue.h"

namespace rdcalc {

namespace {

template <class Real>
TCell Number(Real value, TNumberForm form)
{
    // A hexadecimal constant is not a valid JSON number, so it goes as a text and JsonRow quotes
    // it.
    if (form == TNumberForm::Hex)
        return {TCell::TKind::Text, HexText(value)};
    return {TCell::TKind::Number, ShortestText(value)};
}

TCell Integer(std::int64_t value)
{
    return {TCell::TKind::Number, std::to_string(value)};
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
    // Other cells go out bare. For example, a"b is written as "a""b".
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

TColumnGroup LineColumn()
{
    return {{"line"}, [](const TRowSource& row, TNumberForm, TRowCells& cells) { cells.push_back(Integer(row.Line)); }};
}

TColumnGroup InputColumns()
{
    return {{"d", "terms", "x", "t"}, [](const TRowSource& row, TNumberForm form, TRowCells& cells) {
                const TPoint& point = row.Point;
                const TProblemParams& p = point.Params;
                const TCell read[] = {Number(p.D, form), Integer(p.TermCount), Number(p.X, form), Number(p.T, form)};
                // Inputs are read in column order, so the count tells which are real: with
                // InputsRead 2, d and terms are filled and x and t stay empty cells, not the
                // defaults of Params.
                for (int k = 0; k < kEntryFieldCount; ++k)
                    cells.push_back(k < point.InputsRead ? read[k] : TCell{});
            }};
}

TColumnGroup ResultColumns()
{
    // These names must stay in the order of kResultFields, since the loop below appends one cell a
    // field in that order.
    return {{"n", "dn_dt", "dn_dx", "d2n_dx2", "rhs", "residual", "relative_residual"},
            [](const TRowSource& row, TNumberForm form, TRowCells& cells) {
                for (const TResultField field : kResultFields) {
                    const std::optional<TResultValue> value = ResultValue(row.Point, field);
                    // The visit keeps the value's own type, so an 80-bit value is written from
                    // long double and not narrowed to double first.
                    cells.push_back(value ? std::visit([form](auto v) { return Number(v, form); }, *value) : TCell{});
                }
            }};
}

TColumnGroup OutcomeColumns()
{
    return {{"warning", "error"}, [](const TRowSource& row, TNumberForm, TRowCells& cells) {
                cells.push_back(WarnsOfRange(row.Point) ? Text(kRangeWarning) : TCell{});
                cells.push_back(row.Point.Failure ? Text(FailureDisplayText(row.Point.Failure->Message)) : TCell{});
            }};
}

TRowLayout& TRowLayout::Add(TColumnGroup group)
{
    // The names are copied before the group is moved from in the next step.
    names_.insert(names_.end(), group.Names.begin(), group.Names.end());
    groups_.push_back(std::move(group));
    return *this;
}

TRowCells TRowLayout::Cells(const TRowSource& row, TNumberForm form) const
{
    TRowCells cells;
    cells.reserve(names_.size());
    // A group that appended more or fewer cells than it has names would shift every later column.
    for (const TColumnGroup& group : groups_)
        group.AddCells(row, form, cells);
    return cells;
}

TRowLayout PointRowLayout()
{
    TRowLayout layout;
    layout.Add(InputColumns()).Add(ResultColumns()).Add(OutcomeColumns());
    return layout;
}

std::string CellText(std::string_view text)
{
    constexpr char kReplacement[] = "\uFFFD";
    std::string out;
    // Each turn drops one decoded character or one ill-formed piece, so the loop ends only if that
    // length is at least 1. A tab between a and b gives a, U+FFFD, b.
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

std::string CsvHeader(const TRowLayout& layout)
{
    std::string line;
    for (const std::string& name : layout.Names())
        line += (line.empty() ? "" : ",") + name;
    return line + '\n';
}

std::string CsvRow(const TRowCells& cells)
{
    std::string line;
    // The comma depends on the position, not on whether the line is still empty: a first cell
    // without text, followed by 5, must give ",5" to keep its column.
    for (std::size_t k = 0; k < cells.size(); ++k)
        line += (k == 0 ? "" : ",") + CsvCell(cells[k]);
    return line + '\n';
}

std::string JsonRow(const TRowLayout& layout, const TRowCells& cells)
{
    std::string line = "{";
    // Stops at the shorter of the two lists, so a cell without a name is left out. Names are
    // written unescaped and must need no escaping.
    for (std::size_t k = 0; k < cells.size() && k < layout.Names().size(); ++k) {
        line += (k == 0 ? "\"" : ",\"") + layout.Names()[k] + "\":";
        switch (cells[k].Kind) {
        case TCell::TKind::Empty: line += "null"; break;
        case TCell::TKind::Number: line += cells[k].Value; break;
        case TCell::TKind::Text: line += JsonString(cells[k].Value); break;
        }
    }
    return line + "}\n";
}

TRowCells RowCells(const TPoint& point, TNumberForm form)
{
    return PointRowLayout().Cells({point}, form);
}

std::string CsvHeader()
{
    return CsvHeader(PointRowLayout());
}

std::string JsonRow(const TRowCells& cells)
{
    return JsonRow(PointRowLayout(), cells);
}

}  // namespace rdcalc
