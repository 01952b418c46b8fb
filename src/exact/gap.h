#pragma once
// Why a value of the accuracy layer is missing, or what a reader of its
// values must know: one list for the exact sums and the true solution,
// the records and their notes, and the map's sizes of errors. Each layer
// that shows them has one table of texts for them (English for the tool,
// Russian for the window). The order is that of the notes of a record.

namespace rdcalc {

enum class TGap {
    None,
    PointFailed,       // no sums to compare: the computation failed
    NegativeD,         // no solution to compare with: D < 0
    NegativeT,         // no solution to compare with: t < 0
    XOutside,          // no solution to compare with: x outside [0, pi/2]
    ZeroRate,          // no exact sums: a rate D h^2 + 1 is 0
    TooManyBallTerms,  // the sums need the ball path for more terms than allowed
    TransientTooLong,  // D t so small that the solution's series needs too many terms
    OutOfRange,        // no exact sums: a value beyond the exact arithmetic's range
    XxSeriesDiverges,  // D = 0: the d2n/dx2 series does not converge (a remark)
    TooWide,           // some figure's enclosure too wide to certify
    BeyondRange,       // some figure's number beyond the magnitudes the layer holds
    RecordFailed,      // the record's computation failed (no memory, say)
    ErrorIsZero,       // the map: n is the true value exactly, log10 0 has no value
    NoModule,          // the accuracy module is missing or does not load
};

// Whether the gap says there is no true solution to compare with.
constexpr bool NoSolution(TGap gap)
{
    return gap == TGap::NegativeD || gap == TGap::NegativeT || gap == TGap::XOutside ||
           gap == TGap::TransientTooLong || gap == TGap::TooManyBallTerms;
}

}  // namespace rdcalc
