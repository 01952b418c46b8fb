#pragma once
// rdcalc-cli's command line: the options, the positional texts, and what
// is wrong with it when it is not a usage of the tool.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "command/fields.h"
#include "command/pointrow.h"

namespace rdcalc {

enum class TFormat { Text, Csv, Json };
enum class TMode { Point, Sweep, Convergence, Batch };

struct TSweepOption {
    char variable = 'x';   // 'x' or 't'
    std::string from, to;  // number texts, read with the decimal separator
    int count = 0;
};

struct TCliOptions {
    bool help = false;
    bool version = false;
    TMode mode = TMode::Point;
    TFormat format = TFormat::Text;
    TNumberForm numbers = TNumberForm::Shortest;
    std::optional<char32_t> separator;
    TSweepOption sweep;
    int convergence = 0;  // about how many term counts
    TEntryTexts texts;    // D, TERMS, X, T; "-" for the swept one
};

// What is wrong with the command line, in a sentence.
struct TUsageError {
    std::string what;
};

std::variant<TCliOptions, TUsageError> ParseOptions(const std::vector<std::string>& args);

// The one-line synopsis and the text of --help.
extern const char kUsage[];
extern const char kHelp[];

}  // namespace rdcalc
