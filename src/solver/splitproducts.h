#pragma once
// A term's products as one thread hands them to the thread that adds them:
// those of N, dn/dx and d2n/dx2 each as two doubles, hi and rest
// (x87::StoreAsTwoDoubles), which store and load at a fraction of the cost
// of 80-bit values and give the product again bit for bit. Where such a
// product lies outside the range of doubles (only for inputs far from
// the problem's: x below 1e-290, D above 1e290, ...), its split may not be
// exact: storing it then raises the underflow flag (a product too small for
// its rest) or a fault flag (overflow, or an infinity), and the products
// of that run of terms are not used.

#include "foundation/x87.h"
#include "seriesterm.h"

namespace rdcalc {

// How the dn/dt product, e*c*s, is handed over: split as the others where
// the decay e is the same for every term (D = +-0); in 80 bits where e falls
// from term to term, as it then passes below the range of doubles for many
// terms on its way to 0; not at all where every decay is +0.
enum class TNtForm { Split, Wide, None };

struct TSplitProduct {
    double hi, rest;
};

struct TSplitProducts {
    TSplitProduct N;
    union {
        TSplitProduct Split;
        long double Wide;
    } Nt;
    TSplitProduct Nx, Nxx;
};

inline void StoreSplit(long double v, TSplitProduct& out)
{
    x87::StoreAsTwoDoubles(v, out.hi, out.rest);
}

template <TNtForm Nt>
inline void StoreSplit(const TTermProducts& q, TSplitProducts& out)
{
    StoreSplit(q.N, out.N);
    if constexpr (Nt == TNtForm::Split)
        StoreSplit(q.Nt, out.Nt.Split);
    else if constexpr (Nt == TNtForm::Wide)
        out.Nt.Wide = q.Nt;
    StoreSplit(q.Nx, out.Nx);
    StoreSplit(q.Nxx, out.Nxx);
}

inline long double Joined(const TSplitProduct& v)
{
    return x87::SubtractDouble(static_cast<long double>(v.hi), v.rest);
}

// The products again; with TNtForm::None, +0 for Nt.
template <TNtForm Nt>
inline TTermProducts Joined(const TSplitProducts& s)
{
    if constexpr (Nt == TNtForm::Split)
        return {Joined(s.N), Joined(s.Nt.Split), Joined(s.Nx), Joined(s.Nxx)};
    else if constexpr (Nt == TNtForm::Wide)
        return {Joined(s.N), s.Nt.Wide, Joined(s.Nx), Joined(s.Nxx)};
    else
        return {Joined(s.N), +0.0L, Joined(s.Nx), Joined(s.Nxx)};
}

// Whether the split products stored since the flags were cleared are all
// exact, by the fault flags read after the stores.
inline bool SplitsAreExact(unsigned short statusWord)
{
    return (statusWord & (x87::kTrappedFaults | x87::kUnderflow)) == 0;
}

}  // namespace rdcalc
