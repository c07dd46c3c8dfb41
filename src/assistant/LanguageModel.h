#pragma once

// What the assistant asks of a language model: whether it can be used (and if not, why), a streamed
// answer of growing snapshots, a one-shot answer, and cancelling either. Every request is a fresh
// conversation of two messages, the instructions and the prompt, with the model's default options
// except for the answer's length, which may fill the context window; no request sees an earlier
// question or answer.

#include <memory>
#include <optional>

#include <QObject>
#include <QString>

#include "assistant/ModelAvailability.h"

namespace tolva {

struct LanguageModelError {
    enum class Kind {
        cancelled,                  // the request was cancelled; never shown
        exceededContextWindowSize,  // instructions and prompt do not fit the model's context window
        guardrailViolation,         // the model declined to answer
        answerCutOff,               // the answer reached the most the model may write; what came stays
        onlyReasoning,              // the model thought but never wrote an answer
        other,                      // anything else, told by `description`
    };
    Kind kind = Kind::other;
    QString description;  // a sentence for the user (localised), for `other`

    bool operator==(const LanguageModelError&) const = default;
};

// One request. It reports any number of snapshots (streamed requests only), then exactly one of
// `completed` or `failed`; nothing is reported from inside the call that made the request or from
// inside cancel(). After cancel() no snapshot and no completion follow, only failed(cancelled).
class LanguageModelRequest : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~LanguageModelRequest() override = default;

    virtual void cancel() = 0;

signals:
    // The whole answer so far (not an increment); every snapshot extends or revises the one before.
    void snapshot(const QString& text);
    void completed(const QString& text);
    void failed(const tolva::LanguageModelError& error);
};

class LanguageModel : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~LanguageModel() override = default;

    // The latest known availability; a stale one is checked again in the background and a change is
    // reported by availabilityChanged.
    virtual ModelAvailability availability() = 0;
    // Checks the availability now (the user asked to try again, or a setting changed).
    virtual void refreshAvailability() = 0;

    // A streamed answer: snapshots, then completed with the final text (or failed).
    virtual std::unique_ptr<LanguageModelRequest> stream(const QString& instructions, const QString& prompt) = 0;
    // A one-shot answer: no snapshots, only completed (or failed).
    virtual std::unique_ptr<LanguageModelRequest> respond(const QString& instructions, const QString& prompt) = 0;

signals:
    void availabilityChanged();
};

}  // namespace tolva

Q_DECLARE_METATYPE(tolva::LanguageModelError)
