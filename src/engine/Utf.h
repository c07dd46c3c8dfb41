#pragma once

// Conversions between the encodings PDFium speaks (UTF-16LE units) and the engine's UTF-8 text.
// Ill-formed input is never passed on: unpaired surrogates and broken sequences become U+FFFD.

#include <cstddef>
#include <string>
#include <string_view>

namespace tolva {

std::string utf8FromUtf16(const char16_t* units, size_t count);
inline std::string utf8FromUtf16(std::u16string_view s) { return utf8FromUtf16(s.data(), s.size()); }
std::u16string utf16FromUtf8(std::string_view utf8);
// Decodes UTF-8 into Unicode scalar values.
std::u32string utf32FromUtf8(std::string_view utf8);
std::string utf8FromUtf32(std::u32string_view scalars);
void appendUtf8(std::string& out, char32_t scalar);
// Replaces ill-formed sequences of raw bytes (from a PDF) with U+FFFD.
std::string validUtf8(std::string_view bytes);

inline bool isUnicodeScalar(char32_t c) { return c < 0x110000 && (c < 0xD800 || c > 0xDFFF); }

}  // namespace tolva
