#pragma once
// The four entry texts read as the inputs of the series: D, the term
// count, x and t, in this order, each converted and stored before the next
// is read.

#include <optional>

#include "fields.h"
#include "foundation/failure.h"
#include "solver/problem.h"

namespace rdcalc {

struct TReading {
    TProblemParams Params;
    int Read = 0;                     // how many inputs were read, in order
    std::optional<TFailure> Failure;  // of the text that ended the reading
};

// Reads the texts into reading; the first text that is not a number ends
// the reading with its failure (EConvertError, or EOverflow for a real
// beyond the double range), leaving the inputs read before it.
void ReadProblem(const TEntryTexts& texts, TReading& reading);

// The whole reading, or its failure.
TProblemParams ReadProblem(const TEntryTexts& texts);

// The reading as far as it goes, with the failure that ended it kept.
TReading ReadEntryTexts(const TEntryTexts& texts);

}  // namespace rdcalc
