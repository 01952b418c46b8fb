/*
 * Passes bytes straight to WriteFile and holds none, so nothing is left to flush. overflow sends
 * its one byte through xsputn, which loops over partial writes until all is out or a write fails,
 * then gives the count that went out.
 */
#include "handlebuffer_windows.h"

#include <algorithm>
#include <cerrno>

namespace rdcalc {

THandleBuffer::int_type THandleBuffer::overflow(int_type c)
{
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::not_eof(c);
    const char byte = traits_type::to_char_type(c);
    return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
}

std::streamsize THandleBuffer::xsputn(const char* bytes, std::streamsize count)
{
    std::streamsize done = 0;
    while (done < count) {
        DWORD written = 0;
        // At most 1 MiB a call, which also keeps the count within a DWORD.
        const DWORD chunk = static_cast<DWORD>(std::min<std::streamsize>(count - done, 1 << 20));
        if (!WriteFile(handle_, bytes + done, chunk, &written, nullptr) || written == 0) {
            // Read first: setting errno goes through the thread's storage,
            // whose reading clears the system's error.
            const DWORD system = GetLastError();
            const bool closed =
                system == ERROR_NO_DATA || system == ERROR_BROKEN_PIPE || system == ERROR_PIPE_NOT_CONNECTED;
            errno = closed ? EPIPE : EIO;
            break;
        }
        done += written;
    }
    return done;
}

}  // namespace rdcalc
