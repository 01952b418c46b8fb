#pragma once
// rdcalc-cli's command line: the options, the positional texts, and what
// is wrong with it when it is not a usage of the tool.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "command/pointrow.h"
#include "command/runtexts.h"

namespace rdcalc {

enum class TFormat { Text, Csv, Json };

struct TCliOptions {
    bool help = false;
    bool version = false;
    TFormat format = TFormat::Text;
    TNumberForm numbers = TNumberForm::Shortest;
    std::optional<char32_t> separator;
    int threads = 0;  // 0: as many as the evaluators choose
    bool header = true;
    bool accuracy = false;                  // the accuracy record's columns
    std::optional<std::int64_t> firstLine;  // the number of a batch's first line, when rows are numbered
    TRunTexts run;                          // the mode, its texts, and D, TERMS, X, T
};

// What is wrong with the command line, in a sentence.
struct TUsageError {
    std::string what;
};

std::variant<TCliOptions, TUsageError> ParseOptions(const std::vector<std::string>& args);

// The option that chose the mode, for messages: "--sweep" and so on.
std::string ModeOption(TRunMode mode);

// The one-line synopsis and the text of --help.
extern const char kUsage[];
extern const char kHelp[];

}  // namespace rdcalc
