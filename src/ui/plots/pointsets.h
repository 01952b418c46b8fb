#pragma once
// Sets of a plot request's point sets, and the point sets the window wants for
// what it shows: the curves of the profile, the evolution and the
// convergence for every request; the map's points and the accuracy
// records only once a view shows them, since their true errors and exact
// sums cost more than all the curves together.

#include <initializer_list>

#include "plotrequest.h"

namespace rdcalc {

class TPointSets {
public:
    constexpr TPointSets() = default;
    constexpr TPointSets(std::initializer_list<TPointSet> sets)
    {
        for (const TPointSet s : sets)
            bits_ |= Bit(s);
    }

    constexpr bool Has(TPointSet set) const { return (bits_ & Bit(set)) != 0; }
    // Whether every point set of the other set is in this one.
    constexpr bool Contains(TPointSets other) const { return (other.bits_ & ~bits_) == 0; }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr TPointSets operator|(TPointSets other) const { return Of(bits_ | other.bits_); }
    constexpr TPointSets operator-(TPointSets other) const { return Of(bits_ & ~other.bits_); }
    constexpr bool operator==(const TPointSets&) const = default;

private:
    static constexpr unsigned Bit(TPointSet set) { return 1u << static_cast<unsigned>(set); }
    static constexpr TPointSets Of(unsigned bits)
    {
        TPointSets sets;
        sets.bits_ = bits;
        return sets;
    }

    unsigned bits_ = 0;
};

// The point sets of the three views of curves, without the accuracy records:
// computed for every request.
inline constexpr TPointSets kCurvePointSets = {TPointSet::Profile, TPointSet::SteadyState, TPointSet::Evolution,
                                               TPointSet::Convergence, TPointSet::SteadyValue};

// What the window wants computed while it shows the view, the error curves
// of the convergence drawn or not: the curves; the map on its tab; the
// entered point's record and the convergence's records on the accuracy's
// tab, the convergence's records also where its error curves are drawn.
TPointSets WantedPointSets(TPlotView shown, bool errorCurves);

}  // namespace rdcalc
