#include <iostream>

#include "cli.h"
#include "surroundings.h"

int main(int argc, char** argv)
{
    // The streams' own buffers over the descriptors: a failed read of
    // standard input is then a failure of the stream, not its end.
    std::ios::sync_with_stdio(false);
    return rdcalc::RunCli({argv + 1, argv + argc}, std::cin, std::cout, std::cerr, rdcalc::StandardSurroundings());
}
