#pragma once
// TPlotData: the points of a plot request's point sets, each in its place on
// the point set's grid, as the batches of the computation come in, with the
// accuracy record of each point of a point set that carries them, and the
// sizes of the map's true errors.

#include <optional>
#include <vector>

#include "command/point.h"
#include "plotcomputation.h"
#include "plotrequest.h"

namespace rdcalc {

class TPlotData {
public:
    explicit TPlotData(TPlotRequest request);

    const TPlotRequest& Request() const { return request_; }

    void Add(const TPlotBatch& batch);

    // The point set's points in the order of its grid; nothing where a point
    // has not come yet.
    const std::vector<std::optional<TPoint>>& Points(TPointSet set) const { return points_[static_cast<int>(set)]; }
    // The accuracy records of a point set that carries them, in the order of
    // its grid; nothing where a record has not come yet.
    const std::vector<std::optional<TAccuracy>>& Accuracy(TPointSet set) const
    {
        return accuracy_[static_cast<int>(set)];
    }
    // The size of the true error of the map's point at index (none until
    // the point has come).
    const TTrueErrorSize& MapError(int index) const { return mapErrors_[static_cast<std::size_t>(index)]; }
    // The point drawn as the point set's sample-th: the sample-th that has
    // come; none when fewer have.
    const TPoint* Sample(TPointSet set, int sample) const;
    // Whether every point of the view has come.
    bool Complete(TPlotView view) const;

private:
    TPlotRequest request_;
    std::vector<std::optional<TPoint>> points_[kPointSetCount];
    std::vector<std::optional<TAccuracy>> accuracy_[kPointSetCount];
    std::vector<TTrueErrorSize> mapErrors_;
};

}  // namespace rdcalc
