#include "inputlines.h"

#include <system_error>
#include <utility>

namespace rdcalc {

namespace {

constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

}  // namespace

TInputLines::TInputLines(std::istream& in) : in_(in), exceptions_(in.exceptions()) {}

TInputLines::~TInputLines()
{
    in_.exceptions(exceptions_);
}

std::optional<std::string> TInputLines::Next()
{
    if (failure_)
        return std::nullopt;
    std::string line;
    try {
        // The stream's buffer reports a failed read by an exception, which
        // the stream passes on only when asked to.
        in_.exceptions(std::ios::badbit);
        if (std::getline(in_, line)) {
            if (std::exchange(first_, false) && line.starts_with(kByteOrderMark))
                line.erase(0, sizeof kByteOrderMark - 1);
            return line;
        }
    } catch (const std::system_error& failure) {
        failure_ = failure.code().message();
    } catch (const std::exception& failure) {
        failure_ = failure.what();
    }
    if (in_.bad() && !failure_)
        failure_ = "";
    return std::nullopt;
}

}  // namespace rdcalc
