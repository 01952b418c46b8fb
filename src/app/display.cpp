/*
 * Looks for a usable display in the environment, then covers a display that still fails to open.
 * MissingDisplay stops at the first requested platform that could start, but a set variable
 * doesn't prove that a server answers. TDisplayFailureExit therefore installs a handler that ends
 * the process on a fatal message, and restores the previous one when destroyed.
 */
#include "display.h"

#include <QString>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace rdcalc {

namespace {

bool IsSet(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// Whether the named platform plugin can start in this environment.
bool PlatformCanStart(std::string_view platform)
{
    platform = platform.substr(0, platform.find(':'));  // drop the plugin's options
    if (platform == "xcb")
        return IsSet("DISPLAY");
    if (platform.starts_with("wayland"))
        return IsSet("WAYLAND_DISPLAY");
    return true;  // offscreen, vnc, linuxfb, eglfs ... need no display server
}

void ExitOnFatal(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        return;
    }
    std::fprintf(stderr, "rdcalc: cannot open a display\n");
    // _Exit runs no destructors or exit handlers, and ends the process before Qt's own abort can
    // follow the fatal message.
    std::_Exit(1);
}

}  // namespace

std::optional<std::string> MissingDisplay()
{
    const char* requested = std::getenv("QT_QPA_PLATFORM");
    if (requested != nullptr && *requested != '\0') {
        // A list of platforms, tried in order.
        std::string_view platforms(requested);
        while (!platforms.empty()) {
            const std::size_t end = platforms.find(';');
            if (PlatformCanStart(platforms.substr(0, end)))
                return std::nullopt;
            // With only DISPLAY set, "wayland;xcb" fails on wayland, leaves "xcb" and passes;
            // after the last entry the empty view ends the loop.
            platforms = end == std::string_view::npos ? "" : platforms.substr(end + 1);
        }
        return "no display for QT_QPA_PLATFORM=" + std::string(requested);
    }
    if (IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY"))
        return std::nullopt;
    return "neither DISPLAY nor WAYLAND_DISPLAY is set";
}

TDisplayFailureExit::TDisplayFailureExit() : previous_(qInstallMessageHandler(ExitOnFatal)) {}

TDisplayFailureExit::~TDisplayFailureExit()
{
    qInstallMessageHandler(previous_);
}

}  // namespace rdcalc
