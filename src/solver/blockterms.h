#pragma once
// Runs of consecutive terms, with the bits of the steps one operation at a
// time but less work: the stand-ins of steps.h where they are proven or
// have been found to give the same bits, and the decay of a run of terms
// formed once where D is +-0 or known to be +0 for every term.

#include <cstddef>
#include <cstdint>

#include "partialsums.h"
#include "seriesterm.h"
#include "splitproducts.h"
#include "standins.h"

namespace rdcalc {

// Whether every term from `first` on decays to +0 at t, so that its Nt
// product is +-0 and leaves the sum of Nt as it is (one that is not -0):
// where D > 0 and t > 0 the rate grows with the term and (-w)*t falls, each
// rounding keeping the order, so that the first term's (-w)*t below the
// exponential's range holds for all the later ones.
bool NtUnchangedFrom(std::int64_t first, double D, double T);

// How a block from `first` on hands over its terms' Nt products.
TNtForm NtFormFrom(std::int64_t first, double D, double T);

// The products of the terms first..last at one point, split for the
// thread that adds them, their Nt as NtFormFrom(first) says.
void FastBlockTermProducts(std::int64_t first, std::int64_t last, double D, double X, double T, TStandIns standIns,
                           TSplitProducts* out);

// The same products added to the sums as they are formed, term after term.
void FastBlockAddTerms(std::int64_t first, std::int64_t last, double D, double X, double T, TStandIns standIns,
                       TPartialSums& sums);

// What points that differ only in x share of the terms first..last.
void FastBlockTermsForX(std::int64_t first, std::int64_t last, double D, double T, TStandIns standIns, TTermForX* out);

// The products at one x from those shared parts.
void FastBlockProductsAtX(const TTermForX* terms, std::int64_t count, double X, TStandIns standIns, TTermProducts* out);

// The same products added to the sums of the point at x, term after term.
void FastBlockAddAtX(const TTermForX* terms, std::int64_t count, double X, TStandIns standIns, TPartialSums& sums);

// What points that differ only in t share of the terms first..last.
void FastBlockTermsForT(std::int64_t first, std::int64_t last, double D, double X, TStandIns standIns, TTermForT* out);

// The products at one t from those shared parts.
void FastBlockProductsAtT(const TTermForT* terms, std::int64_t count, double T, TTermProducts* out);

// The same products added to the sums of the point at t, term after term.
void FastBlockAddAtT(const TTermForT* terms, std::int64_t count, double T, TPartialSums& sums);

// What all points of one D share of the terms first..last.
void FastBlockTermsForD(std::int64_t first, std::int64_t last, double D, TStandIns standIns, TTermForD* out);

// The factors of those terms at one t.
void FastBlockFactorsAtT(const TTermForD* terms, std::int64_t count, double T, TTermFactors* out);

// The sine and cosine of h*x of the terms first..last at one x.
void FastBlockSinCos(std::int64_t first, std::int64_t last, double X, TStandIns standIns, TTermSinCos* out);

// The products of factors and sines and cosines of the same terms added to
// the sums of their point, term after term.
void FastBlockAddProductsOf(const TTermFactors* factors, const TTermSinCos* sinCos, std::int64_t count,
                            TPartialSums& sums);

// The same for points of one t whose sines and cosines lie `stride` apart,
// term by term: each term's factors are loaded once for all the points, and
// the additions to one point's sums wait for nothing (those of the other
// points lie between them).
void FastBlockAddProductsOfRow(const TTermFactors* factors, const TTermSinCos* sinCos, std::size_t stride,
                               std::int64_t count, TPartialSums* sums, std::size_t points);

// The sine and cosine of h*x of the terms first..last at one x, each added
// at once to the sums of the x's points at a few t (sums[r] at the t whose
// factors start at factors + r * stride): the sines and cosines are not
// stored.
void FastBlockAddAtXForTs(std::int64_t first, std::int64_t last, double X, TStandIns standIns,
                          const TTermFactors* factors, std::size_t stride, TPartialSums* sums, std::size_t ts);

}  // namespace rdcalc
