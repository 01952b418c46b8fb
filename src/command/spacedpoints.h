#pragma once
// The points of a sweep and of a grid, read from their texts and given a
// bounded chunk at a time: a sweep's in the order of its values, a grid's
// t by t, each t's points in the order of the xs.

#include <memory>

#include "runtexts.h"

namespace rdcalc {

// Read as ReadRun reads them (runtexts.h).
std::unique_ptr<TPointSource> ReadSweep(const TRunTexts& texts, const TRunSettings& settings);
std::unique_ptr<TPointSource> ReadGrid(const TRunTexts& texts, const TRunSettings& settings);

}  // namespace rdcalc
