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

// When the progress of a long run is shown on standard error: auto, where
// that is a terminal.
enum class TProgressWhen { Auto, Always, Never };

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
    TProgressWhen progress = TProgressWhen::Auto;
    TRunTexts run;                          // the mode, its texts, and D, TERMS, X, T
    std::vector<std::string> batchFiles;    // the files of a batch, in order; "-": standard input
};

// What is wrong with the command line, in a sentence.
struct TUsageError {
    std::string what;
};

std::variant<TCliOptions, TUsageError> ParseOptions(const std::vector<std::string>& args);

// The option that chose the mode, for messages: "--sweep" and so on.
std::string ModeOption(TRunMode mode);

// The synopsis and the rest of the text of --help; the text of --version.
extern const char kUsage[];
extern const char kHelp[];
extern const char kVersion[];

}  // namespace rdcalc
