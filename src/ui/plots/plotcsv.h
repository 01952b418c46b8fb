#pragma once
// A view's points as a table: the columns and rows of rdcalc-cli's CSV.

#include <string>

#include "plotcurves.h"

namespace rdcalc {

// The header and a row for each point of the view's point sets in turn (the
// profile's, then the steady state's; the map's t by t, each t's in the
// order of x, as rdcalc-cli's grid). The steady state's rows hold no
// relative residual and no error: it is not defined there. A map of a
// logarithm has its value in a last column, log10_abs_n_error or
// log10_abs_residual, empty where the map has none. The accuracy's table:
// the entered point's row with the accuracy columns after its own, as
// rdcalc-cli writes it with --accuracy.
std::string ViewCsv(const TPlotData& data, TPlotView view, TCurveChoice choice = {});

// Whether every point the view's CSV holds has come: a table holds all
// its points or none.
bool CsvComplete(const TPlotData& data, TPlotView view);

}  // namespace rdcalc
