#include "process.h"

#include <unistd.h>

namespace rdcalc {

std::vector<std::string> ProgramArguments(int argc, char** argv)
{
    return {argv + 1, argv + argc};
}

void SetUpStandardStreams() {}

bool StandardErrorIsTerminal()
{
    return isatty(STDERR_FILENO) == 1;
}

int WriteError(int error)
{
    return error;
}

}  // namespace rdcalc
