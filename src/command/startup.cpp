#include "startup.h"

#include "foundation/numericenvironment.h"
#include "numbertext/decimalseparator.h"

namespace rdcalc {

void StartComputing()
{
    ApplyNumericEnvironment();
    ReadNumberFormat();
}

}  // namespace rdcalc
