/*
 * Puts the numeric environment in force first; a given separator then bypasses ReadNumberFormat
 * altogether.
 */
#include "startup.h"

#include "foundation/numericenvironment.h"
#include "numbertext/decimalseparator.h"

namespace rdcalc {

void StartComputing(std::optional<char32_t> separator)
{
    ApplyNumericEnvironment();
    if (separator)
        SetDecimalSeparator(*separator);
    else
        ReadNumberFormat();
}

}  // namespace rdcalc
