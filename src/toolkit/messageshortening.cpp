#include "messageshortening.h"

#include <optional>

namespace rdcalc {

namespace {

constexpr std::string_view kEllipsis = "\xE2\x80\xA6";  // U+2026

bool IsContinuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

std::size_t CharacterCount(std::string_view text)
{
    std::size_t count = 0;
    for (char byte : text)
        count += IsContinuation(byte) ? 0 : 1;
    return count;
}

// The end of the first `count` characters of the text.
std::size_t HeadEnd(std::string_view text, std::size_t count)
{
    std::size_t at = 0;
    for (; count > 0 && at < text.size(); --count) {
        ++at;
        while (at < text.size() && IsContinuation(text[at]))
            ++at;
    }
    return at;
}

// The start of the last `count` characters of the text.
std::size_t TailStart(std::string_view text, std::size_t count)
{
    std::size_t at = text.size();
    for (; count > 0 && at > 0; --count) {
        --at;
        while (at > 0 && IsContinuation(text[at]))
            --at;
    }
    return at;
}

// The message with `kept` characters of the part from `from` to `to`
// around the ellipsis, fewer than the part has.
std::string Shortened(std::string_view message, std::size_t from, std::size_t to, std::size_t kept)
{
    const std::string_view part = message.substr(from, to - from);
    const std::size_t headEnd = HeadEnd(part, kept - kept / 2);
    const std::size_t tailStart = TailStart(part, kept / 2);
    std::string shown;
    shown.reserve(from + headEnd + kEllipsis.size() + (message.size() - from - tailStart));
    shown.append(message.substr(0, from + headEnd));
    shown.append(kEllipsis);
    shown.append(message.substr(from + tailStart));
    return shown;
}

// The message with as many characters of the part as fit, found by
// halving; nothing when not even the ellipsis alone in its place fits.
std::optional<std::string> ShortenPart(std::string_view message, std::size_t from, std::size_t to,
                                       const TFitsRoom& fits)
{
    std::string best = Shortened(message, from, to, 0);
    if (!fits(best))
        return std::nullopt;
    std::size_t fitting = 0;
    std::size_t tooMany = CharacterCount(message.substr(from, to - from));  // the whole message
    while (tooMany - fitting > 1) {
        const std::size_t middle = fitting + (tooMany - fitting) / 2;
        std::string shown = Shortened(message, from, to, middle);
        if (fits(shown)) {
            fitting = middle;
            best = std::move(shown);
        } else {
            tooMany = middle;
        }
    }
    return best;
}

}  // namespace

std::string ShortenToFit(std::string_view message, const TFitsRoom& fits)
{
    if (fits(message))
        return std::string(message);
    const std::size_t open = message.find('\'');
    const std::size_t close = message.rfind('\'');
    if (open != std::string_view::npos && close > open) {
        if (std::optional<std::string> shown = ShortenPart(message, open + 1, close, fits))
            return *shown;
    }
    if (std::optional<std::string> shown = ShortenPart(message, 0, message.size(), fits))
        return *shown;
    return std::string(kEllipsis);
}

}  // namespace rdcalc
