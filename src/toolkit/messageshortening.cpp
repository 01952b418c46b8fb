#include "messageshortening.h"

#include <algorithm>

namespace rdcalc {

namespace {

constexpr std::string_view kEllipsis = "\xE2\x80\xA6";  // U+2026

bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// The end of the character that starts at the given byte.
std::size_t CharacterEnd(std::string_view text, std::size_t start)
{
    std::size_t end = start + 1;
    while (end < text.size() && IsContinuation(text[end]))
        ++end;
    return end;
}

// The start of the character that ends at the given byte.
std::size_t CharacterStart(std::string_view text, std::size_t end)
{
    std::size_t start = end - 1;
    while (start > 0 && IsContinuation(text[start]))
        --start;
    return start;
}

class TPlaces {
public:
    explicit TPlaces(std::size_t lineLength) : lineLength_(lineLength) {}

    std::size_t Of(std::string_view character) const
    {
        // Line feed, carriage return, next line, line and paragraph separators.
        static constexpr std::string_view kBreaks[] = {"\n", "\r", "\xC2\x85", "\xE2\x80\xA8",
                                                      "\xE2\x80\xA9"};
        return std::find(std::begin(kBreaks), std::end(kBreaks), character) != std::end(kBreaks)
                   ? lineLength_
                   : 1;
    }

    std::size_t OfText(std::string_view text) const
    {
        std::size_t places = 0;
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t end = CharacterEnd(text, at);
            places += Of(text.substr(at, end - at));
            at = end;
        }
        return places;
    }

    // The end of the longest start of the text that takes at most `places`;
    // `places` is left with what that start did not take.
    std::size_t HeadEnd(std::string_view text, std::size_t& places) const
    {
        std::size_t at = 0;
        while (at < text.size() && Take(text.substr(at, CharacterEnd(text, at) - at), places))
            at = CharacterEnd(text, at);
        return at;
    }

    // The start of the longest end of the text, from `limit` on, that takes
    // at most `places`.
    std::size_t TailStart(std::string_view text, std::size_t limit, std::size_t places) const
    {
        std::size_t at = text.size();
        while (at > limit) {
            const std::size_t start = CharacterStart(text, at);
            if (!Take(text.substr(start, at - start), places))
                break;
            at = start;
        }
        return at;
    }

private:
    // Takes the character's places from `places` when they are there.
    bool Take(std::string_view character, std::size_t& places) const
    {
        const std::size_t taken = Of(character);
        if (taken > places)
            return false;
        places -= taken;
        return true;
    }

    std::size_t lineLength_;
};

}  // namespace

std::string ShortenToRoom(std::string_view message, TTextRoom room)
{
    const std::size_t lineLength = std::max<std::size_t>(room.LineLength, 1);
    const std::size_t total = lineLength * std::max<std::size_t>(room.Lines, 1);
    const TPlaces places(lineLength);

    // The quoted text keeps one line, when the rest of the message leaves
    // it one; otherwise the whole message keeps the whole room.
    std::size_t from = 0;
    std::size_t to = message.size();
    std::size_t kept = total;
    const std::size_t open = message.find('\'');
    const std::size_t close = message.rfind('\'');
    if (open != std::string_view::npos && close > open &&
        places.OfText(message.substr(0, open + 1)) + places.OfText(message.substr(close)) +
                lineLength <= total) {
        from = open + 1;
        to = close;
        kept = lineLength;
    }
    const std::string_view shortened = message.substr(from, to - from);
    if (places.OfText(shortened) <= kept)
        return std::string(message);

    // Half of the room, less the ellipsis, for each end; what the start
    // leaves goes to the end.
    std::size_t headPlaces = kept - 1 - (kept - 1) / 2;
    const std::size_t headEnd = places.HeadEnd(shortened, headPlaces);
    const std::size_t tailStart =
        places.TailStart(shortened, headEnd, (kept - 1) / 2 + headPlaces);

    std::string shown;
    shown.reserve(from + headEnd + kEllipsis.size() + (message.size() - from - tailStart));
    shown.append(message.substr(0, from + headEnd));
    shown.append(kEllipsis);
    shown.append(message.substr(from + tailStart));
    return shown;
}

}  // namespace rdcalc
