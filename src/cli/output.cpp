#include "output.h"

#include <cerrno>
#include <ostream>


namespace rdcalc {

namespace {

constexpr std::size_t kGatheredBytes = 64 * 1024;

}  // namespace

TOutput::TOutput(std::ostream& out, bool paced) : out_(out), paced_(paced) {}

void TOutput::Write(std::string_view text)
{
    if (!Good())
        return;
    gathered_ += text;
    if (paced_ || gathered_.size() >= kGatheredBytes)
        Flush();
}

void TOutput::Flush()
{
    if (!Good() || gathered_.empty())
        return;
    // Cleared just before, read just after: the reason is this write's.
    errno = 0;
    out_.write(gathered_.data(), static_cast<std::streamsize>(gathered_.size()));
    out_.flush();
    if (!out_)
        error_ = errno;
    gathered_.clear();
}

}  // namespace rdcalc
