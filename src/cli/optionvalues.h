#pragma once
// The values of rdcalc-cli's options: each read into the options, or what
// is wrong with it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "options.h"

namespace rdcalc {

// What is wrong with an option, or nothing where it is right.
using TOptionError = std::optional<TUsageError>;

TOptionError ParseFormat(std::string_view value, std::optional<TFormat>& format);
TOptionError ParseSeparator(std::string_view value, TCliOptions& options);
TOptionError ParseSweep(std::string_view value, TCliOptions& options);
TOptionError ParseGrid(std::string_view value, TCliOptions& options);
TOptionError ParseConvergence(std::string_view value, TCliOptions& options);
// Once every option is read: a convergence's count with the accuracy.
TOptionError CheckConvergenceAccuracy(const TCliOptions& options);
TOptionError ParseProgress(std::string_view value, TCliOptions& options);
TOptionError ParseThreads(std::string_view value, TCliOptions& options);
// value: null where the option came without one.
TOptionError ParseLineNumbers(const char* value, TCliOptions& options);

// Chooses the mode. A mode's option may be given again, its last value
// counting, as any option's; two modes exclude each other.
TOptionError SetMode(TRunMode mode, TCliOptions& options);

// 'x' or 't'.
char VariableLetter(TSweepVariable variable);

// "a", "a or b", "a, b or c", with `last` (" or ") before the last name.
std::string Listed(const std::vector<std::string>& names, const char* last);

}  // namespace rdcalc
