#pragma once
// The texts of the result fields for a point, as the window shows them.

#include <optional>
#include <string>

#include "fields.h"
#include "point.h"

namespace rdcalc {

// The field's text: the number text of its value, with the residual's and
// the relative residual's prefixes; nothing where the point has no value
// for it.
std::optional<std::string> ResultText(const TPoint& point, TResultField field);

}  // namespace rdcalc
