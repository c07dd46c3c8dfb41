// Marks are not the document: saving, saving under another name and closing a window while marks
// for redaction wait unapplied ask first, and only the answer decides whether the file is written
// with what lies under them. A document whose redactions were applied is always written whole and
// afresh, never as changes appended to the file's old bytes.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "pdf/PDFAnnotation.h"
#include "pdf/PDFDocument.h"
#include "pdf/PDFPage.h"
#include "redaction/RedactionModel.h"
#include "redaction/RedactionPattern.h"
#include "redaction/view/RedactBar.h"
#include "session/AnnotationEdits.h"
#include "support/PersonalDataFixture.h"
#include "support/RedactionChecks.h"
#include "window/AppFixture.h"
#include "window/DocumentWindow.h"

namespace tolva {
namespace {

using test::AppFixture;
using MarksAnswer = DocumentController::MarksAnswer;
using MarksMoment = DocumentController::MarksMoment;
using MarksQuestion = AppFixture::MarksQuestion;

// The first string is found by text search, the other five by the patterns listed in
// markEverySecret. Keep both lists in step: a string added here without a matching kind stays
// unmarked, so the checks after applying would find it in the file.
const char* const kSecrets[] = {test::kLetterName, test::kLetterEmail, test::kLetterPhone,
                                test::kLetterCard, test::kLetterSsn,   test::kLetterDate};

DocumentSession& sessionOf(AppFixture& app, QMainWindow* window)
{
    return *app.controller().parts(window)->session;
}

RedactionModel& marksOf(AppFixture& app, QMainWindow* window)
{
    return sessionOf(app, window).controller<RedactionModel>();
}

QString writeLetter(AppFixture& app, const std::string& name)
{
    test::writeFile(app.dir / name, test::personalDataLetter());
    return app.path(name);
}

// Marks the name and every kind of personal data, as Find & Mark does; the number of marks.
int markEverySecret(AppFixture& app, QMainWindow* window)
{
    DocumentSession& session = sessionOf(app, window);
    RedactionModel& model = session.controller<RedactionModel>();
    const std::set<RedactionPattern> kinds{RedactionPattern::email, RedactionPattern::phone, RedactionPattern::card,
                                           RedactionPattern::ssn, RedactionPattern::date};
    for (const PDFSelection& found :
         RedactionPattern::find(QString::fromLatin1(test::kLetterName), kinds, session.pdf()))
        model.mark(found);
    // Ends the undo group, so that what a test does next doesn't join the marking as one step.
    session.undoManager()->closeEventGroup();
    return model.markCount();
}

// The secrets still found in a file, anywhere in it.
std::vector<std::string> secretsIn(const std::vector<uint8_t>& file)
{
    // Keeps the order of kSecrets. Comparing the result with an empty vector, instead of asking
    // for empty(), makes a failing test print which strings were left.
    std::vector<std::string> found;
    for (const char* secret : kSecrets)
        if (!test::traceOf(file, secret).empty())
            found.push_back(secret);
    return found;
}

// Incremental saving keeps the old bytes and adds to them, so true means the file was appended to.
// The size test must come first: std::equal reads prefix.size() bytes from the second range and
// would run past a shorter one. An empty prefix matches anything.
bool startsWith(const std::vector<uint8_t>& bytes, const std::vector<uint8_t>& prefix)
{
    return bytes.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), bytes.begin());
}

