#pragma once
// A failure as a value: its class and its message. The results that go on
// past a failure carry it (a point of a sweep, a grid or a batch may fail
// on its own, and a run on another thread hands its end back), and their
// readers switch on its class. Where a failure is to end what runs, as the
// compute command's ends in the window's error box, Throw makes it the
// exception of its class again, with the same message.

#include <exception>
#include <string>

namespace rdcalc {

// The classes of failures.h that a result can end with.
enum class TFailureClass {
    ZeroDivide,    // EZeroDivide
    InvalidOp,     // EInvalidOp
    Overflow,      // EOverflow
    Underflow,     // EUnderflow
    ConvertError,  // EConvertError: a text that is not a number
    Other,         // Exception itself, or a failure not of the system's classes
};

struct TFailure {
    TFailureClass Class = TFailureClass::Other;
    std::string Message;
    bool operator==(const TFailure&) const = default;
};

// The fault table: the class of the first trapped fault among the status
// flags (division by zero before overflow before invalid operation), and
// its failure.
TFailureClass FaultClass(unsigned short statusWord);
TFailure FaultFailure(unsigned short statusWord);

// The failure an exception stands for: the class and message of the
// system's own failure classes; any other exception is of class Other,
// with what it says.
TFailure FailureOf(const std::exception& failure);

// The failure of the exception in flight; call it inside a catch.
TFailure CurrentFailure();

// Throws the exception of the failure's class with its message; a fault's
// keeps the status word given.
[[noreturn]] void Throw(const TFailure& failure, unsigned short statusWord = 0);

}  // namespace rdcalc
