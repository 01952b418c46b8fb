#pragma once
// The points of the three views as they come in, and what is drawn of
// them: the curves of each view, the text shown for a point under the
// mouse, the rows of a view's CSV file and what the status line says of
// the faults and of curves that cannot be drawn.

#include <optional>
#include <string>
#include <vector>

#include "command/point.h"
#include "plotcanvas.h"
#include "plotcomputation.h"
#include "plotrequest.h"

namespace rdcalc {

// The inputs shared by the three views, as titles name them:
// "D = 1, членов ряда 100000".
std::string SharedInputsText(const TProblemParams& params);

class TPlotData {
public:
    explicit TPlotData(TPlotRequest request);

    const TPlotRequest& Request() const { return request_; }

    void Add(const TPlotBatch& batch);

    // The series' points in the order of its grid; nothing where a point
    // has not come yet.
    const std::vector<std::optional<TPoint>>& Points(TPlotSeries series) const
    {
        return points_[static_cast<int>(series)];
    }
    // Whether every point of the view has come.
    bool Complete(TPlotView view) const;

    // The view's curves; the profile's with dn/dx on request.
    TPlotContent Content(TPlotView view, bool withDerivative) const;
    // The text for a sample of Content(view, withDerivative).
    std::string SampleText(TPlotView view, bool withDerivative, TSampleRef sample) const;

    // The view's points as a CSV file: the header and a row for each point
    // (the profile's, then the steady state's).
    std::string Csv(TPlotView view) const;

    // What the status line says of the view: its faults, with how many
    // points of a curve they left without a value, and curves the view
    // cannot draw. Empty when there is nothing to say.
    std::string Remarks(TPlotView view, bool withDerivative) const;

private:
    // Where a curve's samples come from.
    struct TCurveSource {
        TPlotSeries Series;
        std::optional<TResultField> Field;  // none: n(x, 0) = x
        bool Magnitude = false;
    };

    std::vector<TCurveSource> Sources(TPlotView view, bool withDerivative) const;
    std::vector<TPlotSeries> ViewSeries(TPlotView view) const;

    TPlotRequest request_;
    std::vector<std::optional<TPoint>> points_[kPlotSeriesCount];
};

}  // namespace rdcalc
