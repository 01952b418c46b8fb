#include "rowwriter.h"

#include <ostream>

#include "command/accuracycells.h"
#include "command/resulttexts.h"
#include "foundation/failuretext.h"
#include "messages.h"

namespace rdcalc {

namespace {

// The columns of the tool's rows: the line's number first, where the rows
// of a batch are numbered; the accuracy record's last, where asked for.
TRowLayout ToolRowLayout(const TCliOptions& options)
{
    TRowLayout layout;
    if (options.firstLine)
        layout.Add(LineColumn());
    layout.Add(InputColumns()).Add(ResultColumns()).Add(OutcomeColumns());
    if (options.accuracy)
        layout.Add(AccuracyColumns());
    return layout;
}

}  // namespace

TRowWriter::TRowWriter(TOutput& out, std::ostream& err, const TCliOptions& options)
    : out_(out),
      err_(err),
      format_(options.format),
      numbers_(options.numbers),
      layout_(ToolRowLayout(options)),
      firstLine_(options.firstLine.value_or(1))
{
    // An empty table has its header too: the columns are known.
    if (format_ == TFormat::Csv && options.header)
        out_.Write(CsvHeader(layout_));
}

void TRowWriter::Write(const TRunPoint& point)
{
    if (format_ == TFormat::Text) {
        std::string lines;
        for (const TResultField field : kResultFields)
            lines += ResultText(point.Point, field).value_or("") + '\n';
        out_.Write(lines);
        if (point.Point.Failure) {
            // The texts first, where both streams go to one place.
            out_.Flush();
            WriteMessage(err_, FailureDisplayText(point.Point.Failure->Message));
        }
    } else {
        // A batch gives a row a line, in order.
        const TAccuracy* accuracy = point.Accuracy ? &*point.Accuracy : nullptr;
        const TRowCells cells = layout_.Cells({point.Point, firstLine_ + rows_, accuracy}, numbers_);
        out_.Write(format_ == TFormat::Csv ? CsvRow(cells) : JsonRow(layout_, cells));
    }
    ++rows_;
    failedRows_ += point.Point.Failure ? 1 : 0;
}

}  // namespace rdcalc
