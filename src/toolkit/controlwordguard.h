#pragma once
// Keeps the numeric environment across code of the window system: the x87
// control word is saved on construction and loaded again on destruction,
// so that whatever a library does to it while it creates windows or shows
// a box does not reach the computations.

#include "foundation/x87.h"

namespace rdcalc {

class TControlWordGuard {
public:
    TControlWordGuard() : saved_(x87::ControlWord()) {}
    ~TControlWordGuard() { x87::LoadControlWord(saved_); }
    TControlWordGuard(const TControlWordGuard&) = delete;
    TControlWordGuard& operator=(const TControlWordGuard&) = delete;

private:
    unsigned short saved_;
};

}  // namespace rdcalc
