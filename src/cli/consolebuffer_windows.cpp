/*
 * Gathers UTF-8 bytes and shows them as UTF-16 at a sync. xsputn and overflow append to held_,
 * except that overflow with end-of-file syncs; sync cuts held_ at WholeCharactersLength, converts
 * that part and writes it in chunks. What is cut off waits for the next sync, so a character split
 * between two writes still comes out whole.
 */
#include "consolebuffer_windows.h"

#include <algorithm>
#include <cerrno>
#include <string_view>

namespace rdcalc {

std::size_t WholeCharactersLength(std::string_view utf8)
{
    const std::size_t size = utf8.size();
    for (std::size_t back = 1; back <= 3 && back <= size; ++back) {
        const auto byte = static_cast<unsigned char>(utf8[size - back]);
        if ((byte & 0xC0) == 0x80)
            continue;  // a continuation byte: the lead comes before it
        // 0xF8 and above start nothing: a byte alone, written as U+FFFD.
        const std::size_t length = byte >= 0xF8 ? 1 : byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        // With E2 82 at the end, the lead is found at back 2 but needs 3 bytes, so both wait; with
        // E2 82 AC all three go out.
        return length > back ? size - back : size;
    }
    return size;
}

TConsoleBuffer::int_type TConsoleBuffer::overflow(int_type c)
{
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return sync() == 0 ? traits_type::not_eof(c) : traits_type::eof();
    held_ += traits_type::to_char_type(c);
    return c;
}

std::streamsize TConsoleBuffer::xsputn(const char* text, std::streamsize count)
{
    held_.append(text, static_cast<std::size_t>(count));
    return count;
}

int TConsoleBuffer::sync()
{
    const std::size_t whole = WholeCharactersLength(held_);
    if (whole == 0)
        return 0;
    // Ill-formed bytes become U+FFFD, as everywhere the tool quotes a text.
    const int units = MultiByteToWideChar(CP_UTF8, 0, held_.data(), static_cast<int>(whole), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(units), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, held_.data(), static_cast<int>(whole), wide.data(), units);
    // Dropped before the writing, so a text whose write fails is not tried again at the next sync.
    held_.erase(0, whole);
    for (std::size_t done = 0; done < wide.size();) {
        DWORD written = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(wide.size() - done, 8192));
        if (!WriteConsoleW(console_, wide.data() + done, chunk, &written, nullptr) || written == 0) {
            errno = EIO;
            return -1;
        }
        done += written;
    }
    return 0;
}

}  // namespace rdcalc
