#pragma once
// Which values a plot shows when it shows all of its content: x spans
// every sample, so that it stays put as the points come; y spans the
// values and the horizontal marks with a little room. A curve may leave
// out its outliers: lone values far beyond the rest of it (the partial
// sums of a series that does not converge, at its end), which would
// squeeze every other value to a line; those are marked at the frame
// instead, unless all values are asked for. Curves that may go to a right
// axis go there where their values would squeeze the others' to a fifth
// of the plot.

#include <optional>
#include <vector>

#include "plotcontent.h"

namespace rdcalc {

// The values shown along the axes: x, the left y and, where curves are
// drawn against it, the right y.
struct TPlotRanges {
    TAxisRange X, Y;
    std::optional<TAxisRange> Y2 = std::nullopt;
};

struct TPlotFit {
    TPlotRanges Ranges;                // that show all the content
    std::vector<bool> OnRight;         // by curve: drawn against the right axis
    std::vector<TSampleRef> Outliers;  // samples with values left out of Ranges
};

TPlotFit FitContent(const TPlotContent& content, bool allValues = false);

// The ranges that show the whole grid of a raster, its samples at the frame.
TPlotRanges RasterRanges(const TPlotRaster& raster);

}  // namespace rdcalc
