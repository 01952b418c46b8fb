#pragma once
// The one way the fast forms of the solver keep the failure of the first
// fault: a fast form runs with the fault flags cleared and the flags are
// read once, after it. Where they show no trapped fault, what it formed
// stands; otherwise the same work is done again from where it started,
// one operation at a time with every step checked, which ends with the
// failure of the first fault as the evaluation one operation per step
// does.

#include <utility>

#include "foundation/numericenvironment.h"

namespace rdcalc {

// The fault flags that work() raises. The flags are cleared first, with
// the work's input (a double or extended it reads, or a guard where the
// work is a call, which the compiler never starts early) passed through
// the clearing as an operand, so that the compiler cannot begin the work
// before the flags are clear; they are read once every result the work
// stored is complete.
template <class Input, class Work>
unsigned short FaultFlagsOf(Input& input, Work&& work)
{
    BeginFaultWatch(input);
    work();
    return StatusWordAfterStores();
}

template <class Work>
unsigned short FaultFlagsOf(Work&& work)
{
    long double guard = 0;
    return FaultFlagsOf(guard, work);
}

// fast(copy) on a copy of the value gives the fault flags of its work and
// of the parts it used; where they show no trapped fault, the copy becomes
// the value, and otherwise checked(value) redoes the work on the value as
// it stood.
template <class T, class Fast, class Checked>
void FastThenChecked(T& value, Fast&& fast, Checked&& checked)
{
    T copy = value;
    if (!HasTrappedFault(fast(copy))) {
        value = std::move(copy);
        return;
    }
    checked(value);
}

}  // namespace rdcalc
