#include "cli.h"

#include <cerrno>
#include <cstring>
#include <istream>
#include <ostream>

#include "batchline.h"
#include "command/calculatesolution.h"
#include "command/evaluation.h"
#include "command/spacing.h"
#include "command/startup.h"
#include "foundation/failures.h"
#include "foundation/failuretext.h"
#include "numbertext/numbertext.h"
#include "options.h"
#include "rowwriter.h"
#include "terminalprogress.h"

#ifndef RDCALC_VERSION
#define RDCALC_VERSION "unknown"
#endif

namespace rdcalc {

namespace {

constexpr char kName[] = "rdcalc-cli: ";

// The fields given as arguments; the range warning goes to standard
// error, and so does the progress of a long run on a terminal.
class TArgumentFields : public TFieldTexts {
public:
    TArgumentFields(TEntryTexts entries, std::ostream& err, bool errIsTerminal)
        : TFieldTexts(std::move(entries)), err_(err), showProgress_(errIsTerminal), progress_(err)
    {
    }

    void ShowRangeWarning(const std::string& text) override { err_ << text << '\n'; }

    bool ReportProgress(std::int64_t termsDone, std::int64_t termCount) override
    {
        if (showProgress_)
            progress_.Report(termsDone, termCount);
        return true;
    }

    void Print(std::ostream& out)
    {
        progress_.Wipe();
        for (const std::string& text : Results())
            out << text << '\n';
        out.flush();
    }

private:
    std::ostream& err_;
    bool showProgress_;
    TTerminalProgress progress_;
};

// The seven texts of the result fields, as the window shows them.
int RunText(const TCliOptions& options, std::ostream& out, std::ostream& err, bool errIsTerminal)
{
    TArgumentFields fields(options.texts, err, errIsTerminal);
    try {
        CalculateSolution(fields);
    } catch (const Exception& failure) {
        fields.Print(out);
        err << FailureDisplayText(failure.Message()) << '\n';
        return kExitFailure;
    }
    fields.Print(out);
    return kExitOk;
}

// The options of a run that shows its progress on a terminal.
TSeriesRunOptions RunOptions(TTerminalProgress* progress, std::int64_t termCount)
{
    TSeriesRunOptions options;
    if (progress)
        options.Progress = [progress, termCount](std::int64_t done) {
            progress->Report(done, termCount);
            return true;
        };
    return options;
}

// The points of a sweep, a chunk at a time so that the memory taken does
// not grow with their count.
void WriteSweep(const TCliOptions& options, TRowWriter& rows, TTerminalProgress* progress)
{
    constexpr int kChunk = 4096;
    const TSweepVariable variable = options.sweep.variable == 'x' ? TSweepVariable::X : TSweepVariable::T;
    const double from = ReadReal(options.sweep.from), to = ReadReal(options.sweep.to);
    const int count = options.sweep.count;
    // The swept variable's "-" stands for each point's own value: it is
    // read as a number that can be read, in its place in the order.
    TEntryTexts texts = options.texts;
    texts[variable == TSweepVariable::X ? 2 : 3] = std::string(1, '0');
    TReading reading;
    std::exception_ptr failure;
    try {
        ReadProblem(texts, reading);
    } catch (...) {
        failure = std::current_exception();
    }
    for (int first = 0; first < count && rows.Good(); first += kChunk) {
        std::vector<double> values;
        for (int j = first; j < count && j < first + kChunk; ++j)
            values.push_back(EvenlySpacedValue(from, to, count, j));
        if (failure) {
            for (const double value : values) {
                TReading point = reading;
                if (variable == TSweepVariable::X)
                    point.Params.X = value;
                rows.Write(PointOfFailedReading(point, failure));
            }
            continue;
        }
        for (const TPoint& point :
             EvaluateSweep(reading.Params, variable, values, RunOptions(progress, reading.Params.TermCount)))
            rows.Write(point);
    }
}

std::vector<TPoint> EvaluateConvergenceTexts(const TCliOptions& options, TTerminalProgress* progress)
{
    TReading reading;
    try {
        ReadProblem(options.texts, reading);
    } catch (...) {
        return {PointOfFailedReading(reading, std::current_exception())};
    }
    const std::vector<std::int32_t> counts = LogSpacedTermCounts(reading.Params.TermCount, options.convergence);
    return EvaluateConvergence(reading.Params, counts, RunOptions(progress, reading.Params.TermCount));
}

void RunBatch(std::istream& in, TRowWriter& rows)
{
    std::string line;
    while (rows.Good() && std::getline(in, line)) {
        const auto split = SplitBatchLine(line);
        if (const auto* problem = std::get_if<std::string>(&split)) {
            TPoint point;
            point.InputsRead = 0;
            point.Failure = std::make_exception_ptr(Exception(*problem));
            rows.Write(point);
        } else {
            rows.Write(EvaluateEntryTexts(std::get<TEntryTexts>(split)));
        }
    }
}

// Rows of csv or json: one point, a sweep, a convergence or a batch.
int RunRows(const TCliOptions& options, std::istream& in, std::ostream& out, std::ostream& err, bool errIsTerminal)
{
    TRowWriter rows(out, options.format, options.numbers);
    TTerminalProgress terminal(err);
    TTerminalProgress* progress = errIsTerminal ? &terminal : nullptr;
    switch (options.mode) {
    case TMode::Point: rows.Write(EvaluateEntryTexts(options.texts, RunOptions(progress, 0))); break;
    case TMode::Sweep: WriteSweep(options, rows, progress); break;
    case TMode::Convergence:
        for (const TPoint& point : EvaluateConvergenceTexts(options, progress))
            rows.Write(point);
        break;
    case TMode::Batch: RunBatch(in, rows); break;
    }
    terminal.Wipe();
    if (rows.FailedRows() == 0)
        return kExitOk;
    err << kName << rows.FailedRows() << " of " << rows.Rows() << (rows.Rows() == 1 ? " row" : " rows") << " failed\n";
    return kExitFailure;
}

}  // namespace

int RunCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
           bool errIsTerminal)
{
    const auto parsed = ParseOptions(args);
    if (const auto* wrong = std::get_if<TUsageError>(&parsed)) {
        err << kName << wrong->what << "\nTry 'rdcalc-cli --help' for more information.\n";
        return kExitUsage;
    }
    const TCliOptions& options = std::get<TCliOptions>(parsed);
    if (options.help) {
        out << kUsage << '\n' << kHelp << std::flush;
    } else if (options.version) {
        out << "rdcalc-cli " RDCALC_VERSION "\n" << std::flush;
    }

    int status = kExitOk;
    if (!options.help && !options.version) {
        StartComputing(options.separator);
        // The sweep's ends are read with the separator in force.
        if (options.mode == TMode::Sweep) {
            for (const std::string& end : {options.sweep.from, options.sweep.to}) {
                try {
                    ReadReal(end);
                } catch (const Exception& failure) {
                    err << kName << "--sweep: " << FailureDisplayText(failure.Message())
                        << "\nTry 'rdcalc-cli --help' for more information.\n";
                    return kExitUsage;
                }
            }
        }
        errno = 0;
        status = options.format == TFormat::Text ? RunText(options, out, err, errIsTerminal)
                                                 : RunRows(options, in, out, err, errIsTerminal);
    }

    out.flush();
    if (!out) {
        // A reader that quit early (a closed pipe) needs no telling.
        if (errno != EPIPE)
            err << kName << "cannot write to standard output" << (errno ? std::string(": ") + std::strerror(errno) : "")
                << '\n';
        return kExitFailure;
    }
    return status;
}

}  // namespace rdcalc
