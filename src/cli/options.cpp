#include "options.h"

#include <getopt.h>

#include <charconv>

#include "numbertext/utf8.h"

namespace rdcalc {

const char kUsage[] =
    "usage: rdcalc-cli [OPTION]... [--] D TERMS X T\n"
    "       rdcalc-cli [OPTION]... --sweep=x|t:FROM:TO:COUNT [--] D TERMS X T\n"
    "       rdcalc-cli [OPTION]... --convergence=COUNT [--] D TERMS X T\n"
    "       rdcalc-cli [OPTION]... --batch\n";

const char kHelp[] =
    "Evaluates the series solution of dn/dt = D*d2n/dx2 - n + 2*sin(x)*cos(3*x)\n"
    "with n(0,t) = 0, dn/dx(Pi/2,t) = 1, n(x,0) = x at the point (x, t), as the\n"
    "window does, or at many points at once.\n"
    "\n"
    "  D TERMS X T            the texts of the D, term count, x and t fields, used\n"
    "                         exactly as given, blanks included\n"
    "  --sweep=V:FROM:TO:COUNT  COUNT >= 2 points with x (V = x) or t (V = t) from\n"
    "                         FROM to TO, evenly spaced; that variable's text is\n"
    "                         given as \"-\"\n"
    "  --convergence=COUNT    about COUNT (up to 1000000) term counts from 1 to\n"
    "                         TERMS, spaced evenly on a log scale, summed in one\n"
    "                         pass\n"
    "  --batch                one point a line of standard input: the four texts\n"
    "                         separated by tabs; a row a line, in order, each\n"
    "                         written before the next line is read\n"
    "  --format=FORMAT        text (the seven texts of the result fields; one point\n"
    "                         only, its default), csv (a header and a row a point;\n"
    "                         the default of the other modes) or json (an object a\n"
    "                         line)\n"
    "  --exact                csv and json: every real number as a C99 hexadecimal\n"
    "                         constant instead of its shortest decimal text\n"
    "  --separator=C          the decimal separator C of the texts: one character\n"
    "                         that is no digit, sign, e, E, blank or control\n"
    "                         character; without it, the separator of the locale\n"
    "                         (LC_NUMERIC), or \".\" when it gives none or more\n"
    "                         than one character\n"
    "  --                     ends the options, so that a text may begin with \"-\"\n"
    "  --help                 shows this text\n"
    "  --version              shows the version\n"
    "\n"
    "text: seven lines on standard output, the texts of the result fields in the\n"
    "window's order: n, dn/dt, dn/dx, d2n/dx2, the right-hand side, the residual\n"
    "and the relative residual; a field left empty gives an empty line. The\n"
    "warning for x beyond Pi/2 goes to standard error and the run goes on.\n"
    "\n"
    "csv and json: the columns (keys) d, terms, x, t, n, dn_dt, dn_dx, d2n_dx2,\n"
    "rhs, residual, relative_residual, warning, error. Numbers are written with\n"
    "\".\", each the shortest text that reads back to the same value (a double for\n"
    "the inputs and the sums, an 80-bit value for rhs, residual and\n"
    "relative_residual); a value not computed is an empty cell (csv) or null\n"
    "(json).\n"
    "\n"
    "Exit status: 0 after a normal run. 1 after a failure: in text, the seven\n"
    "lines as they stood when it arose, then its message on standard error; in\n"
    "the other formats, when any row failed (its message is in the row), or when\n"
    "standard output could not be written. 2 for wrong usage.\n";

namespace {

enum TOptionCode { kFormat = 256, kExact, kSeparator, kSweep, kConvergence, kBatch, kHelpOption, kVersion };

const option kOptions[] = {
    {"format", required_argument, nullptr, kFormat},
    {"exact", no_argument, nullptr, kExact},
    {"separator", required_argument, nullptr, kSeparator},
    {"sweep", required_argument, nullptr, kSweep},
    {"convergence", required_argument, nullptr, kConvergence},
    {"batch", no_argument, nullptr, kBatch},
    {"help", no_argument, nullptr, kHelpOption},
    {"version", no_argument, nullptr, kVersion},
    {nullptr, 0, nullptr, 0},
};

// A separator must not be able to stand inside a number text.
bool CanSeparate(char32_t c)
{
    return !(c < 0x20 || c == 0x7F || (c >= U'0' && c <= U'9') || c == U'+' || c == U'-' || c == U'e' || c == U'E' ||
             c == U' ');
}

std::optional<int> PositiveInteger(std::string_view text)
{
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || value < 1)
        return std::nullopt;
    return value;
}

// VAR:FROM:TO:COUNT; the number texts may hold any separator but ':'.
std::optional<TSweepOption> ParseSweep(std::string_view text)
{
    TSweepOption sweep;
    std::string_view parts[4];
    for (int k = 0; k < 3; ++k) {
        const std::size_t colon = text.find(':');
        if (colon == std::string_view::npos)
            return std::nullopt;
        parts[k] = text.substr(0, colon);
        text.remove_prefix(colon + 1);
    }
    parts[3] = text;
    if (parts[0] != "x" && parts[0] != "t")
        return std::nullopt;
    sweep.variable = parts[0][0];
    sweep.from = parts[1];
    sweep.to = parts[2];
    const auto count = PositiveInteger(parts[3]);
    if (!count || *count < 2)
        return std::nullopt;
    sweep.count = *count;
    return sweep;
}

// The option getopt_long stopped at, for a message: a short option by its
// letter, a long one by the argument that held it.
std::string OptionText(const std::vector<char*>& argv)
{
    if (optopt > 0 && optopt < 256)
        return std::string("-") + static_cast<char>(optopt);
    const int at = optind - 1;
    if (at >= 1 && at < static_cast<int>(argv.size()) - 1)
        return std::string(argv[static_cast<std::size_t>(at)]).substr(0, std::string(argv[at]).find('='));
    return "";
}

}  // namespace

