#pragma once
// The "Application Error" box: a failure during start-up, before the event
// loop runs.

#include <exception>
#include <string>
#include <string_view>

namespace rdcalc {

// Two lines, each ended by a line break:
//   Exception <class> in module <file> at <8 upper-case hex digits>.
//   <message>, with a full stop unless it already ends in one
std::string StartupFailureText(const std::exception& failure, std::string_view module, unsigned long address);

// Shows the box for the failure; returns when the user has closed it.
void ShowStartupFailure(const std::exception& failure);

}  // namespace rdcalc
