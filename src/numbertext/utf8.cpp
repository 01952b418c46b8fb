#include "utf8.h"

namespace rdcalc::numbertext {

namespace {

bool IsScalarValue(char32_t c)
{
    return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

// The well-formed byte sequences of the Unicode standard: the lead byte
// gives the length and the range of the second byte; later bytes lie in
// 80..BF. This leaves out overlong forms, surrogates and values beyond
// U+10FFFF.
struct TLead {
    std::size_t Length;
    unsigned char Low, High;  // of the second byte
};

std::optional<TLead> LeadOf(unsigned char byte)
{
    if (byte < 0x80)
        return TLead{1, 0, 0};
    if (byte >= 0xC2 && byte <= 0xDF)
        return TLead{2, 0x80, 0xBF};
    if (byte == 0xE0)
        return TLead{3, 0xA0, 0xBF};
    if (byte == 0xED)
        return TLead{3, 0x80, 0x9F};
    if (byte >= 0xE1 && byte <= 0xEF)
        return TLead{3, 0x80, 0xBF};
    if (byte == 0xF0)
        return TLead{4, 0x90, 0xBF};
    if (byte >= 0xF1 && byte <= 0xF3)
        return TLead{4, 0x80, 0xBF};
    if (byte == 0xF4)
        return TLead{4, 0x80, 0x8F};
    return std::nullopt;
}

// How many bytes at the start of the text, the lead among them, begin a
// well-formed sequence: the lead's length when the sequence is whole.
std::size_t WellFormedStart(std::string_view text, const TLead& lead)
{
    std::size_t k = 1;
    for (; k < lead.Length && k < text.size(); ++k) {
        const auto byte = static_cast<unsigned char>(text[k]);
        if (byte < (k == 1 ? lead.Low : 0x80) || byte > (k == 1 ? lead.High : 0xBF))
            break;
    }
    return k;
}

}  // namespace

std::string EncodeUtf8(char32_t c)
{
    if (!IsScalarValue(c))
        c = 0xFFFD;
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

std::optional<TUtf8Character> DecodeUtf8(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    const auto first = static_cast<unsigned char>(text[0]);
    const std::optional<TLead> lead = LeadOf(first);
    if (!lead || WellFormedStart(text, *lead) != lead->Length)
        return std::nullopt;
    constexpr unsigned char kLeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t c = first & kLeadBits[lead->Length];
    for (std::size_t i = 1; i < lead->Length; ++i)
        c = (c << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
    return TUtf8Character{c, lead->Length};
}

std::size_t IllFormedLength(std::string_view text)
{
    if (text.empty())
        return 0;
    const std::optional<TLead> lead = LeadOf(static_cast<unsigned char>(text[0]));
    return lead ? WellFormedStart(text, *lead) : 1;
}

std::optional<char32_t> DecodeSingleUtf8(std::string_view text)
{
    const auto decoded = DecodeUtf8(text);
    if (!decoded || decoded->Length != text.size())
        return std::nullopt;
    return decoded->Character;
}

}  // namespace rdcalc::numbertext