std::variant<TCliOptions, TUsageError> ParseOptions(const std::vector<std::string>& args)
{
    std::vector<std::string> copies(args);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>("rdcalc-cli"));
    for (std::string& arg : copies)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    const int argc = static_cast<int>(argv.size()) - 1;

    TCliOptions options;
    std::optional<TFormat> format;
    // A fresh scan of a fresh argument vector; getopt_long's own messages
    // would not say it in our words.
    optind = 0;
    opterr = 0;
    for (;;) {
        const int code = getopt_long(argc, argv.data(), ":", kOptions, nullptr);
        if (code == -1)
            break;
        switch (code) {
        case kFormat:
            if (std::string_view(optarg) == "text")
                format = TFormat::Text;
            else if (std::string_view(optarg) == "csv")
                format = TFormat::Csv;
            else if (std::string_view(optarg) == "json")
                format = TFormat::Json;
            else
                return TUsageError{"--format: '" + std::string(optarg) + "' is none of text, csv and json"};
            break;
        case kExact: options.numbers = TNumberForm::Hex; break;
        case kSeparator: {
            const auto c = numbertext::DecodeSingleUtf8(optarg);
            if (!c || !CanSeparate(*c))
                return TUsageError{"--separator: '" + std::string(optarg) +
                                   "' is not one character that can separate the digits of a number"};
            options.separator = *c;
            break;
        }
        case kSweep: {
            const auto sweep = ParseSweep(optarg);
            if (!sweep)
                return TUsageError{"--sweep: '" + std::string(optarg) +
                                   "' is not VAR:FROM:TO:COUNT with VAR x or t and COUNT 2 or more"};
            options.sweep = *sweep;
            if (options.mode != TMode::Point)
                return TUsageError{"only one of --sweep, --convergence and --batch may be given"};
            options.mode = TMode::Sweep;
            break;
        }
        case kConvergence: {
            // The rows of a convergence are kept until the pass ends.
            constexpr int kMostTermCounts = 1000000;
            const auto count = PositiveInteger(optarg);
            if (!count || *count > kMostTermCounts)
                return TUsageError{"--convergence: '" + std::string(optarg) + "' is not a count from 1 to " +
                                   std::to_string(kMostTermCounts)};
            options.convergence = *count;
            if (options.mode != TMode::Point)
                return TUsageError{"only one of --sweep, --convergence and --batch may be given"};
            options.mode = TMode::Convergence;
            break;
        }
        case kBatch:
            if (options.mode != TMode::Point)
                return TUsageError{"only one of --sweep, --convergence and --batch may be given"};
            options.mode = TMode::Batch;
            break;
        case kHelpOption: options.help = true; break;
        case kVersion: options.version = true; break;
        case ':': return TUsageError{"option '" + OptionText(argv) + "' needs a value"};
        default: return TUsageError{"unknown option '" + OptionText(argv) + "'"};
        }
    }
    if (options.help || options.version)
        return options;

    const std::vector<std::string> texts(argv.begin() + optind, argv.end() - 1);
    if (options.mode == TMode::Batch) {
        if (!texts.empty())
            return TUsageError{"--batch reads its points from standard input and takes no texts"};
    } else if (texts.size() != 4) {
        return TUsageError{"four texts D TERMS X T are needed, " + std::to_string(texts.size()) + " given"};
    } else {
        for (int k = 0; k < 4; ++k)
            options.texts[static_cast<std::size_t>(k)] = texts[static_cast<std::size_t>(k)];
    }
    if (options.mode == TMode::Sweep) {
        const std::size_t swept = options.sweep.variable == 'x' ? 2 : 3;
        if (options.texts[swept] != "-")
            return TUsageError{std::string("the text of the swept variable ") + options.sweep.variable +
                               " must be given as \"-\""};
    }

    const bool onePoint = options.mode == TMode::Point;
    options.format = format.value_or(onePoint ? TFormat::Text : TFormat::Csv);
    if (options.format == TFormat::Text && !onePoint)
        return TUsageError{"--format=text shows one point only"};
    if (options.format == TFormat::Text && options.numbers == TNumberForm::Hex)
        return TUsageError{"--exact applies to --format=csv and --format=json"};
    return options;
}

}  // namespace rdcalc
