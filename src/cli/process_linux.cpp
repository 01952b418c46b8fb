#include "process.h"

#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>

namespace rdcalc {

namespace {

int TerminalColumns(int descriptor)
{
    winsize size{};
    return ioctl(descriptor, TIOCGWINSZ, &size) == 0 ? size.ws_col : 0;
}

bool IsRegularFile(int descriptor)
{
    struct stat status {};
    return fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
}

// A terminal that names no type, or the dumb one, may know no escape
// sequence: only the carriage return is sure to move its cursor.
bool IsDumbTerminal()
{
    const char* term = std::getenv("TERM");
    return !term || std::string_view(term).empty() || std::string_view(term) == "dumb";
}

}  // namespace

std::vector<std::string> ProgramArguments(int argc, char** argv)
{
    return {argv + 1, argv + argc};
}

void SetUpStandardStreams() {}

TCliSurroundings StandardSurroundings()
{
    TCliSurroundings surroundings;
    surroundings.ErrIsTerminal = isatty(STDERR_FILENO) == 1;
    // Read again at each report: the window may be resized during a run.
    surroundings.ErrColumns = [] { return TerminalColumns(STDERR_FILENO); };
    surroundings.DumbTerminal = IsDumbTerminal();
    surroundings.OutIsTerminal = isatty(STDOUT_FILENO) == 1;
    surroundings.InIsFile = IsRegularFile(STDIN_FILENO);
    return surroundings;
}

}  // namespace rdcalc
