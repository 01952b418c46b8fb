/*
 * Turns x87 status words and caught exceptions into TFailure values, plain data that can outlive a
 * handler, and turns such a value back into an exception of the matching type.
 */
#include "failure.h"

#include "failures.h"
#include "x87.h"

namespace rdcalc {

TFailureClass FaultClass(unsigned short statusWord)
{
    // The order decides where several flags are set: a zero divide goes before an overflow, and a
    // word with neither counts as an invalid operation.
    if (statusWord & x87::kZeroDivide)
        return TFailureClass::ZeroDivide;
    if (statusWord & x87::kOverflow)
        return TFailureClass::Overflow;
    return TFailureClass::InvalidOp;
}

TFailure FaultFailure(unsigned short statusWord)
{
    switch (const TFailureClass fault = FaultClass(statusWord)) {
    case TFailureClass::ZeroDivide: return {fault, kZeroDivideMessage};
    case TFailureClass::Overflow: return {fault, kOverflowMessage};
    default: return {fault, kInvalidOpMessage};
    }
}

TFailure FailureOf(const std::exception& failure)
{
    const auto* own = dynamic_cast<const Exception*>(&failure);
    // An exception from outside this family, such as std::bad_alloc, keeps only its text.
    if (!own)
        return {TFailureClass::Other, failure.what()};
    TFailureClass kind = TFailureClass::Other;
    if (dynamic_cast<const EZeroDivide*>(own))
        kind = TFailureClass::ZeroDivide;
    else if (dynamic_cast<const EInvalidOp*>(own))
        kind = TFailureClass::InvalidOp;
    else if (dynamic_cast<const EOverflow*>(own))
        kind = TFailureClass::Overflow;
    else if (dynamic_cast<const EUnderflow*>(own))
        kind = TFailureClass::Underflow;
    else if (dynamic_cast<const EConvertError*>(own))
        kind = TFailureClass::ConvertError;
    return {kind, own->Message()};
}

TFailure CurrentFailure()
{
    try {
        // Throwing again recovers the exception's type, so this must run inside a handler: with no
        // exception in flight, throw ends the program.
        throw;
    } catch (const std::exception& failure) {
        return FailureOf(failure);
    } catch (...) {
        return {TFailureClass::Other, "Unknown failure"};
    }
}

void Throw(const TFailure& failure, unsigned short statusWord)
{
    switch (failure.Class) {
    // The arithmetic classes are built from the status word, and failure.Message is not used for
    // them.
    case TFailureClass::ZeroDivide: throw EZeroDivide(statusWord);
    case TFailureClass::InvalidOp: throw EInvalidOp(statusWord);
    case TFailureClass::Overflow: throw EOverflow(statusWord);
    case TFailureClass::Underflow: throw EUnderflow(statusWord);
    case TFailureClass::ConvertError: throw EConvertError(failure.Message);
    case TFailureClass::Other: break;
    }
    throw Exception(failure.Message);
}

}  // namespace rdcalc
