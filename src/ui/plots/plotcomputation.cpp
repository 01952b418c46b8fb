#include "plotcomputation.h"

#include <algorithm>
#include <numeric>

#include "accuracyseries.h"
#include "command/evaluation.h"
#include "foundation/failures.h"
#include "foundation/failuretext.h"
#include "foundation/numericenvironment.h"

namespace rdcalc {

namespace {

// The points of the series at the indices of its grid.
std::vector<TPoint> EvaluateSeries(const TPlotRequest& request, TPlotSeries series, const std::vector<int>& indices,
                                   const TSeriesRunOptions& options)
{
    const TPlotVariable variable = SeriesVariable(series);
    if (variable == TPlotVariable::TermCount)
        return EvaluateConvergence(request.Params, request.TermCounts, options);
    std::vector<double> values;
    for (const int j : indices) {
        const TProblemParams p = request.PointParams(series, j);
        values.push_back(variable == TPlotVariable::T ? p.T : p.X);
    }
    return EvaluateSweep(request.PointParams(series, 0),
                         variable == TPlotVariable::T ? TSweepVariable::T : TSweepVariable::X, values, options);
}

std::vector<int> AllIndices(int size)
{
    std::vector<int> all(static_cast<std::size_t>(std::max(size, 0)));
    std::iota(all.begin(), all.end(), 0);
    return all;
}

}  // namespace

TPlotComputation::TPlotComputation(TPlotRequest request, TReceiver receiver)
    : request_(std::move(request)), receiver_(std::move(receiver)), thread_([this] { Run(); })
{
}

TPlotComputation::~TPlotComputation()
{
    Cancel();
}

void TPlotComputation::Cancel()
{
    cancelled_ = true;
    Wait();
}

void TPlotComputation::Wait()
{
    if (thread_.joinable())
        thread_.join();
}

std::vector<TPlotComputation::TStage> TPlotComputation::Stages() const
{
    std::vector<TPlotSeries> swept, onePass, withAccuracy;
    for (int s = 0; s < kPlotSeriesCount; ++s) {
        const auto series = static_cast<TPlotSeries>(s);
        if (CarriesAccuracy(series))
            withAccuracy.push_back(series);
        else
            (SeriesVariable(series) == TPlotVariable::TermCount ? onePass : swept).push_back(series);
    }
    const double terms = std::max(1.0, static_cast<double>(request_.Params.TermCount));
    std::vector<TStage> stages;
    auto add = [&](TPlotSeries series, std::vector<int> indices, double termsPerPoint) {
        if (indices.empty())
            return;
        const double work = termsPerPoint * static_cast<double>(indices.size());
        stages.push_back({series, std::move(indices), work});
    };
    for (const TPlotSeries series : swept)
        add(series, CoarseIndices(request_.GridSize(series)), terms);
    // One pass over the terms, about as much work as one point.
    for (const TPlotSeries series : onePass) {
        std::vector<int> all = AllIndices(request_.GridSize(series));
        add(series, all, terms / static_cast<double>(std::max<std::size_t>(all.size(), 1)));
    }
    for (const TPlotSeries series : withAccuracy) {
        std::vector<int> all = AllIndices(request_.GridSize(series));
        add(series, all, terms * kAccuracyWork / static_cast<double>(std::max<std::size_t>(all.size(), 1)));
    }
    for (const TPlotSeries series : swept)
        add(series, FineIndices(request_.GridSize(series)), terms);
    return stages;
}

void TPlotComputation::Run()
{
    // The control word is the thread's own.
    ApplyNumericEnvironment();

    const std::vector<TStage> stages = Stages();
    double total = 0;
    for (const TStage& stage : stages)
        total += stage.Work;
    TEnd end = TEnd::Done;
    std::string message;
    try {
        double before = 0;
        for (const TStage& stage : stages) {
            RunStage(stage, before, total);
            before += stage.Work;
        }
    } catch (const EAbort&) {
        end = TEnd::Cancelled;
    } catch (const std::exception& failure) {
        end = TEnd::Failed;
        message = FailureMessage(failure);
    } catch (...) {
        end = TEnd::Failed;
        message = "Unknown failure";
    }
    end_ = end;
    if (receiver_.Ended)
        receiver_.Ended(end, message);
}

void TPlotComputation::RunStage(const TStage& stage, double workBefore, double totalWork)
{
    if (cancelled_)
        throw EAbort();
    const TShareProgress progress = [&](double share) {
        if (cancelled_)
            return false;
        const double done = workBefore + stage.Work * std::min(1.0, share);
        const int percent = static_cast<int>(100 * done / totalWork);
        if (percent != percentShown_ && receiver_.Progress) {
            percentShown_ = percent;
            receiver_.Progress(done / totalWork);
        }
        return true;
    };

    TPlotBatch batch;
    batch.Series = stage.Series;
    batch.Indices = stage.Indices;
    if (CarriesAccuracy(stage.Series)) {
        TAccuracySeries series = EvaluateAccuracySeries(request_, stage.Series, progress);
        batch.Points = std::move(series.Points);
        batch.Accuracy = std::move(series.Records);
    } else {
        const double stageTerms = std::max(1.0, static_cast<double>(request_.Params.TermCount));
        TSeriesRunOptions options;
        options.ProgressInterval = 1;  // every block: a cancel is seen at once
        options.Progress = [&](std::int64_t termsDone) {
            return progress(static_cast<double>(termsDone) / stageTerms);
        };
        batch.Points = EvaluateSeries(request_, stage.Series, stage.Indices, options);
    }
    if (cancelled_)
        throw EAbort();
    if (receiver_.Progress)
        receiver_.Progress((workBefore + stage.Work) / totalWork);
    if (receiver_.Batch)
        receiver_.Batch(std::move(batch));
}

}  // namespace rdcalc
