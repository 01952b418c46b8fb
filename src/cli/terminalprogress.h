#pragma once
// How far a long run has come, on one line of a terminal: from half a
// second into the run on, rewritten in place, and wiped when the run ends.

#include <chrono>
#include <cstdint>
#include <iosfwd>

namespace rdcalc {

class TTerminalProgress {
public:
    explicit TTerminalProgress(std::ostream& err);

    void Report(std::int64_t done, std::int64_t total);
    void Wipe();

private:
    std::ostream& err_;
    bool shown_ = false;
    std::chrono::steady_clock::time_point start_;
    std::chrono::steady_clock::time_point last_{};
};

}  // namespace rdcalc
