#pragma once

// Incremental decoders for the two streaming formats of local model servers. Bytes arrive in
// whatever pieces the network gives; an event or a line (and so a UTF-8 character inside it) is
// handed out only once it is complete.

#include <vector>

#include <QByteArray>

namespace tolva {

// Server-sent events (text/event-stream): the data of each event, its "data:" lines joined with a
// line feed. Comments, other fields and events without data are skipped; lines may end with CR LF,
// LF or CR.
class ServerSentEvents {
public:
    std::vector<QByteArray> feed(const QByteArray& bytes);
    // The stream ended: an event still open (no blank line after it) is handed out too.
    std::vector<QByteArray> finish();

private:
    void takeLine(const QByteArray& line, std::vector<QByteArray>& events);

    QByteArray buffer_;
    QByteArray data_;
    bool hasData_ = false;
};

// Newline-delimited JSON (application/x-ndjson): one JSON text per line; blank lines are skipped.
class JsonLines {
public:
    std::vector<QByteArray> feed(const QByteArray& bytes);
    std::vector<QByteArray> finish();

private:
    QByteArray buffer_;
};

}  // namespace tolva
