#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "assistant/ModelServerSettings.h"
#include "preferences/Settings.h"

namespace tolva {
namespace {

TEST(ModelServerSettings, AcceptsOnlyLoopbackAddresses)
{
    using Problem = ModelServerAddress::Problem;
    struct Case {
        const char* address;
        Problem problem;
        std::vector<QString> endpoints;
    } cases[] = {
        {"",
         Problem::none,
         {"http://127.0.0.1:11434", "http://127.0.0.1:8080", "http://127.0.0.1:1234", "http://127.0.0.1:8000"}},
        {"127.0.0.1:11434", Problem::none, {"http://127.0.0.1:11434"}},
        {"localhost:8080", Problem::none, {"http://127.0.0.1:8080"}},
        {"http://LOCALHOST:8080/", Problem::none, {"http://127.0.0.1:8080"}},
        {"http://127.0.0.1:8080/v1", Problem::none, {"http://127.0.0.1:8080"}},
        {"http://127.0.0.1:8080/llm/v1/", Problem::none, {"http://127.0.0.1:8080/llm"}},
        {"http://[::1]:1234", Problem::none, {"http://[::1]:1234"}},
        {"127.8.9.10:5000", Problem::none, {"http://127.8.9.10:5000"}},
        {"192.168.1.5:8080", Problem::notLoopback, {}},
        {"http://10.0.0.2:11434", Problem::notLoopback, {}},
        {"https://api.example.com/v1", Problem::notLoopback, {}},
        {"example.com", Problem::notLoopback, {}},
        {"http://localhost.example.com:8080", Problem::notLoopback, {}},
        {"http://0.0.0.0:8080", Problem::notLoopback, {}},
        {"http://[::ffff:192.168.1.5]:8080", Problem::notLoopback, {}},
        {"https://127.0.0.1:8080", Problem::invalid, {}},
        {"http://user:secret@127.0.0.1:8080", Problem::invalid, {}},
        {"ftp://127.0.0.1", Problem::invalid, {}},
        {"http://127.0.0.1:8080/?key=1", Problem::invalid, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        const ModelServerAddress parsed = ModelServerAddress::parse(c.address, ModelServerKind::automatic);
        EXPECT_EQ(parsed.problem, c.problem);
        std::vector<QString> endpoints;
        for (const ModelServerEndpoint& endpoint : parsed.endpoints) {
            EXPECT_TRUE(isLoopbackUrl(endpoint.base));
            endpoints.push_back(displayAddress(endpoint.base));
        }
        EXPECT_EQ(endpoints, c.endpoints);
    }
    // An address without a port is looked for on the usual ports of that host.
    EXPECT_EQ(ModelServerAddress::parse("localhost", ModelServerKind::ollama).endpoints.size(), 4u);
    EXPECT_FALSE(isLoopbackUrl(QUrl("http://localhost:8080")));  // names are never looked up
}

TEST(ModelServerSettings, ReadsTypedValuesBackFromTheSettingsFile)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("settings.ini");
    {
        Settings settings(path);
        EXPECT_EQ(ModelServerSettings::read(settings), ModelServerSettings{});
        settings.setBoolean(Settings::askEnabledKey, false);
        settings.setText(Settings::askServerAddressKey, " 127.0.0.1:11434 ");
        settings.setText(Settings::askServerKindKey, "ollama");
        settings.setText(Settings::askModelKey, "llama3.2");
        settings.setNumber(Settings::askContextSizeKey, 16384);
    }
    Settings fresh(path);
    const ModelServerSettings read = ModelServerSettings::read(fresh);
    EXPECT_FALSE(read.enabled);
    EXPECT_EQ(read.address, "127.0.0.1:11434");
    EXPECT_EQ(read.kind, ModelServerKind::ollama);
    EXPECT_EQ(read.model, "llama3.2");
    EXPECT_EQ(read.contextSize, 16384);

    fresh.setText(Settings::askServerKindKey, "Ollama");  // kinds are read case-sensitively
    fresh.setText(Settings::askContextSizeKey, "lots");
    EXPECT_EQ(ModelServerSettings::read(fresh).kind, ModelServerKind::automatic);
    EXPECT_EQ(ModelServerSettings::read(fresh).contextSize, ModelServerSettings::defaultContextSize);
    EXPECT_TRUE(ModelServerSettings::isKey(Settings::askModelKey));
    EXPECT_FALSE(ModelServerSettings::isKey(Settings::authorNameKey));
}

}  // namespace
}  // namespace tolva
