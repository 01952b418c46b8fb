// The accuracy computation beside the 80-bit run it certifies, at the
// window's default inputs (D = 1, x = 1, t = 1) by term count: the 80-bit
// sums as the program runs them, and the whole accuracy record of that
// point (the exact N-term sums, the true solution and the figures).
// bench/compare.py prints the ratios.

#include <benchmark/benchmark.h>

#include "command/accuracy.h"
#include "exact/exactsums.h"
#include "command/evaluation.h"
#include "foundation/numericenvironment.h"

namespace {

rdcalc::TProblemParams DefaultPoint(const benchmark::State& state)
{
    return {1, static_cast<std::int32_t>(state.range(0)), 1, 1};
}

void BM_ProgramSums(benchmark::State& state)
{
    rdcalc::ApplyNumericEnvironment();
    const rdcalc::TProblemParams params = DefaultPoint(state);
    const rdcalc::TSeriesRunOptions options = rdcalc::ProgramRunOptions({}, params.TermCount);
    for (auto _ : state)
        benchmark::DoNotOptimize(rdcalc::SumSeriesParallel(params, options));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_Accuracy(benchmark::State& state)
{
    rdcalc::ApplyNumericEnvironment();
    const rdcalc::TPoint point = rdcalc::EvaluatePoint(DefaultPoint(state));
    for (auto _ : state)
        benchmark::DoNotOptimize(rdcalc::EvaluateAccuracy(point));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The exact N-term sums alone, in fixed point and in balls.
void BM_ExactSums(benchmark::State& state)
{
    rdcalc::ApplyNumericEnvironment();
    rdcalc::TExactOptions options;
    options.FixedPoint = state.range(1) != 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(rdcalc::ExactSums(DefaultPoint(state), options));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_ProgramSums)->Arg(100000)->Arg(10000000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Accuracy)->Arg(100000)->Arg(10000000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ExactSums)
    ->Args({100000, 1})
    ->Args({10000000, 1})
    ->Args({20000, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
