/*
 * Packs dragged page indexes and a number for their session into JSON, and unpacks a drop again.
 * mimeData writes what fromDrop reads, under the same content type, and fromDrop refuses a drop
 * without a source before it parses anything. fromJson does not know how many pages there are, so
 * the range check is left to pages().
 */
#include "window/sidebar/PageDrag.h"

#include <atomic>
#include <cmath>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QVariant>

#include "session/DocumentSession.h"

namespace tolva {
namespace {

constexpr const char* identityProperty = "tolvaPageDragIdentity";

// A JSON number that is a whole number within 64 bits.
std::optional<qint64> integer(const QJsonValue& value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // 2^63 itself is out of range; every double below it is exact or whole.
    if (!std::isfinite(number) || number != std::trunc(number) || number < -9.2233720368547758e18 ||
        number >= 9.2233720368547758e18)
        return std::nullopt;
    return qint64(number);
}

}  // namespace

QString PageDrag::contentType()
{
    return QStringLiteral("application/x-org.tolva.tolva.page-drag+json");
}

qint64 PageDrag::identity(DocumentSession& session)
{
    static std::atomic<qint64> last{0};
    const QVariant given = session.property(identityProperty);
    // The number is kept as a property of the session, so later calls give the same one and it
    // goes away with the session.
    if (given.isValid())
        return given.toLongLong();
    // fetch_add returns the old value, so the first session gets 1 and the default document value
    // of 0 matches none.
    const qint64 made = last.fetch_add(1) + 1;
    session.setProperty(identityProperty, made);
    return made;
}

QByteArray PageDrag::toJson() const
{
    QJsonArray list;
    for (const int index : indexes)
        list.append(index);
    QJsonObject object;
    object.insert(QStringLiteral("indexes"), list);
    object.insert(QStringLiteral("document"), document);
    // QJsonObject keeps its members sorted; "document" < "indexes", so the order is written by hand.
    const QByteArray listText = QJsonDocument(list).toJson(QJsonDocument::Compact);
    return "{\"indexes\":" + listText + ",\"document\":" + QByteArray::number(document) + "}";
}

std::optional<PageDrag> PageDrag::fromJson(const QByteArray& bytes)
{
    QJsonParseError error{};
    const QJsonDocument json = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !json.isObject())
        return std::nullopt;
    const QJsonObject object = json.object();
    const QJsonValue list = object.value(QStringLiteral("indexes"));
    const auto document = integer(object.value(QStringLiteral("document")));
    if (!list.isArray() || !document)
        return std::nullopt;
    PageDrag drag;
    drag.document = *document;
    for (const QJsonValue& item : list.toArray()) {
        const auto index = integer(item);
        // One bad element refuses the whole payload: 2.0 passes as 2, while 2.5 or the string "2"
        // gives no drag at all.
        if (!index)
            return std::nullopt;
        // Beyond an int no page can be meant; it is kept as one that names none.
        drag.indexes.push_back(*index > INT_MAX ? INT_MAX : *index < INT_MIN ? INT_MIN : int(*index));
    }
    return drag;
}

QMimeData* PageDrag::mimeData() const
{
    auto* data = new QMimeData;
    data->setData(contentType(), toJson());
    return data;
}

std::optional<PageDrag> PageDrag::fromDrop(const QMimeData* data, const QObject* source)
{
    if (!data || !source || !data->hasFormat(contentType()))
        return std::nullopt;
    return fromJson(data->data(contentType()));
}

std::set<int> PageDrag::pages(int pageCount) const
{
    std::set<int> result;
    for (const int index : indexes) {
        // Also drops what fromJson clamped, since INT_MAX is not below any page count. With 5
        // pages, the indexes 3, -1, 3, 9 give {3}.
        if (index >= 0 && index < pageCount)
            result.insert(index);
    }
    return result;
}

}  // namespace tolva
