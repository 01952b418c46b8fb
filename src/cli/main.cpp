#include <iostream>

#include "cli.h"
#include "process.h"

int main(int argc, char** argv)
{
    // The streams' own buffers over the descriptors: a failed read of
    // standard input is then a failure of the stream, not its end.
    std::ios::sync_with_stdio(false);
    rdcalc::SetUpStandardStreams();
    return rdcalc::RunCli(rdcalc::ProgramArguments(argc, argv), std::cin, std::cout, std::cerr,
                          rdcalc::StandardSurroundings());
}
