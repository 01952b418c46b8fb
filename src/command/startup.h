#pragma once
// What a program that runs the compute command does first.

#include <optional>

namespace rdcalc {

// Establishes the numeric environment, before any other code runs, then
// sets the decimal separator: the one given, or else the one of the
// user's locale.
void StartComputing(std::optional<char32_t> separator = std::nullopt);

}  // namespace rdcalc
