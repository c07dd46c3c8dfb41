/*
 * Translates between the assistant and the two chat protocols it speaks, Ollama's own and the
 * OpenAI-compatible one. Requests go out through chatPath() and chatBody(); each decoded piece of
 * the reply comes back through readChunk() as a Chunk with the same meaning for both. Error bodies
 * are read by errorMessage() and isContextWindowError(), whether they arrive as an HTTP failure or
 * within a stream.
 */
#include "assistant/ModelDialect.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace tolva::dialect {

QString chatPath(ModelServerKind kind)
{
    return kind == ModelServerKind::ollama ? QStringLiteral("/api/chat") : QStringLiteral("/v1/chat/completions");
}

QByteArray chatBody(ModelServerKind kind, const QString& model, const QString& instructions, const QString& prompt,
                    int contextSize, int answerTokens)
{
    const QJsonArray messages{
        QJsonObject{{"role", "system"}, {"content", instructions}},
        QJsonObject{{"role", "user"}, {"content", prompt}},
    };
    // Streaming is requested even when the caller wants only the final answer, so one reading path
    // serves both.
    QJsonObject body{{"model", model}, {"messages", messages}, {"stream", true}};
    // Ollama takes the window size with each request, so the size the prompt was checked against
    // is sent along. The other servers are told only the answer's limit.
    if (kind == ModelServerKind::ollama)
        body.insert("options", QJsonObject{{"num_ctx", contextSize}, {"num_predict", answerTokens}});
    else
        body.insert("max_tokens", answerTokens);
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

Chunk readChunk(ModelServerKind kind, const QByteArray& data)
{
    Chunk chunk;
    // The OpenAI-style end marker isn't JSON and must be caught before parsing, or it would count
    // as unreadable.
    if (kind != ModelServerKind::ollama && data.trimmed() == "[DONE]") {
        chunk.isEndOfStream = true;
        return chunk;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(data, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        chunk.isUnreadable = true;
        return chunk;
    }
    const QJsonObject object = document.object();
    // An error wins over any content in the same object. It is set even when no message can be
    // found, so the caller still sees a failure.
    if (object.contains("error")) {
        chunk.error = errorMessage(data);
        return chunk;
    }
    if (kind == ModelServerKind::ollama) {
        chunk.content = object.value("message").toObject().value("content").toString();
        // A final object without a reason counts as a normal "stop"; without that default the
        // answer would seem never to finish.
        if (object.value("done").toBool())
            chunk.finishReason = object.value("done_reason").toString(QStringLiteral("stop"));
        return chunk;
    }
    const QJsonArray choices = object.value("choices").toArray();
    if (choices.isEmpty())
        return chunk;  // a usage or keep-alive chunk
    const QJsonObject choice = choices.first().toObject();
    chunk.content = choice.value("delta").toObject().value("content").toString();
    const QJsonValue finish = choice.value("finish_reason");
    // The field is null in chunks before the last, and only a string ends the answer.
    if (finish.isString())
        chunk.finishReason = finish.toString();
    return chunk;
}

// Looks for the text in "error" as a string, then in its "message", then in a top-level "message".
// An empty result tells the caller to word the failure itself, for instance with the HTTP status.
QString errorMessage(const QByteArray& body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (document.isObject()) {
        const QJsonValue error = document.object().value("error");
        if (error.isString())
            return error.toString().trimmed();
        if (error.isObject())
            return error.toObject().value("message").toString().trimmed();
        const QJsonValue message = document.object().value("message");
        if (message.isString())
            return message.toString().trimmed();
        return {};
    }
    // Some servers answer errors in plain text; a page of HTML says nothing useful.
    const QString text = QString::fromUtf8(body).trimmed();
    if (text.startsWith(u'<') || text.size() > 300)
        return {};
    return text;
}

// Recognises a prompt that is too long, first by the exact error type and then by phrases in the
// message. Lower-casing lets "Prompt is too long" match, and statuses other than 400 and 413 are
// ruled out whatever the body says.
bool isContextWindowError(int status, const QByteArray& body)
{
    if (status != 400 && status != 413)
        return false;
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (document.isObject()) {
        const QJsonValue error = document.object().value("error");
        if (error.isObject() && error.toObject().value("type").toString() == u"exceed_context_size_error")
            return true;
    }
    const QString message = errorMessage(body).toLower();
    return message.contains(u"context") || message.contains(u"too many tokens") ||
           message.contains(u"prompt is too long") || message.contains(u"input is too long");
}

}  // namespace tolva::dialect
