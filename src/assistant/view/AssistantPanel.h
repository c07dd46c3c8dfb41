#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QPointer>
#include <QUrl>
#include <QWidget>

class QAbstractButton;
class QAction;
class QLabel;
class QPlainTextEdit;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;

namespace tolva {

class DocumentAssistant;
class DocumentSession;
class MessageBubble;
class ProgressSpinner;

// The Ask tab of a window's inspector: the conversation of the window's assistant, four ways to
// start while it is empty, the question field with Ask and Stop, and Clear Conversation. Answers
// come from a language model running on this computer (the client speaks only to loopback
// addresses), so the panel says that nothing is uploaded.
//
// The content is one of three: "Ask Is Unavailable" with the reason, whenever the model cannot be
// used (the conversation is hidden, not lost); the suggestions, while there are no messages; the
// conversation. The panel keeps no copy of the conversation: the assistant outlives it.
//
// Links in answers: the answer's text comes from a model that the document can steer, so a link
// is never trusted. A page link ("tolva-page://N", read from the address as written) goes to that
// page when the document has it and does nothing otherwise; an http, https or mailto address is
// shown to the user, who decides whether the desktop opens it; every other address (file:, smb:,
// any other scheme) is ignored.
//
// Main thread only.
class AssistantPanel : public QWidget {
    Q_OBJECT

public:
    enum class Content { unavailable, empty, conversation };
    enum class LinkOutcome {
        page,      // the session went to the page
        opened,    // the desktop was asked to open it, after the user agreed
        declined,  // the user was shown the address and did not open it
        ignored,   // nothing happened: no page of this document, or a scheme that is never opened
    };

    // How a link leaves the application: the user is shown the address and asked; the desktop
    // opens it. Tests replace both.
    struct LinkServices {
        std::function<bool(QWidget* parent, const QString& address)> confirmOpen;
        std::function<void(const QUrl& url)> openExternally;
    };

    // The question of "Key dates, names and amounts".
    static constexpr const char* keyDatesQuestion = "What are the key dates, names, and amounts in this document?";
    // The composer's field grows to this many lines, then scrolls.
    static constexpr int questionLineLimit = 4;

    // The panel of the session's own assistant.
    explicit AssistantPanel(DocumentSession& session, QWidget* parent = nullptr);
    AssistantPanel(DocumentSession& session, DocumentAssistant& assistant, QWidget* parent = nullptr);
    ~AssistantPanel() override;

    Content content() const;
    DocumentAssistant& assistant() const;

    QString question() const;
    void setQuestion(const QString& question);
    // Asks the question; the field empties when the assistant took it and keeps it otherwise.
    void send();
    // Stops a running answer first, then empties the conversation.
    void clearConversation();
    LinkOutcome openPageLink(const QString& address);
    void setLinkServices(LinkServices services);

    // Whether the question has something besides spaces and tabs (line breaks count).
    static bool canSend(const QString& question);

    // The parts, for the window and for tests.
    QPlainTextEdit* questionField() const { return field_; }
    QAbstractButton* sendButton() const { return send_; }
    QAbstractButton* stopButton() const { return stop_; }
    QWidget* composer() const { return composer_; }
    QAction* clearConversationAction() const { return clearAction_; }
    // The four suggestions in order: Summarize, key dates, Explain, Translate.
    QAbstractButton* suggestion(int index) const;
    QLabel* unavailableText() const { return unavailableText_; }
    QLabel* introText() const { return intro_; }
    QScrollArea* messageList() const { return list_; }
    const std::vector<MessageBubble*>& bubbles() const { return bubbles_; }
    // The progress row under the last message and its text.
    QWidget* progressRow() const { return progressRow_; }
    QLabel* progressText() const { return progressText_; }
    // The colour the send button is drawn in: the accent while the question holds anything.
    QColor sendButtonColor() const;

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void build();
    QWidget* buildUnavailable();
    QWidget* buildEmpty();
    QWidget* buildConversation();
    QWidget* buildComposer();
    void refresh();
    void syncBubbles();
    void updateComposer();
    void updateSuggestions();
    void updateProgress();
    void lastTextChanged();
    void scrollToBottom();
    void fitQuestionField();
    void suggest(int index);

    QPointer<DocumentSession> session_;
    QPointer<DocumentAssistant> assistant_;
    LinkServices links_;

    QStackedWidget* content_ = nullptr;
    QLabel* unavailableText_ = nullptr;
    QLabel* intro_ = nullptr;
    std::vector<QAbstractButton*> suggestions_;
    QScrollArea* list_ = nullptr;
    QVBoxLayout* listColumn_ = nullptr;
    std::vector<MessageBubble*> bubbles_;
    QWidget* progressRow_ = nullptr;
    QLabel* progressText_ = nullptr;
    QWidget* composer_ = nullptr;
    QPlainTextEdit* field_ = nullptr;
    QAbstractButton* send_ = nullptr;
    QAbstractButton* stop_ = nullptr;
    QAction* clearAction_ = nullptr;
    std::optional<QString> lastText_;
    bool scrollsToBottom_ = false;
    int availabilityTimer_ = 0;

    void timerEvent(QTimerEvent* event) override;
};

}  // namespace tolva
