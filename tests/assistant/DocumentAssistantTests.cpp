/*
 * Drives the assistant through whole conversations against the scripted model and checks the
 * prompts it sends, the messages it shows and its busy state. A question reaches the model before
 * the call returns, whereas a summary starts from the event loop, so the summary tests wait for
 * its requests to appear. The test then answers, fails or stops those requests by hand, often out
 * of the usual order, to see that a job which has ended no longer changes the conversation. The
 * last tests cover how page citations are read and linked.
 */
#include <gtest/gtest.h>

#include "AssistantTestSupport.h"
#include "assistant/AssistantPrompts.h"
#include "assistant/Citations.h"
#include "assistant/DocumentAssistant.h"
#include "assistant/DocumentSummary.h"
#include "pdf/PDFDocument.h"

namespace tolva {
namespace {

using namespace tolva::test;
using Message = DocumentAssistant::Message;

// Lines of Courier text of about 90 characters, without a sentence end.
QStringList filler(int lines, const QString& word = "lorem")
{
    // With the default word a line has 77 characters and is padded with 11 x's to 88. The padding
    // only lengthens: a word of more than 16 characters would give a longer line.
    QStringList result;
    for (int i = 0; i < lines; ++i)
        result.append((word + " ipsum dolor sit amet consectetur adipiscing elit sed do eiusmod tempor ")
                          .leftJustified(88, u'x'));
    return result;
}

// The fixture owns the sessions and the model, while each test holds its assistant in a local
// variable, so the assistant is gone before the things it refers to. Sessions are held by pointer
// so that a second makeAssistant can grow the vector without moving the first session.
class DocumentAssistantTest : public ::testing::Test {
protected:
    void SetUp() override { ensureApplication(); }

    // An assistant in a window's session over `document`.
    std::unique_ptr<DocumentAssistant> makeAssistant(std::shared_ptr<PDFDocument> document)
    {
        sessions_.push_back(std::make_unique<TestSession>(std::move(document)));
        return std::make_unique<DocumentAssistant>(*sessions_.back()->session, model_);
    }
    // The session of the latest makeAssistant call; before the first one there is none to return.
    TestSession& session() { return *sessions_.back(); }

    // Requests are numbered over the whole test, across all assistants made from this fixture,
    // because they share one model. The result is null for an index that was not reached and for a
    // request the assistant has already let go of. ASSERT cannot be used in a function that
    // returns a value, so callers check for null where it matters.
    ScriptedRequest* request(size_t i)
    {
        EXPECT_LT(i, model_.requests.size());
        return i < model_.requests.size() ? model_.requests[i].data() : nullptr;
    }

