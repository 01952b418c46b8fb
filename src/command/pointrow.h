#pragma once
// A point as a row of a table for scripts: its inputs, its results as
// numbers rather than display texts, its warning and its failure, in CSV or
// as a JSON object (one a line). Numbers are written with "." whatever the
// decimal separator: the shortest decimal text that reads back to the same
// double (or 80-bit value), or the C99 hexadecimal constant; the term
// count always as a decimal integer. A value not computed is an empty cell
// (CSV) or null (JSON).
//
// A table's columns come in groups, each of which a table has or leaves
// out as a whole: an option of a tool adds its group to the layout.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "point.h"

namespace rdcalc {

enum class TNumberForm { Shortest, Hex };

// One cell: a number (bare in JSON), a text (quoted in JSON), or nothing.
struct TCell {
    enum class TKind { Empty, Number, Text } Kind = TKind::Empty;
    std::string Value;
};
using TRowCells = std::vector<TCell>;

struct TAccuracy;  // accuracy.h

// What a row is made from: the point, where the rows are numbered (by the
// lines of a batch) its number, and where the run computed it the point's
// accuracy record.
struct TRowSource {
    const TPoint& Point;
    std::int64_t Line = 0;
    const TAccuracy* Accuracy = nullptr;
};

// Columns that a table has or leaves out together.
struct TColumnGroup {
    std::vector<std::string> Names;
    // Appends the row's cells, one a name.
    std::function<void(const TRowSource& row, TNumberForm form, TRowCells& cells)> AddCells;
};

TColumnGroup LineColumn();      // line: the row's number
TColumnGroup InputColumns();    // d, terms, x, t: the inputs read
TColumnGroup ResultColumns();   // n, dn_dt, dn_dx, d2n_dx2, rhs, residual, relative_residual
TColumnGroup OutcomeColumns();  // warning, error: the range warning, the failure's message

// The columns of a table, group after group.
class TRowLayout {
public:
    TRowLayout& Add(TColumnGroup group);
    const std::vector<std::string>& Names() const { return names_; }
    TRowCells Cells(const TRowSource& row, TNumberForm form) const;

private:
    std::vector<TColumnGroup> groups_;
    std::vector<std::string> names_;
};

// The inputs, the results and the outcome: the columns every table has.
TRowLayout PointRowLayout();

// A text as a cell holds it, in CSV and JSON alike: well-formed UTF-8
// without control characters. Each control character (U+0000 to U+001F,
// U+007F to U+009F) and each maximal subpart of an ill-formed sequence (as
// the Unicode standard recommends) becomes one U+FFFD, so that any bytes a
// line of input held give a table that every reader takes.
std::string CellText(std::string_view text);

// The header line and the rows, each ended by a line feed.
std::string CsvHeader(const TRowLayout& layout);
std::string CsvRow(const TRowCells& cells);
std::string JsonRow(const TRowLayout& layout, const TRowCells& cells);

// The same in the columns of PointRowLayout.
TRowCells RowCells(const TPoint& point, TNumberForm form);
std::string CsvHeader();
std::string JsonRow(const TRowCells& cells);

}  // namespace rdcalc
