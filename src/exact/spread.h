#pragma once
// Work spread over the processors: chunks taken one after another by the
// threads of a team, progress reported and cancel heard on the calling
// thread.

#include <cstdint>
#include <functional>

namespace rdcalc {

struct TSpreadOptions {
    // Threads, the calling one among them; 0: one per processor.
    int Threads = 0;
    // Called on the calling thread about every ProgressInterval terms with
    // the terms done so far; returning false ends the run with EAbort.
    std::function<bool(std::int64_t termsDone)> Progress;
    std::int64_t ProgressInterval = 1 << 18;
    // Added to the terms done that Progress is told of: the terms of
    // earlier runs of the same computation.
    std::int64_t TermsBefore = 0;
};

// Frees the caches FLINT and Arb keep for the calling thread. A thread
// that has computed with them calls it before it ends: what the caches
// hold is reached from the thread's own storage alone.
void ReleaseThreadCaches();

// The most threads a spread runs on: work sized for this many members
// covers every member number work is called with.
int SpreadMembers(const TSpreadOptions& options);

// Runs work(member, chunk) once for every chunk in [0, chunks), members
// taking the next chunk not yet taken; chunkTerms(chunk) is the terms of a
// chunk, for the progress. Returns once every chunk is done. Throws EAbort
// when Progress returns false, or what work threw first (the others then
// stop taking chunks). Runs on the calling thread alone where the terms
// are few.
void SpreadChunks(std::int64_t chunks, const std::function<std::int64_t(std::int64_t chunk)>& chunkTerms,
                  const std::function<void(int member, std::int64_t chunk)>& work, const TSpreadOptions& options);

}  // namespace rdcalc
