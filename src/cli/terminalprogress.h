#pragma once
// How far a long run has come, on one line of standard error: from half a
// second into the run on, rewritten in place at most five times a second,
// fitted to the terminal's width, and wiped when the run ends or something
// else is written.

#include <chrono>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace rdcalc {

struct TProgressStyle {
    // The width of the line's terminal now; 0 where it is not known (then
    // 80 columns).
    std::function<int()> Columns;
    // Carriage returns and blanks alone, no escape sequence: for a dumb
    // terminal, or for standard error that is no terminal.
    bool PlainReturns = false;
    std::chrono::milliseconds Delay{500};     // before the first showing
    std::chrono::milliseconds Interval{200};  // between two showings
};

class TTerminalProgress {
public:
    // what: the work, as the line begins ("summing the series").
    TTerminalProgress(std::ostream& err, TProgressStyle style, std::string what = "summing the series");

    // The terms summed so far at every point of the run (of a batch: of
    // its line) and the run's total.
    void Report(std::int64_t done, std::int64_t total);
    // A batch is at this line.
    void ReportLine(std::int64_t line);
    void Wipe();

private:
    bool Due();
    // Shows the first of the forms, longest first, that fits the width, or
    // the last one cut to it.
    void Show(const std::vector<std::string>& forms);

    std::ostream& err_;
    TProgressStyle style_;
    std::string what_;
    std::optional<std::int64_t> line_;
    std::size_t shown_ = 0;  // the length of the line shown, 0 for none
    std::chrono::steady_clock::time_point start_;
    std::chrono::steady_clock::time_point last_{};
};

}  // namespace rdcalc