TEST(SavingWithMarks, SaveAndSaveAsAskFirstAndWriteWhatIsUnderTheMarksOnlyWhenTold)
{
    AppFixture app;
    const QString letter = writeLetter(app, "Letter.pdf");
    const auto original = test::readFile(app.dir / "Letter.pdf");
    QMainWindow* window = app.open(letter);
    const int marks = markEverySecret(app, window);
    // Six different strings give at least six marks; a pattern may match more often, so the exact
    // number is carried in marks.
    ASSERT_GE(marks, 6);
    EXPECT_FALSE(app.controller().isEdited(window)) << "marks are not the document";
    EXPECT_FALSE(window->isWindowModified());

    // Cancel: nothing is written, and Save As shows no save panel.
    app.savePath = app.path("Shared.pdf");
    // No answer is queued yet, and the fixture then answers as Cancel would.
    EXPECT_FALSE(app.controller().saveAs(window));
    EXPECT_FALSE(app.controller().save(window));
    // The fields are the number of marks, the moment, and whether the document itself has changes;
    // the marks alone leave that false.
    EXPECT_EQ(app.marksQuestions,
              (std::vector<MarksQuestion>{{marks, MarksMoment::save, false}, {marks, MarksMoment::save, false}}));
    EXPECT_TRUE(app.suggestedPaths.isEmpty());
    EXPECT_FALSE(std::filesystem::exists(app.dir / "Shared.pdf"));
    EXPECT_EQ(test::readFile(app.dir / "Letter.pdf"), original);

    // Save Without Applying: written as it is, every secret still in the file, the marks still waiting.
    app.marksAnswers = {MarksAnswer::saveWithoutApplying};
    // After this the window belongs to Shared.pdf, which is why the plain save below writes there
    // and not to Letter.pdf.
    ASSERT_TRUE(app.controller().saveAs(window));
    const auto unapplied = test::readFile(app.dir / "Shared.pdf");
    EXPECT_EQ(secretsIn(unapplied).size(), std::size(kSecrets));
    EXPECT_EQ(marksOf(app, window).markCount(), marks);

    // Apply Redactions: applied first, then saved whole; the report shows over the window.
    app.marksAnswers = {MarksAnswer::apply};
    ASSERT_TRUE(app.controller().save(window));
    // Two cancelled saves, one unapplied and this one make four.
    EXPECT_EQ(app.marksQuestions.size(), 4u);
    const auto applied = test::readFile(app.dir / "Shared.pdf");
    EXPECT_EQ(secretsIn(applied), std::vector<std::string>{});
    EXPECT_FALSE(startsWith(applied, unapplied)) << "a whole new file, not changes appended to the old one";
    EXPECT_EQ(marksOf(app, window).markCount(), 0);
    auto* documentWindow = qobject_cast<DocumentWindow*>(window);
    ASSERT_TRUE(documentWindow);
    // The report sheet belongs to the redact bar, so saving has to bring the window into redact
    // mode for it to show.
    EXPECT_EQ(sessionOf(app, window).mode(), WorkMode::redact);
    auto* bar = qobject_cast<RedactBar*>(documentWindow->modeOverlay());
    ASSERT_TRUE(bar);
    EXPECT_TRUE(bar->reportSheet());
    EXPECT_FALSE(app.controller().isEdited(window));

    // Nothing waits any more: the next save asks nothing.
    EXPECT_TRUE(app.controller().save(window));
    EXPECT_EQ(app.marksQuestions.size(), 4u);
}

TEST(SavingWithMarks, ClosingAsksAboutTheMarksAndNeverOffersToSaveMarksAlone)
{
    AppFixture app;
    const QString letter = writeLetter(app, "Letter.pdf");
    const auto original = test::readFile(app.dir / "Letter.pdf");
    QMainWindow* window = app.open(letter);
    const int marks = markEverySecret(app, window);

    // Cancelled again for want of a queued answer, so the same window is still there to be closed
    // below.
    EXPECT_FALSE(window->close());
    EXPECT_EQ(app.marksQuestions, (std::vector<MarksQuestion>{{marks, MarksMoment::close, false}}));
    // questions collects the ordinary offer to save changes, marksQuestions the one about marks;
    // closing may raise the second without the first.
    EXPECT_TRUE(app.questions.isEmpty()) << "no offer to save a document whose only change is marks";
    app.marksAnswers = {MarksAnswer::discard};
    EXPECT_TRUE(window->close());
    AppFixture::settle();
    EXPECT_TRUE(app.controller().windows().empty());
    EXPECT_TRUE(app.questions.isEmpty());
    EXPECT_EQ(test::readFile(app.dir / "Letter.pdf"), original);

    // With a change of the document too: Apply Redactions applies, saves with the change and closes.
    window = app.open(letter);
    DocumentSession& session = sessionOf(app, window);
    // An edit with an undo group of its own, made before the marks, so the document counts as
    // changed whatever becomes of them.
    auto note = PDFAnnotation::create(Rect{400, 100, 20, 20}, QStringLiteral("Text"));
    note->setContents(QStringLiteral("checked"));
    AnnotationEdits(session).addAnnotation(note, session.pdf().page(1));
    session.undoManager()->closeEventGroup();
    markEverySecret(app, window);
    // Drops the two questions of the first window, or the comparison below would see three.
    app.marksQuestions.clear();
    app.marksAnswers = {MarksAnswer::apply};
    EXPECT_TRUE(window->close());
    AppFixture::settle();
    // The earlier count still holds, because the discarded marks left the letter's bytes unchanged
    // and the same search ran again.
    EXPECT_EQ(app.marksQuestions, (std::vector<MarksQuestion>{{marks, MarksMoment::close, true}}));
    EXPECT_TRUE(app.questions.isEmpty());
    EXPECT_TRUE(app.controller().windows().empty());
    const auto saved = test::readFile(app.dir / "Letter.pdf");
    EXPECT_EQ(secretsIn(saved), std::vector<std::string>{});
    EXPECT_EQ(AppFixture::reread(letter)->pdf()->page(1)->annotations().size(), 1u);
}

