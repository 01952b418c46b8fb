#pragma once
// What one evaluation of the series gave: its sums, or the failure it
// ended with, for evaluations of many points that go on past a point's fault.

#include <optional>

#include "foundation/failure.h"
#include "foundation/failures.h"
#include "problem.h"

namespace rdcalc {

struct TPointOutcome {
    TSeriesSums Sums;                 // when there is no failure
    std::optional<TFailure> Failure;  // the failure SumSeries would end with
};

// The outcome of an evaluation that either returns the sums or throws. A
// run cancelled on request (EAbort) has no outcome: that goes on out.
template <class Evaluate>
TPointOutcome OutcomeOf(Evaluate&& evaluate)
{
    TPointOutcome outcome;
    try {
        outcome.Sums = evaluate();
    } catch (const EAbort&) {
        throw;
    } catch (...) {
        outcome.Failure = CurrentFailure();
    }
    return outcome;
}

}  // namespace rdcalc
