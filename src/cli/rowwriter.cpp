#include "rowwriter.h"

namespace rdcalc {

namespace {

// The columns of the tool's rows: the line's number first, where the rows
// of a batch are numbered.
TRowLayout ToolRowLayout(const TCliOptions& options)
{
    TRowLayout layout;
    if (options.firstLine)
        layout.Add(LineColumn());
    layout.Add(InputColumns()).Add(ResultColumns()).Add(OutcomeColumns());
    return layout;
}

}  // namespace

TRowWriter::TRowWriter(TOutput& out, const TCliOptions& options)
    : out_(out),
      format_(options.format),
      numbers_(options.numbers),
      layout_(ToolRowLayout(options)),
      firstLine_(options.firstLine.value_or(1))
{
    // An empty table has its header too: the columns are known.
    if (format_ == TFormat::Csv && options.header)
        out_.Write(CsvHeader(layout_));
}

void TRowWriter::Write(const TPoint& point)
{
    // A batch gives a row a line, in order.
    const TRowCells cells = layout_.Cells({point, firstLine_ + rows_}, numbers_);
    out_.Write(format_ == TFormat::Csv ? CsvRow(cells) : JsonRow(layout_, cells));
    ++rows_;
    failedRows_ += point.Failure ? 1 : 0;
}

}  // namespace rdcalc
