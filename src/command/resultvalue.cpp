/*
 * Picks a field's value out of a point and keeps its own floating type in the variant, so callers
 * can format it at its true precision or widen it through ExtendedValue.
 */
#include "resultvalue.h"

namespace rdcalc {

std::optional<TResultValue> ResultValue(const TPoint& point, TResultField field)
{
    switch (field) {
    // Both branches need one type, hence the spelled-out optional; the member's type selects the
    // variant's alternative.
    case TResultField::N: return point.Sums ? std::optional<TResultValue>(point.Sums->N) : std::nullopt;
    case TResultField::Nt: return point.Sums ? std::optional<TResultValue>(point.Sums->Nt) : std::nullopt;
    case TResultField::Nx: return point.Sums ? std::optional<TResultValue>(point.Sums->Nx) : std::nullopt;
    case TResultField::Nxx: return point.Sums ? std::optional<TResultValue>(point.Sums->Nxx) : std::nullopt;
    case TResultField::Rhs: return point.Check ? std::optional<TResultValue>(point.Check->Rhs) : std::nullopt;
    case TResultField::Residual: return point.Check ? std::optional<TResultValue>(point.Check->Residual) : std::nullopt;
    case TResultField::RelativeResidual:
        return point.RelativeResidual ? std::optional<TResultValue>(*point.RelativeResidual) : std::nullopt;
    }
    // Reached only by a field value outside the enumeration.
    return std::nullopt;
}

long double ExtendedValue(const TResultValue& value)
{
    return std::visit([](auto v) { return static_cast<long double>(v); }, value);
}

}  // namespace rdcalc
