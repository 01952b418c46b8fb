#include "plotcomputation.h"

#include <algorithm>
#include <numeric>

#include "accuracypoints.h"
#include "command/accuracylayer.h"
#include "command/evaluation.h"
#include "foundation/failures.h"
#include "solver/grid.h"

namespace rdcalc {

namespace {

std::vector<double> Values(const std::vector<double>& grid, const std::vector<int>& indices)
{
    std::vector<double> values;
    for (const int j : indices)
        values.push_back(grid[static_cast<std::size_t>(j)]);
    return values;
}

std::vector<int> AllIndices(int size)
{
    std::vector<int> all(static_cast<std::size_t>(std::max(size, 0)));
    std::iota(all.begin(), all.end(), 0);
    return all;
}

// The points of one point set swept in x or t at the indices of its grid.
std::vector<TPoint> SweepPoints(const TPlotRequest& request, TPointSet set, const std::vector<int>& indices,
                                const TRunControl& control)
{
    const bool inT = PointSetVariable(set) == TPlotVariable::T;
    std::vector<double> values;
    for (const int j : indices) {
        const TProblemParams p = request.PointParams(set, j);
        values.push_back(inT ? p.T : p.X);
    }
    return EvaluateSweep(request.PointParams(set, 0), inT ? TSweepVariable::T : TSweepVariable::X, values, control);
}

// The batches of the points of a grid over xs and ts, t by t: the points of
// each t in turn to the point set of that t, at the indices.
std::vector<TPlotBatch> GridBatches(std::vector<TPoint> points, const std::vector<TPointSet>& sets,
                                    const std::vector<int>& indices)
{
    std::vector<TPlotBatch> batches;
    for (std::size_t s = 0; s < sets.size(); ++s) {
        TPlotBatch batch{.Set = sets[s], .Indices = indices};
        const auto begin = points.begin() + static_cast<std::ptrdiff_t>(s * indices.size());
        batch.Points.assign(std::make_move_iterator(begin),
                            std::make_move_iterator(begin + static_cast<std::ptrdiff_t>(indices.size())));
        batches.push_back(std::move(batch));
    }
    return batches;
}

}  // namespace

TPlotComputation::TPlotComputation(TPlotRequest request, TPointSets sets, TReceiver receiver)
    : request_(std::move(request)), sets_(sets), receiver_(std::make_shared<const TReceiver>(std::move(receiver)))
{
    TBackgroundRun::THandlers handlers;
    handlers.Progress = [receiver = receiver_](std::int64_t done, std::int64_t total) {
        if (receiver->Progress)
            receiver->Progress(static_cast<double>(done) / static_cast<double>(std::max<std::int64_t>(total, 1)));
    };
    handlers.Ended = [receiver = receiver_](TRunEnd end, const TFailure& failure) {
        if (!receiver->Ended)
            return;
        const TEnd ended = end == TRunEnd::Done        ? TEnd::Done
                           : end == TRunEnd::Cancelled ? TEnd::Cancelled
                                                       : TEnd::Failed;
        receiver->Ended(ended, failure.Message);
    };
    TRunControl control;
    control.ProgressInterval = 1;  // every block: the bar moves as the terms are summed
    run_ = std::make_unique<TBackgroundRun>([this](TRunWorker& worker) { Run(worker); }, std::move(handlers), control);
}

TPlotComputation::~TPlotComputation()
{
    Cancel();
}

void TPlotComputation::Cancel()
{
    cancelRequested_ = true;
    // Its thread has ended once the run has gone.
    run_.reset();
}

std::vector<TPlotComputation::TStage> TPlotComputation::Stages() const
{
    const std::int64_t terms = std::max<std::int64_t>(1, request_.Params.TermCount);
    std::vector<TStage> stages;
    auto add = [&](std::vector<TPointSet> sets, std::vector<int> indices, std::vector<int> tIndices,
                   std::int64_t pointWork) {
        const auto points =
            static_cast<std::int64_t>(indices.size() * (tIndices.empty() ? sets.size() : tIndices.size()));
        const bool asked = std::all_of(sets.begin(), sets.end(), [this](TPointSet s) { return sets_.Has(s); });
        if (points > 0 && asked)
            stages.push_back({std::move(sets), std::move(indices), std::move(tIndices), pointWork * points});
    };
    // The profile and the steady state at the same x share the sines.
    std::vector<TPointSet> profile = {TPointSet::Profile};
    if (request_.HasSteadyState)
        profile.push_back(TPointSet::SteadyState);
    const int profileSize = request_.GridSize(TPointSet::Profile);
    const int evolutionSize = request_.GridSize(TPointSet::Evolution);
    const int mapX = static_cast<int>(request_.MapX.size()), mapT = static_cast<int>(request_.MapT.size());

    add(profile, CoarseIndices(profileSize), {}, terms);
    add({TPointSet::Evolution}, CoarseIndices(evolutionSize), {}, terms);
    add({TPointSet::SteadyValue}, AllIndices(request_.GridSize(TPointSet::SteadyValue)), {}, terms);
    // One pass over the terms, about as much work as one point.
    const int counts = request_.GridSize(TPointSet::Convergence);
    add({TPointSet::Convergence}, AllIndices(counts), {}, terms / std::max(counts, 1));
    add(profile, FineIndices(profileSize), {}, terms);
    add({TPointSet::Evolution}, FineIndices(evolutionSize), {}, terms);
    // The point sets with accuracy records: the exact sums take about
    // kAccuracyWork times the terms of one pass.
    for (const TPointSet set : {TPointSet::Accuracy, TPointSet::ConvergenceAccuracy}) {
        const int size = request_.GridSize(set);
        add({set}, AllIndices(size), {}, terms * kAccuracyWork / std::max(size, 1));
    }
    // The map: its coarse points, then the rest in two grids (the fine x at
    // every t, the coarse x at the fine t).
    const std::int64_t mapPointWork = terms + kTrueErrorWork;
    add({TPointSet::Map}, CoarseIndices(mapX), CoarseIndices(mapT), mapPointWork);
    add({TPointSet::Map}, FineIndices(mapX), AllIndices(mapT), mapPointWork);
    add({TPointSet::Map}, CoarseIndices(mapX), FineIndices(mapT), mapPointWork);
    return stages;
}

void TPlotComputation::Run(TRunWorker& worker)
{
    // The thread ends with its run: the caches Arb kept for it (the map's
    // true errors, the accuracy records) go with it, however it ends.
    struct TCachesReleased {
        ~TCachesReleased() { ReleaseAccuracyCaches(); }
    } released;
    const std::vector<TStage> stages = Stages();
    std::int64_t total = 0;
    for (const TStage& stage : stages)
        total += stage.Work;
    end_ = TEnd::Cancelled;
    try {
        std::int64_t before = 0;
        for (const TStage& stage : stages) {
            RunStage(stage, worker.Control().Part(before, stage.Work, total), worker);
            before += stage.Work;
        }
    } catch (const EAbort&) {
        throw;
    } catch (...) {
        end_ = TEnd::Failed;
        throw;
    }
    end_ = TEnd::Done;
}

std::vector<TPlotBatch> TPlotComputation::Evaluate(const TStage& stage, const TRunControl& control) const
{
    const TPointSet first = stage.Sets.front();
    if (CarriesAccuracy(first)) {
        TAccuracyPoints points = EvaluateAccuracyPoints(request_, first, control);
        TPlotBatch batch{.Set = first, .Indices = stage.Indices, .Points = std::move(points.Points)};
        batch.Accuracy = std::move(points.Records);
        return {std::move(batch)};
    }
    switch (PointSetVariable(first)) {
    case TPlotVariable::TermCount:
        return {{.Set = first,
                 .Indices = stage.Indices,
                 .Points = EvaluateConvergence(request_.Params, request_.TermCounts, control)}};
    case TPlotVariable::T:
        return {
            {.Set = first, .Indices = stage.Indices, .Points = SweepPoints(request_, first, stage.Indices, control)}};
    case TPlotVariable::X: {
        if (first != TPointSet::Profile)
            return {{.Set = first,
                     .Indices = stage.Indices,
                     .Points = SweepPoints(request_, first, stage.Indices, control)}};
        std::vector<double> ts;
        for (const TPointSet set : stage.Sets)
            ts.push_back(request_.PointParams(set, 0).T);
        return GridBatches(EvaluateGrid(request_.Params, Values(request_.ProfileX, stage.Indices), ts, control),
                           stage.Sets, stage.Indices);
    }
    case TPlotVariable::XAndT: break;
    }
    // The map: the 80-bit sums of its points, then their true errors, each
    // its share of the stage's work.
    TPlotBatch batch{.Set = TPointSet::Map};
    for (const int it : stage.TIndices)
        for (const int ix : stage.Indices)
            batch.Indices.push_back(static_cast<int>(GridIndex(ix, it, request_.MapX.size())));
    const std::int64_t terms = std::max<std::int64_t>(1, request_.Params.TermCount);
    batch.Points = EvaluateGrid(request_.Params, Values(request_.MapX, stage.Indices),
                                Values(request_.MapT, stage.TIndices), control.Part(0, terms, terms + kTrueErrorWork));
    TExactOptions exact = MapTrueSolutionOptions();
    exact.Run = control.Part(terms, kTrueErrorWork, terms + kTrueErrorWork);
    batch.Errors = EvaluateTrueErrorSizes(batch.Points, exact);
    return {std::move(batch)};
}

void TPlotComputation::RunStage(const TStage& stage, const TRunControl& control, TRunWorker& worker)
{
    control.StopIfCancelled();
    std::vector<TPlotBatch> batches = Evaluate(stage, control);
    control.StopIfCancelled();
    if (control.Progress)
        control.Progress(1, 1);
    for (TPlotBatch& batch : batches)
        worker.Post([receiver = receiver_, batch = std::move(batch)]() mutable {
            if (receiver->Batch)
                receiver->Batch(std::move(batch));
        });
}

}  // namespace rdcalc
