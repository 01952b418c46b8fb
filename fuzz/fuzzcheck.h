#pragma once
// What every fuzz target checks after each input: a broken expectation
// aborts, which libFuzzer reports with the input that caused it.

#include <cstdio>
#include <cstdlib>

#include "foundation/numericenvironment.h"

namespace rdcalc::fuzz {

inline void Require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

// The x87 unit is left as fresh: empty register stack, same control word.
inline void RequireFreshUnit(unsigned short controlWord)
{
    Require(x87::StackDepth() == 0, "the x87 register stack is empty");
    Require(x87::ControlWord() == controlWord, "the control word is unchanged");
}

}  // namespace rdcalc::fuzz
