#pragma once

// Finds the model server that the settings name (or the first one on the usual local ports), which
// API it speaks, the model to use and its context window, or says why none can be used.

#include <functional>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include "assistant/LoopbackHttp.h"
#include "assistant/ModelAvailability.h"
#include "assistant/ModelServerSettings.h"

class QNetworkReply;

namespace tolva {

// A server that can answer.
struct ModelServer {
    ModelServerEndpoint endpoint;  // its kind is openAI or ollama, never automatic
    QString model;                 // may be empty for a server that serves one model whatever the name
    int contextWindow = ModelServerSettings::defaultContextSize;  // tokens
    bool hasTokenizer = false;  // POST /tokenize counts a prompt's tokens (llama.cpp's server)

    bool operator==(const ModelServer&) const = default;
};

class ModelServerProbe : public QObject {
    Q_OBJECT
public:
    static constexpr int timeoutMs = 3000;

    // `ports` are where to look when the settings name no address or no port.
    ModelServerProbe(const LoopbackHttp& http, const ModelServerSettings& settings,
                     std::vector<int> ports = ModelServerAddress::usualPorts(), QObject* parent = nullptr);
    ~ModelServerProbe() override;

    // Starts the checks; finished() follows, never from inside this call.
    void start();

    const ModelServerSettings& settings() const { return settings_; }
    const ModelAvailability& availability() const { return availability_; }
    const std::optional<ModelServer>& server() const { return server_; }

signals:
    void finished();

private:
    struct Response {
        bool isReachable = false;  // something answered over HTTP
        int status = 0;
        QByteArray body;
    };
    void fetch(const QUrl& url, std::function<void(const Response&)> then);

    void tryEndpoint(size_t i);
    void checkOllama(size_t i);
    void checkOpenAI(size_t i);
    void listOllamaModels(size_t i);
    void listOpenAIModels(size_t i, const std::optional<QStringList>& listed);
    void readContextWindow(size_t i, const QString& model);
    void notUsable(size_t i, const QString& detail, bool isTelling = false);
    void finish(ModelAvailability::State state, const QString& address = {}, const QString& model = {});

    const LoopbackHttp& http_;
    ModelServerSettings settings_;
    std::vector<int> ports_;
    std::vector<ModelServerEndpoint> endpoints_;
    std::optional<ModelAvailability> failure_;  // the most telling failure so far
    ModelAvailability availability_;
    std::optional<ModelServer> server_;
    // Gone with its manager when the client ends before the check does.
    QPointer<QNetworkReply> reply_;
    bool isFinished_ = false;
};

}  // namespace tolva
