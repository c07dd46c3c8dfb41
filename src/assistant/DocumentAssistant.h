#pragma once

// The controller behind Ask in one document window: the conversation, questions answered from the
// document's best passages, explanations and translations of a selection, summaries, streamed
// answers, Stop, why the model cannot be used, and the page citations of an answer. It reads the
// document and never changes it.
//
// The window's session makes it on first use, `session.controller<DocumentAssistant>()`, and keeps
// it for its own life; the assistant holds the session without owning it.

#include <memory>
#include <optional>
#include <vector>

#include <QLocale>
#include <QObject>
#include <QString>
#include <QUuid>

#include "assistant/LanguageModel.h"
#include "assistant/PassageIndex.h"

namespace tolva {

class DocumentSession;

class DocumentAssistant : public QObject {
    Q_OBJECT
public:
    struct Message {
        enum class Role { user, assistant };
        QUuid id;
        Role role = Role::user;
        QString text;            // for an answer, the text so far
        std::vector<int> pages;  // 1-based pages of the excerpts the answer was given, ascending
        bool isStreaming = false;

        bool operator==(const Message&) const = default;
    };

    static constexpr int questionBudget = 6500;  // characters of excerpts handed over with a question
    static constexpr int passageLimit = 2000;    // characters of a selection explained or translated
    static constexpr int quoteLimit = 140;       // characters of it quoted in the user's message

    // With the application's language model, a server on this computer.
    explicit DocumentAssistant(DocumentSession& session);
    DocumentAssistant(DocumentSession& session, LanguageModel& model);
    ~DocumentAssistant() override;

    const std::vector<Message>& messages() const { return messages_; }
    // Replaces the conversation; "Clear Conversation" calls stop() and then sets an empty list.
    void setMessages(std::vector<Message> messages);
    bool isBusy() const { return isBusy_; }
    // The status line of a long summary.
    const std::optional<QString>& progress() const { return progress_; }

    // Asks about the document. False, and nothing happens, for a blank question or while busy.
    bool ask(const QString& question);
    // Explains or translates (into the user's language) a text, in practice the selection; nothing
    // happens while busy.
    void explain(const QString& text);
    void translate(const QString& text);
    // Summarises the whole document; nothing happens while busy.
    void summarize();
    // Ends the running request at once; its partial answer stays.
    void stop();

    // Why the model cannot be used now, none when it can.
    std::optional<QString> unavailableMessage() const;
    // Looks for the model again (the user's "Try Again").
    void checkAvailability();

    // The cited page numbers of an answer ("[p. 4]", "[pp. 2–3]"), each once, in order of first appearance.
    static std::vector<qint64> citedPages(const QString& answer);
    // Those of the pages this document has, for the answer's page chips; a citation of any other
    // page stays text (citations::withPageLinks makes the links).
    std::vector<qint64> citedPagesInDocument(const QString& answer) const;
    // The message shown for a failed request.
    static QString errorMessage(const LanguageModelError& error);
    // The text of an answer that failed after `answer` had arrived: what came stays (a reader may
    // want the half they have), and the error follows in a paragraph of its own.
    static QString withError(const QString& answer, const LanguageModelError& error);
    // The name of the locale's language in that language ("Deutsch" for German).
    static QString languageName(const QLocale& locale);

    // The passage index of the document in its current state, rebuilt only when the revision changed.
    std::shared_ptr<const PassageIndex> currentIndex();
    // Appends an answer message and streams the model's answer into it.
    void respond(const QString& prompt, const std::vector<int>& pages, const QString& instructions);

    qint64 indexRevision() const { return indexRevision_; }
    const std::optional<QUuid>& streamID() const { return streamID_; }

signals:
    // Every change of the conversation: a message appended or changed, the list replaced.
    void messagesChanged();
    // One message changed in place (its text while streaming, or its end).
    void messageChanged(const QUuid& id);
    void isBusyChanged(bool isBusy);
    void progressChanged();
    void availabilityChanged();

private:
    struct Job;

    void streamAnswer(const QString& prompt, const QString& instructions, const QUuid& answerID);
    void endStream(const std::shared_ptr<Job>& job, const QUuid& answerID,
                   const std::optional<LanguageModelError>& error);
    void runSummary(const std::shared_ptr<Job>& job);
    void readPart(const std::shared_ptr<Job>& job, size_t k);
    void failSummary(const LanguageModelError& error);

    void append(Message message);
    Message* find(const QUuid& id);
    void setText(const QUuid& id, const QString& text);
    void setBusy(bool isBusy);
    void setProgress(const std::optional<QString>& progress);

    DocumentSession& session_;
    LanguageModel& model_;
    std::vector<Message> messages_;
    bool isBusy_ = false;
    std::optional<QString> progress_;
    std::shared_ptr<const PassageIndex> index_;
    qint64 indexRevision_ = -1;
    std::shared_ptr<Job> task_;
    std::optional<QUuid> streamID_;
};

}  // namespace tolva
