#pragma once
// Runs of consecutive terms, with the bits of the steps one operation at a
// time but less work: the stand-ins of steps.h where they are proven or
// have been found to give the same bits, and the reciprocals that
// neighbouring terms share divided out once.

#include <cstddef>
#include <cstdint>

#include "partialsums.h"
#include "seriesterm.h"
#include "standins.h"

namespace rdcalc {

// The products of the terms first..last at one point.
void FastBlockTermProducts(std::int64_t first, std::int64_t last, long double D, long double X, long double T,
                           TStandIns standIns, TTermProducts* out);

// The same products added to the sums as they are formed, term after term.
void FastBlockAddTerms(std::int64_t first, std::int64_t last, long double D, long double X, long double T,
                       TStandIns standIns, TPartialSums& sums);

// What points that differ only in x share of the terms first..last.
void FastBlockTermsForX(std::int64_t first, std::int64_t last, long double D, long double T, TStandIns standIns,
                        TTermForX* out);

// The products at one x from those shared parts.
void FastBlockProductsAtX(const TTermForX* terms, std::int64_t count, long double X, TStandIns standIns,
                          TTermProducts* out);

// The same products added to the sums of the point at x, term after term.
void FastBlockAddAtX(const TTermForX* terms, std::int64_t count, long double X, TStandIns standIns, TPartialSums& sums);

// What points that differ only in t share of the terms first..last.
void FastBlockTermsForT(std::int64_t first, std::int64_t last, long double D, long double X, TStandIns standIns,
                        TTermForT* out);

// The products at one t from those shared parts.
void FastBlockProductsAtT(const TTermForT* terms, std::int64_t count, long double T, TTermProducts* out);

// The same products added to the sums of the point at t, term after term.
void FastBlockAddAtT(const TTermForT* terms, std::int64_t count, long double T, TPartialSums& sums);

// What the terms first..last are at one x before D and t come in.
void FastBlockTermsAtX(std::int64_t first, std::int64_t last, long double X, TStandIns standIns, TTermAtX* out);

// The terms first..last added to the sums of one point from what they are
// at its x, term after term.
void FastBlockAddTermsAtX(const TTermAtX* terms, std::int64_t first, std::int64_t last, long double D, long double T,
                          TPartialSums& sums);

// What all points of one D share of the terms first..last.
void FastBlockTermsForD(std::int64_t first, std::int64_t last, long double D, TStandIns standIns, TTermForD* out);

// The factors of those terms at one t.
void FastBlockFactorsAtT(const TTermForD* terms, std::int64_t count, long double T, TTermFactors* out);

// The sine and cosine of h*x of the terms first..last at one x.
void FastBlockSinCos(std::int64_t first, std::int64_t last, long double X, TStandIns standIns, TTermSinCos* out);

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
void FastBlockAddAtXForTs(std::int64_t first, std::int64_t last, long double X, TStandIns standIns,
                          const TTermFactors* factors, std::size_t stride, TPartialSums* sums, std::size_t ts);

}  // namespace rdcalc
