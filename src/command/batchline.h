#pragma once
// A line of a batch of points: the four entry texts D, TERMS, X and
// T separated by tab characters, each used exactly as given. A line read
// from a file written with CR LF line ends loses its CR.

#include <string>
#include <string_view>
#include <variant>

#include "evaluation.h"
#include "fields.h"

namespace rdcalc {

// The texts, or what is wrong with the line, as a row's error message.
std::variant<TEntryTexts, std::string> SplitBatchLine(std::string_view line);

// The point of the line: that of its texts, or, for a line that does not
// hold four, a point with no input read and what is wrong as its failure.
TPoint EvaluateBatchLine(std::string_view line, const TRunControl& control = {});

}  // namespace rdcalc
