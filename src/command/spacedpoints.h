#pragma once
// The points of a sweep and of a grid, read from their texts and given a
// bounded chunk at a time: a sweep's in the order of its values, a grid's
// t by t, each t's points in the order of the xs.

#include <memory>

#include "fields.h"
#include "runpoint.h"
#include "solver/sweep.h"
#include "spacingtexts.h"

namespace rdcalc {

// The x values and the t values of a grid.
struct TGridTexts {
    TSpacingTexts X, T;
};

// The entry field of the swept variable.
TEntryField SweptField(TSweepVariable variable);

// Read as RunPointSource reads them (runtexts.h): the mode's own texts first,
// then the entry texts, whose varying ones are given as "-".
std::unique_ptr<TPointSource> SweepPointSource(TSweepVariable variable, const TSpacingTexts& values,
                                               const TEntryTexts& entries, const TRunSettings& settings);
std::unique_ptr<TPointSource> GridPointSource(const TGridTexts& values, const TEntryTexts& entries,
                                              const TRunSettings& settings);

}  // namespace rdcalc
