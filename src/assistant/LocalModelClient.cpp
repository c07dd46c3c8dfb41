#include "assistant/LocalModelClient.h"

#include <QCoreApplication>
#include <QTimer>

#include "assistant/LocalModelRequest.h"
#include "preferences/Settings.h"

namespace tolva {

LocalModelClient::LocalModelClient(SettingsSource settings, QNetworkAccessManager* manager, QObject* parent)
    : LanguageModel(parent),
      settings_(std::move(settings)),
      http_(this, manager)
{}

LocalModelClient::~LocalModelClient() = default;

LocalModelClient& LocalModelClient::shared()
{
    // It lives as long as the application; its network requests end with it.
    static LocalModelClient* client = [] {
        auto* made = new LocalModelClient([] { return ModelServerSettings::read(Settings::shared()); }, nullptr,
                                          QCoreApplication::instance());
        // A changed address, model or switch is checked at once, so that Ask's panel follows it.
        QObject::connect(&Settings::shared(), &Settings::valueChanged, made, [made](const QString& key) {
            if (ModelServerSettings::isKey(key))
                made->refreshAvailability();
        });
        return made;
    }();
    return *client;
}

ModelAvailability LocalModelClient::availability()
{
    const ModelServerSettings settings = settings_();
    // Called while views draw: the answer is what is known now, and nothing is announced from here.
    if (checkedSettings_ != settings) {
        if (!probe_ || probe_->settings() != settings)
            startProbe(settings, false);
    } else if (!probe_ && (!checkedAt_.isValid() || checkedAt_.elapsed() > recheckAfterMs)) {
        startProbe(settings, false);
    }
    return availability_;
}

void LocalModelClient::refreshAvailability()
{
    startProbe(settings_(), true);
}

std::unique_ptr<LanguageModelRequest> LocalModelClient::stream(const QString& instructions, const QString& prompt)
{
    return std::make_unique<LocalModelRequest>(*this, instructions, prompt, true);
}

std::unique_ptr<LanguageModelRequest> LocalModelClient::respond(const QString& instructions, const QString& prompt)
{
    return std::make_unique<LocalModelRequest>(*this, instructions, prompt, false);
}

void LocalModelClient::withServer(QObject* context, ServerCallback then)
{
    const ModelServerSettings settings = settings_();
    if (!probe_ && checkedSettings_ == settings && server_ && availability_.isAvailable()) {
        QTimer::singleShot(0, context, [availability = availability_, server = server_, then = std::move(then)] {
            then(availability, server);
        });
        return;
    }
    waiting_.push_back({context, std::move(then)});
    if (!probe_ || probe_->settings() != settings)
        startProbe(settings, true);
}

void LocalModelClient::serverFailed()
{
    startProbe(settings_(), true);
}

void LocalModelClient::startProbe(const ModelServerSettings& settings, bool announcesChecking)
{
    if (probe_) {
        if (probe_->settings() == settings)
            return;
        probe_->disconnect(this);
        probe_->deleteLater();
    }
    if (checkedSettings_ != settings) {
        // What was known belongs to other settings (another address, Ask switched off ...).
        // Whoever asked sees "checking" in the answer; views are told here only when they did not ask.
        const bool wasChecking = availability_.state == ModelAvailability::State::checking;
        availability_ = ModelAvailability{};
        announced_ = availability_;
        server_.reset();
        if (!wasChecking && announcesChecking)
            emit availabilityChanged();
    }
    probe_ = new ModelServerProbe(http_, settings, ports_, this);
    connect(probe_, &ModelServerProbe::finished, this, &LocalModelClient::probeFinished);
    probe_->start();
}

void LocalModelClient::probeFinished()
{
    ModelServerProbe* probe = probe_;
    probe_ = nullptr;
    probe->deleteLater();

    const ModelAvailability before = announced_;
    availability_ = probe->availability();
    server_ = probe->server();
    checkedSettings_ = probe->settings();
    checkedAt_.start();

    std::vector<Waiting> waiting;
    waiting.swap(waiting_);
    for (Waiting& w : waiting) {
        if (w.context)
            w.then(availability_, server_);
    }
    if (availability_ != before) {
        announced_ = availability_;
        emit availabilityChanged();
    }
}

}  // namespace tolva
