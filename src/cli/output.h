#pragma once
// The tool's standard output. Texts are passed on at once where someone
// waits on each (paced: a terminal, a coprocess reading each row before it
// writes the next line), and otherwise gathered into writes of about 64 KiB,
// so that a table of a million rows costs some hundred writes, not a
// million. The first write that fails ends the output and keeps its own
// reason: errno as that write left it.

#include <iosfwd>
#include <string>
#include <string_view>

namespace rdcalc {

class TOutput {
public:
    explicit TOutput(std::ostream& out, bool paced = true);

    // Writes the text: at once where paced, else once enough has gathered.
    // Does nothing once a write has failed.
    void Write(std::string_view text);
    // Passes on all that is gathered.
    void Flush();

    bool Good() const { return error_ < 0; }
    // The errno of the write that failed; 0 where it set none.
    int Error() const { return error_ < 0 ? 0 : error_; }

private:
    std::ostream& out_;
    bool paced_;
    std::string gathered_;
    int error_ = -1;  // -1 while every write has succeeded
};

}  // namespace rdcalc
