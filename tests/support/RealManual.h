#pragma once

// A real document for pictures of the window: fontconfig's user guide as Debian ships it (15 pages
// with a table of contents), read from its gzip file.

#include <zlib.h>

#include <QByteArray>
#include <QFile>
#include <QString>

namespace tolva::test {

inline constexpr const char* realManualPath = "/usr/share/doc/fontconfig/fontconfig-user.pdf.gz";

// The bytes of a gzip file; empty when it cannot be read.
inline QByteArray gunzip(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray packed = file.readAll();
    z_stream stream{};
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK)
        return {};
    QByteArray out;
    char buffer[1 << 16];
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.constData()));
    stream.avail_in = uInt(packed.size());
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof(buffer);
        status = inflate(&stream, Z_NO_FLUSH);
        out.append(buffer, qsizetype(sizeof(buffer) - stream.avail_out));
    }
    inflateEnd(&stream);
    return status == Z_STREAM_END ? out : QByteArray();
}

// The manual's bytes; empty when it is not installed.
inline QByteArray realManual()
{
    return gunzip(QString::fromLatin1(realManualPath));
}

}  // namespace tolva::test
