#pragma once
// The accuracy record as the cells of a table row for scripts: the
// columns that follow a point's own, in this order, each cell a number
// written with "." (the shortest decimal text or, with hex, the C99
// hexadecimal constant), a text (the note), or nothing.
//
// The true values are doubles, written as the other columns write
// doubles. The errors, the rounding parts and the residual are figures
// (exact/rounding.h): the correctly rounded decimal with every digit the
// enclosure certifies (6 to 17, in scientific notation, "0" for an exact
// zero), or the hexadecimal constant with every hexadecimal digit it
// certifies (5 to 13 after the point).

#include <array>
#include <optional>
#include <string>

#include "accuracy.h"
#include "pointrow.h"

namespace rdcalc {

constexpr int kAccuracyColumnCount = 14;
extern const std::array<const char*, kAccuracyColumnCount> kAccuracyColumns;

// The cell of the column (0 to kAccuracyColumnCount - 1); nothing where
// the value is not given.
std::optional<std::string> AccuracyCell(const TAccuracy& accuracy, int column, bool hex);

// Whether the column holds a text (quoted in JSON) rather than a number.
bool AccuracyColumnIsText(int column);

// The columns as a group of a table's, their cells from the row's record:
// numbers as the other columns write them (hexadecimal ones as texts), the
// note as a text; every cell empty where the row has no record.
TColumnGroup AccuracyColumns();

}  // namespace rdcalc
