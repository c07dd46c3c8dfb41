/*
 * Sends the assistant's GET and JSON POST requests, after testing that the URL is a loopback one.
 * Both build their request in makeRequest(), so the same limits on redirects, cache, cookies and
 * credentials apply to each.
 */
#include "assistant/LoopbackHttp.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>

#include "assistant/ModelServerSettings.h"

namespace tolva {
namespace {

QNetworkRequest makeRequest(const QUrl& url, int timeoutMs)
{
    QNetworkRequest request(url);
    // Only the first URL is tested for loopback, so a followed redirect could lead off this
    // computer. A 3xx answer is handed back as it is.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setTransferTimeout(timeoutMs);
    // Covers plain JSON answers, server-sent events and Ollama's line-by-line JSON.
    request.setRawHeader("Accept", "application/json, text/event-stream, application/x-ndjson");
    return request;
}

}  // namespace

// A manager passed in is changed as well: the proxy and redirect settings below hold for
// everything else sent through it.
LoopbackHttp::LoopbackHttp(QObject* parent, QNetworkAccessManager* manager)
    : manager_(manager ? manager : new QNetworkAccessManager(parent))
{
    // Whatever the environment's proxy variables say, loopback traffic goes straight to the server.
    manager_->setProxy(QNetworkProxy::NoProxy);
    manager_->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

QNetworkReply* LoopbackHttp::get(const QUrl& url, int timeoutMs) const
{
    // Null means refused, with no signal to follow, so callers must test the result before
    // connecting to it.
    if (!isLoopbackUrl(url))
        return nullptr;
    return manager_->get(makeRequest(url, timeoutMs));
}

QNetworkReply* LoopbackHttp::postJson(const QUrl& url, const QByteArray& body, int timeoutMs) const
{
    if (!isLoopbackUrl(url))
        return nullptr;
    QNetworkRequest request = makeRequest(url, timeoutMs);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    return manager_->post(request, body);
}

}  // namespace tolva
