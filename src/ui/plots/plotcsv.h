#pragma once
// A view's points as a table: the columns and rows of rdcalc-cli's CSV.

#include <string>

#include "plotdata.h"

namespace rdcalc {

// The header and a row for each point of the view's series in turn (the
// profile's, then the steady state's). The steady state's rows hold no
// relative residual and no error: it is not defined there. The accuracy's
// table: the entered point's row with the accuracy columns after its own,
// as rdcalc-cli writes it with --accuracy.
std::string ViewCsv(const TPlotData& data, TPlotView view);

// Whether every point the view's CSV holds has come: a table holds all
// its points or none.
bool CsvComplete(const TPlotData& data, TPlotView view);

}  // namespace rdcalc
