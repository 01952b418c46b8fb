#pragma once
// rdcalc-cli: the compute command on four texts given as arguments.

#include <iosfwd>
#include <string>
#include <vector>

namespace rdcalc {

// Exit statuses of the tool.
constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

// Runs the tool on its arguments (without the program name). Results go to
// out, the range warning and failure messages to err; so does the progress
// of a long run when err is a terminal.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           bool errIsTerminal = false);

}  // namespace rdcalc
