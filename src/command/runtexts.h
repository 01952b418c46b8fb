#pragma once
// A run of the compute command over many points, as a tool is given it: the
// mode, the mode's own texts and the entry texts. The texts are read here,
// each once, by the command's rules, and the points come out in order, a
// bounded number at a time, so that the memory a run takes does not grow
// with their count (a convergence's rows excepted: they come from one
// pass). Where the run asks for it, each point comes with its accuracy
// record.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "fields.h"
#include "runpoint.h"
#include "solver/sweep.h"
#include "spacedpoints.h"
#include "spacingtexts.h"

namespace rdcalc {

enum class TRunMode { Point, Sweep, Grid, Convergence, Batch };

struct TRunTexts {
    TRunMode Mode = TRunMode::Point;
    // D, TERMS, X and T; the swept variable's text (a grid's x and t)
    // stands for each point's own value. A batch has its texts on its
    // lines.
    TEntryTexts Entries;
    TSweepVariable SweepVariable = TSweepVariable::X;
    TSpacingTexts Sweep;
    TGridTexts Grid;
    int ConvergenceCount = 0;  // about how many term counts
};

// The next line of a batch, or nothing at its end.
using TLineSource = std::function<std::optional<std::string>()>;

// Reads the mode's own texts (the ends of a sweep or of a grid's axes, x
// before t) and gives the source of the run's points, which computes them
// as they are asked for: a grid's t by t, each t's points in the order of
// the xs.
// A text of the mode that cannot be used ends the reading with its failure
// (EConvertError, EOverflow or Exception), before any point is computed;
// an entry text that is not a number is the failure of the points that
// read it. A batch reads a line from `lines` each time it is asked for
// points, and gives that line's point.
std::unique_ptr<TPointSource> RunPointSource(const TRunTexts& texts, const TRunSettings& settings,
                                             TLineSource lines = {});

}  // namespace rdcalc
