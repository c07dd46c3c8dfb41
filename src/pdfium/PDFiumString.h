#pragma once

// Strings as PDFium hands them out, in two calls of one getter: asked with no buffer it answers the
// length in bytes, terminator included; asked again with a buffer of that length it fills it.
// `get(buffer, length)` makes the call. Lock held by the caller.

#include <optional>
#include <string>
#include <vector>

#include "pdfium/EngineLock.h"

namespace tolva::PDFiumString {

// UTF-16LE text without its terminator; none when PDFium answers none, an empty text for an empty one.
template <class Get>
std::optional<std::u16string> utf16(Get&& get)
{
    EngineLock::assertHeld();
    const unsigned long bytes = get(nullptr, 0);
    if (bytes < 2)
        return std::nullopt;
    std::vector<char16_t> buffer(bytes / 2 + 1, 0);
    get(buffer.data(), bytes);
    return std::u16string(buffer.data(), bytes / 2 - 1);
}

// A NUL-terminated byte string (a name, a key, a URI) up to its terminator; empty when PDFium
// answers none or an empty one.
template <class Get>
std::string bytes(Get&& get)
{
    EngineLock::assertHeld();
    const unsigned long length = get(nullptr, 0);
    if (length < 2)
        return {};
    std::string text(length, '\0');
    get(text.data(), length);
    text.resize(std::char_traits<char>::length(text.c_str()));
    return text;
}

}  // namespace tolva::PDFiumString
