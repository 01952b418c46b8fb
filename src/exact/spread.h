#pragma once
// Work spread over the processors: chunks taken one after another by the
// threads of a team, progress reported and cancel heard on the calling
// thread.

#include <cstdint>
#include <functional>

#include "solver/runcontrol.h"

namespace rdcalc {

// Frees the caches FLINT and Arb keep for the calling thread. A thread
// that has computed with them calls it before it ends: what the caches
// hold is reached from the thread's own storage alone.
void ReleaseThreadCaches();

// The most threads a spread runs on: work sized for this many members
// covers every member number work is called with.
int SpreadMembers(const TRunControl& control);

// Runs work(member, chunk) once for every chunk in [0, chunks), members
// taking the next chunk not yet taken; chunkTerms(chunk) is the terms of a
// chunk, for the progress: the terms of the chunks done of those of all.
// Returns once every chunk is done. Throws EAbort when the run is
// cancelled, or what work threw first (the others then stop taking
// chunks). Runs on the calling thread alone where the chunks are few.
void SpreadChunks(std::int64_t chunks, const std::function<std::int64_t(std::int64_t chunk)>& chunkTerms,
                  const std::function<void(int member, std::int64_t chunk)>& work, const TRunControl& control);

}  // namespace rdcalc
