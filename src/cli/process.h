#pragma once
// What the tool takes from its process, the system's own part: its
// arguments, its standard streams, and what the descriptors behind them
// are (terminals, their width, regular files).

#include <string>
#include <vector>

#include "cli.h"

namespace rdcalc {

// The arguments after the program's name, as UTF-8.
std::vector<std::string> ProgramArguments(int argc, char** argv);

// Makes the standard streams carry the bytes the tool writes and reads as
// they are: on Windows in binary mode (no "\r" added or taken away, no end
// of input at a Ctrl+Z), and a console shows the UTF-8 written to it.
void SetUpStandardStreams();

// For the standard input, output and error of this process, once
// SetUpStandardStreams has run.
TCliSurroundings StandardSurroundings();

}  // namespace rdcalc
