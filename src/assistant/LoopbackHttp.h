#pragma once

// The one way the assistant speaks HTTP: only to loopback IP addresses given literally, never
// through a proxy, never following a redirect, never from a cache, without cookies or credentials.
// A request to any other address is refused before anything touches the network.

#include <QByteArray>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;
class QObject;

namespace tolva {

class LoopbackHttp {
public:
    // Uses `manager` (kept, not owned) or, without one, a manager of its own made as a child of `parent`.
    explicit LoopbackHttp(QObject* parent, QNetworkAccessManager* manager = nullptr);

    // The reply (owned by the caller), or none when the URL is not plain http to a loopback address.
    // `timeoutMs` bounds the wait for each next byte, not the whole transfer.
    QNetworkReply* get(const QUrl& url, int timeoutMs) const;
    QNetworkReply* postJson(const QUrl& url, const QByteArray& body, int timeoutMs) const;

private:
    QNetworkAccessManager* manager_;
};

}  // namespace tolva
