// The Ask panel over a window's assistant: its three states, the composer, the suggestions, Stop and
// Clear Conversation, where links in answers may lead, and a question answered end to end by a
// model server on this computer (the tests' fake one, in both dialects).

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "assistant/AssistantTestSupport.h"
#include "assistant/DocumentAssistant.h"
#include "assistant/FakeModelServer.h"
#include "assistant/LocalModelClient.h"
#include "assistant/view/AssistantPanel.h"
#include "assistant/view/MessageBubble.h"
#include "pdf/PDFDocument.h"
#include "support/FakeCanvas.h"
#include "support/WidgetApplication.h"

namespace tolva {
namespace {

using namespace tolva::test;
using Content = AssistantPanel::Content;
using Outcome = AssistantPanel::LinkOutcome;

// The members are destroyed in reverse order, so the panel goes before the assistant it was built
// on, and the assistant before its model and session.
class AssistantPanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Qt needs an application object before the first widget is made, so this comes before the
        // panel.
        widgetApplication();
        // Three pages: links to pages 1 to 3 have a target, and page 4 is the first one past the
        // end.
        session_ = std::make_unique<TestSession>(
            documentWithPages({{"The lease starts on 1 May 2024."}, {"Rent is 900 euros."}, {"Signed by Ada."}}));
        session_->session->setCanvas(&canvas_);
        assistant_ = std::make_unique<DocumentAssistant>(*session_->session, model_);
        panel_ = std::make_unique<AssistantPanel>(*session_->session, *assistant_);
        // Neither service touches the desktop. The first notes the address the user would be asked
        // about and replies with agrees_, the second notes the URL that would have been opened.
        panel_->setLinkServices({[this](QWidget*, const QString& address) {
                                     shownAddresses_.push_back(address);
                                     return agrees_;
                                 },
                                 [this](const QUrl& url) { opened_.push_back(url); }});
        panel_->resize(320, 600);
        panel_->show();
    }

    DocumentSession& session() { return *session_->session; }
    // Null until a question has reached the model, so tests check it before use. The pointer is
    // not an owner; the request belongs to the model's list.
    ScriptedRequest* lastRequest() { return model_.requests.empty() ? nullptr : model_.requests.back().data(); }

    std::unique_ptr<TestSession> session_;
    FakeCanvas canvas_;
    ScriptedModel model_;
    std::unique_ptr<DocumentAssistant> assistant_;
    std::unique_ptr<AssistantPanel> panel_;
    bool agrees_ = true;
    std::vector<QString> shownAddresses_;
    std::vector<QUrl> opened_;
};

