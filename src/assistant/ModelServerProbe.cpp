/*
 * Asks the candidate addresses one after another, with asynchronous GET requests, until a server
 * proves usable or the list ends. start() turns the settings into endpoints_ and enters
 * tryEndpoint() at index 0; each check either moves on to index i + 1 or goes deeper into the same
 * server, to its models and, for the OpenAI-compatible kind, its context window. The index travels
 * through the callbacks, and reply_ holds the pending request so that the destructor can cancel
 * it. failure_ keeps the first failure worth telling while the search goes on, and finish() stores
 * the outcome and emits finished().
 */
#include "assistant/ModelServerProbe.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QTimer>

namespace tolva {
namespace {

// A body that isn't JSON, or whose top level isn't an object, gives an empty object. Lookups in it
// then come out undefined, so the callers need no branch of their own for parse errors.
QJsonObject jsonObject(const QByteArray& body)
{
    return QJsonDocument::fromJson(body).object();
}

QUrl under(const QUrl& base, const QString& path)
{
    // Appending to the base's path keeps a prefix: a base path of "/llm" and "/health" give
    // "/llm/health". The base must not end in a slash, or the slash would be doubled.
    QUrl url = base;
    url.setPath(base.path() + path);
    return url;
}

// Ollama names a model "name:tag" and takes "name" for "name:latest".
bool isSameOllamaModel(const QString& listed, const QString& wanted)
{
    // "mistral" and "mistral:latest" are equal here, while "mistral:7b" matches neither.
    auto full = [](const QString& name) { return name.contains(u':') ? name : name + QStringLiteral(":latest"); };
    return full(listed) == full(wanted);
}

}  // namespace

// `http` is kept by reference and must outlive the probe; the settings are copied, so later
// changes to them don't affect a running search.
ModelServerProbe::ModelServerProbe(const LoopbackHttp& http, const ModelServerSettings& settings,
                                   std::vector<int> ports, QObject* parent)
    : QObject(parent),
      http_(http),
      settings_(settings),
      ports_(std::move(ports))
{}

ModelServerProbe::~ModelServerProbe()
{
    // abort() emits the reply's finished() at once, so the disconnect has to come first: otherwise
    // the handler would run, and perhaps start the next request, in a probe that is being
    // destroyed.
    if (reply_) {
        reply_->disconnect(this);
        reply_->abort();
        reply_->deleteLater();
    }
}

void ModelServerProbe::start()
{
    // Going through the event loop keeps even the immediate outcomes, such as switchedOff, out of
    // the caller's start(). With `this` as context the call is dropped if the probe is deleted
    // first.
    QTimer::singleShot(0, this, [this] {
        if (!settings_.enabled)
            return finish(ModelAvailability::State::switchedOff);
        const ModelServerAddress address = ModelServerAddress::parse(settings_.address, settings_.kind, ports_);
        switch (address.problem) {
        case ModelServerAddress::Problem::invalid:
            return finish(ModelAvailability::State::invalidAddress, settings_.address);
        case ModelServerAddress::Problem::notLoopback:
            return finish(ModelAvailability::State::notLoopback, settings_.address);
        case ModelServerAddress::Problem::none:
            break;
        }
        endpoints_ = address.endpoints;
        tryEndpoint(0);
    });
}

void ModelServerProbe::fetch(const QUrl& url, std::function<void(const Response&)> then)
{
    // Without a reply object the endpoint counts as unreachable, and `then` runs inside this call
    // rather than later.
    QNetworkReply* reply = http_.get(url, timeoutMs);
    if (!reply) {
        then(Response{});
        return;
    }
    reply_ = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply, then = std::move(then)] {
        // Cleared before `then` runs, because `then` often starts the next fetch, which sets
        // reply_ anew; clearing it afterwards would lose track of that request.
        reply_ = nullptr;
        reply->deleteLater();
        Response response;
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        // An HTTP error such as 404 carries a status code and so counts as reachable. A refused
        // connection or a timeout before any answer has none, and its status reads as 0.
        response.isReachable = status.isValid();
        response.status = status.toInt();
        response.body = reply->readAll();
        then(response);
    });
}

