#pragma once
// The accuracy of the entered point as a table of texts: a column for each
// of n, dn/dt, dn/dx and d²n/dx², with the text its result field shows,
// the true value, the error and its truncation and rounding parts, and how
// many of the shown digits are correct; below it, the residual without rounding,
// what the parts mean, and the notes on what is missing. Every figure is
// the record's, with every digit correct; a figure the record does not give
// is a dash.

#include <string>
#include <vector>

#include "plotdata.h"

namespace rdcalc {

// The rows below the quantities' names.
constexpr int kAccuracyTableRows = 6;

struct TAccuracyTable {
    std::string Title;
    // The quantities' names after an empty cell, then each row with its
    // name first (its other cells empty until the record has come).
    std::vector<std::vector<std::string>> Rows;
    std::vector<std::string> Lines;  // below the table
};

// What each row holds, for its tool tip.
extern const char* const kAccuracyRowTips[kAccuracyTableRows];

// The table of the data's entered point; `computing`: its record may still come.
TAccuracyTable AccuracyTable(const TPlotData& data, bool computing);

// The table for texts that could not be read: no rows, the remark below.
TAccuracyTable UnreadTable(const std::string& remark);

// The table as text: the title, each row with its cells separated by tabs,
// then the lines below it, each ended by a line feed.
std::string AccuracyTableText(const TAccuracyTable& table);

}  // namespace rdcalc
