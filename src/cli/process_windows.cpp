#include "process.h"

#include <windows.h>
#include <shellapi.h>

#include <fcntl.h>
#include <io.h>

#include <cerrno>
#include <cstdio>
#include <iostream>

#include "consolebuffer_windows.h"
#include "handlebuffer_windows.h"

namespace rdcalc {

namespace {

bool IsConsole(HANDLE handle)
{
    DWORD mode = 0;
    return handle != INVALID_HANDLE_VALUE && handle != nullptr && GetConsoleMode(handle, &mode) != 0;
}

// The stream writes to the console through a buffer of ours. It is never
// deleted: the stream is flushed once more after every static object has
// gone, as the program ends.
void ShowOnConsole(std::ostream& stream, HANDLE console)
{
    stream.rdbuf(new TConsoleBuffer(console));
}

std::string Utf8Of(const wchar_t* text)
{
    // A lone surrogate becomes U+FFFD, as an ill-formed byte of a text does.
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1)
        return {};
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
    utf8.pop_back();  // the terminating null
    return utf8;
}

}  // namespace

std::vector<std::string> ProgramArguments(int, char**)
{
    // The command line as the user typed it, in UTF-16: the narrow argv
    // holds it in the ANSI code page, which loses what that lacks.
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> args;
    for (int k = 1; wide && k < count; ++k)
        args.push_back(Utf8Of(wide[k]));
    LocalFree(wide);
    return args;
}

void SetUpStandardStreams()
{
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    if (const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE); IsConsole(out))
        ShowOnConsole(std::cout, out);
    else if (out != INVALID_HANDLE_VALUE && out != nullptr)
        std::cout.rdbuf(new THandleBuffer(out));  // never deleted, like the console's
    if (const HANDLE err = GetStdHandle(STD_ERROR_HANDLE); IsConsole(err)) {
        ShowOnConsole(std::cerr, err);
        // The progress line wipes itself with an escape sequence, which
        // consoles since Windows 10 follow once asked to.
        DWORD mode = 0;
        GetConsoleMode(err, &mode);
        SetConsoleMode(err, mode | ENABLE_PROCESSED_OUTPUT | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
    }
}

TCliSurroundings StandardSurroundings()
{
    // Consoles are told by their mode, not by _isatty, which takes the NUL
    // device for a terminal.
    const HANDLE err = GetStdHandle(STD_ERROR_HANDLE);
    TCliSurroundings surroundings;
    surroundings.ErrIsTerminal = IsConsole(err);
    // Read again at each report: the console may be resized during a run.
    surroundings.ErrColumns = [err] {
        CONSOLE_SCREEN_BUFFER_INFO info{};
        return GetConsoleScreenBufferInfo(err, &info) ? info.srWindow.Right - info.srWindow.Left + 1 : 0;
    };
    // A console that did not take the escape sequences (before Windows 10)
    // moves its cursor by carriage returns alone.
    DWORD mode = 0;
    surroundings.DumbTerminal =
        surroundings.ErrIsTerminal && (!GetConsoleMode(err, &mode) || !(mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING));
    surroundings.OutIsTerminal = IsConsole(GetStdHandle(STD_OUTPUT_HANDLE));
    surroundings.InIsFile = GetFileType(GetStdHandle(STD_INPUT_HANDLE)) == FILE_TYPE_DISK;
    return surroundings;
}

}  // namespace rdcalc
