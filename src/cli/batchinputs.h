#pragma once
// The lines of a batch: those of its files one after another, "-" standing
// for standard input, as cat reads them. The first input that cannot be
// opened or read ends the lines, since the rows after it would stand for
// lines other than theirs, and its failure is kept.

#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "inputlines.h"

namespace rdcalc {

class TBatchInputs {
public:
    // waiting: called before each line is read from an input that someone
    // may be writing as it is read (a pipe, a terminal): the rows so far
    // must be out, since the writer may wait on them.
    TBatchInputs(std::vector<std::string> names, std::istream& standardInput, bool standardInputIsFile,
                 std::function<void()> waiting);
    ~TBatchInputs();
    TBatchInputs(const TBatchInputs&) = delete;
    TBatchInputs& operator=(const TBatchInputs&) = delete;

    // The next line, without its line feed; nothing at the end of the last
    // input or once one has failed.
    std::optional<std::string> Next();

    // "cannot read standard input: ..." or "cannot read 'FILE': ..."; nothing
    // while every input could be read.
    const std::optional<std::string>& Failure() const { return failure_; }

private:
    bool Open();

    std::vector<std::string> names_;
    std::istream& standardInput_;
    bool standardInputIsFile_;
    std::function<void()> waiting_;
    std::size_t next_ = 0;  // the input to open next
    std::unique_ptr<std::istream> file_;
    std::unique_ptr<TInputLines> lines_;
    bool paced_ = false;  // the open input may be written as it is read
    std::optional<std::string> failure_;
};

}  // namespace rdcalc
