/*
 * Turns the arguments into a TCliOptions or the first usage error met. ParseOptions lets
 * getopt_long walk the options and TakeOption stores each; TakeTexts then places what remains, and
 * SettleFormat checks the combinations. The mode must be known before the texts are taken, since
 * it decides how many are needed and what they mean. getopt_long keeps its state in globals
 * (optind, optopt, optarg), so two parses must not overlap.
 */
#include "options.h"

#include <getopt.h>

#include <span>

#include "optionvalues.h"

namespace rdcalc {

namespace {

// The codes start above every character value, so that optopt tells a long option's code from a
// short option's letter.
enum TOptionCode {
    kFormat = 256,
    kExact,
    kSeparator,
    kSweep,
    kGrid,
    kConvergence,
    kBatch,
    kThreads,
    kNoHeader,
    kLineNumbers,
    kAccuracy,
    kProgress,
    kHelpOption,
    kVersion
};

// Besides getopt_long, the lookups by code and by beginning read this table; the closing entry
// ends it for getopt_long, and the lookups skip it by its null name.
const option kOptions[] = {
    {"format", required_argument, nullptr, kFormat},
    {"exact", no_argument, nullptr, kExact},
    {"separator", required_argument, nullptr, kSeparator},
    {"sweep", required_argument, nullptr, kSweep},
    {"grid", required_argument, nullptr, kGrid},
    {"convergence", required_argument, nullptr, kConvergence},
    {"batch", no_argument, nullptr, kBatch},
    {"threads", required_argument, nullptr, kThreads},
    {"no-header", no_argument, nullptr, kNoHeader},
    {"line-numbers", optional_argument, nullptr, kLineNumbers},
    {"accuracy", no_argument, nullptr, kAccuracy},
    {"progress", required_argument, nullptr, kProgress},
    {"help", no_argument, nullptr, kHelpOption},
    {"version", no_argument, nullptr, kVersion},
    {nullptr, 0, nullptr, 0},
};

// The arguments as getopt_long takes them: writable copies behind the
// program's name, ended by a null pointer.
class TArgv {
public:
    explicit TArgv(const std::vector<std::string>& args) : copies_(args)
    {
        // Stands where argv[0] would: the scan starts at index 1.
        pointers_.push_back(const_cast<char*>("rdcalc-cli"));
        for (std::string& arg : copies_)
            pointers_.push_back(arg.data());
        pointers_.push_back(nullptr);
    }
    // Leaves out the closing null pointer, as argc does.
    int Count() const { return static_cast<int>(pointers_.size()) - 1; }
    char** Data() { return pointers_.data(); }
    // The arguments from index `first` on.
    std::span<char* const> From(int first) const
    {
        return std::span<char* const>(pointers_).subspan(static_cast<std::size_t>(first), Count() - first);
    }

private:
    // The pointers lead into these strings, so neither the vector nor its strings may change once
    // the constructor has run.
    std::vector<std::string> copies_;
    std::vector<char*> pointers_;
};

// What the options say, as far as they have been read.
struct TParse {
    TCliOptions options;
    // Empty while no --format has been read: the default depends on the mode, which a later option
    // may still set.
    std::optional<TFormat> format;  // as given
};

// The long option of a code, by its whole name.
std::string OptionName(int code)
{
    for (const option& o : kOptions)
        if (o.name && o.val == code)
            return std::string("--") + o.name;
    return "";
}

// False for an option whose value is optional, such as --line-numbers, and for a code not in the
// table.
bool NeedsValue(int code)
{
    for (const option& o : kOptions)
        if (o.name && o.val == code)
            return o.has_arg == required_argument;
    return false;
}

// The names of the long options that begin with the given text.
std::vector<std::string> OptionsBeginningWith(std::string_view start)
{
    std::vector<std::string> names;
    for (const option& o : kOptions)
        if (o.name && std::string_view(o.name).starts_with(start))
            names.push_back(std::string("--") + o.name);
    return names;
}

// What getopt_long found wrong with the option it stopped at. A short
// option comes by its letter; a long one that is unknown or ambiguous by
// the argument that held it.
TUsageError GetoptError(int code, TArgv& argv)
{
    // MinGW's getopt_long gives ':' for a value given to an option that
    // takes none as well; glibc's only for a value missing.
    if (code == ':' && NeedsValue(optopt))
        return {"option '" + OptionName(optopt) + "' needs a value"};
    // Must come before the cast to a letter below, which a code of 256 or more would not survive.
    if (optopt >= kFormat)
        return {"option '" + OptionName(optopt) + "' takes no value"};
    if (optopt > 0) {
        // For -1.5 the scan stops at the letter 1, so the text is "-1" and the advice about "--"
        // follows.
        const std::string text = std::string("-") + static_cast<char>(optopt);
        // A negative number given before "--".
        if (std::string_view("0123456789.,$").find(static_cast<char>(optopt)) != std::string_view::npos)
            return {"unknown option '" + text + "'; put \"--\" before the texts when one is a negative number: " +
                    "rdcalc-cli [OPTION]... -- D TERMS X T"};
        return {"unknown option '" + text + "'"};
    }
    // With optopt at 0 the option is known only by its argument, which optind has just passed. The
    // bounds keep the index inside the vector; outside them the name is empty.
    const std::string arg = optind >= 1 && optind <= argv.Count() ? argv.Data()[optind - 1] : "";
    const std::string name = arg.substr(0, arg.find('='));
    if (name.starts_with("--")) {
        // For --s=1 the name is --s, and the candidates are --separator and --sweep.
        const std::vector<std::string> candidates = OptionsBeginningWith(std::string_view(name).substr(2));
        if (candidates.size() > 1)
            return {"option '" + name + "' is ambiguous: " + Listed(candidates, " or ")};
    }
    return {"unknown option '" + name + "'"};
}

TOptionError TakeOption(int code, const char* value, TParse& parse, TArgv& argv)
{
    TCliOptions& options = parse.options;
    // The value is null for an option that takes none, and for --line-numbers given without one.
    // Codes outside the table, such as ':' and '?', end in GetoptError.
    switch (code) {
    case kFormat: return ParseFormat(value, parse.format);
    case kExact: options.numbers = TNumberForm::Hex; return std::nullopt;
    case kSeparator: return ParseSeparator(value, options);
    case kSweep: return ParseSweep(value, options);
    case kGrid: return ParseGrid(value, options);
    case kConvergence: return ParseConvergence(value, options);
    case kBatch: return SetMode(TRunMode::Batch, options);
    case kThreads: return ParseThreads(value, options);
    case kNoHeader: options.header = false; return std::nullopt;
    case kLineNumbers: return ParseLineNumbers(value, options);
    case kAccuracy: options.accuracy = true; return std::nullopt;
    case kProgress: return ParseProgress(value, options);
    case kHelpOption: options.help = true; return std::nullopt;
    case kVersion: options.version = true; return std::nullopt;
    default: return GetoptError(code, argv);
    }
}

// D TERMS X T, or a batch's files (standard input where none is named).
TOptionError TakeTexts(std::span<char* const> texts, TCliOptions& options)
{
    TRunTexts& run = options.run;
    if (run.Mode == TRunMode::Batch) {
        options.batchFiles.assign(texts.begin(), texts.end());
        if (options.batchFiles.empty())
            options.batchFiles.push_back("-");
        return std::nullopt;
    }
    // Checked before the loop, which indexes the span without a check of its own.
    if (texts.size() != kEntryFieldCount)
        return TUsageError{"four texts D TERMS X T are needed, " + std::to_string(texts.size()) + " given"};
    for (const TEntryField field : kEntryFields)
        run.Entries[FieldIndex(field)] = texts[FieldIndex(field)];
    // The swept variable keeps its place among the four texts: a sweep of x is given D TERMS - T.
    if (run.Mode == TRunMode::Sweep && run.Entries[FieldIndex(SweptField(run.SweepVariable))] != "-")
        return TUsageError{std::string("the text of the swept variable ") + VariableLetter(run.SweepVariable) +
                           " must be given as \"-\""};
    // A grid is given D TERMS - -.
    if (run.Mode == TRunMode::Grid &&
        (run.Entries[FieldIndex(TEntryField::X)] != "-" || run.Entries[FieldIndex(TEntryField::T)] != "-"))
        return TUsageError{"the texts of the grid's variables x and t must both be given as \"-\""};
    return std::nullopt;
}

TOptionError SettleFormat(TParse& parse)
{
    TCliOptions& options = parse.options;
    const bool onePoint = options.run.Mode == TRunMode::Point;
    // --exact on one point without --format is refused below, because the format has become text
    // by default here.
    options.format = parse.format.value_or(onePoint ? TFormat::Text : TFormat::Csv);
    if (options.format == TFormat::Text && !onePoint)
        return TUsageError{"--format=text shows one point only"};
    if (options.format == TFormat::Text && options.numbers == TNumberForm::Hex)
        return TUsageError{"--exact applies to --format=csv and --format=json"};
    if (options.format == TFormat::Text && !options.header)
        return TUsageError{"--no-header applies to --format=csv and --format=json"};
    if (options.format == TFormat::Text && options.accuracy)
        return TUsageError{"--accuracy applies to --format=csv and --format=json"};
    if (options.firstLine && options.run.Mode != TRunMode::Batch)
        return TUsageError{"--line-numbers applies to --batch"};
    return CheckConvergenceAccuracy(options);
}

}  // namespace

std::variant<TCliOptions, TUsageError> ParseOptions(const std::vector<std::string>& args)
{
    TArgv argv(args);
    TParse parse;
    // A fresh scan of a fresh argument vector; getopt_long's own messages
    // would not say it in our words.
    optind = 0;
    opterr = 0;
    // The leading ':' makes a missing value come back as ':' instead of '?'; with no letters after
    // it, every short option is unknown.
    for (int code; (code = getopt_long(argv.Count(), argv.Data(), ":", kOptions, nullptr)) != -1;)
        if (TOptionError error = TakeOption(code, optarg, parse, argv))
            return *error;
    // Comes before the texts are counted, so --help needs none. A wrong option anywhere in the
    // scan has already returned its error by now.
    if (parse.options.help || parse.options.version)
        return parse.options;
    // optind now stands at the first argument that is not an option, past a "--" if one was given.
    if (TOptionError error = TakeTexts(argv.From(optind), parse.options))
        return *error;
    if (TOptionError error = SettleFormat(parse))
        return *error;
    return parse.options;
}

// One point has no option of its own and gives an empty text.
std::string ModeOption(TRunMode mode)
{
    switch (mode) {
    case TRunMode::Point: return "";
    case TRunMode::Sweep: return "--sweep";
    case TRunMode::Grid: return "--grid";
    case TRunMode::Convergence: return "--convergence";
    case TRunMode::Batch: return "--batch";
    }
    return "";
}

}  // namespace rdcalc
