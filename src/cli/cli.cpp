#include "cli.h"

#include <cstring>
#include <istream>
#include <ostream>

#include "batchinputs.h"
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

// The rows of the run: in text the seven texts of the one point's result
// fields, as the window shows them, its range warning before the sums and
// its failure after the texts, on standard error; in csv or json a row a
// point of one point, a sweep, a grid, a convergence or a batch. A long
// run shows its progress on standard error where the options and the
// terminal say so.
int RunRows(const TCliOptions& options, std::istream& in, TOutput& out, std::ostream& err,
            const TCliSurroundings& surroundings)
{
    const bool text = options.format == TFormat::Text;
    const std::optional<TProgressStyle> style = ProgressStyle(options, surroundings);
    // The exact sums are a second pass over the terms, counted with the
    // first.
    TTerminalProgress terminal(err, style.value_or(TProgressStyle{}),
                               options.accuracy ? "summing the series, then its exact sums" : "summing the series");
    TRunSettings settings;
    settings.Control.Threads = options.threads;
    settings.Accuracy = options.accuracy;
    if (style)
        settings.Control.Progress = [&terminal](std::int64_t done, std::int64_t total) {
            terminal.Report(done, total);
        };
    if (text)
        settings.RangeWarningAhead = [&terminal, &err](const std::string& warning) {
            terminal.Wipe();
            WriteMessage(err, warning);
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
        points = RunPointSource(options.run, settings, [&input] { return input.Next(); });
    } catch (const Exception& failure) {
        return UsageError(err, ModeOption(options.run.Mode) + ": " + FailureDisplayText(failure.Message()));
    }
    const bool batch = options.run.Mode == TRunMode::Batch;
    TRowWriter rows(out, err, options);
    while (rows.Good()) {
        if (style && batch)
            terminal.ReportLine(options.firstLine.value_or(1) + rows.Rows());
        const std::vector<TRunPoint> next = points->Next();
        if (next.empty())
            break;
        // The rows and the progress line on one screen; in text a failure
        // after the texts on standard error.
        if (text || surroundings.OutIsTerminal)
            terminal.Wipe();
        for (const TRunPoint& point : next)
            rows.Write(point);
    }
    terminal.Wipe();
    out.Flush();
    if (!text && rows.FailedRows() > 0)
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
    return RunRows(options, in, out, err, surroundings);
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
