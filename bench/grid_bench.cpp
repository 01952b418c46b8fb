// A grid of 65 x by 65 t at 10^4 terms, at D = 1 over 0 <= x <= pi/2 and
// 0 <= t <= 2.5, against the same points as 65 sweeps over x, one for each
// t. bench/compare.py prints the ratio.

#include <benchmark/benchmark.h>

#include <vector>

#include "command/processorstandins.h"
#include "foundation/numericenvironment.h"
#include "solver/grid.h"
#include "solver/sweep.h"

namespace {

using namespace rdcalc;

constexpr int kSide = 65;
const TProblemParams kGrid{1, 10000, 0, 0};

std::vector<double> Spread(double from, double to)
{
    std::vector<double> values(kSide);
    for (int j = 0; j < kSide; ++j)
        values[j] = from + j * ((to - from) / (kSide - 1));
    return values;
}

TSeriesRunOptions ProgramOptions()
{
    TSeriesRunOptions options;
    options.StandIns = ProcessorStandIns();
    return options;
}

void BM_Grid(benchmark::State& state)
{
    ApplyNumericEnvironment();
    const std::vector<double> xs = Spread(0, 1.5707963267948966), ts = Spread(0, 2.5);
    const TSeriesRunOptions options = ProgramOptions();
    for (auto _ : state)
        benchmark::DoNotOptimize(SumSeriesGrid(kGrid, xs, ts, options));
}

void BM_GridBySweeps(benchmark::State& state)
{
    ApplyNumericEnvironment();
    const std::vector<double> xs = Spread(0, 1.5707963267948966), ts = Spread(0, 2.5);
    const TSeriesRunOptions options = ProgramOptions();
    for (auto _ : state) {
        for (double t : ts) {
            TProblemParams p = kGrid;
            p.T = t;
            benchmark::DoNotOptimize(SumSeriesSweep(p, TSweepVariable::X, xs, options));
        }
    }
}

BENCHMARK(BM_Grid)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GridBySweeps)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
