#pragma once
// UTF-8 for single characters: the decimal separator is one Unicode
// character that the texts carry as its UTF-8 byte sequence, and texts of
// any bytes are made well-formed for tables.

#include <optional>
#include <string>
#include <string_view>

namespace rdcalc::numbertext {

// The UTF-8 bytes of a character; a value that is no Unicode scalar value
// (a surrogate, or beyond U+10FFFF) gives U+FFFD.
std::string EncodeUtf8(char32_t character);

// A character read from the start of a text, and its length in bytes.
struct TUtf8Character {
    char32_t Character;
    std::size_t Length;
};

// The well-formed UTF-8 character (no overlong form, no surrogate) the
// text starts with; nothing when it starts with none.
std::optional<TUtf8Character> DecodeUtf8(std::string_view text);

// For a text that starts with no well-formed character: the length of the
// maximal subpart of the ill-formed sequence it starts with (the longest
// start of a well-formed sequence, or its first byte alone), which the
// Unicode standard recommends to replace by one U+FFFD.
std::size_t IllFormedLength(std::string_view text);

// The character when the text is exactly one well-formed UTF-8 character;
// nothing otherwise.
std::optional<char32_t> DecodeSingleUtf8(std::string_view text);

}  // namespace rdcalc::numbertext
