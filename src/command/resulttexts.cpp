/*
 * Builds a result field's display text from the value ResultValue picks, with a prefix for the two
 * residual fields only.
 */
#include "resulttexts.h"

#include "commandtexts.h"
#include "numbertext/numbertext.h"
#include "resultvalue.h"

namespace rdcalc {

namespace {

// What the field's text begins with, before the number.
const char* Prefix(TResultField field)
{
    switch (field) {
    case TResultField::Residual: return kResidualPrefix;
    case TResultField::RelativeResidual: return kRelativeResidualPrefix;
    default: return "";
    }
}

}  // namespace

std::optional<std::string> ResultText(const TPoint& point, TResultField field)
{
    const std::optional<TResultValue> value = ResultValue(point, field);
    if (!value)
        return std::nullopt;
    // Widening first gives double and 80-bit values one path through NumberText, without changing
    // a double.
    return Prefix(field) + NumberText(ExtendedValue(*value));
}

}  // namespace rdcalc
