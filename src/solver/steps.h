#pragma once
// Which stand-ins an evaluation of a term may use for the instructions the
// solution is defined by. Each gives the bits of the instruction it stands
// for wherever it is used: some are proven to, the others are checked on
// the processor before they are chosen.

namespace rdcalc {

// How cos(i pi), the cosine in the coefficient's first factor, is taken.
enum class TCosPi {
    Cosine,            // FCOS of the rounded i*pi
    Sign,              // (-1)^i, for terms up to kSignedFactorLastTerm
    SignNearMultiple,  // (-1)^i where i*pi lies close to its multiple of pi, FCOS elsewhere
};

struct TSteps {
    // The exponential gives +0 without its instructions where its result
    // certainly rounds to +0.
    bool ZeroDecay = false;
    // FCOS(i*pi) without reading the range status: i*pi < 2^33 always.
    bool CosPiInRange = false;
    // One FSINCOS of h*x for FSIN and FCOS.
    bool CombinedSinCos = false;
    // No range status read after FSINCOS: every h*x is known below 2^63.
    bool SinCosInRange = false;
    TCosPi CosPi = TCosPi::Cosine;
};

// The instructions themselves, every range status read: one operation per
// step, as the solution is defined.
inline constexpr TSteps kInstructionSteps{};

}  // namespace rdcalc
