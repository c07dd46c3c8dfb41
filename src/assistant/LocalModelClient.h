#pragma once

// The language model of Ask: a model server on this computer (Ollama, llama.cpp's server, LM Studio
// or any other OpenAI-compatible one), found through the settings or on the usual local ports.
// Nothing is sent anywhere else, no proxy is used, no prompt or answer is logged, and no key is kept.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QElapsedTimer>
#include <QPointer>

#include "assistant/LanguageModel.h"
#include "assistant/LoopbackHttp.h"
#include "assistant/ModelServerProbe.h"
#include "assistant/ModelServerSettings.h"

class QNetworkAccessManager;

namespace tolva {

class LocalModelClient : public LanguageModel {
    Q_OBJECT
public:
    using SettingsSource = std::function<ModelServerSettings()>;

    // How long a known availability is trusted before availability() checks again.
    static constexpr int recheckAfterMs = 5000;

    // `settings` is read anew for every check and request; `manager` (not owned) carries the HTTP
    // requests, a manager of the client's own without one.
    explicit LocalModelClient(SettingsSource settings, QNetworkAccessManager* manager = nullptr,
                              QObject* parent = nullptr);
    // Where to look for a server when the settings name no address or no port (the usual ports).
    void setPorts(std::vector<int> ports) { ports_ = std::move(ports); }
    ~LocalModelClient() override;

    // The client of the whole application, over the application's settings.
    static LocalModelClient& shared();

    ModelAvailability availability() override;
    void refreshAvailability() override;
    // Whether a check of the server is under way.
    bool isChecking() const { return probe_; }
    std::unique_ptr<LanguageModelRequest> stream(const QString& instructions, const QString& prompt) override;
    std::unique_ptr<LanguageModelRequest> respond(const QString& instructions, const QString& prompt) override;

    // For requests: calls `then` (later, never from inside this call, and not at all once `context`
    // is gone) with the availability and, when available, the server to use.
    using ServerCallback = std::function<void(const ModelAvailability&, const std::optional<ModelServer>&)>;
    void withServer(QObject* context, ServerCallback then);
    // A request found the server gone, loading or without its model: check again.
    void serverFailed();
    const LoopbackHttp& http() const { return http_; }

private:
    struct Waiting {
        QPointer<QObject> context;
        ServerCallback then;
    };
    // A change of settings forgets what was known; `announcesChecking` tells views so at once.
    void startProbe(const ModelServerSettings& settings, bool announcesChecking);
    void probeFinished();

    SettingsSource settings_;
    LoopbackHttp http_;
    std::vector<int> ports_ = ModelServerAddress::usualPorts();
    ModelAvailability availability_;
    ModelAvailability announced_;  // what views were last told
    std::optional<ModelServer> server_;
    std::optional<ModelServerSettings> checkedSettings_;
    QElapsedTimer checkedAt_;
    QPointer<ModelServerProbe> probe_;
    std::vector<Waiting> waiting_;
};

}  // namespace tolva
