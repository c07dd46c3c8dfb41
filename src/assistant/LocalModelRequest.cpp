/*
 * Runs one question against a local model server as a chain of asynchronous steps: wait for the
 * client's server, count the prompt's tokens, post the chat, decode the reply piece by piece, then
 * finish once. `reply_` holds whichever HTTP reply is under way, first the token count and then
 * the chat. `isDone_` is the shared stop flag. Emitting a snapshot can run a listener that
 * cancels, so the steps test the flag again after emitting. The raw answer gathers in `raw_`, and
 * the text shown is filtered from it anew each time.
 */
#include "assistant/LocalModelRequest.h"

#include <algorithm>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QTimer>

#include "assistant/LocalModelClient.h"
#include "assistant/ModelDialect.h"
#include "assistant/ReasoningFilter.h"

namespace tolva {
namespace {

// An error body is read only to be quoted; a server that sends more is not listened to further.
constexpr qsizetype errorBodyLimit = 64 * 1024;

LanguageModelError otherError(const QString& description)
{
    return LanguageModelError{LanguageModelError::Kind::other, description};
}

}  // namespace

LocalModelRequest::LocalModelRequest(LocalModelClient& client, const QString& instructions, const QString& prompt,
                                     bool isStreamed)
    : client_(&client),
      instructions_(instructions),
      prompt_(prompt),
      isStreamed_(isStreamed)
{
    // Starting from the event loop lets the caller connect its signals first. The timer is bound
    // to this object, so a request destroyed before then never begins.
    QTimer::singleShot(0, this, [this] { begin(); });
}

LocalModelRequest::~LocalModelRequest()
{
    dropReply();
}

// Adding 2 before dividing rounds up: 10 bytes give 4 tokens, and empty text gives 0.
int LocalModelRequest::estimatedTokens(const QString& text)
{
    // Tokenizers give English about four bytes of UTF-8 a token and most other scripts two to
    // three; three keeps the estimate on the safe side for all of them.
    return int((text.toUtf8().size() + 2) / 3);
}

// A window of 4096 with a prompt of 1000 tokens leaves 4096 - 1000 - 32 = 3064. The floor of 1
// keeps the requested length positive.
int LocalModelRequest::answerRoom(int contextWindow, int promptTokens)
{
    return std::max(1, contextWindow - promptTokens - templateOverhead);
}

void LocalModelRequest::cancel()
{
    if (isDone_)
        return;
    // The flag is set at once, so nothing more is read, but `failed` is emitted later and never
    // from inside this call. Cancelling a finished request does nothing.
    isDone_ = true;
    dropReply();
    QTimer::singleShot(0, this, [this] { emit failed(LanguageModelError{LanguageModelError::Kind::cancelled, {}}); });
}

void LocalModelRequest::begin()
{
    if (isDone_)
        return;
    if (!client_)
        return fail(otherError(tr("The language model is gone.")));
    // The callback may come much later, after a whole probe, so it has to look at `isDone_` again.
    // Passing `this` as the context keeps it from running on a destroyed request.
    client_->withServer(this, [this](const ModelAvailability& availability, const std::optional<ModelServer>& server) {
        if (isDone_)
            return;
        if (!server)
            return fail(otherError(availabilityMessage(availability)));
        server_ = server;
        // Ollama streams one JSON object per line, while the OpenAI-compatible servers send
        // server-sent events. The decoder must be chosen before the first bytes arrive.
        decoder_ = isOllama() ? std::variant<ServerSentEvents, JsonLines>(JsonLines{})
                              : std::variant<ServerSentEvents, JsonLines>(ServerSentEvents{});
        checkContextWindow();
    });
}

bool LocalModelRequest::isOllama() const
{
    return server_ && server_->endpoint.kind == ModelServerKind::ollama;
}

// Asks the server for an exact count where it has a tokenizer and falls back to the estimate
// otherwise. Every path ends in checkTokenCount(), so a failed count never fails the request.
void LocalModelRequest::checkContextWindow()
{
    const QString text = instructions_ + QStringLiteral("\n\n") + prompt_;
    if (!server_->hasTokenizer || !client_)
        return checkTokenCount(estimatedTokens(text));

    QUrl url = server_->endpoint.base;
    url.setPath(url.path() + QStringLiteral("/tokenize"));
    const QByteArray body = QJsonDocument(QJsonObject{{"content", text}}).toJson(QJsonDocument::Compact);
    reply_ = client_->http().postJson(url, body, ModelServerProbe::timeoutMs * 10);
    if (!reply_)
        return checkTokenCount(estimatedTokens(text));
    connect(reply_, &QNetworkReply::finished, this, [this, text] {
        QNetworkReply* reply = reply_;
        // Cleared before going on, because checkTokenCount() can lead to send(), which stores the
        // chat's reply in the same field.
        reply_ = nullptr;
        reply->deleteLater();
        const QJsonValue tokens = QJsonDocument::fromJson(reply->readAll()).object().value("tokens");
        const bool isCounted = reply->error() == QNetworkReply::NoError && tokens.isArray();
        checkTokenCount(isCounted ? int(tokens.toArray().size()) : estimatedTokens(text));
    });
}

void LocalModelRequest::checkTokenCount(int tokens)
{
    if (isDone_)
        return;
    // A prompt that leaves no room for the answer would be cut off or truncated by the server; it
    // is refused here, before anything is sent.
    const int window = server_->contextWindow;
    // With a window of 4096 the reserve is 1024, so prompts up to 4096 - 32 - 1024 = 3040 tokens
    // pass. With 2048 the quarter rule gives 512, which keeps a small window from being eaten up
    // by the reserve.
    const int reserve = std::min(answerReserve, window / 4);
    if (tokens + templateOverhead + reserve > window)
        return fail(LanguageModelError{LanguageModelError::Kind::exceededContextWindowSize, {}});
    answerTokens_ = answerRoom(window, tokens);
    send();
}

void LocalModelRequest::send()
{
    if (isDone_ || !client_)
        return;
    const ModelServerKind kind = server_->endpoint.kind;
    QUrl url = server_->endpoint.base;
    url.setPath(url.path() + dialect::chatPath(kind));
    reply_ = client_->http().postJson(
        url, dialect::chatBody(kind, server_->model, instructions_, prompt_, server_->contextWindow, answerTokens_),
        idleTimeoutMs);
    if (!reply_)
        return fail(otherError(tr("Ask only uses a language model server on this computer.")));
    connect(reply_, &QNetworkReply::readyRead, this, &LocalModelRequest::readAvailable);
    connect(reply_, &QNetworkReply::finished, this, &LocalModelRequest::replyFinished);
}

// Runs for each arrival of bytes and once more from replyFinished(). The status decides where they
// go: a 2xx body feeds the decoder, any other is collected as error text.
void LocalModelRequest::readAvailable()
{
    if (isDone_ || !reply_)
        return;
    if (status_ == 0)
        status_ = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray bytes = reply_->readAll();
    if (status_ < 200 || status_ >= 300) {
        // Bytes past the limit are still read from the reply, but dropped.
        if (errorBody_.size() < errorBodyLimit)
            errorBody_.append(bytes.left(errorBodyLimit - errorBody_.size()));
        return;
    }
    const std::vector<QByteArray> pieces = std::visit([&](auto& decoder) { return decoder.feed(bytes); }, decoder_);
    // One read can hold several pieces, and any of them can end the request; those after it are
    // ignored.
    for (const QByteArray& piece : pieces) {
        if (isDone_)
            return;
        take(piece);
    }
}

void LocalModelRequest::replyFinished()
{
    if (isDone_ || !reply_)
        return;
    // Picks up bytes that came without a readyRead of their own, before the outcome is judged.
    readAvailable();
    if (isDone_)
        return;
    if (status_ == 0)
        status_ = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError error = reply_->error();
    // The status is tested before the network error, since Qt reports HTTP statuses such as 404 as
    // network errors too, and the body says more about the cause.
    if (status_ >= 300)
        return failHttp(status_, errorBody_);
    if (error != QNetworkReply::NoError)
        return failNetwork(int(error));
    // Flushes what the decoder still holds, such as a last line without its line break. If that
    // brings no finish reason or end marker either, the answer counts as incomplete.
    const std::vector<QByteArray> pieces = std::visit([](auto& decoder) { return decoder.finish(); }, decoder_);
    for (const QByteArray& piece : pieces) {
        if (isDone_)
            return;
        take(piece);
    }
    if (!isDone_)
        fail(otherError(tr("The language model server ended the answer before it was complete.")));
}

// Handles one decoded piece. A piece that can't be parsed has no content, error or finish reason,
// so it passes without effect.
void LocalModelRequest::take(const QByteArray& data)
{
    const dialect::Chunk chunk = dialect::readChunk(server_->endpoint.kind, data);
    if (chunk.isEndOfStream)
        return complete();
    if (chunk.error) {
        // The error came inside a successful stream and has no status of its own. Passing 400 gets
        // past the status test, so the text alone decides.
        if (dialect::isContextWindowError(400, data))
            return fail(LanguageModelError{LanguageModelError::Kind::exceededContextWindowSize, {}});
        return fail(otherError(tr("The language model server reported an error: %1").arg(*chunk.error)));
    }
    // Content goes first because a single chunk may carry both the last words and the finish
    // reason.
    if (!chunk.content.isEmpty()) {
        raw_.append(chunk.content);
        showSnapshot();
        if (isDone_)
            return;
    }
    if (chunk.finishReason) {
        if (*chunk.finishReason == u"length")
            return endForLength();
        if (*chunk.finishReason == u"content_filter")
            return fail(LanguageModelError{LanguageModelError::Kind::guardrailViolation, {}});
        complete();
    }
}

void LocalModelRequest::showSnapshot()
{
    if (!isStreamed_)
        return;
    // A snapshot is the whole visible text so far, not an addition to the previous one. While the
    // model is only thinking the visible text stays the same and nothing is emitted.
    const QString visible = withoutReasoning(raw_, false);
    if (visible == shown_)
        return;
    shown_ = visible;
    emit snapshot(shown_);
}

// Filters once more with the answer known to be over, which can differ from the last running
// snapshot. A request that isn't streamed emits nothing here.
bool LocalModelRequest::showFinalText()
{
    const QString text = withoutReasoning(raw_, true);
    if (isStreamed_ && text != shown_) {
        shown_ = text;
        emit snapshot(shown_);
    }
    return !isDone_;
}

// Blank output doesn't count as thinking, so complete() reports an answer with no text at all as
// completed and empty.
bool LocalModelRequest::isOnlyReasoning() const
{
    return withoutReasoning(raw_, true).isEmpty() && !raw_.trimmed().isEmpty();
}

void LocalModelRequest::complete()
{
    if (isDone_)
        return;
    if (isOnlyReasoning())
        return fail(LanguageModelError{LanguageModelError::Kind::onlyReasoning, {}});
    if (!showFinalText())
        return;
    // Set before the signal, so that a listener calling cancel() from it doesn't cause a second
    // outcome.
    isDone_ = true;
    dropReply();
    emit completed(withoutReasoning(raw_, true));
}

void LocalModelRequest::endForLength()
{
    // The prompt was checked to leave room and the answer may fill it: a finish for length with
    // nothing written means the server's window was smaller than it said, otherwise the answer
    // itself ran out of room.
    if (raw_.trimmed().isEmpty())
        return fail(LanguageModelError{LanguageModelError::Kind::exceededContextWindowSize, {}});
    if (isOnlyReasoning())
        return fail(LanguageModelError{LanguageModelError::Kind::onlyReasoning, {}});
    // The partial answer is shown before the failure is reported, so a streamed listener has all
    // of it when answerCutOff arrives.
    if (!showFinalText())
        return;
    fail(LanguageModelError{LanguageModelError::Kind::answerCutOff, {}});
}

// The common way out for failures other than cancel(). Later calls are ignored, so the first error
// is the one reported.
void LocalModelRequest::fail(LanguageModelError error)
{
    if (isDone_)
        return;
    isDone_ = true;
    dropReply();
    emit failed(error);
}

void LocalModelRequest::failHttp(int status, const QByteArray& body)
{
    if (dialect::isContextWindowError(status, body))
        return fail(LanguageModelError{LanguageModelError::Kind::exceededContextWindowSize, {}});
    const QString message = dialect::errorMessage(body);
    // A 503 is taken as a model still loading. The client checks the server again, and the user
    // gets the loading text rather than the server's own message.
    if (status == 503) {
        if (client_)
            client_->serverFailed();
        ModelAvailability loading;
        loading.state = ModelAvailability::State::loading;
        return fail(otherError(availabilityMessage(loading)));
    }
    if (status == 401 || status == 403)
        return fail(otherError(tr("The language model server asks for an API key. Tolva doesn't keep keys: "
                                  "start the server on this computer without one.")));
    // A 404 can mean that the model or the path has gone, so the client checks again, but the
    // message below still comes from this reply.
    if (status == 404 && client_)
        client_->serverFailed();
    if (message.isEmpty())
        return fail(otherError(tr("The language model server answered with HTTP status %1.").arg(status)));
    return fail(otherError(tr("The language model server reported an error: %1").arg(message)));
}

// Takes an int because the header only declares QNetworkReply forward and can't name its nested
// enum. Timeouts don't trigger a new check of the server; the other errors do.
void LocalModelRequest::failNetwork(int networkError)
{
    const QString address = server_ ? displayAddress(server_->endpoint.base) : QString();
    switch (QNetworkReply::NetworkError(networkError)) {
    case QNetworkReply::ConnectionRefusedError:
        if (client_)
            client_->serverFailed();
        return fail(otherError(tr("No language model server answers at %1 any more.").arg(address)));
    case QNetworkReply::RemoteHostClosedError:
        if (client_)
            client_->serverFailed();
        return fail(otherError(tr("The language model server closed the connection before the answer was complete.")));
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError:  // the idle timeout; cancel() never lets it through
        return fail(otherError(tr("The language model server stopped answering.")));
    default:
        if (client_)
            client_->serverFailed();
        return fail(otherError(tr("The language model server at %1 couldn't be reached.").arg(address)));
    }
}

void LocalModelRequest::dropReply()
{
    if (!reply_)
        return;
    QNetworkReply* reply = reply_;
    reply_ = nullptr;
    // Aborting reports `finished` at once; nobody listens any more.
    reply->disconnect(this);
    reply->abort();
    // Deletion is deferred because this may run inside a signal of the same reply, for instance
    // from readAvailable() through take() and complete().
    reply->deleteLater();
}

}  // namespace tolva
