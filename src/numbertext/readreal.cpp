#include "decimalseparator.h"
#include "numbertext.h"
#include "internal/realsyntax.h"
#include "internal/realvalue.h"

#include "foundation/failures.h"
#include "foundation/numericenvironment.h"

namespace rdcalc {

namespace {

// The status of a value too large stored into a double: overflow, with
// the inexact result that comes with it.
constexpr unsigned short kStoreOverflow = x87::kOverflow | 0x0020;

}  // namespace

double ReadReal(std::string_view text)
{
    const auto parts = numbertext::ParseReal(text, DecimalSeparatorText());
    if (parts) {
        const numbertext::TRealValue real = numbertext::RealValue(*parts);
        switch (real.range) {
        case numbertext::TRealRange::Double: return real.value;
        case numbertext::TRealRange::BeyondDouble:
            // The fault of storing the value as a double: the unit is
            // reset and EOverflow leaves.
            RaiseFault(kStoreOverflow);
        case numbertext::TRealRange::BeyondExtended: break;
        }
    }
    throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

}  // namespace rdcalc
