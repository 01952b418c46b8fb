// Many points at once against one point at a time, at the window's
// default inputs (D = 1, t = 1 for the profile, x = 1 for the evolution):
// a profile of 256 x values and an evolution of 256 t values at 10^5
// terms, each against 256 separate runs of the same points, and the
// residual's convergence at 64 term counts up to 10^7 against one run of
// 10^7 terms. bench/compare.py prints the ratios.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "command/processorstandins.h"
#include "foundation/numericenvironment.h"
#include "solver/convergence.h"
#include "solver/parallelseries.h"
#include "solver/sweep.h"

namespace {

using namespace rdcalc;

constexpr int kPoints = 256;
constexpr std::int32_t kProfileTerms = 100000;
constexpr std::int32_t kConvergenceTerms = 10000000;
constexpr int kCheckpoints = 64;

TSeriesRunOptions ProgramOptions()
{
    TSeriesRunOptions options;
    options.StandIns = ProcessorStandIns();
    return options;
}

std::vector<double> Spread(double from, double to)
{
    std::vector<double> values(kPoints);
    for (int j = 0; j < kPoints; ++j)
        values[j] = from + j * ((to - from) / (kPoints - 1));
    return values;
}

const TProblemParams kProfile{1, kProfileTerms, 0, 1};
const TProblemParams kEvolution{1, kProfileTerms, 1, 0};

void BM_ProfileSweep(benchmark::State& state)
{
    ApplyNumericEnvironment();
    const std::vector<double> xs = Spread(0, 1.5707963267948966);
    const TSeriesRunOptions options = ProgramOptions();
    for (auto _ : state)
        benchmark::DoNotOptimize(SumSeriesSweep(kProfile, TSweepVariable::X, xs, options));
}

void BM_ProfileSeparately(benchmark::State& state)
{
    ApplyNumericEnvironment();
    const std::vector<double> xs = Spread(0, 1.5707963267948966);
    const TSeriesRunOptions options = ProgramOptions();
    for (auto _ : state) {
        for (double x : xs) {
            TProblemParams p = kProfile;
            p.X = x;
            benchmark::DoNotOptimize(SumSeriesParallel(p, options));
        }
    }
}

void BM_EvolutionSweep(benchmark::State& state)
{
    ApplyNumericEnvironment();
    const std::vector<double> ts = Spread(0, 2.5);
    const TSeriesRunOptions options = ProgramOptions();
    for (auto _ : state)
        benchmark::DoNotOptimize(SumSeriesSweep(kEvolution, TSweepVariable::T, ts, options));
}

void BM_EvolutionSeparately(benchmark::State& state)
{
    ApplyNumericEnvironment();
    const std::vector<double> ts = Spread(0, 2.5);
    const TSeriesRunOptions options = ProgramOptions();
    for (auto _ : state) {
        for (double t : ts) {
            TProblemParams p = kEvolution;
            p.T = t;
            benchmark::DoNotOptimize(SumSeriesParallel(p, options));
        }
    }
}

// Term counts spaced evenly on a log scale from 1 to 10^7.
std::vector<std::int32_t> Checkpoints()
{
    std::vector<std::int32_t> counts;
    for (int k = 0; k < kCheckpoints; ++k)
        counts.push_back(static_cast<std::int32_t>(
            std::llround(std::pow(double(kConvergenceTerms), double(k) / (kCheckpoints - 1)))));
    return counts;
}

void BM_Convergence(benchmark::State& state)
{
    ApplyNumericEnvironment();
    const std::vector<std::int32_t> counts = Checkpoints();
    const TSeriesRunOptions options = ProgramOptions();
    for (auto _ : state)
        benchmark::DoNotOptimize(SumSeriesAtTermCounts({1, 0, 1, 1}, counts, options));
}

void BM_ConvergenceOneRun(benchmark::State& state)
{
    ApplyNumericEnvironment();
    const TSeriesRunOptions options = ProgramOptions();
    for (auto _ : state)
        benchmark::DoNotOptimize(SumSeriesParallel({1, kConvergenceTerms, 1, 1}, options));
}

BENCHMARK(BM_ProfileSweep)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ProfileSeparately)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EvolutionSweep)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EvolutionSeparately)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Convergence)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ConvergenceOneRun)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
