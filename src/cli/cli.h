#pragma once
// rdcalc-cli: the compute command for scripts, on one point given as
// arguments, on many points at once, or on points read line by line.

#include <chrono>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace rdcalc {

// Exit statuses of the tool, one for each thing a scheduler does next.
constexpr int kExitOk = 0;          // every row written, none failed
constexpr int kExitFailure = 1;     // every row written, some hold a failure (text: the point failed)
constexpr int kExitUsage = 2;       // wrong usage: nothing computed
constexpr int kExitIncomplete = 3;  // the output is incomplete: an input unread, the output unwritten

// What the tool knows of the descriptors behind its streams.
struct TCliSurroundings {
    // Standard error is a terminal: the progress of long runs shows there.
    bool ErrIsTerminal = false;
    // Its width now, in columns; 0 where it is not known.
    std::function<int()> ErrColumns;
    // The terminal moves the cursor by carriage returns alone (TERM=dumb).
    bool DumbTerminal = false;
    // Standard output is a terminal, where someone reads each row as it comes.
    bool OutIsTerminal = false;
    // Standard input is a regular file, which nobody writes as the tool reads.
    bool InIsFile = false;
    // How long a run goes before its progress shows, and then how often.
    std::chrono::milliseconds ProgressDelay{500};
    std::chrono::milliseconds ProgressInterval{200};
};

// Runs the tool on its arguments (without the program name). Points of
// --batch come from its files, "-" or none standing for in; results go to
// out; the range warning (in text), failure messages and usage errors to
// err, and so does the progress of a long run when err is a terminal.
int RunCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
           const TCliSurroundings& surroundings = {});

}  // namespace rdcalc