void ModelServerProbe::tryEndpoint(size_t i)
{
    if (i >= endpoints_.size()) {
        // A recorded failure says more than noServer, so it takes precedence once the endpoints
        // have run out.
        if (failure_)
            return finish(failure_->state, failure_->address, failure_->model);
        const bool isNamed = !settings_.address.isEmpty();
        return finish(ModelAvailability::State::noServer,
                      isNamed ? displayAddress(endpoints_.front().base) : QString());
    }
    // `automatic` takes the Ollama path first; checkOllama() passes the same index to
    // checkOpenAI() if something answers there but isn't Ollama.
    if (endpoints_[i].kind == ModelServerKind::openAI)
        checkOpenAI(i);
    else
        checkOllama(i);
}

void ModelServerProbe::checkOllama(size_t i)
{
    fetch(under(endpoints_[i].base, "/api/version"), [this, i](const Response& r) {
        if (!r.isReachable)
            return tryEndpoint(i + 1);
        if (r.status == 200 && jsonObject(r.body).value("version").isString())
            return listOllamaModels(i);
        // Only an undecided kind gets the second check. If the settings say Ollama, another kind
        // of server at this address is a failure.
        if (endpoints_[i].kind == ModelServerKind::automatic)
            return checkOpenAI(i);
        notUsable(i, tr("it doesn't answer like Ollama."));
    });
}

void ModelServerProbe::checkOpenAI(size_t i)
{
    fetch(under(endpoints_[i].base, "/health"), [this, i](const Response& health) {
        if (!health.isReachable)
            return tryEndpoint(i + 1);
        // llama.cpp's server answers 503 while it loads its model. That ends the whole search,
        // without trying the endpoints that remain.
        if (health.status == 503)
            return finish(ModelAvailability::State::loading, displayAddress(endpoints_[i].base));
        // nullopt means that the model list hasn't been asked for yet. The branch below has
        // already fetched it and passes the ids on, which saves a second request.
        if (health.status == 200)
            return listOpenAIModels(i, std::nullopt);
        // Not every server has /health; its model list tells it apart from any other web server.
        fetch(under(endpoints_[i].base, "/v1/models"), [this, i](const Response& models) {
            const QJsonValue data = jsonObject(models.body).value("data");
            if (models.status == 200 && data.isArray()) {
                QStringList ids;
                for (const QJsonValue& entry : data.toArray())
                    ids.append(entry.toObject().value("id").toString());
                // Entries without a string id were added as empty strings; they are dropped here
                // so that none can be chosen as the model.
                ids.removeAll(QString());
                return listOpenAIModels(i, ids);
            }
            if (models.status == 401 || models.status == 403)
                return notUsable(i,
                                 tr("it asks for an API key. Tolva doesn't keep keys: start the server "
                                    "on this computer without one."),
                                 true);
            notUsable(i, tr("it answers neither like Ollama nor like an OpenAI-compatible server."));
        });
    });
}

void ModelServerProbe::listOllamaModels(size_t i)
{
    fetch(under(endpoints_[i].base, "/api/tags"), [this, i](const Response& r) {
        const QString address = displayAddress(endpoints_[i].base);
        if (r.status != 200)
            return notUsable(i, tr("it didn't list its models."));
        QStringList names;
        for (const QJsonValue& entry : jsonObject(r.body).value("models").toArray())
            names.append(entry.toObject().value("name").toString());
        names.removeAll(QString());

        QString model;
        if (!settings_.model.isEmpty()) {
            // The name is kept as the server lists it: for the setting "mistral", server_ gets
            // "mistral:latest" if that is what the list contains.
            for (const QString& name : names) {
                if (isSameOllamaModel(name, settings_.model))
                    model = name;
            }
            if (model.isEmpty())
                return finish(ModelAvailability::State::modelNotFound, address, settings_.model);
        } else {
            // Embedding models are listed too but cannot chat.
            for (const QString& name : names) {
                if (!name.contains(QStringLiteral("embed"), Qt::CaseInsensitive)) {
                    model = name;
                    break;
                }
            }
            if (model.isEmpty())
                return finish(ModelAvailability::State::noModel, address);
        }
        // No window is asked of the server here, so the setting supplies it. server_ is filled
        // before finish(), because receivers of finished() may read it straight away.
        server_ = ModelServer{{endpoints_[i].base, ModelServerKind::ollama}, model, settings_.contextSize, false};
        finish(ModelAvailability::State::available, address, model);
    });
}