TEST_F(AssistantPanelTest, TheSendButtonFollowsTheQuestion)
{
    EXPECT_EQ(panel_->content(), Content::empty);
    const QColor accent = panel_->palette().color(QPalette::Active, QPalette::Highlight);
    // Two separate rules: the colour changes as soon as the field holds any character, while the
    // button is enabled by anything besides spaces and tabs. Line breaks alone therefore enable
    // it, although the assistant then refuses them.
    const struct {
        const char* name;
        QString question;
        bool enabled;
        bool accented;
    } cases[] = {
        {"empty", "", false, false},
        {"spaces only", "   ", false, true},
        {"tabs and no-break spaces", QString::fromUtf16(u"\t\u00a0\u2003"), false, true},
        {"line breaks only", "\n\n", true, true},
        {"a question", "  When does it start? ", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        panel_->setQuestion(c.question);
        EXPECT_EQ(panel_->sendButton()->isEnabled(), c.enabled);
        EXPECT_EQ(panel_->sendButtonColor() == accent, c.accented);
    }

    // Line breaks only: the assistant refuses it, nothing is added and the field keeps its text.
    panel_->setQuestion("\n\n");
    panel_->sendButton()->click();
    EXPECT_TRUE(assistant_->messages().empty());
    EXPECT_EQ(panel_->question(), "\n\n");

    // Return asks; the field empties and the conversation shows.
    panel_->setQuestion("When does it start?");
    QTest::keyClick(panel_->questionField(), Qt::Key_Return);
    // Asking adds two messages at once: the question and the still empty answer that the model
    // will fill.
    ASSERT_EQ(assistant_->messages().size(), 2u);
    EXPECT_EQ(assistant_->messages()[0].text, "When does it start?");
    EXPECT_TRUE(panel_->question().isEmpty());
    EXPECT_EQ(panel_->content(), Content::conversation);

    // While the answer runs: Stop instead of Ask, and Return sends nothing.
    EXPECT_TRUE(panel_->stopButton()->isVisibleTo(panel_.get()));
    EXPECT_FALSE(panel_->sendButton()->isVisibleTo(panel_.get()));
    // The field stays editable during an answer, so the next question can be prepared. Return
    // leaves both the text and the two messages as they were.
    panel_->setQuestion("And the rent?");
    QTest::keyClick(panel_->questionField(), Qt::Key_Return);
    EXPECT_EQ(assistant_->messages().size(), 2u);
    EXPECT_EQ(panel_->question(), "And the rent?");
    // Shift+Return starts a new line instead.
    QTest::keyClick(panel_->questionField(), Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(panel_->question(), "And the rent?\n");

    // Stopping takes effect within the click: the checks after it do not wait for the event loop.
    panel_->stopButton()->click();
    EXPECT_FALSE(assistant_->isBusy());
    EXPECT_TRUE(panel_->sendButton()->isVisibleTo(panel_.get()));
}

TEST_F(AssistantPanelTest, SuggestionsFollowTheSelection)
{
    // The first two suggestions ask about the whole document and are ready at once; the last two
    // need selected text.
    EXPECT_TRUE(panel_->suggestion(0)->isEnabled());
    EXPECT_TRUE(panel_->suggestion(1)->isEnabled());
    EXPECT_FALSE(panel_->suggestion(2)->isEnabled());
    EXPECT_FALSE(panel_->suggestion(3)->isEnabled());
    EXPECT_EQ(panel_->suggestion(1)->text(), "Key dates, names and amounts");
    EXPECT_EQ(panel_->introText()->text(),
              "Answers come from a language model running on this computer and point to the pages they're based on. "
              "Nothing is uploaded.");

    // The spaces around the selection are there to be trimmed: the question quotes the text
    // without them.
    session().setSelectedText("  Rent is 900 euros.  ");
    EXPECT_TRUE(panel_->suggestion(2)->isEnabled());
    EXPECT_TRUE(panel_->suggestion(3)->isEnabled());
    panel_->suggestion(2)->click();
    ASSERT_EQ(assistant_->messages().size(), 2u);
    EXPECT_EQ(assistant_->messages()[0].text, QString::fromUtf8("Explain: “Rent is 900 euros.”"));
    EXPECT_EQ(panel_->content(), Content::conversation);

    session().setSelectedText(QString());
    EXPECT_FALSE(panel_->suggestion(2)->isEnabled());

    // The key dates question, with its comma, as the prompt's question.
    assistant_->stop();
    // With the messages gone the panel returns to its suggestions, where the next one can be
    // clicked.
    assistant_->setMessages({});
    EXPECT_EQ(panel_->content(), Content::empty);
    panel_->suggestion(1)->click();
    ASSERT_NE(lastRequest(), nullptr);
    // The end of the prompt is compared, since other text may come before the question.
    EXPECT_TRUE(
        lastRequest()->prompt.endsWith("Question: What are the key dates, names, and amounts in this document?"));
}

TEST_F(AssistantPanelTest, ClearWhileStreamingStopsFirst)
{
    panel_->setQuestion("Who signed?");
    panel_->send();
    // Kept from before the clearing, so the test can still ask this request whether it was
    // cancelled.
    ScriptedRequest* request = lastRequest();
    ASSERT_NE(request, nullptr);
    request->sendSnapshot("Ada signed");
    // The snapshot need not have reached the message when sendSnapshot returns, so the test waits
    // for it. Clearing then meets an answer that has begun but not ended.
    ASSERT_TRUE(waitUntil([&] { return assistant_->messages().back().text == "Ada signed"; }));
    EXPECT_TRUE(panel_->clearConversationAction()->isEnabled());

    panel_->clearConversationAction()->trigger();
    // Removing the messages is not enough: a request left running could deliver text for a
    // conversation that no longer exists.
    EXPECT_TRUE(request->isCancelled);
    EXPECT_FALSE(assistant_->isBusy());
    EXPECT_TRUE(assistant_->messages().empty());
    EXPECT_EQ(panel_->content(), Content::empty);
    EXPECT_TRUE(panel_->bubbles().empty());
    EXPECT_FALSE(panel_->clearConversationAction()->isEnabled());
}

TEST_F(AssistantPanelTest, UnavailableHidesTheConversationAndBringsItBack)
{
    // With answer set, the model finishes a request by itself and the test has no snapshots to
    // send.
    model_.answer = [](ScriptedRequest& request) { request.finish("It starts on 1 May 2024 [p. 1]."); };
    panel_->setQuestion("When does it start?");
    panel_->send();
    ASSERT_TRUE(waitUntil([&] { return !assistant_->isBusy(); }));
    ASSERT_EQ(panel_->bubbles().size(), 2u);
    // Remembered so that the widget itself can be compared after the server comes back, not just
    // its text.
    MessageBubble* answer = panel_->bubbles()[1];

    // The new state is set before the signal, so whoever reacts to the signal by reading it finds
    // the new one.
    model_.current = ModelAvailability{ModelAvailability::State::noServer};
    emit model_.availabilityChanged();
    EXPECT_EQ(panel_->content(), Content::unavailable);
    EXPECT_EQ(panel_->unavailableText()->text(), availabilityMessage(model_.current));
    EXPECT_FALSE(panel_->composer()->isEnabled());
    EXPECT_FALSE(panel_->questionField()->isEnabled());

    model_.current = ModelAvailability{ModelAvailability::State::available};
    emit model_.availabilityChanged();
    EXPECT_EQ(panel_->content(), Content::conversation);
    EXPECT_TRUE(panel_->composer()->isEnabled());
    ASSERT_EQ(panel_->bubbles().size(), 2u);
    // The same widget as before: the conversation was hidden and shown again, not rebuilt, and its
    // page chip is still there.
    EXPECT_EQ(panel_->bubbles()[1], answer);
    EXPECT_EQ(answer->chipPages(), std::vector<qint64>{1});
}

TEST_F(AssistantPanelTest, LinksGoToPagesOrAreShownBeforeTheDesktopOpensThem)
{
    // Page numbers in links count from 1, and one outside the document is ignored. Web addresses
    // with a host and mail addresses are put to the user first, and a refusal gives declined.
    // Other schemes, relative paths and a web address without a host are dropped without asking.
    const struct {
        const char* address;
        bool agrees;
        Outcome outcome;
        bool asks;
    } cases[] = {
        {"tolva-page://2", true, Outcome::page, false},
        {"tolva-page://4", true, Outcome::ignored, false},  // the document has three pages
        {"tolva-page://0", true, Outcome::ignored, false},
        {"tolva-page://-1", true, Outcome::ignored, false},
        {"tolva-page://two", true, Outcome::ignored, false},
        {"https://example.com/lease?id=1", true, Outcome::opened, true},
        {"http://example.com", false, Outcome::declined, true},
        {"mailto:landlord@example.com", true, Outcome::opened, true},
        {"file:///etc/passwd", true, Outcome::ignored, false},
        {"smb://server/share/lease.pdf", true, Outcome::ignored, false},
        {"tolva-settings://askEnabled", true, Outcome::ignored, false},
        {"javascript:alert(1)", true, Outcome::ignored, false},
        {"http:///no-host", true, Outcome::ignored, false},
        {"relative/path.pdf", true, Outcome::ignored, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        // Both lists are emptied for every row, so the counts of 0 or 1 below belong to this
        // address alone.
        shownAddresses_.clear();
        opened_.clear();
        agrees_ = c.agrees;
        EXPECT_EQ(panel_->openPageLink(QString::fromUtf8(c.address)), c.outcome);
        EXPECT_EQ(shownAddresses_.size(), c.asks ? 1u : 0u);
        EXPECT_EQ(opened_.size(), c.outcome == Outcome::opened ? 1u : 0u);
    }
    // The address is shown as it really is: a look-alike host in its encoded form.
    shownAddresses_.clear();
    panel_->openPageLink(QString::fromUtf8("https://exаmple.com/"));  // a Cyrillic "а"
    ASSERT_EQ(shownAddresses_.size(), 1u);
    EXPECT_TRUE(shownAddresses_[0].startsWith("https://xn--")) << shownAddresses_[0].toStdString();

    // A page link clicked in an answer takes the canvas to the page.
    model_.answer = [](ScriptedRequest& request) { request.finish("Rent is 900 euros [p. 2]."); };
    panel_->setQuestion("How much is the rent?");
    panel_->send();
    ASSERT_TRUE(waitUntil([&] { return !assistant_->isBusy(); }));
    MessageBubble* answer = panel_->bubbles().back();
    ASSERT_NE(answer->chip(2), nullptr);
    answer->chip(2)->click();
    // The citation counts pages from 1 and page() from 0, so [p. 2] leads to page(1).
    EXPECT_EQ(canvas_.page, session().pdf().page(1));
}

TEST_F(AssistantPanelTest, TheListFollowsAGrowingAnswer)
{
    // A low panel, so that the three earlier answers of 630 characters overflow it and the list
    // has something to scroll.
    panel_->resize(320, 300);
    model_.answer = [](ScriptedRequest& request) { request.finish(QString("Earlier answer line. ").repeated(30)); };
    for (int i = 0; i < 3; ++i) {
        panel_->setQuestion(QStringLiteral("Question %1").arg(i));
        panel_->send();
        ASSERT_TRUE(waitUntil([&] { return !assistant_->isBusy(); }));
    }
    // Without a ready answer the last question stays open, and the test can let its text grow step
    // by step.
    model_.answer = nullptr;
    panel_->setQuestion("And then?");
    panel_->send();
    ScriptedRequest* request = lastRequest();
    QString text;
    QScrollBar* bar = panel_->messageList()->verticalScrollBar();
    for (int i = 0; i < 20; ++i) {
        // A snapshot carries the whole answer so far, so the new line is appended and the full
        // text sent again.
        text += QStringLiteral("Line %1 of the answer, which keeps growing.\n").arg(i);
        request->sendSnapshot(text);
        // Gives the list time to lay out and scroll between snapshots, as it would with a real
        // stream, instead of meeting one big change at the end.
        spinEventLoop(std::chrono::milliseconds(5));
    }
    // Without an overflow there would be nothing to follow and the check below would say little.
    ASSERT_TRUE(waitUntil([&] { return bar->maximum() > 0; }));
    spinEventLoop(std::chrono::milliseconds(30));
    const QWidget* last = panel_->bubbles().back();
    // The lowest visible position in the list's own coordinates, which the bubble's geometry is
    // compared in. With a scroll value of 500 and a viewport 200 high it is 700, and the last
    // bubble must then end between 684 and 688.
    const int visibleBottom = bar->value() + panel_->messageList()->viewport()->height();
    EXPECT_NEAR(visibleBottom, last->geometry().bottom() + 14, 2);
}

// A question typed into the panel, answered by a server on this computer in each dialect: the answer
// streams in, and its page chips lead to the pages.
class AssistantPanelServerTest : public AssistantPanelTest, public ::testing::WithParamInterface<bool> {};

// Uses the fixture's session and canvas, but an assistant and a panel of its own, as those of the
// fixture talk to the scripted model.
TEST_P(AssistantPanelServerTest, StreamsTheAnswerWithPageChips)
{
    const bool isOllama = GetParam();
    ModelServerSettings settings;
    // The client asks for the settings through this function, which refers to the local variable.
    // The address filled in further down therefore counts, and the settings must be declared
    // before the client to outlive it.
    LocalModelClient client([&settings] { return settings; });
    FakeModelServer* server = nullptr;
    const QStringList pieces = {"The lease starts on ", "1 May 2024 [p. 1]", "; rent is 900 euros [p. 2]."};
    if (isOllama) {
        server = FakeModelServer::ollama({"llama3.2:latest"}, &client);
        // This dialect streams one JSON object per line, and the closing line marks the end of the
        // answer.
        std::vector<QByteArray> lines;
        for (const QString& piece : pieces)
            lines.push_back(ollamaLine(piece.toUtf8()));
        lines.push_back(ollamaDone());
        server->on("POST", "/api/chat", FakeModelServer::Response{200, "application/x-ndjson", {}, lines});
    } else {
        server = FakeModelServer::llamaServer(8192, &client);
        // Here the pieces travel as server-sent events, followed by one that finishes the answer.
        std::vector<QByteArray> events;
        for (const QString& piece : pieces)
            events.push_back(openAIEvent(piece.toUtf8()));
        events.push_back(openAIFinish());
        server->on("POST", "/v1/chat/completions", FakeModelServer::Response{200, "text/event-stream", {}, events});
    }
    settings.address = server->address();
    DocumentAssistant assistant(session(), client);
    AssistantPanel panel(session(), assistant);
    panel.resize(320, 600);
    panel.show();
    // Comes after the address is set, since the check needs a server to reach. The panel shows its
    // suggestions once the model counts as available.
    client.refreshAvailability();
    ASSERT_TRUE(waitUntil([&] { return panel.content() == Content::empty; }));

    panel.setQuestion("When does the lease start?");
    QTest::keyClick(panel.questionField(), Qt::Key_Return);
    ASSERT_EQ(panel.bubbles().size(), 2u);
    // This text needs the second piece but not the third, so the test looks at the answer midway.
    // It already holds [p. 1], and still there are no chips while the assistant is busy.
    ASSERT_TRUE(waitUntil([&] { return assistant.messages().back().text.startsWith("The lease starts on 1 May"); }));
    EXPECT_TRUE(assistant.isBusy());
    EXPECT_TRUE(panel.bubbles()[1]->chipPages().empty());
    ASSERT_TRUE(waitUntil([&] { return !assistant.isBusy(); }));
    EXPECT_EQ(assistant.messages().back().text, "The lease starts on 1 May 2024 [p. 1]; rent is 900 euros [p. 2].");
    MessageBubble* answer = panel.bubbles()[1];
    EXPECT_EQ(answer->chipPages(), (std::vector<qint64>{1, 2}));
    answer->chip(2)->click();
    // The panel works on the fixture's session, so the click moves the fixture's canvas.
    EXPECT_EQ(canvas_.page, session().pdf().page(1));
}

// GoogleTest allows only letters, digits and underscores in these names, hence no hyphen.
INSTANTIATE_TEST_SUITE_P(Dialects, AssistantPanelServerTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Ollama" : "OpenAICompatible"; });

}  // namespace
}  // namespace tolva
