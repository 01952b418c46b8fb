#pragma once
// The accuracy records (record.h) computed: from a point's shown sums, the
// exact N-term sums and the true solution, each figure certified. What the
// accuracy module offers (accuracymodule.h) is made of these.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "exactsums.h"
#include "record.h"
#include "solution.h"
#include "solver/problem.h"

namespace rdcalc {

// The record from given exact sums and true solution.
TAccuracy AccuracyRecordOf(const TSeriesSums& shown, const TExactSumsOutcome& sums, const TSolutionOutcome& solution);

// The record of a point whose sums are `shown`, computing what it needs
// (progress and cancel through the options: false ends it with EAbort).
// Where a figure's enclosure is too wide, the values are formed again in
// balls, and then at higher working precisions.
TAccuracy AccuracyRecord(const TProblemParams& params, const TSeriesSums& shown, const TExactOptions& options = {});

// The records of a point at several term counts (increasing), as a
// convergence gives them: one pass over the terms and one true solution
// for all, each record made on its own (some tens of microseconds and a
// kilobyte), so that several may be made at once on different threads.
class TConvergenceRecords {
public:
    TConvergenceRecords(const TProblemParams& params, std::span<const std::int32_t> termCounts,
                        const TExactOptions& options = {});
    std::size_t Size() const { return sums_.size(); }
    TAccuracy Record(std::size_t k, const TSeriesSums& shown) const;  // at termCounts[k]

private:
    std::vector<TExactSumsOutcome> sums_;
    TSolutionOutcome solution_;
};

// The number of significant digits of the shown text of `shown` that are
// correct for the number in `truth` (see TQuantityAccuracy), where every
// point of the enclosure gives the same count.
std::optional<int> CertifiedCorrectDigits(double shown, const TBall& truth);

// The digits that every number whose nearest double is `nearest` shares
// in its correct rounding; the figure 0 for 0.
TFigure NearestDoubleFigure(double nearest);

// The size of the error of n = shownN at the point, as a map shows it
// (command/trueerror.h caps the options' terms for a map).
TTrueErrorSize TrueErrorSizeOf(const TProblemParams& params, double shownN, const TExactOptions& options);

}  // namespace rdcalc
