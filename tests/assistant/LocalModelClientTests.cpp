/*
 * Drives the client for local language model servers against fake servers on loopback, from
 * finding a server and a model to streaming, errors, cancelling and shutdown. In the fixture's
 * tests a test changes settings_, which the client reads through a callback, and then checks
 * availability or asks; run() gathers a request's signals into an Outcome and checks that it ends
 * once. There the fake servers have the client as parent and go with it, while the last test
 * destroys its clients early and owns its servers itself. The servers answer from the test's own
 * event loop, so nothing arrives unless the test waits in it.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QTcpServer>

#include "AssistantTestSupport.h"
#include "FakeModelServer.h"
#include "assistant/DocumentAssistant.h"
#include "assistant/LocalModelClient.h"
#include "assistant/LocalModelRequest.h"

namespace tolva {
namespace {

using namespace tolva::test;
using State = ModelAvailability::State;
using Response = FakeModelServer::Response;

// Counts every request that reaches the network layer.
class CountingManager : public QNetworkAccessManager {
public:
    std::vector<QUrl> urls;

protected:
    // Every operation of a QNetworkAccessManager passes through here, so an empty list proves that
    // no request was even tried through it. The request itself goes on unchanged.
    QNetworkReply* createRequest(Operation operation, const QNetworkRequest& request, QIODevice* data) override
    {
        urls.push_back(request.url());
        return QNetworkAccessManager::createRequest(operation, request, data);
    }
};

// What one request reported.
struct Outcome {
    std::vector<QString> snapshots;
    std::optional<QString> completed;
    std::optional<LanguageModelError> error;
    // Counts completed and failed together: a request must end with exactly one of them.
    int terminals = 0;
};

class LocalModelClientTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureApplication();
        // The callback returns the settings as they are when the client asks, so a test may change
        // settings_ between requests without making a new client.
        client_ = std::make_unique<LocalModelClient>([this] { return settings_; }, &manager_);
    }

    // Checks availability until the check has finished.
    ModelAvailability checkedAvailability()
    {
        // This starts a check whose result comes later; availability() is read once isChecking()
        // has turned false, as it may be out of date before.
        client_->refreshAvailability();
        EXPECT_TRUE(waitUntil([&] { return !client_->isChecking(); }, std::chrono::seconds(15)));
        return client_->availability();
    }

    // Owns the request until its end is reported, so `during` may use a raw pointer to it.
    // `during` runs once the signals are connected and before the wait for the end, which lets a
    // test act in the middle of an answer.
    Outcome run(std::unique_ptr<LanguageModelRequest> request, const std::function<void(Outcome&)>& during = {})
    {
        // Shared with the signal handlers, because the request is a parameter and can outlive this
        // function's locals.
        auto outcome = std::make_shared<Outcome>();
        QObject::connect(request.get(), &LanguageModelRequest::snapshot,
                         [outcome](const QString& text) { outcome->snapshots.push_back(text); });
        QObject::connect(request.get(), &LanguageModelRequest::completed, [outcome](const QString& text) {
            outcome->completed = text;
            ++outcome->terminals;
        });
        QObject::connect(request.get(), &LanguageModelRequest::failed, [outcome](const LanguageModelError& error) {
            outcome->error = error;
            ++outcome->terminals;
        });
        if (during)
            during(*outcome);
        EXPECT_TRUE(waitUntil([&] { return outcome->terminals > 0; }, std::chrono::seconds(15)));
        // Gives a second ending time to arrive and be counted; 120 ms is three of the server's
        // default pauses.
        spinEventLoop(std::chrono::milliseconds(120));
        EXPECT_EQ(outcome->terminals, 1);
        return *outcome;
    }

    // Can be called without checking availability first. Many tests do so, and the request then
    // has to find the server and its model itself.
    Outcome ask(const QString& prompt = "Excerpts:\n[p. 1] Text.\n\nQuestion: What?")
    {
        return run(client_->stream("You help someone read a PDF.", prompt));
    }

    static bool hasError(const Outcome& outcome, LanguageModelError::Kind kind)
    {
        return outcome.error && outcome.error->kind == kind;
    }

    ModelServerSettings settings_;
    CountingManager manager_;
    // Declared last so that it is destroyed first, while the manager and the settings that its
    // callback reads still exist.
    std::unique_ptr<LocalModelClient> client_;
};

// The stream's bytes cut at the given offsets into separately sent pieces.
std::vector<QByteArray> cutAt(const QByteArray& bytes, std::vector<qsizetype> offsets)
{
    // Offsets must rise and lie inside the bytes: "abcdef" cut at 2 and 4 gives "ab", "cd" and
    // "ef". An empty piece would end a chunked answer early.
    std::vector<QByteArray> pieces;
    qsizetype start = 0;
    offsets.push_back(bytes.size());
    for (const qsizetype offset : offsets) {
        pieces.push_back(bytes.mid(start, offset - start));
        start = offset;
    }
    return pieces;
}

TEST_F(LocalModelClientTest, FindsOllamaAndTheModelToUse)
{
    auto* server = FakeModelServer::ollama({"nomic-embed-text:latest", "llama3.2:latest", "qwen3:8b"}, client_.get());
    settings_.address = server->address();
    EXPECT_EQ(client_->availability().state, State::checking);
    ModelAvailability found = checkedAvailability();
    EXPECT_EQ(found.state, State::available);
    EXPECT_EQ(found.model, "llama3.2:latest");  // the first model that can chat

    // A full name is matched as it is, a name without a tag stands for its :latest model, and a
    // name that isn't there is reported back unchanged instead of being replaced by another model.
    struct Case {
        const char* model;
        State state;
        QString chosen;
    } cases[] = {
        {"qwen3:8b", State::available, "qwen3:8b"},
        {"llama3.2", State::available, "llama3.2:latest"},
        {"mistral", State::modelNotFound, "mistral"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        settings_.model = c.model;
        found = checkedAvailability();
        EXPECT_EQ(found.state, c.state);
        EXPECT_EQ(found.model, c.chosen);
    }
    // Uses the result of the loop's last case, so mistral must stay last.
    EXPECT_EQ(availabilityMessage(found), "The model “mistral” isn't on the language model server at " +
                                              server->address() +
                                              ". Download it, or choose another model in Settings, then try again.");

    auto* empty = FakeModelServer::ollama({}, client_.get());
    // Clears the model name too, since a named model that is missing gives modelNotFound and not
    // noModel.
    settings_ = ModelServerSettings{};
    settings_.address = empty->address();
    EXPECT_EQ(checkedAvailability().state, State::noModel);
}

TEST_F(LocalModelClientTest, FindsAnOpenAICompatibleServerAndSaysWhileItLoads)
{
    auto* server = FakeModelServer::llamaServer(4096, client_.get());
    // The fake server answers /health and /v1/models at its root, so a client that kept the /v1 of
    // the address would ask for /v1/v1/models and get a 404.
    settings_.address = server->address() + "/v1";
    const ModelAvailability found = checkedAvailability();
    EXPECT_EQ(found.state, State::available);
    EXPECT_EQ(found.model, "qwen2.5-7b-instruct");

    auto* loading = new FakeModelServer(client_.get());
    loading->on("GET", "/health",
                Response{503, "application/json",
                         R"({"error":{"code":503,"message":"Loading model","type":"unavailable_error"}})"});
    settings_.address = loading->address();
    EXPECT_EQ(checkedAvailability().state, State::loading);

    // Looking on the usual ports passes by a web server that is no model server.
    auto* web = new FakeModelServer(client_.get());
    web->on("GET", "/", Response{200, "text/html", "<html>hello</html>"});
    auto* closed = new FakeModelServer(client_.get());
    // Read before close(), since a QTcpServer that no longer listens reports port 0.
    const int closedPort = closed->port();
    closed->close();
    // The refused port and the web server stand before the model server, so a search that settled
    // for the first port or the first HTTP answer would fail here.
    client_->setPorts({closedPort, web->port(), server->port()});
    settings_.address.clear();
    const ModelAvailability detected = checkedAvailability();
    EXPECT_EQ(detected.state, State::available);
    EXPECT_EQ(detected.address, server->address());
}

TEST_F(LocalModelClientTest, SaysWhenNoServerRunsAndRefusesOtherComputersWithoutConnecting)
{
    auto* closed = new FakeModelServer(client_.get());
    settings_.address = closed->address();
    closed->close();
    ModelAvailability availability = checkedAvailability();
    EXPECT_EQ(availability.state, State::noServer);
    EXPECT_EQ(availabilityMessage(availability),
              "No language model server answers at " + settings_.address + ". Start it, then try again.");
    const Outcome refused = ask();
    EXPECT_TRUE(refused.error && refused.error->description.startsWith("No language model server answers at"));

    // The checks above did use the network. From here on no request may be made, which the last
    // line of the test confirms for the three addresses and the switched-off case together.
    manager_.urls.clear();
    // A private network address, a name without a scheme, and a name that merely begins with
    // localhost: comparing just the start of the host would let the last one through.
    for (const QString& address : {QStringLiteral("http://192.168.1.5:11434"), QStringLiteral("api.example.com"),
                                   QStringLiteral("http://localhost.example.com:8080")}) {
        SCOPED_TRACE(address.toStdString());
        settings_.address = address;
        EXPECT_EQ(checkedAvailability().state, State::notLoopback);
        const Outcome outcome = ask();
        ASSERT_TRUE(outcome.error);
        EXPECT_EQ(outcome.error->kind, LanguageModelError::Kind::other);
        EXPECT_TRUE(outcome.error->description.startsWith("Ask only uses a language model server on this computer"));
    }
    settings_ = ModelServerSettings{};
    // With an empty address the client would otherwise look on the usual ports, so being switched
    // off must stop it before that.
    settings_.enabled = false;
    EXPECT_EQ(checkedAvailability().state, State::switchedOff);
    EXPECT_TRUE(ask().error);
    EXPECT_TRUE(manager_.urls.empty());
}

TEST_F(LocalModelClientTest, StreamsServerSentEventsSplitAcrossReads)
{
    auto* server = FakeModelServer::llamaServer(8192, client_.get());
    // The literal is split before the 5, as a hexadecimal escape takes in every hex digit that
    // follows, and \xAC5 would be read as one escape.
    const QByteArray stream = openAIEvent("Le caf\xC3\xA9") +
                              openAIEvent(" est \xE2\x82\xAC"
                                          "5 [p. 1].") +
                              openAIFinish();
    const qsizetype inCharacter = stream.indexOf("\xC3\xA9") + 1;  // between the two bytes of "é"
    const qsizetype inEvent = stream.indexOf("\xE2\x82\xAC") + 2;  // inside "€", in the second event
    // The cuts make five pieces: they fall inside the word choices of the first event, inside é,
    // after two of the three bytes of €, and just before [p. 1]. Both characters and events have
    // to be put together from several reads.
    server->on("POST", "/v1/chat/completions",
               Response{200, "text/event-stream", {}, cutAt(stream, {10, inCharacter, inEvent, inEvent + 3})});
    settings_.address = server->address();

    const Outcome outcome = ask();
    ASSERT_TRUE(outcome.completed);
    EXPECT_EQ(*outcome.completed, QStringLiteral("Le café est €5 [p. 1]."));
    ASSERT_FALSE(outcome.snapshots.empty());
    for (size_t i = 0; i < outcome.snapshots.size(); ++i) {
        EXPECT_FALSE(outcome.snapshots[i].contains(QChar::ReplacementCharacter));
        if (i > 0)
            EXPECT_TRUE(outcome.snapshots[i].startsWith(outcome.snapshots[i - 1]));  // cumulative
    }
    EXPECT_EQ(outcome.snapshots.back(), *outcome.completed);

    const std::vector<FakeModelServer::Request> chats = server->requestsTo("/v1/chat/completions");
    ASSERT_EQ(chats.size(), 1u);
    const QJsonObject body = chats[0].json();
    EXPECT_EQ(body.value("model").toString(), "qwen2.5-7b-instruct");
    EXPECT_TRUE(body.value("stream").toBool());
    const QJsonArray messages = body.value("messages").toArray();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0].toObject().value("role").toString(), "system");
    EXPECT_EQ(messages[0].toObject().value("content").toString(), "You help someone read a PDF.");
    EXPECT_EQ(messages[1].toObject().value("role").toString(), "user");
    // Default options but for the answer's length, which may take all the room the prompt leaves:
    // servers cap answers far shorter by default.
    EXPECT_EQ(body.keys(), (QStringList{"max_tokens", "messages", "model", "stream"}));
    // The count covers both messages joined by a blank line: 28 + 2 + 39 = 69 bytes, so 17 tokens,
    // and max_tokens is 8192 - 17 = 8175 less templateOverhead.
    const QString sent = messages[0].toObject().value("content").toString() + "\n\n" +
                         messages[1].toObject().value("content").toString();
    const int promptTokens = int(sent.toUtf8().size() / 4);  // the fake tokenizer's count
    EXPECT_EQ(body.value("max_tokens").toInt(), 8192 - promptTokens - LocalModelRequest::templateOverhead);
    EXPECT_FALSE(chats[0].headers.count("authorization"));
    EXPECT_EQ(server->requestsTo("/tokenize").size(), 1u);
}

TEST_F(LocalModelClientTest, StreamsOllamaLinesSplitAcrossReadsWithItsContextWindow)
{
    auto* server = FakeModelServer::ollama({"llama3.2:latest"}, client_.get());
    const QByteArray stream = ollamaLine("Die Geb\xC3\xBC") + ollamaLine("hr ist f\xC3\xA4llig.") + ollamaDone();
    // One cut lies between the two bytes of ü in the first line, the other between those of ä in
    // the second, so each of these lines spans two reads.
    const qsizetype inCharacter = stream.indexOf("\xC3\xBC") + 1;
    const qsizetype inLine = stream.indexOf("\xC3\xA4") + 1;
    server->on("POST", "/api/chat", Response{200, "application/x-ndjson", {}, cutAt(stream, {inCharacter, inLine})});
    settings_.address = server->address();
    settings_.contextSize = 16384;

    const Outcome outcome = ask();
    ASSERT_TRUE(outcome.completed);
    EXPECT_EQ(*outcome.completed, QStringLiteral("Die Gebühr ist fällig."));
    for (const QString& snapshot : outcome.snapshots)
        EXPECT_FALSE(snapshot.contains(QChar::ReplacementCharacter));
    const std::vector<FakeModelServer::Request> chats = server->requestsTo("/api/chat");
    ASSERT_EQ(chats.size(), 1u);
    EXPECT_EQ(chats[0].json().value("model").toString(), "llama3.2:latest");
    const QJsonObject options = chats[0].json().value("options").toObject();
    EXPECT_EQ(options.value("num_ctx").toInt(), 16384);
    // Ollama cannot count: the generous estimate leaves the answer a little less than the real room.
    const QString sent = "You help someone read a PDF.\n\nExcerpts:\n[p. 1] Text.\n\nQuestion: What?";
    EXPECT_EQ(options.value("num_predict").toInt(),
              LocalModelRequest::answerRoom(16384, LocalModelRequest::estimatedTokens(sent)));
    // Guards against an estimate that is far too generous: of 16384 tokens, fewer than 384 may be
    // set aside for this short prompt.
    EXPECT_GT(options.value("num_predict").toInt(), 16000);
    EXPECT_EQ(chats[0].json().value("messages").toArray().size(), 2);
}

TEST_F(LocalModelClientTest, ReportsAnOverfullContextWindowAsTooMuchText)
{
    auto* llama = FakeModelServer::llamaServer(8192, client_.get());
    auto* ollama = FakeModelServer::ollama({"llama3.2:latest"}, client_.get());
    settings_.address = llama->address();

    llama->on("POST", "/v1/chat/completions",
              Response{400, "application/json",
                       R"({"error":{"code":400,"message":"the request exceeds the available context size, try )"
                       R"(increasing it","type":"exceed_context_size_error","n_prompt_tokens":9000,"n_ctx":8192}})"});
    EXPECT_TRUE(hasError(ask(), LanguageModelError::Kind::exceededContextWindowSize));

    // A finish for length before a word: the server's window was smaller than it said.
    llama->on("POST", "/v1/chat/completions", Response{200, "text/event-stream", {}, {openAIFinish("length")}});
    EXPECT_TRUE(hasError(ask(), LanguageModelError::Kind::exceededContextWindowSize));

    llama->on("POST", "/v1/chat/completions",
              Response{200, "text/event-stream", {}, {openAIEvent("No."), openAIFinish("content_filter")}});
    EXPECT_TRUE(hasError(ask(), LanguageModelError::Kind::guardrailViolation));

    // Counted by the server's tokenizer before anything is sent: 3 × 1400 bytes make 1050 tokens,
    // more than a 1024-token window holds.
    auto* small = FakeModelServer::llamaServer(1024, client_.get());
    settings_.address = small->address();
    EXPECT_TRUE(hasError(ask(QString(4200, u'x')), LanguageModelError::Kind::exceededContextWindowSize));
    EXPECT_TRUE(small->requestsTo("/v1/chat/completions").empty());
    EXPECT_EQ(small->requestsTo("/tokenize").size(), 1u);

    settings_.address = ollama->address();
    // Ollama cannot count: a generous estimate stands in, and Ollama is never asked to cut a prompt.
    settings_.contextSize = 1024;
    EXPECT_TRUE(hasError(ask(QString(3000, u'x')), LanguageModelError::Kind::exceededContextWindowSize));
    EXPECT_TRUE(ollama->requestsTo("/api/chat").empty());
    // At four bytes a token, 3000 characters would be 750. The estimate has to be higher, as too
    // low a count would let an overfull prompt through.
    EXPECT_GT(LocalModelRequest::estimatedTokens(QString(3000, u'x')), 3000 / 4);
}

TEST_F(LocalModelClientTest, AnAnswerCutForLengthKeepsWhatCameAndSaysItWasCut)
{
    auto* llama = FakeModelServer::llamaServer(8192, client_.get());
    auto* ollama = FakeModelServer::ollama({"qwen3:8b"}, client_.get());
    struct Case {
        FakeModelServer* server;
        QByteArray path;
        std::vector<QByteArray> pieces;
        LanguageModelError::Kind kind;
        QString shown;  // the last snapshot
    } cases[] = {
        {llama,
         "/v1/chat/completions",
         {openAIEvent("The summary: the fee"), openAIEvent(" is due in"), openAIFinish("length")},
         LanguageModelError::Kind::answerCutOff,
         "The summary: the fee is due in"},
        {ollama,
         "/api/chat",
         {ollamaLine("<think>Hmm.</think>\n\nFirst,"), ollamaLine(" the fee"), ollamaDone("length")},
         LanguageModelError::Kind::answerCutOff,
         "First, the fee"},
        // Cut while still thinking: no answer was written at all.
        {ollama,
         "/api/chat",
         {ollamaLine("<think>The user asks"), ollamaLine(" about fees"), ollamaDone("length")},
         LanguageModelError::Kind::onlyReasoning,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pieces.front().toStdString());
        settings_.address = c.server->address();
        const QByteArray type = c.server == llama ? "text/event-stream" : "application/x-ndjson";
        c.server->on("POST", c.path, Response{200, type, {}, c.pieces});
        const Outcome outcome = ask();
        EXPECT_TRUE(hasError(outcome, c.kind));
        // The last snapshot is compared as well as the error: the text shown so far must survive
        // the cut, without the thinking and the blank lines after it.
        EXPECT_EQ(outcome.snapshots.empty() ? QString() : outcome.snapshots.back(), c.shown);
    }
}

TEST_F(LocalModelClientTest, AnAnswerOfOnlyThinkingSaysSo)
{
    auto* server = FakeModelServer::ollama({"qwen3:8b"}, client_.get());
    settings_.address = server->address();
    // The closing tag never comes; or the chat template opened the block and nothing follows its end.
    for (const std::vector<QByteArray>& pieces :
         {std::vector<QByteArray>{ollamaLine("<think>The user asks"), ollamaLine(" about fees."), ollamaDone()},
          std::vector<QByteArray>{ollamaLine("The user asks about fees.\n"), ollamaLine("</think>\n\n  "),
                                  ollamaDone()}}) {
        // Both streams finish with the reason stop, so the error cannot come from the finish and
        // has to rest on the text itself. In the second one, whitespace after the end tag counts
        // as no answer.
        server->on("POST", "/api/chat", Response{200, "application/x-ndjson", {}, pieces});
        const Outcome outcome = ask();
        EXPECT_TRUE(hasError(outcome, LanguageModelError::Kind::onlyReasoning));
        EXPECT_FALSE(outcome.completed);
        // Thinking that the template opened looks like an answer until its end arrives.
        EXPECT_TRUE(outcome.snapshots.empty() || outcome.snapshots.back().isEmpty());
    }
    // An answer that follows its thinking completes as before.
    server->on("POST", "/api/chat",
               Response{200, "application/x-ndjson", {}, {ollamaLine("<think>x</think>Yes."), ollamaDone()}});
    EXPECT_EQ(ask().completed, QString("Yes."));
}

TEST_F(LocalModelClientTest, FailedRequestsSayWhatHappened)
{
    auto* server = FakeModelServer::llamaServer(8192, client_.get());
    settings_.address = server->address();

    // The chat itself meets a loading server here, although /health answers that all is well, so
    // its 503 has to give the loading message too.
    server->on("POST", "/v1/chat/completions",
               Response{503, "application/json", R"({"error":{"message":"Loading model"}})"});
    Outcome outcome = ask();
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->description, "The language model is still loading. Try again in a moment.");

    server->on("POST", "/v1/chat/completions", Response{401, "application/json", R"({"error":"Invalid API Key"})"});
    outcome = ask();
    ASSERT_TRUE(outcome.error);
    EXPECT_TRUE(outcome.error->description.contains("API key"));

    // The HTTP answer ends as it should, but no finish event came, so the text must count as
    // incomplete.
    server->on("POST", "/v1/chat/completions", Response{200, "text/event-stream", {}, {openAIEvent("Half an")}});
    outcome = ask();
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->description, "The language model server ended the answer before it was complete.");

    // The status is 200 and the error arrives as an event inside the stream, so looking at the
    // status would not be enough.
    server->on("POST", "/v1/chat/completions",
               Response{200,
                        "text/event-stream",
                        {},
                        {R"(data: {"error":{"message":"model crashed"}})"
                         "\n\n"}});
    outcome = ask();
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->description, "The language model server reported an error: model crashed");

    // The server goes away after it was found.
    ASSERT_EQ(checkedAvailability().state, State::available);
    const QString address = server->address();
    server->close();
    outcome = ask();
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->description, "No language model server answers at " + address + " any more.");
    EXPECT_EQ(checkedAvailability().state, State::noServer);
}

TEST_F(LocalModelClientTest, HidesTheThinkingOfReasoningModels)
{
    auto* server = FakeModelServer::ollama({"qwen3:8b"}, client_.get());
    // The end tag is split between two lines, as </th and ink>, so it has to be recognized across
    // pieces; otherwise the answer would stay hidden with the thinking.
    server->on("POST", "/api/chat",
               Response{200,
                        "application/x-ndjson",
                        {},
                        {ollamaLine("<think>"), ollamaLine("The user asks"), ollamaLine(" about fees.</th"),
                         ollamaLine("ink>\n\nFees are due"), ollamaLine(" in May [p. 1]."), ollamaDone()}});
    settings_.address = server->address();
    const Outcome outcome = ask();
    ASSERT_TRUE(outcome.completed);
    EXPECT_EQ(*outcome.completed, "Fees are due in May [p. 1].");
    // The snapshots are checked one by one, because thinking that showed for a moment would leave
    // no trace in the final text.
    for (const QString& snapshot : outcome.snapshots) {
        EXPECT_FALSE(snapshot.contains("think"));
        EXPECT_FALSE(snapshot.contains("user asks"));
    }
}

TEST_F(LocalModelClientTest, CancelEndsARequestAtOnceAndAnotherFollows)
{
    auto* server = FakeModelServer::llamaServer(8192, client_.get());
    server->on("POST", "/v1/chat/completions",
               Response{200, "text/event-stream", {}, {openAIEvent("First words")}, /*holdsOpen=*/true});
    settings_.address = server->address();

    std::unique_ptr<LanguageModelRequest> request = client_->stream("Instructions", "Prompt");
    // run() takes over the ownership but keeps the request alive while the callback uses this
    // pointer.
    LanguageModelRequest* raw = request.get();
    const Outcome outcome = run(std::move(request), [&](Outcome& seen) {
        ASSERT_TRUE(waitUntil([&] { return !seen.snapshots.empty(); }));
        // The second call must add no ending of its own: run() would count it.
        raw->cancel();
        raw->cancel();
        // The ending comes later through the event loop, so a caller isn't called back while it is
        // still inside its own call to cancel().
        EXPECT_EQ(seen.terminals, 0);  // nothing from inside cancel()
        server->sendHeld(openAIEvent(" and late words"));
        server->sendHeld(openAIFinish());
        server->endHeld();
    });
    EXPECT_EQ(outcome.snapshots, std::vector<QString>{"First words"});
    EXPECT_TRUE(hasError(outcome, LanguageModelError::Kind::cancelled));
    EXPECT_FALSE(outcome.completed);

    server->on("POST", "/v1/chat/completions",
               Response{200, "text/event-stream", {}, {openAIEvent("Again."), openAIFinish()}});
    EXPECT_EQ(ask().completed, QString("Again."));
}

