#pragma once
// The tool's standard output, written and passed on text by text. The
// first write that fails ends the output and keeps its own reason: errno
// as that write left it.

#include <iosfwd>
#include <string_view>

namespace rdcalc {

class TOutput {
public:
    explicit TOutput(std::ostream& out);

    // Writes the text and flushes it; does nothing once a write has failed.
    void Write(std::string_view text);

    bool Good() const { return error_ < 0; }
    // The errno of the write that failed; 0 where it set none.
    int Error() const { return error_ < 0 ? 0 : error_; }

private:
    std::ostream& out_;
    int error_ = -1;  // -1 while every write has succeeded
};

}  // namespace rdcalc
