#pragma once
// What the descriptors of a process of the tool are: terminals, their
// width, regular files.

#include "cli.h"

namespace rdcalc {

// For the standard input, output and error of this process, and TERM.
TCliSurroundings StandardSurroundings();

}  // namespace rdcalc
