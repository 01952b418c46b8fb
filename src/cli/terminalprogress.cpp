/*
 * Draws a percentage on one terminal line, held back by the time since construction and since the
 * last drawing. Wipe clears the line only if Report has drawn one.
 */
#include "terminalprogress.h"

#include <ostream>
#include <utility>

namespace rdcalc {

TTerminalProgress::TTerminalProgress(std::ostream& err, std::string what)
    : err_(err), what_(std::move(what)), start_(std::chrono::steady_clock::now())
{
}

void TTerminalProgress::Report(std::int64_t done, std::int64_t total)
{
    const auto now = std::chrono::steady_clock::now();
    // A total of 0 must not reach the division below.
    if (total <= 0 || now - start_ < std::chrono::milliseconds(500) || now - last_ < std::chrono::milliseconds(200))
        return;
    last_ = now;
    shown_ = true;
    err_ << '\r' << what_ << ": " << done * 100 / total << "% (" << done << " of " << total << " terms)" << std::flush;
}

void TTerminalProgress::Wipe()
{
    if (shown_)
        err_ << "\r\033[K" << std::flush;
    shown_ = false;
}

}  // namespace rdcalc
