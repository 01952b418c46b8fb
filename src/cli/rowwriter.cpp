#include "rowwriter.h"

#include <ostream>

#include "command/pointrow.h"

namespace rdcalc {

TRowWriter::TRowWriter(std::ostream& out, TFormat format, TNumberForm numbers)
    : out_(out), format_(format), numbers_(numbers)
{
}

bool TRowWriter::Good() const
{
    return static_cast<bool>(out_);
}

void TRowWriter::Write(const TPoint& point)
{
    if (rows_ == 0 && format_ == TFormat::Csv)
        out_ << CsvHeader();
    const TRowCells cells = RowCells(point, numbers_);
    out_ << (format_ == TFormat::Csv ? CsvRow(cells) : JsonRow(cells)) << std::flush;
    ++rows_;
    failedRows_ += point.Failure ? 1 : 0;
}

}  // namespace rdcalc
