// Time of the series at the window's default inputs (D = 1, x = 1, t = 1),
// by term count: SumSeries, one operation per step on one thread, and
// SumSeriesParallel, the path the program uses. bench/compare.py prints
// the ratios.

#include <benchmark/benchmark.h>

#include <vector>

#include "command/processorstandins.h"
#include "foundation/numericenvironment.h"
#include "solver/blockterms.h"
#include "solver/parallelseries.h"
#include "solver/presums.h"
#include "solver/presumterms.h"
#include "solver/series.h"
#include "solver/signcheck.h"
#include "solver/sincoscheck.h"
#include "solver/termsinorder.h"

namespace {

template <rdcalc::TSeriesSums (*Evaluate)(const rdcalc::TProblemParams&)>
void BM_Series(benchmark::State& state)
{
    rdcalc::ApplyNumericEnvironment();
    const rdcalc::TProblemParams params{1, static_cast<std::int32_t>(state.range(0)), 1, 1};
    for (auto _ : state)
        benchmark::DoNotOptimize(Evaluate(params));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// With the stand-ins this processor allows, as the program runs it.
rdcalc::TSeriesSums SumSeriesParallelDefault(const rdcalc::TProblemParams& params)
{
    rdcalc::TSeriesRunOptions options;
    options.StandIns = rdcalc::ProcessorStandIns();
    return rdcalc::SumSeriesParallel(params, options);
}

BENCHMARK(BM_Series<rdcalc::SumSeries>)
    ->Name("BM_SumSeries")
    ->Arg(100000)
    ->Arg(10000000)
    ->Arg(100000000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_Series<SumSeriesParallelDefault>)
    ->Name("BM_SumSeriesParallel")
    ->Arg(100000)
    ->Arg(10000000)
    ->Arg(100000000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The run summed ahead by the members, whatever the processors, with how
// many of the segments the members formed the adder continued from their
// sums and how many it added in order (per run).
void BM_SumSeriesSummedAhead(benchmark::State& state)
{
    rdcalc::ApplyNumericEnvironment();
    const rdcalc::TProblemParams params{1, static_cast<std::int32_t>(state.range(0)), 1, 1};
    rdcalc::TSeriesRunOptions options;
    options.StandIns = rdcalc::ProcessorStandIns();
    rdcalc::TPreSumCounts counts;
    for (auto _ : state) {
        rdcalc::TPartialSums sums;
        rdcalc::AddTermsInOrder(params, options, {}, {}, sums, {rdcalc::TSumSharing::TWay::PreSum, &counts});
        benchmark::DoNotOptimize(sums);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    using benchmark::Counter;
    state.counters["continued"] = Counter(static_cast<double>(counts.Continued), Counter::kAvgIterations);
    state.counters["in_order"] = Counter(static_cast<double>(counts.InOrder), Counter::kAvgIterations);
}
BENCHMARK(BM_SumSeriesSummedAhead)->Arg(10000000)->Arg(100000000)->Unit(benchmark::kMillisecond)->UseRealTime();

// What a member does with a piece of 256 terms, on one processor (terms
// from 100001 on, D = 1, x = 1, t = 1): 0 forms it and hands its products
// over (two processors), 1 also sums it ahead, 2 only sums it ahead (many
// processors, once the adder no longer asks for the products).
void BM_MemberPiece(benchmark::State& state)
{
    rdcalc::ApplyNumericEnvironment();
    const rdcalc::TStandIns standIns = rdcalc::ProcessorStandIns();
    constexpr std::int64_t kTerms = 256;
    std::vector<rdcalc::TSplitProducts> items(kTerms);
    const rdcalc::TPartialSums reported{-0.9, -0.28, -0.67, 1.47};
    std::int64_t first = 100001;
    for (auto _ : state) {
        const std::int64_t last = first + kTerms - 1;
        if (state.range(0) != 2)
            rdcalc::FormSplitProducts(first, last, 1, 1, 1, standIns, items.data());
        if (state.range(0) != 0) {
            rdcalc::TPreSummedSegment segment = rdcalc::StartSegment(first, last, rdcalc::TNtForm::None, reported);
            rdcalc::TRunsAhead runs(segment);
            if (state.range(0) == 1)
                rdcalc::SumAheadFromProducts(items.data(), kTerms, rdcalc::TNtForm::None, runs);
            else
                rdcalc::AddToRunsAhead(first, last, 1, 1, 1, standIns, runs);
            runs.End(segment);
            benchmark::DoNotOptimize(segment);
        }
        benchmark::ClobberMemory();
        first = last + 1 < 10000000 ? last + 1 : 100001;
    }
    state.SetItemsProcessed(state.iterations() * kTerms);
}
BENCHMARK(BM_MemberPiece)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The checks of the stand-ins that a process runs once, before its first
// run in blocks.
void BM_StandInChecks(benchmark::State& state)
{
    rdcalc::ApplyNumericEnvironment();
    for (auto _ : state)
        benchmark::DoNotOptimize(rdcalc::CombinedSinCosAgrees() && rdcalc::SignedFactorAgrees());
}
BENCHMARK(BM_StandInChecks)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
