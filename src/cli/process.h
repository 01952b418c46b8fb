#pragma once
// What the tool takes from its process, the system's own part: its
// arguments, its standard streams, and whether standard error is a
// terminal (where a long run shows its progress).

#include <string>
#include <vector>

namespace rdcalc {

// The arguments after the program's name, as UTF-8.
std::vector<std::string> ProgramArguments(int argc, char** argv);

// Makes the standard streams carry the bytes the tool writes and reads as
// they are: on Windows in binary mode (no "\r" added or taken away, no end
// of input at a Ctrl+Z), and a console shows the UTF-8 written to it.
void SetUpStandardStreams();

bool StandardErrorIsTerminal();

// The errno of a failed write as the tool reports it, read right after the
// write: a pipe closed by its reader gives EPIPE on Windows too, where the
// C library gives EINVAL for it.
int WriteError(int error);

}  // namespace rdcalc
