#include "plotcomputation.h"

#include <algorithm>

#include "command/evaluation.h"
#include "foundation/failures.h"
#include "foundation/failuretext.h"
#include "foundation/numericenvironment.h"

namespace rdcalc {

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

void TPlotComputation::Run()
{
    // The control word is the thread's own.
    ApplyNumericEnvironment();

    const double terms = std::max(1.0, static_cast<double>(request_.Params.TermCount));
    std::vector<TStage> stages;
    auto add = [&](TPlotSeries series, std::vector<int> indices, double termsPerPoint) {
        if (indices.empty())
            return;
        const double work = termsPerPoint * static_cast<double>(indices.size());
        stages.push_back({series, std::move(indices), work});
    };
    const TPlotSeries profiles[] = {TPlotSeries::Profile, TPlotSeries::SteadyState, TPlotSeries::Evolution};
    for (const TPlotSeries series : profiles)
        add(series, CoarseIndices(request_.GridSize(series)), terms);
    // One pass over the terms, about as much work as one point.
    std::vector<int> counts(request_.TermCounts.size());
    for (std::size_t k = 0; k < counts.size(); ++k)
        counts[k] = static_cast<int>(k);
    add(TPlotSeries::Convergence, counts, terms / static_cast<double>(std::max<std::size_t>(counts.size(), 1)));
    for (const TPlotSeries series : profiles)
        add(series, FineIndices(request_.GridSize(series)), terms);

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
    const double stageTerms = std::max(1.0, static_cast<double>(request_.Params.TermCount));
    TSeriesRunOptions options;
    options.ProgressInterval = 1;  // every block: a cancel is seen at once
    options.Progress = [&](std::int64_t termsDone) {
        if (cancelled_)
            return false;
        const double done = workBefore + stage.Work * std::min(1.0, static_cast<double>(termsDone) / stageTerms);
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
    if (stage.Series == TPlotSeries::Convergence) {
        batch.Points = EvaluateConvergence(request_.Params, request_.TermCounts, options);
    } else {
        std::vector<double> values;
        for (const int j : stage.Indices) {
            const TProblemParams p = request_.PointParams(stage.Series, j);
            values.push_back(stage.Series == TPlotSeries::Evolution ? p.T : p.X);
        }
        TProblemParams params = request_.PointParams(stage.Series, 0);
        batch.Points = EvaluateSweep(
            params, stage.Series == TPlotSeries::Evolution ? TSweepVariable::T : TSweepVariable::X, values, options);
    }
    if (cancelled_)
        throw EAbort();
    if (receiver_.Progress)
        receiver_.Progress((workBefore + stage.Work) / totalWork);
    if (receiver_.Batch)
        receiver_.Batch(std::move(batch));
}

}  // namespace rdcalc
