#include "rowwriter.h"

#include "command/pointrow.h"

namespace rdcalc {

TRowWriter::TRowWriter(TOutput& out, TFormat format, TNumberForm numbers)
    : out_(out), format_(format), numbers_(numbers)
{
    // An empty table has its header too: the columns are known.
    if (format_ == TFormat::Csv)
        out_.Write(CsvHeader());
}

void TRowWriter::Write(const TPoint& point)
{
    const TRowCells cells = RowCells(point, numbers_);
    out_.Write(format_ == TFormat::Csv ? CsvRow(cells) : JsonRow(cells));
    ++rows_;
    failedRows_ += point.Failure ? 1 : 0;
}

}  // namespace rdcalc
