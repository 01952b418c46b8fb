#pragma once
// Writes points as rows to the tool's standard output and counts the rows
// that failed: rows of csv or json, in the columns the options ask for, or
// in text the seven texts of the result fields as the window shows them, a
// line each (an empty line for a field left empty), with the message of a
// failure on standard error after them.

#include <cstdint>
#include <iosfwd>

#include "command/pointrow.h"
#include "command/runtexts.h"
#include "options.h"
#include "output.h"

namespace rdcalc {

class TRowWriter {
public:
    // Writes the csv header at once, unless the options leave it out.
    TRowWriter(TOutput& out, std::ostream& err, const TCliOptions& options);

    // Writes the point's row and passes it on at once.
    void Write(const TRunPoint& point);

    // Whether the rows so far could be written.
    bool Good() const { return out_.Good(); }

    std::int64_t Rows() const { return rows_; }
    std::int64_t FailedRows() const { return failedRows_; }

private:
    TOutput& out_;
    std::ostream& err_;
    TFormat format_;
    TNumberForm numbers_;
    TRowLayout layout_;
    std::int64_t firstLine_;
    std::int64_t rows_ = 0;  // a grid may have more than 2^31
    std::int64_t failedRows_ = 0;
};

}  // namespace rdcalc
