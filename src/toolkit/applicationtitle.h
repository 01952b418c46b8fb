#pragma once
// The application title, made from the name of the program's file.

#include <string>
#include <string_view>

namespace rdcalc {

// Drops the directory (after the last '/' or '\'), cuts at the first '.',
// lower-cases every character after the first and keeps at most 255
// characters. UTF-8 in and out.
std::string ApplicationTitle(std::string_view programFile);

}  // namespace rdcalc
