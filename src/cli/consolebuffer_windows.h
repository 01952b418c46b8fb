#pragma once
// A stream buffer that shows UTF-8 on a Windows console: the console takes
// UTF-16 by WriteConsoleW whatever its code page, where bytes written to
// it would be read in the code page (Cyrillic as mojibake).

#include <windows.h>

#include <streambuf>
#include <string>

namespace rdcalc {

class TConsoleBuffer : public std::streambuf {
public:
    explicit TConsoleBuffer(HANDLE console) : console_(console) {}

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    // Writes every whole character held; a character cut short at the end
    // waits for its remaining bytes.
    int sync() override;

private:
    HANDLE console_;
    std::string held_;  // UTF-8 not written yet
};

// The length of the longest start of the text that does not end inside a
// character: a lead byte at the end whose continuation bytes have not all
// come yet is held back (at most three bytes).
std::size_t WholeCharactersLength(std::string_view utf8);

}  // namespace rdcalc
