#include "resulttexts.h"

#include "commandtexts.h"
#include "numbertext/numbertext.h"

namespace rdcalc {

std::optional<std::string> ResultText(const TPoint& point, TResultField field)
{
    switch (field) {
    case TResultField::N: return point.Sums ? std::optional(NumberText(point.Sums->N)) : std::nullopt;
    case TResultField::Nt: return point.Sums ? std::optional(NumberText(point.Sums->Nt)) : std::nullopt;
    case TResultField::Nx: return point.Sums ? std::optional(NumberText(point.Sums->Nx)) : std::nullopt;
    case TResultField::Nxx: return point.Sums ? std::optional(NumberText(point.Sums->Nxx)) : std::nullopt;
    case TResultField::Rhs: return point.Check ? std::optional(NumberText(point.Check->Rhs)) : std::nullopt;
    case TResultField::Residual:
        if (!point.Check)
            return std::nullopt;
        return kResidualPrefix + NumberText(point.Check->Residual);
    case TResultField::RelativeResidual:
        if (!point.RelativeResidual)
            return std::nullopt;
        return kRelativeResidualPrefix + NumberText(*point.RelativeResidual);
    }
    return std::nullopt;
}

}  // namespace rdcalc
