#pragma once
// The value of a result field for a point: a double for the four sums, an
// 80-bit value for the right-hand side, the residual and the relative
// residual. The texts, the rows and the plots all take it from here.

#include <optional>
#include <variant>

#include "fields.h"
#include "point.h"

namespace rdcalc {

using TResultValue = std::variant<double, long double>;

// The field's value, or nothing where the point has none for it.
std::optional<TResultValue> ResultValue(const TPoint& point, TResultField field);

// The value widened to extended, which every double is exactly.
long double ExtendedValue(const TResultValue& value);

}  // namespace rdcalc
