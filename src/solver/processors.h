#pragma once
// The processors this process may run on, and keeping a thread on one.

#include <vector>

namespace rdcalc {

// The processors the calling thread may run on, by its affinity mask (what
// `taskset` sets; on Windows the process's, what `start /affinity` sets),
// in increasing order; empty where the mask cannot be read.
std::vector<int> AllowedProcessors();

// The processor the calling thread runs on now; -1 where unknown.
int CurrentProcessor();

// Keeps the calling thread on the processor from now on; false where the
// system refuses.
bool StayOnProcessor(int processor);

// The processors for the workers of a team of `members` threads, the
// calling one among them: one for each worker, none of them the one the
// calling thread runs on now, where the allowed processors are enough for
// a processor each; otherwise none (the workers go where the system puts
// them).
std::vector<int> WorkerProcessors(int members);

}  // namespace rdcalc
