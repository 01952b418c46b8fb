#include "cli.h"

#include <array>
#include <chrono>
#include <optional>
#include <ostream>
#include <string_view>

#include "command/calculatesolution.h"
#include "command/startup.h"
#include "foundation/failures.h"
#include "foundation/failuretext.h"
#include "numbertext/decimalseparator.h"

namespace rdcalc {

namespace {

constexpr char kUsage[] =
    "usage: rdcalc-cli [--separator=C] [--] D TERMS X T\n";

constexpr char kHelp[] =
    "Evaluates the series solution of dn/dt = D*d2n/dx2 - n + 2*sin(x)*cos(3*x)\n"
    "with n(0,t) = 0, dn/dx(Pi/2,t) = 1, n(x,0) = x at the point (x, t), as the\n"
    "window does.\n"
    "\n"
    "  D TERMS X T       the texts of the D, term count, x and t fields, used\n"
    "                    exactly as given, blanks included\n"
    "  --separator=C     the decimal separator C (one character); without it,\n"
    "                    the separator of the locale (LC_NUMERIC), or \".\" when\n"
    "                    the locale gives none or more than one character\n"
    "  --                ends the options, so that a text may begin with \"-\"\n"
    "  --help            shows this text\n"
    "\n"
    "Standard output: seven lines, the texts of the result fields in the\n"
    "window's order: n, dn/dt, dn/dx, d2n/dx2, the right-hand side, the\n"
    "residual and the relative residual; a field left empty gives an empty line.\n"
    "The warning for x beyond Pi/2 goes to standard error and the run goes on.\n"
    "\n"
    "Exit status: 0 after a normal run. 1 after a failure: the seven lines as\n"
    "they stood when it arose, then its message on standard error. 2 for wrong\n"
    "usage.\n";

// Decodes one UTF-8 character that makes up the whole text; 0 otherwise.
char32_t SingleCharacter(std::string_view text)
{
    const char32_t c = SeparatorFromLocaleText(text);
    // The locale rule falls back to '.', so a lone '.' is the only way to get it.
    if (c == U'.' && text != ".")
        return 0;
    return c;
}

struct TArguments {
    bool help = false;
    std::optional<char32_t> separator;
    std::vector<std::string> texts;
};

// Parses the arguments; false for wrong usage.
bool ParseArguments(const std::vector<std::string>& args, TArguments& parsed)
{
    bool options = true;
    for (const std::string& arg : args) {
        if (options && arg == "--") {
            options = false;
        } else if (options && arg == "--help") {
            parsed.help = true;
        } else if (options && arg.starts_with("--separator=")) {
            parsed.separator = SingleCharacter(std::string_view(arg).substr(12));
            if (*parsed.separator == 0)
                return false;
        } else if (options && arg.size() > 1 && arg[0] == '-') {
            return false;
        } else {
            parsed.texts.push_back(arg);
        }
    }
    return parsed.help || parsed.texts.size() == 4;
}

// A progress line on a terminal, from half a second into the run on,
// rewritten in place and wiped when the run ends.
class TTerminalProgress {
public:
    explicit TTerminalProgress(std::ostream& err) : err_(err) {}

    void Wipe()
    {
        if (shown_)
            err_ << "\r\033[K" << std::flush;
        shown_ = false;
    }

    void Report(std::int64_t done, std::int64_t total)
    {
        const auto now = std::chrono::steady_clock::now();
        if (now - start_ < std::chrono::milliseconds(500) || now - last_ < std::chrono::milliseconds(200))
            return;
        last_ = now;
        shown_ = true;
        err_ << "\rsumming the series: " << done * 100 / total << "% (" << done << " of " << total
             << " terms)" << std::flush;
    }

private:
    std::ostream& err_;
    bool shown_ = false;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point last_{};
};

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

}  // namespace

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           bool errIsTerminal)
{
    TArguments parsed;
    if (!ParseArguments(args, parsed)) {
        err << kUsage << "Try 'rdcalc-cli --help' for more information.\n";
        return kExitUsage;
    }
    if (parsed.help) {
        out << kUsage << '\n' << kHelp;
        return kExitOk;
    }

    StartComputing(parsed.separator);

    TArgumentFields fields({parsed.texts[0], parsed.texts[1], parsed.texts[2], parsed.texts[3]}, err,
                           errIsTerminal);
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

}  // namespace rdcalc
