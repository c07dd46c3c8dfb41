#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include <QByteArray>
#include <QString>

class QMimeData;
class QObject;

namespace tolva {

class DocumentSession;

// What a drag of pages carries: the pages' 0-based indexes and the identity of the document session
// of the window they were dragged from, as the JSON object {"indexes":[2,3],"document":17} under a
// content type of the application's own.
//
// The identity is a number from a counter of the process, given to a session the first time it is
// asked for: two sessions alive at once never share one, and a closed window's number is never
// given again. It means nothing in another process, whose counter may well give the same numbers,
// so a drop from another process is refused whatever it carries.
struct PageDrag {
    std::vector<int> indexes;
    qint64 document = 0;

    // The content type under which the payload travels.
    static QString contentType();
    // The session's identity.
    static qint64 identity(DocumentSession& session);

    // The JSON object, "indexes" first.
    QByteArray toJson() const;
    // None unless the bytes are a JSON object whose "indexes" is an array of integers and whose
    // "document" is an integer; other members are ignored.
    static std::optional<PageDrag> fromJson(const QByteArray& bytes);

    // A new drag's data.
    QMimeData* mimeData() const;
    // The payload of a drop. None when the drop carries none that decodes, or when it comes from
    // another process (`source`, the drop event's source, is null then).
    static std::optional<PageDrag> fromDrop(const QMimeData* data, const QObject* source);

    // The indexes that name a page of a document with `pageCount` pages, each once: negative,
    // too large and repeated indexes are left out.
    std::set<int> pages(int pageCount) const;
    // Whether the payload comes from the session's own window.
    bool isFrom(DocumentSession& session) const { return document == identity(session); }
};

}  // namespace tolva