TEST_F(LocalModelClientTest, OneShotAnswersComeWhole)
{
    auto* server = FakeModelServer::ollama({"llama3.2:latest"}, client_.get());
    server->on(
        "POST", "/api/chat",
        Response{200, "application/x-ndjson", {}, {ollamaLine("- A note"), ollamaLine(" [p. 2]"), ollamaDone()}});
    settings_.address = server->address();
    const Outcome outcome = run(client_->respond("You take brief, factual notes.", "Write notes."));
    // The server still streams in pieces; respond() joins them and reports just the finished text.
    EXPECT_TRUE(outcome.snapshots.empty());
    EXPECT_EQ(outcome.completed, QString("- A note [p. 2]"));
}

TEST_F(LocalModelClientTest, TheAssistantStreamsFromALocalServerAndStopsCleanly)
{
    auto* server = FakeModelServer::llamaServer(8192, client_.get());
    // The answer stops after two pieces without a finish, so the assistant is still busy when
    // stop() is called.
    server->on("POST", "/v1/chat/completions",
               Response{200, "text/event-stream", {}, {openAIEvent("The fee"), openAIEvent(" is due")}, true});
    settings_.address = server->address();
    TestSession test(documentWithPages({{"The fee is due in May."}}));
    DocumentAssistant assistant(*test.session, *client_);
    ASSERT_TRUE(assistant.ask("When is the fee due?"));
    // Message 0 is the question and message 1 its answer; the second question below adds 2 and 3.
    ASSERT_TRUE(waitUntil([&] { return assistant.messages()[1].text == "The fee is due"; }));
    assistant.stop();
    server->sendHeld(openAIEvent(" in June"));
    // Leaves time for late text to arrive; the message must stay as it was at the stop.
    spinEventLoop(std::chrono::milliseconds(150));
    EXPECT_EQ(assistant.messages()[1].text, "The fee is due");
    EXPECT_FALSE(assistant.messages()[1].isStreaming);
    EXPECT_FALSE(assistant.isBusy());

    server->on("POST", "/v1/chat/completions",
               Response{200, "text/event-stream", {}, {openAIEvent("In May [p. 1]."), openAIFinish()}});
    ASSERT_TRUE(assistant.ask("Again: when?"));
    ASSERT_TRUE(waitUntil([&] { return !assistant.isBusy(); }));
    EXPECT_EQ(assistant.messages()[3].text, "In May [p. 1].");
    EXPECT_EQ(DocumentAssistant::citedPages(assistant.messages()[3].text), std::vector<qint64>{1});
    EXPECT_FALSE(assistant.unavailableMessage());
}

