/*
 * Adds the sums of separate runs of terms, coefficient by coefficient.
 */
#include "termsums.h"

namespace rdcalc {

TTermSums::TTermSums() = default;

TTermSums& TTermSums::operator+=(const TTermSums& other)
{
    for (int c = 0; c < kCoefficientCount; ++c) {
        Steady[c] = Steady[c] + other.Steady[c];
        Transient[c] = Transient[c] + other.Transient[c];
        Rise[c] = Rise[c] + other.Rise[c];
    }
    // Sums start with the flag false, so it is taken over from what is added.
    WholeDecays = WholeDecays || other.WholeDecays;
    return *this;
}

}  // namespace rdcalc
