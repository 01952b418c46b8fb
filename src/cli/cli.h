#pragma once
// rdcalc-cli: the compute command for scripts, on one point given as
// arguments, on many points at once, or on points read line by line.

#include <iosfwd>
#include <string>
#include <vector>

namespace rdcalc {

// Exit statuses of the tool.
constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

// Runs the tool on its arguments (without the program name). Points of
// --batch come from in, results go to out; the range warning (in text),
// failure messages and usage errors to err, and so does the progress of a
// long run when err is a terminal.
int RunCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
           bool errIsTerminal = false);

}  // namespace rdcalc