    std::vector<std::unique_ptr<TestSession>> sessions_;
    ScriptedModel model_;
};

TEST_F(DocumentAssistantTest, RefusesBlankQuestionsAndQuestionsWhileBusy)
{
    auto assistant = makeAssistant(documentWithPages({{"Some text."}}));
    EXPECT_FALSE(assistant->ask("  \n"));
    EXPECT_FALSE(assistant->ask("\t\u2029"));
    EXPECT_TRUE(assistant->messages().empty());
    EXPECT_TRUE(model_.requests.empty());

    EXPECT_TRUE(assistant->ask("  What is it?\n"));
    ASSERT_EQ(assistant->messages().size(), 2u);
    EXPECT_EQ(assistant->messages()[0].text, "What is it?");
    EXPECT_EQ(assistant->messages()[0].role, Message::Role::user);
    EXPECT_EQ(assistant->messages()[1].role, Message::Role::assistant);
    EXPECT_TRUE(assistant->messages()[1].isStreaming);
    EXPECT_TRUE(assistant->isBusy());
    EXPECT_EQ(assistant->streamID(), assistant->messages()[1].id);

    // While one answer is running, all four ways to start a job must be refused. Only ask reports
    // that by its result; for the others it shows in the counts, which stay at two messages and
    // one request.
    EXPECT_FALSE(assistant->ask("Another?"));
    assistant->explain("text");
    assistant->translate("text");
    assistant->summarize();
    EXPECT_EQ(assistant->messages().size(), 2u);
    EXPECT_EQ(model_.requests.size(), 1u);
}

TEST_F(DocumentAssistantTest, QuestionPromptListsExcerptsBestFirstWithTheirPages)
{
    // Page 3 holds the best and the third-best passage, page 1 the second-best.
    QStringList third{"gamma gamma gamma."};
    third += filler(8);
    third += QStringList{"end of the first part.", "gamma"};
    third += filler(8);
    QStringList first{"gamma gamma."};
    first += filler(8);
    auto assistant = makeAssistant(documentWithPages({first, filler(3), third}));

    ASSERT_TRUE(assistant->ask("Where is gamma?"));
    // Repeats the search with the question and the text limit the assistant is expected to use, so
    // the prompt below can be compared with real passage texts. The order of pages is asserted
    // first, since the expected prompt is built from it.
    const std::vector<Passage> ranked = assistant->currentIndex()->topPassages("Where is gamma?", 6500);
    std::vector<int> rankedPages;
    for (const Passage& passage : ranked)
        rankedPages.push_back(passage.page + 1);
    ASSERT_EQ(rankedPages, (std::vector<int>{3, 1, 3}));

    ScriptedRequest* asked = request(0);
    ASSERT_TRUE(asked);
    EXPECT_TRUE(asked->isStreamed);
    EXPECT_EQ(asked->instructions, prompts::questionInstructions);
    EXPECT_EQ(asked->prompt, "Excerpts:\n[p. 3] " + ranked[0].text + "\n\n[p. 1] " + ranked[1].text + "\n\n[p. 3] " +
                                 ranked[2].text + "\n\nQuestion: Where is gamma?");
    // The message lists its pages sorted and without repeats, so the ranking 3, 1, 3 becomes 1, 3.
    // Page 2 holds only filler and is absent.
    EXPECT_EQ(assistant->messages()[1].pages, (std::vector<int>{1, 3}));

    // A document without text still asks, with no excerpts and no pages.
    auto empty = makeAssistant(documentWithPages({{}}));
    ASSERT_TRUE(empty->ask("Anything?"));
    EXPECT_EQ(request(1)->prompt, "Excerpts:\n\n\nQuestion: Anything?");
    EXPECT_TRUE(empty->messages()[1].pages.empty());
}

TEST_F(DocumentAssistantTest, ExplainsAndTranslatesQuotingTheFirst140Characters)
{
    auto assistant = makeAssistant(documentWithPages({{"Text."}}));
    const QString long150 = QString(150, u'a');
    // Only the quotation in the message is shortened: 150 characters show as 140 and an ellipsis,
    // while the prompt carries all 150.
    assistant->explain(long150);
    EXPECT_EQ(assistant->messages()[0].text, "Explain: “" + QString(140, u'a') + "…”");
    EXPECT_EQ(request(0)->prompt, prompts::explanationOpening + long150);
    EXPECT_EQ(request(0)->instructions, "You explain difficult text clearly and briefly.");
    EXPECT_TRUE(assistant->messages()[1].pages.empty());
    request(0)->finish("It means a.");
    EXPECT_FALSE(assistant->isBusy());

    const QString exactly140 = QString(140, u'b');
    assistant->explain(exactly140);
    // Text of exactly 140 characters is quoted whole, without the ellipsis. Each finished job has
    // added a question and an answer, so the questions stand at indexes 0, 2 and 4.
    EXPECT_EQ(assistant->messages()[2].text, "Explain: “" + exactly140 + "”");
    request(1)->finish("b.");

    // Characters, not UTF-16 units: 2100 accented letters of two units each give 2000 to the model.
    const QString accented = QStringLiteral("e\u0301").repeated(2100);
    // A default-constructed QLocale copies the current default, which is put back straight after
    // the call so that a failing check cannot leave German set for other tests. The message and
    // the prompt must therefore have taken the language name during translate itself.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    assistant->translate(accented);
    QLocale::setDefault(saved);
    EXPECT_EQ(assistant->messages()[4].text,
              "Translate to Deutsch: “" + QStringLiteral("e\u0301").repeated(140) + "…”");
    // 2100 letters are 4200 UTF-16 units, and the 2000 letters expected here are 4000. A limit
    // counted in units would stop after 1000 letters.
    EXPECT_EQ(request(2)->prompt, "Translate into Deutsch. Reply with the translation only.\n\n" +
                                      QStringLiteral("e\u0301").repeated(2000));
    EXPECT_EQ(request(2)->instructions, "You are a careful translator.");

    EXPECT_EQ(DocumentAssistant::languageName(QLocale(QLocale::French, QLocale::France)), "français");
    EXPECT_EQ(DocumentAssistant::languageName(QLocale(QLocale::English, QLocale::UnitedStates)), "English");
    EXPECT_EQ(DocumentAssistant::languageName(QLocale::c()), "English");
}

TEST_F(DocumentAssistantTest, StreamsSnapshotsAndStopKeepsThePartialAnswer)
{
    auto assistant = makeAssistant(documentWithPages({{"Fees are due in May."}}));
    int busyChanges = 0;
    QObject::connect(assistant.get(), &DocumentAssistant::isBusyChanged, [&] { ++busyChanges; });
    ASSERT_TRUE(assistant->ask("When are fees due?"));
    request(0)->sendSnapshot("The fee");
    request(0)->sendSnapshot("The fee is due");
    EXPECT_EQ(assistant->messages()[1].text, "The fee is due");
    EXPECT_TRUE(assistant->messages()[1].isStreaming);

    assistant->stop();
    EXPECT_FALSE(assistant->isBusy());
    EXPECT_FALSE(assistant->streamID());
    EXPECT_FALSE(assistant->progress());
    EXPECT_FALSE(assistant->messages()[1].isStreaming);
    EXPECT_EQ(assistant->messages()[1].text, "The fee is due");
    // The stopped request must still exist here, because the test goes on to send text through it.
    ASSERT_TRUE(request(0));
    EXPECT_TRUE(request(0)->isCancelled);

    // A model that delivers after Stop is not listened to.
    request(0)->sendSnapshot("The fee is due in May [p. 1].");
    request(0)->fail(LanguageModelError{LanguageModelError::Kind::other, "late"});
    EXPECT_EQ(assistant->messages()[1].text, "The fee is due");

    // Asking again right away: the stopped job ending later leaves the new answer busy.
    ASSERT_TRUE(assistant->ask("And the amount?"));
    // Lets the queued cancellation of the first request arrive while the second is running. If the
    // assistant took it for the current job's failure, the new answer would end here.
    spinEventLoop();
    EXPECT_TRUE(assistant->isBusy());
    EXPECT_TRUE(assistant->messages()[3].isStreaming);
    request(1)->sendSnapshot("Forty");
    request(1)->finish("Forty euros [p. 1].");
    EXPECT_EQ(assistant->messages()[3].text, "Forty euros [p. 1].");
    EXPECT_FALSE(assistant->messages()[3].isStreaming);
    EXPECT_FALSE(assistant->isBusy());
    // Two jobs with two changes each: asked, stopped, asked again, finished. The late snapshot and
    // failure of the first request add none.
    EXPECT_EQ(busyChanges, 4);

    // Stopping while idle changes nothing.
    const std::vector<Message> before = assistant->messages();
    assistant->stop();
    EXPECT_EQ(assistant->messages(), before);
}

TEST_F(DocumentAssistantTest, FailedAnswersKeepWhatCameAndShowTheirErrorBelow)
{
    // Each error is tried after three beginnings, so the loop asks fifteen questions of one
    // assistant and the request counter runs on across both loops.
    struct Case {
        LanguageModelError error;
        QString text;
    } cases[] = {
        {{LanguageModelError::Kind::exceededContextWindowSize, {}},
         "That was too much text for the on-device model. Try a narrower question."},
        {{LanguageModelError::Kind::guardrailViolation, {}}, "The on-device model declined to answer this."},
        {{LanguageModelError::Kind::other, "No language model server answers at http://127.0.0.1:8080 any more."},
         "Couldn't get an answer: No language model server answers at http://127.0.0.1:8080 any more."},
        {{LanguageModelError::Kind::answerCutOff, {}},
         "The answer was cut off here: it reached the most the model can write at once."},
        {{LanguageModelError::Kind::onlyReasoning, {}},
         "The model thought about this but wrote no answer. Try again, or ask a narrower question."},
    };
    auto assistant = makeAssistant(documentWithPages({{"Text."}}));
    size_t next = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(DocumentAssistant::errorMessage(c.error), c.text);
        // Without text the error stands alone; after some, it follows in a paragraph of its own.
        for (const QString& partial : {QString(), QStringLiteral(" \n"), QStringLiteral("The fee is due")}) {
            ASSERT_TRUE(assistant->ask("Question?"));
            if (!partial.isEmpty())
                request(next)->sendSnapshot(partial);
            request(next++)->fail(c.error);
            const Message& answer = assistant->messages().back();
            // A partial answer of white space alone counts as none and gives way to the error.
            // Otherwise the text is kept, a blank line follows, and then the error: "The fee is
            // due" is not lost.
            EXPECT_EQ(answer.text, partial.trimmed().isEmpty() ? c.text : partial + "\n\n" + c.text);
            EXPECT_FALSE(answer.isStreaming);
            EXPECT_FALSE(assistant->isBusy());
        }
    }
}

TEST_F(DocumentAssistantTest, AClearedConversationLosesLaterSnapshotsQuietly)
{
    auto assistant = makeAssistant(documentWithPages({{"Text."}}));
    ASSERT_TRUE(assistant->ask("Question?"));
    // The conversation is emptied while its answer is still being written. The snapshot then has
    // no message to go to and must not create one, yet finishing has to end the busy state all the
    // same.
    assistant->setMessages({});
    request(0)->sendSnapshot("Answer");
    request(0)->finish("Answer.");
    EXPECT_TRUE(assistant->messages().empty());
    EXPECT_FALSE(assistant->isBusy());
}

TEST_F(DocumentAssistantTest, RebuildsTheIndexOnlyWhenTheRevisionChanges)
{
    auto assistant = makeAssistant(documentWithPages({{"Alpha text."}}));
    // Every request is answered from the event loop, not inside ask, which is why each question
    // that has to be over is followed by a wait.
    model_.answer = [](ScriptedRequest& r) { r.finish("ok"); };
    ASSERT_TRUE(assistant->ask("alpha?"));
    ASSERT_TRUE(waitUntil([&] { return !assistant->isBusy(); }));
    const auto first = assistant->currentIndex();
    ASSERT_TRUE(assistant->ask("alpha again?"));
    ASSERT_TRUE(waitUntil([&] { return !assistant->isBusy(); }));
    // Compares pointers, not contents: the second question must reuse the very same index object.
    EXPECT_EQ(assistant->currentIndex(), first);
    EXPECT_EQ(assistant->indexRevision(), 0);

    // A recorded change (here: the page's text replaced) makes the next request read the pages anew.
    const auto replacement = documentWithPages({{"Omega text."}});
    // Replacing the page does not count as a recorded change by itself. The index is tied to the
    // session's revision, so the change call that follows is what makes the next question read the
    // new text.
    ASSERT_TRUE(session().session->pdf().replacePage(session().session->pdf().page(0), replacement->page(0)));
    session().change();
    ASSERT_TRUE(assistant->ask("omega?"));
    const auto second = assistant->currentIndex();
    EXPECT_NE(second, first);
    EXPECT_EQ(assistant->indexRevision(), 1);
    ASSERT_EQ(second->passages().size(), 1u);
    EXPECT_EQ(second->passages()[0].text, "Omega text.");
}

TEST_F(DocumentAssistantTest, TheSessionMakesOneAssistantForItsLife)
{
    TestSession test(documentWithPages({{"Text."}}));
    DocumentAssistant& assistant = test.session->controller<DocumentAssistant>();
    EXPECT_EQ(&test.session->controller<DocumentAssistant>(), &assistant);
    EXPECT_TRUE(assistant.messages().empty());
    // Before the first request there is no index, and -1 keeps that apart from revision 0, the
    // state of an unchanged document.
    EXPECT_EQ(assistant.indexRevision(), -1);
}

TEST_F(DocumentAssistantTest, SummarisesAShortDocumentInOneStreamedRequest)
{
    auto assistant = makeAssistant(documentWithPages({{"First page text."}, {}, {"Third page text."}}));
    assistant->summarize();
    ASSERT_EQ(assistant->messages().size(), 1u);
    EXPECT_EQ(assistant->messages()[0].text, "Summarize this document");
    EXPECT_TRUE(assistant->isBusy());
    // The question is shown at once, but the model is asked only when the event loop runs. The
    // answer's message also appears no earlier than that, so there is one message here and there
    // are two below.
    EXPECT_TRUE(model_.requests.empty());

    ASSERT_TRUE(waitUntil([&] { return model_.requests.size() == 1; }));
    EXPECT_TRUE(request(0)->isStreamed);
    EXPECT_EQ(request(0)->instructions, prompts::questionInstructions);
    // The page without text is left out, but the numbering does not close up: the third page is
    // still cited as 3.
    EXPECT_EQ(request(0)->prompt, prompts::summaryOpening + "[p. 1] First page text.\n\n[p. 3] Third page text.");
    ASSERT_EQ(assistant->messages().size(), 2u);
    EXPECT_EQ(assistant->messages()[1].pages, (std::vector<int>{1, 3}));
    EXPECT_TRUE(assistant->isBusy());
}

// Three pages of about 6000 characters each: several parts.
std::shared_ptr<PDFDocument> longDocument()
{
    // 66 lines of 88 characters make 5808 a page and 17,424 in all, enough to be summarised in
    // several parts.
    return documentWithPages({filler(66, "alpha"), filler(66, "beta"), filler(66, "gamma")});
}

TEST_F(DocumentAssistantTest, SummarisesALongDocumentPartByPartThenWritesTheOverview)
{
    auto assistant = makeAssistant(longDocument());
    // Computed from the assistant's own index with the function that divides the text, so the test
    // follows the real parts instead of fixing their number. It needs at least two, as a single
    // one would not show the step from note to note.
    const std::vector<summary::Part> parts = summary::parts(*assistant->currentIndex());
    ASSERT_GE(parts.size(), 2u);
    ASSERT_LE(parts.size(), 12u);
    std::vector<QString> progressLines;
    QObject::connect(assistant.get(), &DocumentAssistant::progressChanged, [&] {
        // The signal may also report that the progress line was removed, and then there is no text
        // to record.
        if (assistant->progress())
            progressLines.push_back(*assistant->progress());
    });

    assistant->summarize();
    for (size_t k = 0; k < parts.size(); ++k) {
        // Waits for exactly k + 1 requests, so this also proves that parts are read one at a time.
        // Two notes requested together would skip the count and run into the timeout.
        ASSERT_TRUE(waitUntil([&] { return model_.requests.size() == k + 1; }));
        ScriptedRequest* note = request(k);
        EXPECT_FALSE(note->isStreamed);
        EXPECT_EQ(note->instructions, "You take brief, factual notes.");
        EXPECT_EQ(note->prompt, prompts::notePrompt(parts[k].firstPage + 1, parts[k].lastPage + 1, parts[k].text));
        EXPECT_EQ(assistant->messages().size(), 1u);
        note->finish(QStringLiteral("- note %1 [p. %2]").arg(k + 1).arg(parts[k].firstPage + 1));
    }
    ASSERT_TRUE(waitUntil([&] { return model_.requests.size() == parts.size() + 1; }));
    ScriptedRequest* overview = request(parts.size());
    EXPECT_TRUE(overview->isStreamed);
    EXPECT_EQ(overview->instructions, "You write clear, faithful summaries.");
    // The notes reach the overview in the order of the parts, one per line, with the page
    // references the model wrote in them.
    EXPECT_TRUE(overview->prompt.startsWith(prompts::overviewOpening + "- note 1 [p. 1]\n- note 2 [p. "));
    EXPECT_FALSE(assistant->progress());
    EXPECT_TRUE(assistant->isBusy());
    ASSERT_EQ(assistant->messages().size(), 2u);
    // Unlike the short summary, which lists the pages it sent, the overview is written from notes
    // and its message carries no pages.
    EXPECT_TRUE(assistant->messages()[1].pages.empty());

    ASSERT_EQ(progressLines.size(), parts.size());
    EXPECT_EQ(progressLines[0], summary::progressText(parts[0], 0, int(parts.size())));
    EXPECT_TRUE(progressLines[0].endsWith(QStringLiteral("(1 of %1)\u2026").arg(parts.size())));
}

TEST_F(DocumentAssistantTest, StopWhileThePartsAreReadEndsTheSummarySilently)
{
    auto assistant = makeAssistant(longDocument());
    assistant->summarize();
    ASSERT_TRUE(waitUntil([&] { return model_.requests.size() == 1; }));
    request(0)->finish("- first note [p. 1]");
    ASSERT_TRUE(waitUntil([&] { return model_.requests.size() == 2; }));
    EXPECT_TRUE(assistant->progress()->contains("(2 of"));

    assistant->stop();
    EXPECT_FALSE(assistant->isBusy());
    EXPECT_FALSE(assistant->progress());
    EXPECT_TRUE(request(1)->isCancelled);
    // Even a note request that fails after Stop, instead of reporting the cancellation, stays silent.
    request(1)->fail(LanguageModelError{LanguageModelError::Kind::other, "connection lost"});
    // Gives the cancellation queued by stop its turn as well. Neither it nor the failure above may
    // add a message or start the next part, so the count stays at two requests.
    spinEventLoop();
    EXPECT_EQ(model_.requests.size(), 2u);
    ASSERT_EQ(assistant->messages().size(), 1u);
    EXPECT_FALSE(assistant->isBusy());

    // The next request is the user's own, untouched by the stopped summary.
    ASSERT_TRUE(assistant->ask("What about beta?"));
    spinEventLoop();
    EXPECT_TRUE(assistant->isBusy());
    // The stopped summary left its question behind, and the new job adds a question and an answer:
    // 1 + 2.
    EXPECT_EQ(assistant->messages().size(), 3u);
}

TEST_F(DocumentAssistantTest, AFailedNoteEndsTheSummaryWithItsError)
{
    auto assistant = makeAssistant(longDocument());
    assistant->summarize();
    ASSERT_TRUE(waitUntil([&] { return model_.requests.size() == 1; }));
    request(0)->fail(LanguageModelError{LanguageModelError::Kind::guardrailViolation, {}});
    // No answer message existed while the notes were being taken, so the error arrives as a new
    // assistant message instead of being added to one.
    ASSERT_EQ(assistant->messages().size(), 2u);
    EXPECT_EQ(assistant->messages()[1].text, "The on-device model declined to answer this.");
    EXPECT_EQ(assistant->messages()[1].role, Message::Role::assistant);
    EXPECT_FALSE(assistant->messages()[1].isStreaming);
    EXPECT_FALSE(assistant->isBusy());
    EXPECT_FALSE(assistant->progress());
    // Time for a second part to be requested by mistake; the first failure has to end the whole
    // summary.
    spinEventLoop();
    EXPECT_EQ(model_.requests.size(), 1u);
}

TEST_F(DocumentAssistantTest, ADocumentWithoutTextCannotBeSummarised)
{
    auto assistant = makeAssistant(documentWithPages({{}, {}}));
    assistant->summarize();
    // The failure comes from the queued job, so it needs the event loop although the model is not
    // involved.
    ASSERT_TRUE(waitUntil([&] { return assistant->messages().size() == 2; }));
    EXPECT_TRUE(assistant->messages()[1].text.startsWith("Couldn't get an answer: "));
    EXPECT_FALSE(assistant->isBusy());
    EXPECT_TRUE(model_.requests.empty());

    // Stopped before the job ran: nothing at all.
    assistant->summarize();
    assistant->stop();
    spinEventLoop();
    // Two messages from the failed summary and the question of this one. The stopped job must add
    // no error after it.
    EXPECT_EQ(assistant->messages().size(), 3u);
}

TEST_F(DocumentAssistantTest, SaysWhyTheModelCannotBeUsed)
{
    auto assistant = makeAssistant(documentWithPages({{"Text."}}));
    EXPECT_FALSE(assistant->unavailableMessage());
    model_.current = ModelAvailability{ModelAvailability::State::noServer};
    EXPECT_EQ(*assistant->unavailableMessage(),
              "No language model server is running on this computer. Start one, such as Ollama (ollama serve) "
              "or llama.cpp's llama-server, then try again.");
    model_.current = ModelAvailability{ModelAvailability::State::loading, "http://127.0.0.1:8080"};
    EXPECT_EQ(*assistant->unavailableMessage(), "The language model is still loading. Try again in a moment.");
    assistant->checkAvailability();
    // The messages above were read from the state the model already had; only the explicit check
    // asks it to refresh.
    EXPECT_EQ(model_.refreshCount, 1);
}

// These readings know nothing of a document, so no number is too high for them unless it overflows
// 64 bits. A range or a pair gives its first number: "[pp. 2–3]" reads as 2 and "[p. 3, 7]" as 3.
// A list of three gives nothing. A page cited twice is reported once, at its first place.
TEST(DocumentAssistantCitations, ReadsOneNumberPerCitation)
{
    struct Case {
        QString text;
        std::vector<qint64> pages;
    } cases[] = {
        {"See [p. 4] and [pp. 2–3], also [p. 4].", {4, 2}},
        {"[P. 4]", {}},
        {"[4]", {}},
        {"[p.12-14]", {12}},
        {"[p. 2, 5, 9]", {}},
        {"[p. 3, 7] [pp.8 , 9]", {3, 8}},
        {"[p. \u0661\u0662]", {}},                  // Arabic-Indic digits do not read as a number
        {"[p. 99999999999999999999] [p. 5]", {5}},  // too large for 64 bits
        {"[p 4] [p.4 ] [p. 4]", {4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(DocumentAssistant::citedPages(c.text), c.pages);
    }
}

// Links and chips are checked on the same line because they differ: "[p. 2, 5, 9]" becomes a link
// to page 2 but yields no chip. Page 36 is the last that links, and 37 and 0 stay text. A citation
// that stays text keeps its spelling, "pp." included, while a linked one is rewritten, as "[pp.
// 7-9]" becomes "p. 7-9".
TEST(DocumentAssistantCitations, CitationsOfPagesTheDocumentLacksStayText)
{
    struct Case {
        QString line;
        QString linked;             // in a document of 36 pages
        std::vector<qint64> chips;  // the pages with a chip, in order of first appearance
    } cases[] = {
        {"Due in May [p. 4].", "Due in May [p. 4](tolva-page://4).", {4}},
        {"Both agree [pp. 7-9].", "Both agree [p. 7-9](tolva-page://7).", {7}},
        {"See[p.36] and [p. 37].", "See [p. 36](tolva-page://36) and [p. 37].", {36}},
        {"Not there [p. 99], nor [p. 0], nor [pp. 40–41].", "Not there [p. 99], nor [p. 0], nor [pp. 40–41].", {}},
        {"[p. 99999999999999999999] [p. 2, 5, 9]", "[p. 99999999999999999999] [p. 2, 5, 9](tolva-page://2)", {}},
        {"[P. 4] and [4] are no citations.", "[P. 4] and [4] are no citations.", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        EXPECT_EQ(citations::withPageLinks(c.line, 36), c.linked);
        EXPECT_EQ(citations::citedPages(c.line, 36), c.chips);
    }
}

TEST_F(DocumentAssistantTest, AnAnswersChipsAreThePagesTheDocumentHas)
{
    auto assistant = makeAssistant(documentWithPages({{"One."}, {"Two."}}));
    // The pages keep the order of the answer, 2 before 1, and the one beyond the two-page document
    // is dropped.
    EXPECT_EQ(assistant->citedPagesInDocument("See [p. 2], [p. 99] and [p. 1]."), (std::vector<qint64>{2, 1}));
}

}  // namespace
}  // namespace tolva
