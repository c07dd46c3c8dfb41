#pragma once

// The settings of Ask's language-model server and the addresses they name. Only addresses on this
// computer are ever used: an IPv4 address in 127.0.0.0/8, ::1, or "localhost" (read as 127.0.0.1,
// so that no name lookup can send a request elsewhere).

#include <optional>
#include <vector>

#include <QString>
#include <QUrl>

namespace tolva {

class Settings;

// The API a server speaks: the OpenAI-compatible chat completions of llama.cpp's server, LM Studio
// and others, or Ollama's own. `automatic` finds out.
enum class ModelServerKind { automatic, openAI, ollama };

std::optional<ModelServerKind> modelServerKindFromText(const QString& text);
QString modelServerKindText(ModelServerKind kind);

// Ask's settings: "askEnabled", "askServerAddress", "askServerKind", "askModel" and "askContextSize".
struct ModelServerSettings {
    static constexpr int defaultContextSize = 8192;
    static constexpr int smallestContextSize = 512;

    bool enabled = true;
    QString address;
    ModelServerKind kind = ModelServerKind::automatic;
    QString model;
    int contextSize = defaultContextSize;

    // The values stored in `settings`, each with its default when absent or unreadable.
    static ModelServerSettings read(const Settings& settings);
    // Whether the setting under `key` is one of these.
    static bool isKey(const QString& key);

    bool operator==(const ModelServerSettings&) const = default;
};

// A place where a model server may listen.
struct ModelServerEndpoint {
    QUrl base;  // http://127.0.0.1:11434, possibly with a path prefix; never ending in "/"
    ModelServerKind kind = ModelServerKind::automatic;

    bool operator==(const ModelServerEndpoint&) const = default;
};

// Where to look for a server. The usual local ports (Ollama 11434, llama.cpp's server 8080,
// LM Studio 1234, 8000 of vLLM and llama-cpp-python) when the address is empty or names no port.
struct ModelServerAddress {
    enum class Problem { none, invalid, notLoopback };
    Problem problem = Problem::none;
    std::vector<ModelServerEndpoint> endpoints;  // empty unless problem is none

    static ModelServerAddress parse(const QString& address, ModelServerKind kind,
                                    const std::vector<int>& ports = usualPorts());
    static std::vector<int> usualPorts();
};

// Whether the URL is plain http to a loopback IP address given literally (no name to look up).
bool isLoopbackUrl(const QUrl& url);

// How an endpoint is named to the user: "http://127.0.0.1:11434".
QString displayAddress(const QUrl& base);

}  // namespace tolva
