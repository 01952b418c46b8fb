#pragma once
// The accuracy module (exact/accuracymodule.h), opened on first use: a
// shared library of its own, found beside the program at the place its
// installation puts it (RDCALC_ACCURACY_MODULE, relative to the directory
// of the running program: ../lib/rdcalc/librdcalc-accuracy.so in the build
// tree and in every installation), so that a run without the accuracy
// maps none of Arb, FLINT, NTL, GMP and MPFR. A build without Arb has no
// module; its records say so, as do those of a program whose module is
// missing or does not load.

#include <string>

#include "exact/accuracymodule.h"

namespace rdcalc {

// The module, opened by the first call (from any thread); nullptr where
// there is none.
const TAccuracyModule* AccuracyModule();

// Why AccuracyModule() gives nullptr: the loader's message, or that the
// build has none.
std::string AccuracyModuleProblem();

// Frees the caches that the module's libraries keep for the calling
// thread, where the module is open: a thread that has computed records
// calls it before it ends. Opens nothing.
void ReleaseAccuracyCaches();

}  // namespace rdcalc
