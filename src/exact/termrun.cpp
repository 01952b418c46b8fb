/*
 * Sums the terms up to each of several increasing ends in one pass, spread over the processors.
 * The ranges between the ends are cut into chunks, and each member sums its chunks block by block,
 * in fixed point or in balls, into a row of its own with one entry per range, so that adding needs
 * no lock. After the spread has returned, the rows are added over the members and then from range
 * to range. The fixed-point path can give up, and then yields nothing.
 */
#include "termrun.h"

#include <algorithm>

#include "ballterms.h"
#include "fixedterms.h"

namespace rdcalc {

namespace {

// Terms a member takes at once: whole blocks, few enough to share the
// work out evenly, and to report progress and hear a cancel soon.
constexpr std::int64_t kFixedChunkTerms = 16 * kFixedBlockTerms;
constexpr std::int64_t kBallChunkTerms = 2 * kBallBlockTerms;

// The chunks of the ranges first..ends[0], ends[0] + 1..ends[1], ...: each
// range cut into chunks of chunkTerms terms, its last chunk shorter.
class TChunkPlan {
public:
    // The index of the range in ends, and the chunk's first and last term, both included.
    struct TChunk {
        std::size_t range;
        std::int64_t first, last;
    };

    TChunkPlan(std::int64_t first, std::span<const std::int64_t> ends, std::int64_t chunkTerms)
        : chunkTerms_(chunkTerms), ends_(ends.begin(), ends.end())
    {
        // With first = 1, ends {10, 25} and chunks of 4 terms, the ranges 1..10 and 11..25 take 3
        // and 4 chunks: firsts_ is {1, 11} and chunksBefore_ {0, 3, 7}.
        std::int64_t count = 0;
        for (const std::int64_t end : ends) {
            firsts_.push_back(first);
            chunksBefore_.push_back(count);
            // Rounded up, so that a short last chunk counts; a range without terms (end = first -
            // 1) gets no chunk.
            count += (std::max<std::int64_t>(end - first + 1, 0) + chunkTerms - 1) / chunkTerms;
            first = std::max(first, end + 1);
        }
        // The closing entry is the count of all chunks, and gives the search in At an entry above
        // every valid chunk.
        chunksBefore_.push_back(count);
    }

    std::int64_t Count() const { return chunksBefore_.back(); }
    std::size_t Ranges() const { return ends_.size(); }

    TChunk At(std::int64_t chunk) const
    {
        // The range is the one before the first entry above chunk, which also passes over empty
        // ranges, whose entries are equal. In the example chunk 4 finds entry 7, so range 1, and
        // starts at 11 + (4 - 3) * 4 = 15; chunk 6 starts at 23 and is cut off at 25.
        const auto above = std::upper_bound(chunksBefore_.begin(), chunksBefore_.end(), chunk);
        const std::size_t range = static_cast<std::size_t>(above - chunksBefore_.begin()) - 1;
        const std::int64_t first = firsts_[range] + (chunk - chunksBefore_[range]) * chunkTerms_;
        return {range, first, std::min(first + chunkTerms_ - 1, ends_[range])};
    }

private:
    std::int64_t chunkTerms_;
    std::vector<std::int64_t> ends_, firsts_, chunksBefore_;
};

// A block's check failed: the fixed-point path does not hold the point.
struct TFixedUnavailable {};

// Runs sumBlock(member, range, first, last) over every block of the plan,
// spread over the processors.
template <class SumBlock>
void RunBlocks(const TChunkPlan& plan, std::int64_t blockTerms, const TRunControl& control, SumBlock sumBlock)
{
    // Chunks are whole multiples of a block, so only the last block of a range can be short.
    SpreadChunks(
        plan.Count(),
        [&](std::int64_t chunk) {
            const TChunkPlan::TChunk c = plan.At(chunk);
            return c.last - c.first + 1;
        },
        [&](int member, std::int64_t chunk) {
            const TChunkPlan::TChunk c = plan.At(chunk);
            for (std::int64_t first = c.first; first <= c.last; first += blockTerms)
                sumBlock(member, c.range, first, std::min(first + blockTerms - 1, c.last));
        },
        control);
}

// Each member's sums of each range, added up over the members and then
// over the ranges: the sums up to each range's end.
template <class Sums, class Add>
std::vector<Sums> UpToEachEnd(std::vector<std::vector<Sums>>& byMember, Add add)
{
    // The number of ranges is read from member 0's row, so there must be at least one member.
    std::vector<Sums> upTo(byMember[0].size());
    for (std::size_t r = 0; r < upTo.size(); ++r) {
        if (r > 0)
            add(upTo[r], upTo[r - 1]);
        for (const std::vector<Sums>& member : byMember)
            add(upTo[r], member[r]);
    }
    return upTo;
}

std::optional<std::vector<TTermSums>> FixedRun(const TProblemParams& params, const TChunkPlan& plan, TTermKinds kinds,
                                               const TRunControl& control)
{
    const std::optional<TFixedSeries> series = FixedSeriesFor(params);
    if (!series)
        return std::nullopt;
    // Sized for the most members a spread can use; the row of a member that takes no chunk keeps
    // its initial sums.
    std::vector<std::vector<TFixedBlockSums>> byMember(static_cast<std::size_t>(SpreadMembers(control)),
                                                       std::vector<TFixedBlockSums>(plan.Ranges()));
    try {
        RunBlocks(plan, kFixedBlockTerms, control,
                  [&](int member, std::size_t range, std::int64_t first, std::int64_t last) {
                      // The spread stops the other members and throws this again on the calling
                      // thread, where it is caught below; a cancel or another failure passes
                      // through to the caller.
                      if (!SumFixedBlock(*series, first, last, kinds, byMember[member][range]))
                          throw TFixedUnavailable();
                  });
    } catch (const TFixedUnavailable&) {
        return std::nullopt;
    }
    std::vector<TTermSums> sums;
    // The sums become balls only here, once for each end, after all adding in fixed point is done.
    for (const TFixedBlockSums& upTo :
         UpToEachEnd(byMember, [](TFixedBlockSums&to, const TFixedBlockSums&from) { to.Add(from); }))
        sums.push_back(FixedSumsToBalls(*series, upTo, kinds));
    return sums;
}

std::vector<TTermSums> BallRun(const TProblemParams& params, const TChunkPlan& plan, TTermKinds kinds,
                               const TRunControl& control)
{
    const TBallSeries series = BallSeriesFor(params);
    std::vector<std::vector<TTermSums>> byMember(static_cast<std::size_t>(SpreadMembers(control)),
                                                 std::vector<TTermSums>(plan.Ranges()));
    RunBlocks(plan, kBallBlockTerms, control,
              [&](int member, std::size_t range, std::int64_t first, std::int64_t last) {
                  SumBallBlock(series, first, last, kinds, byMember[member][range]);
              });
    return UpToEachEnd(byMember, [](TTermSums& to, const TTermSums& from) { to += from; });
}

}  // namespace

std::optional<std::vector<TTermSums>> SumTermsUpTo(const TProblemParams& params, std::int64_t first,
                                                   std::span<const std::int64_t> ends, TTermKinds kinds, TTermPath path,
                                                   const TRunControl& control)
{
    // An empty result, not nullopt, which would say that the path does not hold the point.
    if (ends.empty())
        return std::vector<TTermSums>();
    if (path == TTermPath::FixedPoint)
        return FixedRun(params, TChunkPlan(first, ends, kFixedChunkTerms), kinds, control);
    return BallRun(params, TChunkPlan(first, ends, kBallChunkTerms), kinds, control);
}

}  // namespace rdcalc
