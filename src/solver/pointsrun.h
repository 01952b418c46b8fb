#pragma once
// What the evaluators of many points in one pass over the terms share
// (sweep.cpp, grid.cpp): a team of one thread where the run is small, of
// the options' threads otherwise; the terms in blocks, in order, with the
// progress after each block; each point's partial sums, or the failure of
// its first fault, which ends that point's terms and no other's; and the
// outcomes.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "checkedfast.h"
#include "partialsums.h"
#include "pointoutcome.h"
#include "problem.h"
#include "runoptions.h"
#include "team.h"

namespace rdcalc {

class TPointsRun {
public:
    TPointsRun(const TProblemParams& params, std::size_t points, std::int64_t blockTerms,
               const TSeriesRunOptions& options)
        : params_(params),
          options_(options),
          blockTerms_(std::max<std::int64_t>(1, blockTerms)),
          team_(std::int64_t{params.TermCount} * static_cast<std::int64_t>(points) <= options.SmallTermCount
                    ? 1
                    : options.Run.Threads),
          memberFlags_(static_cast<std::size_t>(team_.Members())),
          sums_(points),
          failures_(points)
    {
    }

    TTeam& Team() { return team_; }
    int Members() const { return team_.Members(); }
    const TSeriesRunOptions& Options() const { return options_; }
    std::int64_t BlockTerms() const { return blockTerms_; }

    TPartialSums& Sums(std::size_t p) { return sums_[p]; }
    std::optional<TFailure>& Failure(std::size_t p) { return failures_[p]; }
    bool Failed(std::size_t p) const { return failures_[p].has_value(); }

    // block(first, last) for each block of terms in order, the progress
    // told after each.
    template <class Block>
    void ForEachBlock(Block&& block)
    {
        TProgressReports progress(options_.Run, params_.TermCount, static_cast<std::int64_t>(sums_.size()));
        for (std::int64_t first = 1; first <= params_.TermCount; first += blockTerms_) {
            const std::int64_t last = std::min<std::int64_t>(first + blockTerms_ - 1, params_.TermCount);
            block(first, last);
            progress.Reached(last);
        }
    }

    // form(from, to) by each member of the team for its share [from, to)
    // of count items; the fault flags they raised, together.
    template <class Form>
    unsigned short FormShares(std::int64_t count, Form&& form)
    {
        team_.Run([&](int member) {
            const TShare share = ShareOf(count, member, team_.Members());
            memberFlags_[static_cast<std::size_t>(member)] = FaultFlagsOf([&] {
                if (share.last > share.first)
                    form(share.first, share.last);
            });
        });
        unsigned short flags = 0;
        for (const unsigned short member : memberFlags_)
            flags |= member;
        return flags;
    }

    // The outcome of every point: its failure, or its sums finished at the
    // inputs pointOf(p).
    template <class PointOf>
    std::vector<TPointOutcome> Outcomes(PointOf&& pointOf) const
    {
        std::vector<TPointOutcome> outcomes(sums_.size());
        for (std::size_t p = 0; p < sums_.size(); ++p) {
            if (failures_[p])
                outcomes[p].Failure = failures_[p];
            else
                outcomes[p] = OutcomeOf([&] { return FinishSums(pointOf(p), sums_[p]); });
        }
        return outcomes;
    }

private:
    const TProblemParams params_;
    const TSeriesRunOptions& options_;
    const std::int64_t blockTerms_;
    TTeam team_;
    std::vector<unsigned short> memberFlags_;
    std::vector<TPartialSums> sums_;
    std::vector<std::optional<TFailure>> failures_;
};

}  // namespace rdcalc