TEST(SavingWithMarks, AppliedRedactionsAreSavedWholeNeverAppendedToTheOldBytes)
{
    AppFixture app;
    const QString letter = writeLetter(app, "Letter.pdf");
    const auto original = test::readFile(app.dir / "Letter.pdf");
    QMainWindow* window = app.open(letter);
    markEverySecret(app, window);
    qobject_cast<DocumentWindow*>(window)->applyRedactions();
    ASSERT_TRUE(app.controller().isEdited(window));

    // Save (Ctrl+S) over the very file that held the secrets.
    ASSERT_TRUE(app.controller().save(window));
    EXPECT_TRUE(app.marksQuestions.empty());
    const auto saved = test::readFile(app.dir / "Letter.pdf");
    EXPECT_FALSE(startsWith(saved, original));
    const std::string text(saved.begin(), saved.end());
    size_t trailers = 0;
    // An appended update would bring a %%EOF of its own and raise the count to 2.
    for (size_t at = text.find("%%EOF"); at != std::string::npos; at = text.find("%%EOF", at + 1))
        ++trailers;
    EXPECT_EQ(trailers, 1u) << "one cross-reference section: no update appended";
    EXPECT_EQ(secretsIn(saved), std::vector<std::string>{});
}

// The question itself, answered by pressing its buttons.
TEST(SavingWithMarks, TheQuestionNamesTheMarksAndOffersWhatFits)
{
    test::TempDir dir;
    test::widgetApplication();
    Settings settings(QString::fromStdString((dir / "settings.ini").string()));
    DocumentController::Services services;
    services.settings = &settings;
    // Acts as a dismissed save panel, so no real one can open and hold up the test.
    services.askSavePath = [](QWidget*, const QString&) { return QString(); };
    // A real application, not AppFixture, since the fixture would answer the question itself and
    // no message box would appear. It is given a raw pointer to the settings, which are declared
    // earlier and so outlive it.
    TolvaApp app(services);
    QMainWindow* window = app.controller().newDocument();
    DocumentSession& session = *app.controller().parts(window)->session;
    session.controller<RedactionModel>().addMarks({Rect(100, 100, 50, 20)}, session.pdf().page(0));

    QString text;
    QStringList buttons;
    // Must be called before the action that asks: the timer fires once the box runs its own event
    // loop, while save() or close() is still waiting. pressed is copied because the timer outlives
    // this call; text and buttons are references to the test's variables.
    const auto answer = [&](const QString& pressed) {
        QTimer::singleShot(0, [&, pressed] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            text = box->text();
            buttons.clear();
            for (QAbstractButton* button : box->buttons())
                buttons.append(button->text());
            // Button order differs between platforms, so the labels are compared sorted.
            buttons.sort();
            for (QAbstractButton* button : box->buttons())
                if (button->text() == pressed)
                    button->click();
        });
    };
    answer(QStringLiteral("Cancel"));
    EXPECT_FALSE(app.controller().save(window));
    EXPECT_EQ(text, QStringLiteral("1 mark isn’t applied yet."));
    EXPECT_EQ(buttons, (QStringList{"Apply Redactions", "Cancel", "Save Without Applying"}));

    // The cancelled save kept the first mark, so this makes two and brings the plural text.
    session.controller<RedactionModel>().addMarks({Rect(100, 200, 50, 20)}, session.pdf().page(0));
    answer(QStringLiteral("Close Without Applying"));
    EXPECT_TRUE(window->close());
    EXPECT_EQ(text, QStringLiteral("2 marks aren’t applied yet."));
    EXPECT_EQ(buttons, (QStringList{"Apply Redactions", "Cancel", "Close Without Applying"}));
}

}  // namespace
}  // namespace tolva
