#pragma once
// The compute command: four entry texts in, seven result texts out. The
// window and the command on plain texts both run it, so that they give the
// same texts. It comes in two parts, between which the sums run: on the
// calling thread (CalculateSolution), or on another one while the window
// that started them stays responsive.

#include "commandtexts.h"
#include "fields.h"
#include "point.h"
#include "solver/runcontrol.h"

namespace rdcalc {

// Whom the command tells its range warning: the window's plain message
// box, which returns once the user has closed it.
class TCommandSink {
public:
    virtual ~TCommandSink() = default;
    virtual void ShowRangeWarning(const std::string& text) = 0;
};

// The first part: reads the four entry texts in order (the first that is
// not a number ends the command: its failure passes out, and nothing is
// written); where x lies beyond pi/2, empties the x field, which empties
// the results, and shows the warning. Gives the inputs of the sums, x the
// one read: the command computes on.
TProblemParams BeginCommand(TFields& fields, TCommandSink& sink);

// Between them: EvaluatePoint(params, control) (evaluation.h).

// The second part: writes what the point computed into the result fields,
// in order, then throws the point's failure, so that a failure of the
// relative residual leaves the six fields before it.
void FinishCommand(const TPoint& point, TFields& fields);

// The whole command on the calling thread. A failure passes out unchanged
// and leaves what was already written.
void CalculateSolution(TFields& fields, TCommandSink& sink, const TRunControl& control = {});

}  // namespace rdcalc
