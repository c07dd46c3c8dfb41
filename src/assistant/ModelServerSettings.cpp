/*
 * Turns stored settings into checked values with defaults, and a typed address into the loopback
 * endpoints to try. Parsing an address runs in a fixed order: add a scheme, replace localhost by
 * its IP address, refuse what isn't plain loopback http, tidy the path, then fill in ports. The
 * replacement must precede the check, because isLoopbackUrl() accepts only literal IP addresses.
 */
#include "assistant/ModelServerSettings.h"

#include <QHostAddress>

#include "preferences/Settings.h"

namespace tolva {

// The match is exact and case-sensitive, and the words must stay the same as those of
// modelServerKindText(). Unknown text gives nullopt, which read() turns into `automatic`.
std::optional<ModelServerKind> modelServerKindFromText(const QString& text)
{
    if (text == u"auto")
        return ModelServerKind::automatic;
    if (text == u"openai")
        return ModelServerKind::openAI;
    if (text == u"ollama")
        return ModelServerKind::ollama;
    return std::nullopt;
}

QString modelServerKindText(ModelServerKind kind)
{
    switch (kind) {
    case ModelServerKind::automatic:
        return QStringLiteral("auto");
    case ModelServerKind::openAI:
        return QStringLiteral("openai");
    case ModelServerKind::ollama:
        return QStringLiteral("ollama");
    }
    return QStringLiteral("auto");
}

ModelServerSettings ModelServerSettings::read(const Settings& settings)
{
    ModelServerSettings result;
    result.enabled = settings.askEnabled();
    result.address = settings.text(Settings::askServerAddressKey).value_or(QString()).trimmed();
    result.kind = modelServerKindFromText(settings.text(Settings::askServerKindKey).value_or(QString()))
                      .value_or(ModelServerKind::automatic);
    result.model = settings.text(Settings::askModelKey).value_or(QString()).trimmed();
    // An absent size becomes 0, which fails the range check and leaves the default. The check is
    // made on the double, before the conversion to int, so huge values can't overflow: 100 leaves
    // 8192, and 4096.9 becomes 4096.
    const double size = settings.number(Settings::askContextSizeKey).value_or(0);
    if (size >= smallestContextSize && size <= 16 * 1024 * 1024)
        result.contextSize = int(size);
    return result;
}

bool ModelServerSettings::isKey(const QString& key)
{
    // Has to cover the same settings as read(), so a new one must be added in both places.
    return key == QLatin1String(Settings::askEnabledKey) || key == QLatin1String(Settings::askServerAddressKey) ||
           key == QLatin1String(Settings::askServerKindKey) || key == QLatin1String(Settings::askModelKey) ||
           key == QLatin1String(Settings::askContextSizeKey);
}

bool isLoopbackUrl(const QUrl& url)
{
    if (!url.isValid() || url.scheme() != u"http" || !url.userInfo().isEmpty())
        return false;
    // QHostAddress parses literal addresses only and is null for a host name, so "localhost" fails
    // here without any lookup.
    const QHostAddress host(url.host());
    return !host.isNull() && host.isLoopback();
}

QString displayAddress(const QUrl& base)
{
    return base.toString(QUrl::RemoveUserInfo | QUrl::StripTrailingSlash);
}

std::vector<int> ModelServerAddress::usualPorts()
{
    // The order is the order of the search, in which the first usable server wins.
    return {
        11434,  // Ollama
        8080,   // llama.cpp's llama-server
        1234,   // LM Studio
        8000,   // vLLM, llama-cpp-python
    };
}

ModelServerAddress ModelServerAddress::parse(const QString& address, ModelServerKind kind,
                                             const std::vector<int>& ports)
{
    ModelServerAddress result;
    QString text = address.trimmed();
    if (text.isEmpty()) {
        for (const int port : ports)
            result.endpoints.push_back({QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port)), kind});
        return result;
    }
    // Must happen before parsing: in "localhost:8080" the part before the colon would otherwise be
    // read as the scheme.
    if (!text.contains(QStringLiteral("://")))
        text.prepend(QStringLiteral("http://"));
    QUrl url(text, QUrl::StrictMode);
    // API paths are appended to this URL later, so a base with a query or a fragment is refused.
    if (!url.isValid() || url.host().isEmpty() || !url.query().isEmpty() || !url.fragment().isEmpty()) {
        result.problem = Problem::invalid;
        return result;
    }
    if (url.host().compare(u"localhost", Qt::CaseInsensitive) == 0 ||
        url.host().compare(u"localhost.", Qt::CaseInsensitive) == 0)
        url.setHost(QStringLiteral("127.0.0.1"));
    if (url.scheme() != u"http" || !url.userInfo().isEmpty() || !isLoopbackUrl(url.adjusted(QUrl::RemovePath))) {
        // https, a user name or a password in the address, or another computer: never contacted.
        const QHostAddress host(url.host());
        // Another computer gives notLoopback for both http and https. What is left is invalid:
        // https to this computer, a user name in the address, or another scheme such as ftp.
        result.problem = (url.scheme() == u"http" || url.scheme() == u"https") && !(!host.isNull() && host.isLoopback())
                             ? Problem::notLoopback
                             : Problem::invalid;
        return result;
    }
    // People paste the base URL of an OpenAI client ("…/v1"); the paths below add it themselves.
    QString path = url.path();
    // Slashes go first so that "/v1/" is recognised too: "/llm/v1/" becomes "/llm/v1" and then
    // "/llm".
    while (path.endsWith(u'/'))
        path.chop(1);
    if (path.endsWith(QStringLiteral("/v1")))
        path.chop(3);
    url.setPath(path);

    // port() is -1 if the address names none. Port 80 isn't assumed then; each of the given ports
    // is tried with the same host and path.
    if (url.port() >= 0) {
        result.endpoints.push_back({url, kind});
    } else {
        for (const int port : ports) {
            QUrl withPort = url;
            withPort.setPort(port);
            result.endpoints.push_back({withPort, kind});
        }
    }
    return result;
}

}  // namespace tolva
