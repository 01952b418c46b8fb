// Where the sign of cos(i pi) is checked at run time: the table of the
// terms closest to the limits, found again by a scan of the terms.

#include "solver/signcheckterms.h"

#include "foundation/numericenvironment.h"
#include "solver/firstfactor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <thread>
#include <vector>

namespace rdcalc {
namespace {

// The `size` terms of the highest rank seen, a rank being a distance
// (the larger the better) and, between equal distances, the lower term.
class TBest {
public:
    explicit TBest(std::size_t size) : size_(size) {}

    void Offer(long double rank, std::int64_t term)
    {
        if (best_.size() == size_ && !Above({rank, term}, best_.front()))
            return;
        if (best_.size() == size_) {
            std::pop_heap(best_.begin(), best_.end(), Above);
            best_.pop_back();
        }
        best_.push_back({rank, term});
        std::push_heap(best_.begin(), best_.end(), Above);
    }

    void Merge(const TBest& other)
    {
        for (const TRanked& r : other.best_)
            Offer(r.rank, r.term);
    }

    std::vector<std::int32_t> Terms() const
    {
        std::vector<std::int32_t> terms;
        for (const TRanked& r : best_)
            terms.push_back(static_cast<std::int32_t>(r.term));
        return terms;
    }

private:
    struct TRanked {
        long double rank;
        std::int64_t term;
    };
    // The heap keeps the lowest rank at its front.
    static bool Above(const TRanked& a, const TRanked& b)
    {
        return a.rank > b.rank || (a.rank == b.rank && a.term < b.term);
    }

    std::size_t size_;
    std::vector<TRanked> best_;
};

// The three groups of the table over the terms first..last, by the
// distance the block code computes.
struct TGroups {
    TBest furthestSignOnly{512};  // the terms that take the sign alone
    TBest closestUnder{2048};     // past them, under the distance limit
    TBest closestOver{512};       // and just over it

    void Scan(std::int64_t first, std::int64_t last)
    {
        ApplyNumericEnvironment();
        for (std::int64_t i = first; i <= last; ++i) {
            const long double n = static_cast<long double>(i);
            const long double distance = std::fabs(DistanceFromMultipleOfPi(n, n * kPi));
            if (i <= kSignedFactorLastTerm)
                furthestSignOnly.Offer(distance, i);
            else if (distance < kSignedFactorDistance)
                closestUnder.Offer(distance, i);
            else
                closestOver.Offer(-distance, i);
        }
    }
};

TEST(SignCheckTerms, AreTheTermsClosestToTheLimits)
{
    // Below i*pi = 2^31 (term 683565276) the rounding of i*pi is half as
    // coarse: those terms lie within 1.2e-10 of their multiple of pi, far
    // from the largest distances of the terms that take the sign alone.
    constexpr std::int64_t kFirst = 683565276, kSplit = 1500000000, kLast = 2147483647;
    TGroups low, high;
    std::thread lowPart([&] { low.Scan(kFirst, kSplit); });
    high.Scan(kSplit + 1, kLast);
    lowPart.join();
    low.furthestSignOnly.Merge(high.furthestSignOnly);
    low.closestUnder.Merge(high.closestUnder);
    low.closestOver.Merge(high.closestOver);

    std::vector<std::int32_t> expected;
    for (const TBest* group : {&low.furthestSignOnly, &low.closestUnder, &low.closestOver}) {
        const std::vector<std::int32_t> terms = group->Terms();
        expected.insert(expected.end(), terms.begin(), terms.end());
    }
    std::sort(expected.begin(), expected.end());
    const std::vector<std::int32_t> table(kSignCheckTerms.begin(), kSignCheckTerms.end());
    if (table != expected) {
        std::ofstream out("signcheckterms.expected");
        for (std::size_t k = 0; k < expected.size(); ++k)
            out << expected[k] << (k % 8 == 7 ? ",\n" : ", ");
        FAIL() << "the table differs from the scan; the scan's terms are in signcheckterms.expected";
    }
    EXPECT_TRUE(std::is_sorted(table.begin(), table.end()));
}

}  // namespace
}  // namespace rdcalc
