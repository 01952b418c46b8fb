#pragma once
// The name of a failure's class, as its exception names itself
// ("EZeroDivide", "EConvertError", "Exception"), for comparisons and
// messages of the tests.

#include <string>

#include "foundation/failure.h"
#include "foundation/failures.h"

namespace rdcalc::test {

inline std::string FailureClassName(const TFailure& failure)
{
    try {
        Throw(failure);
    } catch (const Exception& e) {
        return e.ClassName();
    }
}

}  // namespace rdcalc::test
