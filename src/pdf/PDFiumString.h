#pragma once

#include <vector>

#include <QByteArray>
#include <QString>

// Strings as PDFium hands them out, in two calls of one getter: asked with no buffer it answers the
// length in bytes, terminator included; asked again with a buffer of that length it fills it.
// `get(buffer, length)` makes the call. Lock held by the caller.
namespace tolva::PDFiumString {

// UTF-16LE text; a null string when PDFium answers none, an empty one for an empty text.
template <class Get>
QString utf16(Get&& get)
{
    const unsigned long bytes = get(nullptr, 0);
    if (bytes < 2)
        return {};
    std::vector<char16_t> buffer(bytes / 2 + 1, 0);
    get(buffer.data(), bytes);
    return QString(reinterpret_cast<const QChar*>(buffer.data()), qsizetype(bytes / 2) - 1);
}

// A NUL-terminated byte string (a name, a key, a URI); null when PDFium answers none or an empty one.
template <class Get>
QByteArray bytes(Get&& get)
{
    const unsigned long length = get(nullptr, 0);
    if (length < 2)
        return {};
    QByteArray text(qsizetype(length), '\0');
    get(text.data(), length);
    text.chop(1);
    return text;
}

}  // namespace tolva::PDFiumString
