#pragma once
// The lines of one input of a batch. A read that fails ends them and keeps
// its reason, so that it is told, not taken for the input's end. A
// byte-order mark before the first line, which some editors write at the
// start of a UTF-8 file, is dropped.

#include <istream>
#include <optional>
#include <string>

namespace rdcalc {

class TInputLines {
public:
    explicit TInputLines(std::istream& in);
    ~TInputLines();
    TInputLines(const TInputLines&) = delete;
    TInputLines& operator=(const TInputLines&) = delete;

    // The next line, without its line feed; nothing at the end of the
    // input or once a read has failed.
    std::optional<std::string> Next();

    // Why reading failed (empty where nothing said why); nothing while no
    // read has failed.
    const std::optional<std::string>& Failure() const { return failure_; }

private:
    std::istream& in_;
    std::ios::iostate exceptions_;  // the stream's own, given back at the end
    std::optional<std::string> failure_;
    bool first_ = true;
};

}  // namespace rdcalc
