/*
 * Turns the text of each option's value into fields of the options, or into a sentence saying what
 * is wrong. Counts pass through one strict decimal reader, and axes are cut at their colons, with
 * FROM and TO kept as texts. The parsers that choose a mode check the whole value first, then
 * store it, and end in SetMode, which refuses a second, different mode. By then the value is
 * already stored, so after an error the options are not to be used.
 */
#include "optionvalues.h"

#include <charconv>
#include <limits>

#include "numbertext/utf8.h"

namespace rdcalc {

namespace {

// A separator must not be able to stand inside a number text.
bool CanSeparate(char32_t c)
{
    // Refuses control characters, digits, signs, the exponent's letter and the blank. The point
    // and the comma pass, as does any character above 0x7F.
    return !(c < 0x20 || c == 0x7F || (c >= U'0' && c <= U'9') || c == U'+' || c == U'-' || c == U'e' || c == U'E' ||
             c == U' ');
}

// A decimal count from `least` up, all of the text.
template <class Integer = int>
std::optional<Integer> Count(std::string_view text, Integer least = 1)
{
    // from_chars skips no blanks and takes no "+", so " 5" and "+5" fail. A minus is read, and
    // `least` then turns the negative value away.
    Integer value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The pointer must have reached the end: "12x" reads as 12 but stops at the x, and is refused.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || value < least)
        return std::nullopt;
    return value;
}

// Digits that stand for a count too large for an int.
bool IsOverLarge(std::string_view text)
{
    // Digits alone are asked for first, so that "99999999999x" counts as malformed, not as too
    // large. With an int of 32 bits 2147483648 is over-large and 2147483647 is not.
    int value = 0;
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos &&
           std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc::result_out_of_range;
}

// The options that choose a mode: "--sweep, --grid, --convergence and
// --batch".
std::string ModeOptions()
{
    std::vector<std::string> names;
    for (const TRunMode mode : {TRunMode::Sweep, TRunMode::Grid, TRunMode::Convergence, TRunMode::Batch})
        names.push_back(ModeOption(mode));
    return Listed(names, " and ");
}

// VAR:FROM:TO:COUNT cut at its first three colons: the number texts may
// hold any separator but ':'.
std::vector<std::string_view> SpacingParts(std::string_view value)
{
    // At least one part and at most four come back, so parts[0] may be read without a test. A
    // fourth colon stays in the last part, where Count then refuses it. The parts are views into
    // `value` and live no longer than its text.
    std::vector<std::string_view> parts;
    for (std::size_t colon; parts.size() < 3 && (colon = value.find(':')) != std::string_view::npos;) {
        parts.push_back(value.substr(0, colon));
        value.remove_prefix(colon + 1);
    }
    parts.push_back(value);
    return parts;
}

// The COUNT of the parts, from `least` up; nothing where there is none.
std::optional<int> SpacingCount(const std::vector<std::string_view>& parts, int least)
{
    // The size is tested before parts[3] is read, so a value with too few colons gives nothing
    // instead of a read past the end.
    return parts.size() == 4 ? Count(parts[3], least) : std::nullopt;
}

TOptionError CountTooLarge(const char* option, const std::vector<std::string_view>& parts)
{
    // Asked before SpacingCount, which gives nothing for a malformed count and an over-large one
    // alike. Any other fault is left to the caller's general message.
    if (parts.size() != 4 || !IsOverLarge(parts[3]))
        return std::nullopt;
    return TUsageError{std::string(option) + ": COUNT may be at most " +
                       std::to_string(std::numeric_limits<int>::max()) + ", not '" + std::string(parts[3]) + "'"};
}

TSpacingTexts SpacingTexts(const std::vector<std::string_view>& parts, int count)
{
    // Needs at least three parts; the callers come here only once SpacingCount has found four. The
    // texts are copied, as the parts only point into the option's value, and whether they are
    // numbers is not checked here.
    return {std::string(parts[1]), std::string(parts[2]), count};
}

}  // namespace

char VariableLetter(TSweepVariable variable)
{
    return variable == TSweepVariable::X ? 'x' : 't';
}

TOptionError ParseFormat(std::string_view value, std::optional<TFormat>& format)
{
    // The match is exact, in lower case. After an error `format` keeps what it held before.
    if (value == "text")
        format = TFormat::Text;
    else if (value == "csv")
        format = TFormat::Csv;
    else if (value == "json")
        format = TFormat::Json;
    else
        return TUsageError{"--format: '" + std::string(value) + "' is none of text, csv and json"};
    return std::nullopt;
}

TOptionError ParseProgress(std::string_view value, TCliOptions& options)
{
    if (value == "auto")
        options.progress = TProgressWhen::Auto;
    else if (value == "always")
        options.progress = TProgressWhen::Always;
    else if (value == "never")
        options.progress = TProgressWhen::Never;
    else
        return TUsageError{"--progress: '" + std::string(value) + "' is none of auto, always and never"};
    return std::nullopt;
}

TOptionError ParseSeparator(std::string_view value, TCliOptions& options)
{
    const auto c = numbertext::DecodeSingleUtf8(value);
    if (!c || !CanSeparate(*c))
        return TUsageError{"--separator: '" + std::string(value) +
                           "' is not one character that can separate the digits of a number"};
    options.separator = *c;
    return std::nullopt;
}

std::string Listed(const std::vector<std::string>& names, const char* last)
{
    std::string text;
    // The first name is tested for before the last one, so a single name stands alone, without
    // `last` in front of it.
    for (std::size_t k = 0; k < names.size(); ++k)
        text += (k == 0 ? "" : k + 1 == names.size() ? last : ", ") + names[k];
    return text;
}

