#include "cli.h"

#include <cstring>
#include <istream>
#include <ostream>

#include "command/startup.h"
#include "foundation/failures.h"
#include "foundation/failuretext.h"
#include "inputlines.h"
#include "options.h"
#include "output.h"
#include "rowwriter.h"
#include "terminalprogress.h"

#ifndef RDCALC_VERSION
#define RDCALC_VERSION "unknown"
#endif

namespace rdcalc {

namespace {

constexpr char kName[] = "rdcalc-cli: ";

int UsageError(std::ostream& err, const std::string& what)
{
    err << kName << what << "\nTry 'rdcalc-cli --help' for more information.\n";
    return kExitUsage;
}

// The rows of the run: in text the seven texts of the one point's result
// fields, as the window shows them, its range warning before the sums and
// its failure after the texts, on standard error; in csv or json a row a
// point of one point, a sweep, a grid, a convergence or a batch. A long
// run on a terminal shows its progress there.
int RunRows(const TCliOptions& options, std::istream& in, TOutput& out, std::ostream& err, bool errIsTerminal)
{
    const bool text = options.format == TFormat::Text;
    // The exact sums are a second pass over the terms, counted with the
    // first.
    TTerminalProgress terminal(err,
                               options.accuracy ? "summing the series, then its exact sums" : "summing the series");
    TRunSettings settings;
    settings.Control.Threads = options.threads;
    settings.Accuracy = options.accuracy;
    if (errIsTerminal)
        settings.Control.Progress = [&terminal](std::int64_t done, std::int64_t total) {
            terminal.Report(done, total);
        };
    if (text)
        settings.RangeWarningAhead = [&err](const std::string& warning) { err << warning << '\n'; };
    TInputLines input(in);
    std::unique_ptr<TPointSource> points;
    try {
        points = RunPointSource(options.run, settings, [&input] { return input.Next(); });
    } catch (const Exception& failure) {
        return UsageError(err, ModeOption(options.run.Mode) + ": " + FailureDisplayText(failure.Message()));
    }
    TRowWriter rows(out, err, options);
    while (rows.Good()) {
        const std::vector<TRunPoint> next = points->Next();
        if (next.empty())
            break;
        if (text)
            terminal.Wipe();
        for (const TRunPoint& point : next)
            rows.Write(point);
    }
    terminal.Wipe();
    if (const std::optional<std::string>& failure = input.Failure())
        err << kName << "cannot read standard input" << (failure->empty() ? "" : ": " + *failure) << '\n';
    if (rows.FailedRows() == 0)
        return input.Failure() ? kExitFailure : kExitOk;
    if (!text)
        err << kName << rows.FailedRows() << " of " << rows.Rows() << (rows.Rows() == 1 ? " row" : " rows")
            << " failed\n";
    return kExitFailure;
}

int Run(const TCliOptions& options, std::istream& in, TOutput& out, std::ostream& err, bool errIsTerminal)
{
    if (options.help) {
        out.Write(std::string(kUsage) + '\n' + kHelp);
        return kExitOk;
    }
    if (options.version) {
        out.Write("rdcalc-cli " RDCALC_VERSION "\n");
        return kExitOk;
    }
    StartComputing(options.separator);
    return RunRows(options, in, out, err, errIsTerminal);
}

}  // namespace

int RunCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
           bool errIsTerminal)
{
    const auto parsed = ParseOptions(args);
    if (const auto* wrong = std::get_if<TUsageError>(&parsed))
        return UsageError(err, wrong->what);
    TOutput output(out);
    const int status = Run(std::get<TCliOptions>(parsed), in, output, err, errIsTerminal);
    if (output.Good() || status == kExitUsage)
        return status;
    // A reader that quit early (a closed pipe) needs no telling.
    if (output.Error() != EPIPE)
        err << kName << "cannot write to standard output"
            << (output.Error() ? std::string(": ") + std::strerror(output.Error()) : "") << '\n';
    return kExitFailure;
}

}  // namespace rdcalc
