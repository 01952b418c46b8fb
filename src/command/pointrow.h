#pragma once
// A point as a row of a table for scripts: its inputs, its results as
// numbers rather than display texts, its warning and its failure, in CSV or
// as a JSON object (one a line). Numbers are written with "." whatever the
// decimal separator: the shortest decimal text that reads back to the same
// double (or 80-bit value), or the C99 hexadecimal constant; the term
// count always as a decimal integer. A value not computed is an empty cell
// (CSV) or null (JSON).

#include <array>
#include <string>
#include <string_view>

#include "point.h"

namespace rdcalc {

constexpr int kRowColumnCount = 13;
extern const std::array<const char*, kRowColumnCount> kRowColumns;

enum class TNumberForm { Shortest, Hex };

// One cell: a number (bare in JSON), a text (quoted in JSON), or nothing.
struct TCell {
    enum class TKind { Empty, Number, Text } Kind = TKind::Empty;
    std::string Value;
};
using TRowCells = std::array<TCell, kRowColumnCount>;

TRowCells RowCells(const TPoint& point, TNumberForm form);

// A text as a cell holds it, in CSV and JSON alike: well-formed UTF-8
// without control characters. Each control character (U+0000 to U+001F,
// U+007F to U+009F) and each maximal subpart of an ill-formed sequence (as
// the Unicode standard recommends) becomes one U+FFFD, so that any bytes a
// line of input held give a table that every reader takes.
std::string CellText(std::string_view text);

// The header line and the rows, each ended by a line feed.
std::string CsvHeader();
std::string CsvRow(const TRowCells& cells);
std::string JsonRow(const TRowCells& cells);

}  // namespace rdcalc
