#pragma once
// A stream buffer that writes its bytes to a Windows file or pipe by
// WriteFile, unchanged: the C library's own write would report a pipe
// whose reader has gone as EINVAL, and the system's reason is lost before
// anyone can read it.

#include <windows.h>

#include <streambuf>

namespace rdcalc {

class THandleBuffer : public std::streambuf {
public:
    explicit THandleBuffer(HANDLE handle) : handle_(handle) {}

protected:
    int_type overflow(int_type c) override;
    // A failed write leaves errno at EPIPE where the reader has closed the
    // pipe, at EIO otherwise.
    std::streamsize xsputn(const char* bytes, std::streamsize count) override;

private:
    HANDLE handle_;
};

}  // namespace rdcalc
