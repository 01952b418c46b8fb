// A line of rdcalc-cli's batch input: the first byte picks the separator,
// the rest up to a line feed is the line. A line splits into four texts
// that give the line back, or it holds another number of tabs; its texts
// read as the command reads them, and its row, in csv and json, holds
// every cell it should: the csv splits back into its cells, and
// both are well-formed UTF-8 with no control character but the line feed
// that ends them, whatever bytes the line held.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "command/batchline.h"
#include "command/evaluation.h"
#include "command/pointrow.h"
#include "fuzzcheck.h"
#include "numbertext/decimalseparator.h"
#include "numbertext/utf8.h"

using namespace rdcalc;

namespace {

// The cells of a csv line, its quotes undone.
std::vector<std::string> CsvCells(const std::string& line)
{
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {  // the line feed ends it
        const char c = line[i];
        if (quoted && c == '"' && i + 2 < line.size() && line[i + 1] == '"') {
            cells.back() += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            cells.emplace_back();
        } else {
            cells.back() += c;
        }
    }
    return cells;
}

// Well-formed UTF-8 with no control character before the line feed that
// ends it.
bool IsTableLine(std::string_view text)
{
    if (!text.ends_with('\n'))
        return false;
    text.remove_suffix(1);
    while (!text.empty()) {
        const auto c = numbertext::DecodeUtf8(text);
        if (!c || c->Character < 0x20 || (c->Character >= 0x7F && c->Character < 0xA0))
            return false;
        text.remove_prefix(c->Length);
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const unsigned short controlWord = (ApplyNumericEnvironment(), x87::ControlWord());
    if (size == 0)
        return 0;
    SetDecimalSeparator((data[0] & 1) ? U',' : U'.');
    std::string line(reinterpret_cast<const char*>(data) + 1, size - 1);
    line = line.substr(0, line.find('\n'));
    std::string content = line;
    if (content.ends_with('\r'))
        content.pop_back();

    const auto split = SplitBatchLine(line);
    TPoint point;
    if (const auto* texts = std::get_if<TEntryTexts>(&split)) {
        fuzz::Require((*texts)[0] + '\t' + (*texts)[1] + '\t' + (*texts)[2] + '\t' + (*texts)[3] == content,
                      "the four texts joined by tabs give the line back");
        TReading reading;
        try {
            ReadProblem(*texts, reading);
            point.Params = reading.Params;  // read, not evaluated: the term count may be any
        } catch (...) {
            point = PointOfFailedReading(reading, CurrentFailure());
        }
    } else {
        fuzz::Require(std::count(content.begin(), content.end(), '\t') != 3, "a line of three tabs splits");
        point.InputsRead = 0;
        point.Failure = TFailure{TFailureClass::Other, std::get<std::string>(split)};
    }

    // The columns of a batch whose rows are numbered by their lines.
    static const TRowLayout layout =
        TRowLayout().Add(LineColumn()).Add(InputColumns()).Add(ResultColumns()).Add(OutcomeColumns());
    const TRowCells cells = layout.Cells({point, static_cast<std::int64_t>(size)}, TNumberForm::Shortest);
    fuzz::Require(cells.size() == layout.Names().size(), "a cell a column");
    const std::vector<std::string> csv = CsvCells(CsvRow(cells));
    fuzz::Require(csv.size() == cells.size(), "the csv row has its fourteen cells");
    for (std::size_t k = 0; k < cells.size(); ++k)
        fuzz::Require(csv[k] == cells[k].Value, "each csv cell holds its value");
    fuzz::Require(IsTableLine(CsvRow(cells)), "the csv row is well-formed UTF-8 without control characters");
    fuzz::Require(IsTableLine(JsonRow(layout, cells)), "the json row is well-formed UTF-8 without control characters");
    fuzz::RequireFreshUnit(controlWord);
    return 0;
}
