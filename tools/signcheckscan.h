#pragma once
// The scan that finds the terms at which the sign of cos(i pi) is checked
// against FCOS (src/solver/signcheckterms.h), and the text of the source
// file that holds them. Shared by the program that writes that file and by
// the test that checks it.

#include <cstdint>
#include <string>
#include <vector>

namespace rdcalc::tools {

// The terms where the rounded i*pi lies furthest from its multiple of pi
// among those that take the sign alone, and, past them, closest under and
// just over the distance up to which the sign is taken; in increasing
// order. A scan of every term from 683565276 on, on two threads (under a
// minute).
std::vector<std::int32_t> ScanSignCheckTerms();

// The source file src/solver/signcheckterms.generated.cpp holding the terms.
std::string SignCheckTermsSource(const std::vector<std::int32_t>& terms);

}  // namespace rdcalc::tools
