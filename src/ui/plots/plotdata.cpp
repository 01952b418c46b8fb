/*
 * Gives every point set room for its whole grid at the start, so that batches may come in any
 * order: Add writes each point to its grid index, and Sample and Complete look at which places are
 * filled.
 */
#include "plotdata.h"

namespace rdcalc {

TPlotData::TPlotData(TPlotRequest request) : request_(std::move(request))
{
    // A set without accuracy keeps an empty vector, which the bounds check in Add then passes
    // over.
    for (int s = 0; s < kPointSetCount; ++s) {
        const auto set = static_cast<TPointSet>(s);
        points_[s].resize(static_cast<std::size_t>(request_.GridSize(set)));
        if (CarriesAccuracy(set))
            accuracy_[s].resize(points_[s].size());
    }
    mapErrors_.resize(points_[static_cast<int>(TPointSet::Map)].size());
}

void TPlotData::Add(const TPlotBatch& batch)
{
    std::vector<std::optional<TPoint>>& points = points_[static_cast<int>(batch.Set)];
    std::vector<std::optional<TAccuracy>>& accuracy = accuracy_[static_cast<int>(batch.Set)];
    for (std::size_t k = 0; k < batch.Indices.size() && k < batch.Points.size(); ++k) {
        // A negative index turns into a huge unsigned one and fails the bounds checks below.
        const auto j = static_cast<std::size_t>(batch.Indices[k]);
        if (j < points.size())
            points[j] = batch.Points[k];
        if (j < accuracy.size() && k < batch.Accuracy.size())
            accuracy[j] = batch.Accuracy[k];
        // Goes by the batch's Errors and not by its Set, so batches of other sets must leave
        // Errors empty.
        if (j < mapErrors_.size() && k < batch.Errors.size())
            mapErrors_[j] = batch.Errors[k];
    }
}

const TPoint* TPlotData::Sample(TPointSet set, int sample) const
{
    // Counts filled places only: with places 0, 2 and 3 filled, sample 1 is place 2.
    int seen = 0;
    for (const std::optional<TPoint>& point : Points(set))
        if (point && seen++ == sample)
            return &*point;
    return nullptr;
}

bool TPlotData::Complete(TPlotView view) const
{
    // A set with no places, such as the steady state at D < 0, holds nothing back.
    for (const TPointSet set : ViewPointSets(view))
        for (const std::optional<TPoint>& point : Points(set))
            if (!point)
                return false;
    return true;
}

}  // namespace rdcalc
