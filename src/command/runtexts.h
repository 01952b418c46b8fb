#pragma once
// A run of the compute command over many points, as a tool is given it: the
// mode, the mode's own texts and the entry texts. The texts are read here,
// each once, by the command's rules, and the points come out in order, a
// bounded number at a time, so that the memory a run takes does not grow
// with their count.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fields.h"
#include "point.h"
#include "solver/sweep.h"
#include "spacingtexts.h"

namespace rdcalc {

enum class TRunMode { Point, Sweep, Convergence, Batch };

struct TRunTexts {
    TRunMode Mode = TRunMode::Point;
    // D, TERMS, X and T; the swept variable's text stands for each point's
    // own value. A batch has its texts on its lines.
    TEntryTexts Entries;
    TSweepVariable SweepVariable = TSweepVariable::X;
    TSpacingTexts Sweep;
    int ConvergenceCount = 0;  // about how many term counts
};

// How the points' series run: on how many threads (0: as many as the
// evaluators choose), and whom they tell how far a long one has come, with
// the terms done and the point's term count (false cancels: EAbort). The
// points of a batch report nothing.
struct TRunSettings {
    int Threads = 0;
    std::function<bool(std::int64_t done, std::int64_t total)> Progress;
};

// The next line of a batch, or nothing at its end.
using TLineSource = std::function<std::optional<std::string>()>;

class TPointSource {
public:
    virtual ~TPointSource() = default;
    // The next points in order; none once all have been given.
    virtual std::vector<TPoint> Next() = 0;
};

// The entry field of the swept variable.
TEntryField SweptField(TSweepVariable variable);

// Reads the mode's own texts (a sweep's ends) and gives the run's points.
// A text of the mode that cannot be used ends the reading with its failure
// (EConvertError, EOverflow or Exception), before any point is computed;
// an entry text that is not a number is the failure of the points that
// read it. A batch reads a line from `lines` each time it is asked for
// points, and gives that line's point.
std::unique_ptr<TPointSource> ReadRun(const TRunTexts& texts, const TRunSettings& settings, TLineSource lines = {});

}  // namespace rdcalc
