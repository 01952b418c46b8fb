#pragma once
// How far a long run has come, on one line of a terminal: from half a
// second into the run on, rewritten in place, and wiped when the run ends.

#include <chrono>
#include <cstdint>
#include <iosfwd>
#include <string>

namespace rdcalc {

class TTerminalProgress {
public:
    // what: the work, as the line begins ("summing the series").
    explicit TTerminalProgress(std::ostream& err, std::string what = "summing the series");

    void Report(std::int64_t done, std::int64_t total);
    void Wipe();

private:
    std::ostream& err_;
    std::string what_;
    bool shown_ = false;
    std::chrono::steady_clock::time_point start_;
    std::chrono::steady_clock::time_point last_{};
};

}  // namespace rdcalc
