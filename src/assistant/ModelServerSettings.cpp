#include "assistant/ModelServerSettings.h"

#include <QHostAddress>
#include <QSettings>

namespace tolva {
namespace {

bool readBool(const QVariant& value, bool fallback)
{
    if (!value.isValid())
        return fallback;
    // An ini file gives every value back as text: "false" must stay false.
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString().trimmed().toLower();
        if (text == u"true" || text == u"1")
            return true;
        if (text == u"false" || text == u"0")
            return false;
        return fallback;
    }
    return value.toBool();
}

}  // namespace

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
    case ModelServerKind::automatic: return QStringLiteral("auto");
    case ModelServerKind::openAI: return QStringLiteral("openai");
    case ModelServerKind::ollama: return QStringLiteral("ollama");
    }
    return QStringLiteral("auto");
}

ModelServerSettings ModelServerSettings::read(const QSettings& settings)
{
    ModelServerSettings result;
    result.enabled = readBool(settings.value(enabledKey), true);
    result.address = settings.value(addressKey).toString().trimmed();
    result.kind = modelServerKindFromText(settings.value(kindKey).toString()).value_or(ModelServerKind::automatic);
    result.model = settings.value(modelKey).toString().trimmed();
    bool ok = false;
    const int size = settings.value(contextSizeKey).toInt(&ok);
    if (ok && size >= smallestContextSize)
        result.contextSize = size;
    return result;
}

bool isLoopbackUrl(const QUrl& url)
{
    if (!url.isValid() || url.scheme() != u"http" || !url.userInfo().isEmpty())
        return false;
    const QHostAddress host(url.host());
    return !host.isNull() && host.isLoopback();
}

QString displayAddress(const QUrl& base)
{
    return base.toString(QUrl::RemoveUserInfo | QUrl::StripTrailingSlash);
}

std::vector<int> ModelServerAddress::usualPorts()
{
    return {
        11434,  // Ollama
        8080,   // llama.cpp's llama-server
        1234,   // LM Studio
        8000,   // vLLM, llama-cpp-python
    };
}

ModelServerAddress ModelServerAddress::parse(const QString& address, ModelServerKind kind, const std::vector<int>& ports)
{
    ModelServerAddress result;
    QString text = address.trimmed();
    if (text.isEmpty()) {
        for (const int port : ports)
            result.endpoints.push_back({QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port)), kind});
        return result;
    }
    if (!text.contains(QStringLiteral("://")))
        text.prepend(QStringLiteral("http://"));
    QUrl url(text, QUrl::StrictMode);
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
        result.problem = (url.scheme() == u"http" || url.scheme() == u"https") && !(!host.isNull() && host.isLoopback())
                             ? Problem::notLoopback
                             : Problem::invalid;
        return result;
    }
    // People paste the base URL of an OpenAI client ("…/v1"); the paths below add it themselves.
    QString path = url.path();
    while (path.endsWith(u'/'))
        path.chop(1);
    if (path.endsWith(QStringLiteral("/v1")))
        path.chop(3);
    url.setPath(path);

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
