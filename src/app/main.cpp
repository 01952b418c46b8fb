/*
 * Passes only argv[0] to RunProgram, whose result becomes the exit code.
 */
#include "program.h"

int main(int, char** argv)
{
    return rdcalc::RunProgram(argv[0]);
}
