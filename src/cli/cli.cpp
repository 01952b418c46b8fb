#include "cli.h"

#include <cstring>
#include <istream>
#include <ostream>

#include "batchinputs.h"
#include "command/calculatesolution.h"
#include "command/startup.h"
#include "foundation/failures.h"
#include "foundation/failuretext.h"
#include "messages.h"
#include "options.h"
#include "output.h"
#include "rowwriter.h"
#include "terminalprogress.h"

namespace rdcalc {

namespace {

const std::string kName = "rdcalc-cli: ";

int UsageError(std::ostream& err, const std::string& what)
{
    WriteMessage(err, kName + what);
    err << "Try 'rdcalc-cli --help' for more information.\n";
    return kExitUsage;
}

// How the progress of a long run shows, where it shows at all.
std::optional<TProgressStyle> ProgressStyle(const TCliOptions& options, const TCliSurroundings& surroundings)
{
    if (options.progress == TProgressWhen::Never ||
        (options.progress == TProgressWhen::Auto && !surroundings.ErrIsTerminal))
        return std::nullopt;
    TProgressStyle style;
    style.Delay = surroundings.ProgressDelay;
    style.Interval = surroundings.ProgressInterval;
    if (surroundings.ErrIsTerminal)
        style.Columns = surroundings.ErrColumns;
    // A file or a pipe gets no escape sequence, whoever reads it.
    style.PlainReturns = !surroundings.ErrIsTerminal || surroundings.DumbTerminal;
    return style;
}

// The fields given as arguments; the range warning goes to standard
// error, and so does the progress of a long run where it is shown.
class TArgumentFields : public TFieldTexts {
public:
    TArgumentFields(TEntryTexts entries, std::ostream& err, const std::optional<TProgressStyle>& style)
        : TFieldTexts(std::move(entries)),
          err_(err),
          showProgress_(style.has_value()),
          progress_(err, style.value_or(TProgressStyle{}))
    {
    }

    void ShowRangeWarning(const std::string& text) override
    {
        progress_.Wipe();
        WriteMessage(err_, text);
    }

    bool ReportProgress(std::int64_t termsDone, std::int64_t termCount) override
    {
        if (showProgress_)
            progress_.Report(termsDone, termCount);
        return true;
    }

    void Print(TOutput& out)
    {
        progress_.Wipe();
        std::string lines;
        for (const std::string& text : Results())
            lines += text + '\n';
        out.Write(lines);
        out.Flush();
    }

private:
    std::ostream& err_;
    bool showProgress_;
    TTerminalProgress progress_;
};

// The seven texts of the result fields, as the window shows them.
int RunText(const TCliOptions& options, TOutput& out, std::ostream& err, const TCliSurroundings& surroundings)
{
    TArgumentFields fields(options.run.Entries, err, ProgressStyle(options, surroundings));
    try {
        CalculateSolution(fields, options.threads);
    } catch (const Exception& failure) {
        fields.Print(out);
        WriteMessage(err, FailureDisplayText(failure.Message()));
        return kExitFailure;
    }
    fields.Print(out);
    return kExitOk;
}

// Rows of csv or json: one point, a sweep, a grid, a convergence or a batch.
int RunRows(const TCliOptions& options, std::istream& in, TOutput& out, std::ostream& err,
            const TCliSurroundings& surroundings)
{
    const std::optional<TProgressStyle> style = ProgressStyle(options, surroundings);
    // The exact sums are a second pass over the terms, counted with the
    // first.
    TTerminalProgress terminal(err, style.value_or(TProgressStyle{}),
                               options.accuracy ? "summing the series, then its exact sums" : "summing the series");
    TRunSettings settings;
    settings.Threads = options.threads;
    settings.Accuracy = options.accuracy;
    if (style)
        settings.Progress = [&terminal](std::int64_t done, std::int64_t total) {
            terminal.Report(done, total);
            return true;
        };
    // Rows are out before the tool waits on a line that their reader may
    // write only once it has them (a coprocess).
    TBatchInputs input(options.batchFiles, in, surroundings.InIsFile, [&] {
        if (surroundings.OutIsTerminal)
            terminal.Wipe();
        out.Flush();
    });
    std::unique_ptr<TPointSource> points;
    try {
        points = ReadRun(options.run, settings, [&input] { return input.Next(); });
    } catch (const Exception& failure) {
        return UsageError(err, ModeOption(options.run.Mode) + ": " + FailureDisplayText(failure.Message()));
    }
    const bool batch = options.run.Mode == TRunMode::Batch;
    TRowWriter rows(out, options);
    while (rows.Good()) {
        if (style && batch)
            terminal.ReportLine(options.firstLine.value_or(1) + rows.Rows());
        const std::vector<TRunPoint> next = points->Next();
        if (next.empty())
            break;
        // The rows and the progress line on one screen.
        if (surroundings.OutIsTerminal)
            terminal.Wipe();
        for (const TRunPoint& point : next)
            rows.Write(point);
    }
    terminal.Wipe();
    out.Flush();
    if (rows.FailedRows() > 0)
        WriteMessage(err, kName + std::to_string(rows.FailedRows()) + " of " + std::to_string(rows.Rows()) +
                              (rows.Rows() == 1 ? " row" : " rows") + " failed");
    if (const std::optional<std::string>& failure = input.Failure()) {
        WriteMessage(err, kName + *failure);
        return kExitIncomplete;
    }
    return rows.FailedRows() > 0 ? kExitFailure : kExitOk;
}

int Run(const TCliOptions& options, std::istream& in, TOutput& out, std::ostream& err,
        const TCliSurroundings& surroundings)
{
    if (options.help) {
        out.Write(std::string(kUsage) + '\n' + kHelp);
        return kExitOk;
    }
    if (options.version) {
        out.Write(kVersion);
        return kExitOk;
    }
    StartComputing(options.separator);
    return options.format == TFormat::Text ? RunText(options, out, err, surroundings)
                                           : RunRows(options, in, out, err, surroundings);
}

}  // namespace

int RunCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
           const TCliSurroundings& surroundings)
{
    const auto parsed = ParseOptions(args);
    if (const auto* wrong = std::get_if<TUsageError>(&parsed))
        return UsageError(err, wrong->what);
    // Someone reading a terminal reads each row as it comes.
    TOutput output(out, surroundings.OutIsTerminal);
    const int status = Run(std::get<TCliOptions>(parsed), in, output, err, surroundings);
    output.Flush();
    if (output.Good() || status == kExitUsage)
        return status;
    // A reader that quit early (a closed pipe) needs no telling.
    if (output.Error() != EPIPE)
        WriteMessage(err, kName + "cannot write to standard output" +
                              (output.Error() ? std::string(": ") + std::strerror(output.Error()) : ""));
    return kExitIncomplete;
}

}  // namespace rdcalc
