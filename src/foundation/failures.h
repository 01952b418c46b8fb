#pragma once
// The failure classes of the system: every failure is an exception object
// derived from Exception that carries the message shown to the user.

#include <exception>
#include <string>

namespace rdcalc {

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const std::string& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }
    // The class name as the start-up failure box shows it.
    virtual const char* ClassName() const noexcept { return "Exception"; }

private:
    std::string message_;
};

// A fault reported by the processor. It keeps the x87 status word that
// reported it, the system's own record of the fault.
class EExternal : public Exception {
public:
    EExternal(std::string message, unsigned short statusWord) : Exception(std::move(message)), statusWord_(statusWord)
    {
    }
    unsigned short StatusWord() const noexcept { return statusWord_; }
    const char* ClassName() const noexcept override { return "EExternal"; }

private:
    unsigned short statusWord_;
};

class EMathError : public EExternal {
public:
    using EExternal::EExternal;
    const char* ClassName() const noexcept override { return "EMathError"; }
};

// The messages of the fault table.
inline constexpr char kInvalidOpMessage[] = "Invalid floating point operation";
inline constexpr char kZeroDivideMessage[] = "Floating point division by zero";
inline constexpr char kOverflowMessage[] = "Floating point overflow";
inline constexpr char kUnderflowMessage[] = "Floating point underflow";

class EInvalidOp : public EMathError {
public:
    explicit EInvalidOp(unsigned short statusWord = 0) : EMathError(kInvalidOpMessage, statusWord) {}
    const char* ClassName() const noexcept override { return "EInvalidOp"; }
};

class EZeroDivide : public EMathError {
public:
    explicit EZeroDivide(unsigned short statusWord = 0) : EMathError(kZeroDivideMessage, statusWord) {}
    const char* ClassName() const noexcept override { return "EZeroDivide"; }
};

class EOverflow : public EMathError {
public:
    explicit EOverflow(unsigned short statusWord = 0) : EMathError(kOverflowMessage, statusWord) {}
    const char* ClassName() const noexcept override { return "EOverflow"; }
};

class EUnderflow : public EMathError {
public:
    explicit EUnderflow(unsigned short statusWord = 0) : EMathError(kUnderflowMessage, statusWord) {}
    const char* ClassName() const noexcept override { return "EUnderflow"; }
};

// A text that is not a number.
class EConvertError : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const noexcept override { return "EConvertError"; }
};

// A command ended on request: a failure that is shown to nobody.
class EAbort : public Exception {
public:
    EAbort() : Exception("Operation aborted") {}
    const char* ClassName() const noexcept override { return "EAbort"; }
};

}  // namespace rdcalc
