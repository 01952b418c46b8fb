/*
 * Rations reports by time and rewrites one line of the error stream in place. Report and
 * ReportLine ask Due first, and Show then picks a form that fits. The length in shown_ ties them
 * together: it tells Due whether the interval applies, and Show and Wipe how much to blank out.
 */
#include "terminalprogress.h"

#include <algorithm>
#include <ostream>
#include <utility>

namespace rdcalc {

namespace {

constexpr int kUnknownColumns = 80;

}  // namespace

TTerminalProgress::TTerminalProgress(std::ostream& err, TProgressStyle style, std::string what)
    : err_(err), style_(std::move(style)), what_(std::move(what)), start_(std::chrono::steady_clock::now())
{
}

bool TTerminalProgress::Due()
{
    const auto now = std::chrono::steady_clock::now();
    if (now - start_ < style_.Delay || (shown_ > 0 && now - last_ < style_.Interval))
        return false;
    last_ = now;
    return true;
}

void TTerminalProgress::Report(std::int64_t done, std::int64_t total)
{
    // The total is tested first: it is a divisor below, and Due would otherwise use up a showing.
    if (total <= 0 || !Due())
        return;
    const std::string line = line_ ? "line " + std::to_string(*line_) + ": " : "";
    const std::string percent = std::to_string(done * 100 / total) + "%";
    const std::string terms = " (" + std::to_string(done) + " of " + std::to_string(total) + " terms)";
    Show({line + what_ + ": " + percent + terms, line + percent + terms, line + percent});
}

void TTerminalProgress::ReportLine(std::int64_t line)
{
    // Kept even when nothing is shown, so that a later Report names the right line.
    line_ = line;
    if (Due())
        Show({"line " + std::to_string(line)});
}

void TTerminalProgress::Show(const std::vector<std::string>& forms)
{
    const int columns = style_.Columns ? style_.Columns() : 0;
    // One column is left free: a line that fills the last one wraps on
    // some terminals, and the carriage return would then rewrite the next.
    const std::size_t width = static_cast<std::size_t>(columns > 0 ? columns - 1 : kUnknownColumns - 1);
    std::string text = forms.back().substr(0, width);
    for (const std::string& form : forms)
        if (form.size() <= width) {
            text = form;
            break;
        }
    // Blanks cover the rest of a longer old line: after 30 characters, a text of 22 gets 8.
    if (style_.PlainReturns)
        err_ << '\r' << text << std::string(shown_ > text.size() ? shown_ - text.size() : 0, ' ');
    else
        err_ << '\r' << text << "\033[K";
    err_ << std::flush;
    // At least 1, so that an empty text still counts as shown.
    shown_ = std::max<std::size_t>(text.size(), 1);
}

void TTerminalProgress::Wipe()
{
    if (shown_ == 0)
        return;
    if (style_.PlainReturns)
        err_ << '\r' << std::string(shown_, ' ') << '\r';
    else
        err_ << "\r\033[K";
    err_ << std::flush;
    shown_ = 0;
}

}  // namespace rdcalc
