#pragma once
// Writes points as rows of csv or json to the tool's standard output, in
// the columns the options ask for, and counts the rows that failed.

#include <cstdint>

#include "command/point.h"
#include "command/pointrow.h"
#include "options.h"
#include "output.h"

namespace rdcalc {

class TRowWriter {
public:
    // Writes the csv header at once, unless the options leave it out.
    TRowWriter(TOutput& out, const TCliOptions& options);

    // Writes the point's row and passes it on at once.
    void Write(const TPoint& point);

    // Whether the rows so far could be written.
    bool Good() const { return out_.Good(); }

    int Rows() const { return rows_; }
    int FailedRows() const { return failedRows_; }

private:
    TOutput& out_;
    TFormat format_;
    TNumberForm numbers_;
    TRowLayout layout_;
    std::int64_t firstLine_;
    int rows_ = 0;
    int failedRows_ = 0;
};

}  // namespace rdcalc
