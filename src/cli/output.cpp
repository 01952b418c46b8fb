#include "output.h"

#include <cerrno>
#include <ostream>

#include "process.h"

namespace rdcalc {

TOutput::TOutput(std::ostream& out) : out_(out) {}

void TOutput::Write(std::string_view text)
{
    if (!Good())
        return;
    // Cleared just before, read just after: the reason is this write's.
    errno = 0;
    out_.write(text.data(), static_cast<std::streamsize>(text.size()));
    out_.flush();
    if (!out_)
        error_ = WriteError(errno);
}

}  // namespace rdcalc
