#pragma once
// Sets of a plot request's series, and the series the window wants for
// what it shows: the curves of the profile, the evolution and the
// convergence for every request; the map's points and the accuracy
// records only once a view shows them, since their true errors and exact
// sums cost more than all the curves together.

#include <initializer_list>

#include "plotrequest.h"

namespace rdcalc {

class TSeriesSet {
public:
    constexpr TSeriesSet() = default;
    constexpr TSeriesSet(std::initializer_list<TPlotSeries> series)
    {
        for (const TPlotSeries s : series)
            bits_ |= Bit(s);
    }

    constexpr bool Has(TPlotSeries series) const { return (bits_ & Bit(series)) != 0; }
    // Whether every series of the other set is in this one.
    constexpr bool Contains(TSeriesSet other) const { return (other.bits_ & ~bits_) == 0; }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr TSeriesSet operator|(TSeriesSet other) const { return Of(bits_ | other.bits_); }
    constexpr TSeriesSet operator-(TSeriesSet other) const { return Of(bits_ & ~other.bits_); }
    constexpr bool operator==(const TSeriesSet&) const = default;

private:
    static constexpr unsigned Bit(TPlotSeries series) { return 1u << static_cast<unsigned>(series); }
    static constexpr TSeriesSet Of(unsigned bits)
    {
        TSeriesSet set;
        set.bits_ = bits;
        return set;
    }

    unsigned bits_ = 0;
};

// The series of the three views of curves, without the accuracy records:
// computed for every request.
inline constexpr TSeriesSet kCurveSeries = {TPlotSeries::Profile, TPlotSeries::SteadyState, TPlotSeries::Evolution,
                                            TPlotSeries::Convergence, TPlotSeries::SteadyValue};

// What the window wants computed while it shows the view, the error curves
// of the convergence drawn or not: the curves; the map on its tab; the
// entered point's record and the convergence's records on the accuracy's
// tab, the convergence's records also where its error curves are drawn.
TSeriesSet WantedSeries(TPlotView shown, bool errorCurves);

}  // namespace rdcalc
