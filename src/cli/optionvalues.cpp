#include "optionvalues.h"

#include <charconv>
#include <limits>

#include "numbertext/utf8.h"

namespace rdcalc {

namespace {

// A separator must not be able to stand inside a number text.
bool CanSeparate(char32_t c)
{
    return !(c < 0x20 || c == 0x7F || (c >= U'0' && c <= U'9') || c == U'+' || c == U'-' || c == U'e' || c == U'E' ||
             c == U' ');
}

// A decimal count from `least` up, all of the text.
template <class Integer = int>
std::optional<Integer> Count(std::string_view text, Integer least = 1)
{
    Integer value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || value < least)
        return std::nullopt;
    return value;
}

// Digits that stand for a count too large for an int.
bool IsOverLarge(std::string_view text)
{
    int value = 0;
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos &&
           std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc::result_out_of_range;
}

// The options that choose a mode: "--sweep, --convergence and --batch".
std::string ModeOptions()
{
    std::vector<std::string> names;
    for (const TRunMode mode : {TRunMode::Sweep, TRunMode::Convergence, TRunMode::Batch})
        names.push_back(ModeOption(mode));
    return Listed(names, " and ");
}

}  // namespace

char VariableLetter(TSweepVariable variable)
{
    return variable == TSweepVariable::X ? 'x' : 't';
}

TProblem ParseFormat(std::string_view value, std::optional<TFormat>& format)
{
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

TProblem ParseSeparator(std::string_view value, TCliOptions& options)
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
    for (std::size_t k = 0; k < names.size(); ++k)
        text += (k == 0 ? "" : k + 1 == names.size() ? last : ", ") + names[k];
    return text;
}

TProblem SetMode(TRunMode mode, TCliOptions& options)
{
    if (options.run.Mode != TRunMode::Point && options.run.Mode != mode)
        return TUsageError{"only one of " + ModeOptions() + " may be given"};
    options.run.Mode = mode;
    return std::nullopt;
}

// VAR:FROM:TO:COUNT; the number texts may hold any separator but ':'.
TProblem ParseSweep(std::string_view value, TCliOptions& options)
{
    std::vector<std::string_view> parts;
    std::string_view rest = value;
    for (std::size_t colon; parts.size() < 3 && (colon = rest.find(':')) != std::string_view::npos;) {
        parts.push_back(rest.substr(0, colon));
        rest.remove_prefix(colon + 1);
    }
    parts.push_back(rest);
    if (parts.size() == 4 && IsOverLarge(parts[3]))
        return TUsageError{"--sweep: COUNT may be at most " + std::to_string(std::numeric_limits<int>::max()) +
                           ", not '" + std::string(parts[3]) + "'"};
    const auto count = parts.size() == 4 ? Count(parts[3]) : std::nullopt;
    if (!count || *count < 2 || (parts[0] != "x" && parts[0] != "t"))
        return TUsageError{"--sweep: '" + std::string(value) +
                           "' is not VAR:FROM:TO:COUNT with VAR x or t and COUNT 2 or more"};
    TRunTexts& run = options.run;
    run.SweepVariable = parts[0] == "x" ? TSweepVariable::X : TSweepVariable::T;
    run.Sweep = {std::string(parts[1]), std::string(parts[2]), *count};
    return SetMode(TRunMode::Sweep, options);
}

TProblem ParseConvergence(std::string_view value, TCliOptions& options)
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

TProblem ParseThreads(std::string_view value, TCliOptions& options)
{
    // Enough for any machine; more would only cost memory and switches.
    constexpr int kMostThreads = 1024;
    const auto threads = Count(value, 0);
    if (!threads || *threads > kMostThreads)
        return TUsageError{"--threads: '" + std::string(value) + "' is not a count from 0 to " +
                           std::to_string(kMostThreads)};
    options.threads = *threads;
    return std::nullopt;
}

TProblem ParseLineNumbers(const char* value, TCliOptions& options)
{
    // Line numbers stay integers that a JSON reader keeps exactly in a
    // double.
    constexpr std::int64_t kLargestFirst = std::int64_t{1} << 53;
    const auto first = value ? Count<std::int64_t>(value) : std::optional<std::int64_t>(1);
    if (!first || *first > kLargestFirst)
        return TUsageError{"--line-numbers: '" + std::string(value) + "' is not a line number from 1 to " +
                           std::to_string(kLargestFirst)};
    options.firstLine = *first;
    return std::nullopt;
}

}  // namespace rdcalc
