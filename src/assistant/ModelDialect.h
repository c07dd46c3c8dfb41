#pragma once

// The two APIs of local model servers, as far as Ask uses them: the chat request's path and body,
// reading one streamed chunk, and reading an error answer.
//
// OpenAI-compatible (llama.cpp's server, LM Studio, vLLM, ...): POST /v1/chat/completions with
// "stream": true answers with server-sent events whose data is a JSON chunk
// {"choices":[{"delta":{"content":"…"},"finish_reason":null}]}, ended by "data: [DONE]".
// Ollama: POST /api/chat with "stream": true answers with JSON lines
// {"message":{"content":"…"},"done":false}, the last one {"done":true,"done_reason":"stop"}.

#include <optional>

#include <QByteArray>
#include <QString>

#include "assistant/ModelServerSettings.h"

namespace tolva::dialect {

QString chatPath(ModelServerKind kind);
// A fresh conversation of the instructions and the prompt with the model's default options but for
// the answer's length: up to `answerTokens` tokens, the room the prompt leaves in the context window
// (servers cap answers far shorter by default: a summary would end at its first note). For Ollama
// also the context window `contextSize` (its own default is smaller and cuts prompts silently).
QByteArray chatBody(ModelServerKind kind, const QString& model, const QString& instructions, const QString& prompt,
                    int contextSize, int answerTokens);

struct Chunk {
    QString content;                      // text to append (may be empty)
    std::optional<QString> finishReason;  // present when the answer ended ("stop", "length", ...)
    std::optional<QString> error;         // the server reported an error inside the stream
    bool isEndOfStream = false;           // "[DONE]"
    bool isUnreadable = false;            // not the JSON the dialect sends
};
// One event's data (OpenAI-compatible) or one line (Ollama).
Chunk readChunk(ModelServerKind kind, const QByteArray& data);

// The message of an error answer ({"error":{"message":…}}, {"error":"…"}, or plain text); empty when
// there is none.
QString errorMessage(const QByteArray& body);
// Whether an error answer (status and body) says that the prompt does not fit the context window.
bool isContextWindowError(int status, const QByteArray& body);

}  // namespace tolva::dialect