TOptionError SetMode(TRunMode mode, TCliOptions& options)
{
    // Point counts as no mode chosen yet, so any mode may replace it. Sweep after Sweep passes;
    // Grid after Sweep is an error and leaves Sweep in place.
    if (options.run.Mode != TRunMode::Point && options.run.Mode != mode)
        return TUsageError{"only one of " + ModeOptions() + " may be given"};
    options.run.Mode = mode;
    return std::nullopt;
}

TOptionError ParseSweep(std::string_view value, TCliOptions& options)
{
    const std::vector<std::string_view> parts = SpacingParts(value);
    if (TOptionError error = CountTooLarge("--sweep", parts))
        return error;
    // A sweep needs two points or more, where a grid's axis may have one. "x:0:1:11" gives the
    // variable X, the texts "0" and "1", and the count 11.
    const auto count = SpacingCount(parts, 2);
    if (!count || (parts[0] != "x" && parts[0] != "t"))
        return TUsageError{"--sweep: '" + std::string(value) +
                           "' is not VAR:FROM:TO:COUNT with VAR x or t and COUNT 2 or more"};
    TRunTexts& run = options.run;
    run.SweepVariable = parts[0] == "x" ? TSweepVariable::X : TSweepVariable::T;
    run.Sweep = SpacingTexts(parts, *count);
    return SetMode(TRunMode::Sweep, options);
}

// x:FROM:TO:COUNT,t:FROM:TO:COUNT. No number text holds a "t": the t axis
// begins at the first ",t:".
TOptionError ParseGrid(std::string_view value, TCliOptions& options)
{
    const std::size_t comma = value.find(",t:");
    // The cut skips the comma but keeps the "t:", so the second axis is sure to begin with "t" and
    // only x[0] needs a check below. In "x:0:1:3,t:0:2:5" the cut is at 7. Without a ",t:" the t
    // parts stay empty, and the missing tCount leads to the error.
    const std::vector<std::string_view> x = SpacingParts(value.substr(0, comma)),
                                        t = comma == std::string_view::npos ? std::vector<std::string_view>()
                                                                            : SpacingParts(value.substr(comma + 1));
    for (const std::vector<std::string_view>* axis : {&x, &t})
        if (TOptionError error = CountTooLarge("--grid", *axis))
            return error;
    const auto xCount = SpacingCount(x, 1), tCount = SpacingCount(t, 1);
    if (!xCount || !tCount || x[0] != "x")
        return TUsageError{"--grid: '" + std::string(value) +
                           "' is not x:FROM:TO:COUNT,t:FROM:TO:COUNT with each COUNT 1 or more"};
    options.run.Grid = {SpacingTexts(x, *xCount), SpacingTexts(t, *tCount)};
    return SetMode(TRunMode::Grid, options);
}

TOptionError ParseConvergence(std::string_view value, TCliOptions& options)
{
    // The rows of a convergence are kept until the pass ends.
    constexpr int kMostTermCounts = 1000000;
    const auto count = Count(value);
    if (!count || *count > kMostTermCounts)
        return TUsageError{"--convergence: '" + std::string(value) + "' is not a count from 1 to " +
                           std::to_string(kMostTermCounts)};
    options.run.ConvergenceCount = *count;
    return SetMode(TRunMode::Convergence, options);
}

TOptionError CheckConvergenceAccuracy(const TCliOptions& options)
{
    // The exact sums of every term count are kept until their pass ends,
    // some two kilobytes each.
    constexpr int kMostAccuracyTermCounts = 100000;
    // The count is limited further only when mode and accuracy come together, and they may be
    // given in either order. That is why ParseConvergence cannot decide it: 100001 is right
    // without the accuracy and wrong with it.
    if (!options.accuracy || options.run.Mode != TRunMode::Convergence ||
        options.run.ConvergenceCount <= kMostAccuracyTermCounts)
        return std::nullopt;
    return TUsageError{"--convergence with --accuracy: '" + std::to_string(options.run.ConvergenceCount) +
                       "' is not a count from 1 to " + std::to_string(kMostAccuracyTermCounts)};
}

TOptionError ParseThreads(std::string_view value, TCliOptions& options)
{
    // Enough for any machine; more would only cost memory and switches.
    constexpr int kMostThreads = 1024;
    // Zero is let through here, unlike in the other counts: it leaves the number of threads to the
    // evaluators.
    const auto threads = Count(value, 0);
    if (!threads || *threads > kMostThreads)
        return TUsageError{"--threads: '" + std::string(value) + "' is not a count from 0 to " +
                           std::to_string(kMostThreads)};
    options.threads = *threads;
    return std::nullopt;
}

TOptionError ParseLineNumbers(const char* value, TCliOptions& options)
{
    // Line numbers stay integers that a JSON reader keeps exactly in a
    // double.
    constexpr std::int64_t kLargestFirst = std::int64_t{1} << 53;
    // Without a value the numbering starts at 1. As that case always gives a number in range, the
    // message below never builds a string from a null pointer.
    const auto first = value ? Count<std::int64_t>(value) : std::optional<std::int64_t>(1);
    if (!first || *first > kLargestFirst)
        return TUsageError{"--line-numbers: '" + std::string(value) + "' is not a line number from 1 to " +
                           std::to_string(kLargestFirst)};
    options.firstLine = *first;
    return std::nullopt;
}

}  // namespace rdcalc
