#pragma once
// What a program that runs the compute command does first.

namespace rdcalc {

// Establishes the numeric environment, before any other code runs, then
// reads the decimal separator of the user's locale.
void StartComputing();

}  // namespace rdcalc