void ModelServerProbe::listOpenAIModels(size_t i, const std::optional<QStringList>& listed)
{
    // A model named in the settings is taken without comparing it to the list. Otherwise no list
    // and an empty list differ: nullopt leads to an empty model name, an empty list to noModel.
    auto choose = [this, i](const std::optional<QStringList>& ids) {
        if (!settings_.model.isEmpty())
            return readContextWindow(i, settings_.model);
        if (ids && ids->isEmpty())
            return finish(ModelAvailability::State::noModel, displayAddress(endpoints_[i].base));
        // A server without a model list serves the one model it was started with, whatever the name.
        readContextWindow(i, ids ? ids->first() : QString());
    };
    if (listed)
        return choose(listed);
    // `choose` is captured by copy, since this function has returned by the time the answer
    // arrives.
    fetch(under(endpoints_[i].base, "/v1/models"), [choose](const Response& r) {
        const QJsonValue data = jsonObject(r.body).value("data");
        if (r.status != 200 || !data.isArray())
            return choose(std::nullopt);
        QStringList ids;
        for (const QJsonValue& entry : data.toArray())
            ids.append(entry.toObject().value("id").toString());
        ids.removeAll(QString());
        choose(ids);
    });
}

void ModelServerProbe::readContextWindow(size_t i, const QString& model)
{
    // llama.cpp's server tells its context window (per slot) and can count tokens; others do not,
    // and the setting stands for their window.
    fetch(under(endpoints_[i].base, "/props"), [this, i, model](const Response& r) {
        const QJsonObject props = jsonObject(r.body);
        // A missing or non-numeric value reads as 0, which leads to the top-level "n_ctx" and then
        // to the setting. A failed request therefore doesn't make the server unusable: it only
        // means the configured size and no tokenizer.
        int window = props.value("default_generation_settings").toObject().value("n_ctx").toInt();
        if (window <= 0)
            window = props.value("n_ctx").toInt();
        const bool isLlamaServer = r.status == 200 && window > 0;
        server_ = ModelServer{{endpoints_[i].base, ModelServerKind::openAI},
                              model,
                              isLlamaServer ? window : settings_.contextSize,
                              isLlamaServer};
        finish(ModelAvailability::State::available, displayAddress(endpoints_[i].base), model);
    });
}

// Records at most one failure, the first that qualifies, and goes on to the next endpoint in any
// case. If an unrelated web server answers on one usual port and a server that wants a key on a
// later one, the second is what gets recorded.
void ModelServerProbe::notUsable(size_t i, const QString& detail, bool isTelling)
{
    // While looking on the usual ports, some other web server there is no news; at an address the
    // user gave, or a model server that wants a key, it is.
    if (!failure_ && (isTelling || !settings_.address.isEmpty())) {
        ModelAvailability failure;
        failure.state = ModelAvailability::State::unusable;
        failure.address = displayAddress(endpoints_[i].base);
        failure.detail = detail;
        failure_ = failure;
    }
    tryEndpoint(i + 1);
}

void ModelServerProbe::finish(ModelAvailability::State state, const QString& address, const QString& model)
{
    // The first outcome stands; a later call changes nothing and emits no second signal.
    if (isFinished_)
        return;
    isFinished_ = true;
    availability_.state = state;
    availability_.address = address;
    availability_.model = model;
    // The detail belongs to the recorded failure alone. A search that recorded one and then found
    // a usable server must not report it.
    if (failure_ && failure_->state == state)
        availability_.detail = failure_->detail;
    emit finished();
}

}  // namespace tolva