TEST_F(LocalModelClientTest, AServerThatDiesMidAnswerLeavesTheStreamedTextAndItsError)
{
    auto* server = FakeModelServer::llamaServer(8192, client_.get());
    server->on("POST", "/v1/chat/completions",
               Response{200, "text/event-stream", {}, {openAIEvent("The fee"), openAIEvent(" is due")}, true});
    settings_.address = server->address();
    TestSession test(documentWithPages({{"The fee is due in May."}}));
    DocumentAssistant assistant(*test.session, *client_);
    ASSERT_TRUE(assistant.ask("When is the fee due?"));
    ASSERT_TRUE(waitUntil([&] { return assistant.messages()[1].text == "The fee is due"; }));
    // The text can show before the server holds the connection, which it does one pause after its
    // last piece. Without this wait dropHeld() could find no socket and do nothing.
    ASSERT_TRUE(waitUntil([&] { return server->isHolding(); }));
    server->dropHeld();
    ASSERT_TRUE(waitUntil([&] { return !assistant.isBusy(); }));
    const QString text = assistant.messages()[1].text;
    // The text already streamed stays, and the error follows after a blank line; just the start of
    // the error is compared.
    EXPECT_TRUE(text.startsWith("The fee is due\n\nCouldn't get an answer: The language model server "));
    EXPECT_FALSE(assistant.messages()[1].isStreaming);
}

