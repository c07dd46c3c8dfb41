#pragma once

// One chat request to a local model server: find the server, check that the prompt fits its context
// window, send a fresh two-message conversation, read the streamed answer, and report snapshots
// without the model's thinking, then exactly one completion or failure.

#include <optional>
#include <variant>

#include <QPointer>

#include "assistant/LanguageModel.h"
#include "assistant/ModelServerProbe.h"
#include "assistant/StreamDecoders.h"

class QNetworkReply;

namespace tolva {

class LocalModelClient;

class LocalModelRequest : public LanguageModelRequest {
    Q_OBJECT
public:
    // Room kept for the answer when checking that a prompt fits: a quarter of the window, at most
    // this many tokens.
    static constexpr int answerReserve = 1024;
    // Tokens the chat template adds around the two messages.
    static constexpr int templateOverhead = 32;
    // A server that sends nothing for this long has stopped answering.
    static constexpr int idleTimeoutMs = 5 * 60 * 1000;

    LocalModelRequest(LocalModelClient& client, const QString& instructions, const QString& prompt, bool isStreamed);
    ~LocalModelRequest() override;

    void cancel() override;

    // A rough token count for servers that cannot count: generous, so that a prompt that passes fits.
    static int estimatedTokens(const QString& text);
    // The answer tokens asked for: all the room that a prompt of `promptTokens` leaves in the window.
    static int answerRoom(int contextWindow, int promptTokens);

private:
    void begin();
    void checkContextWindow();
    void checkTokenCount(int tokens);
    void send();
    void readAvailable();
    void replyFinished();
    void take(const QByteArray& data);
    void showSnapshot();
    void complete();
    // The server stopped the answer for its length.
    void endForLength();
    // Reports the whole answer without its thinking as the last snapshot; false when that ended the
    // request (the listener cancelled it).
    bool showFinalText();
    // The model wrote only thinking: nothing remains once it is taken out.
    bool isOnlyReasoning() const;
    void fail(LanguageModelError error);
    void failHttp(int status, const QByteArray& body);
    void failNetwork(int networkError);
    void dropReply();
    bool isOllama() const;

    QPointer<LocalModelClient> client_;
    QString instructions_;
    QString prompt_;
    bool isStreamed_;
    bool isDone_ = false;
    std::optional<ModelServer> server_;
    int answerTokens_ = 0;
    // Gone with its manager when the client ends before the request does.
    QPointer<QNetworkReply> reply_;
    int status_ = 0;
    QByteArray errorBody_;
    std::variant<ServerSentEvents, JsonLines> decoder_;
    QString raw_;
    QString shown_;
};

}  // namespace tolva