TEST(LocalModelClientEnd, AClientThatEndsWhileItChecksOrAnswersTakesItsRequestsAlong)
{
    // As the application's client does when the application ends: its own network manager goes
    // with it, and with the manager every reply still under way.
    ensureApplication();
    ModelServerSettings settings;
    // A server that takes the connection and never answers: the check waits.
    QTcpServer silent;
    // Nothing takes the connection from this server's queue, so the client can connect but gets no
    // answer.
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    settings.address = QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort());
    auto client = std::make_unique<LocalModelClient>([&settings] { return settings; });
    client->refreshAvailability();
    // Waits until the connection is there, so that the client is destroyed with its check really
    // under way.
    ASSERT_TRUE(waitUntil([&] { return silent.hasPendingConnections(); }));
    ASSERT_TRUE(client->isChecking());
    client.reset();
    // Runs whatever was still queued; a late reply that reached for the destroyed client would
    // show up here.
    spinEventLoop();

    // An answer streams on when its client ends; the request ends later.
    std::unique_ptr<FakeModelServer> server(FakeModelServer::llamaServer(8192));
    // This server has no parent, unlike those of the fixture's tests, because it must outlive the
    // client that is destroyed below.
    server->on("POST", "/v1/chat/completions",
               Response{200, "text/event-stream", {}, {openAIEvent("First words")}, /*holdsOpen=*/true});
    settings.address = server->address();
    client = std::make_unique<LocalModelClient>([&settings] { return settings; });
    std::unique_ptr<LanguageModelRequest> request = client->stream("Instructions", "Prompt");
    bool streamed = false;
    QObject::connect(request.get(), &LanguageModelRequest::snapshot, [&] { streamed = true; });
    ASSERT_TRUE(waitUntil([&] { return streamed; }));
    // Destroys the client while the caller still owns a request in mid-answer; cancelling and
    // destroying that request afterwards must not depend on the client.
    client.reset();
    spinEventLoop();
    request->cancel();
    request.reset();
    spinEventLoop();
}

}  // namespace
}  // namespace tolva
