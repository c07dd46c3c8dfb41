#include <filesystem>

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "pdf/PDFAnnotation.h"
#include "pdf/PDFDocument.h"
#include "pdf/PDFPage.h"
#include "preferences/AppAppearance.h"
#include "session/AnnotationEdits.h"
#include "window/AppFixture.h"
#include "window/DocumentWindow.h"
#include "window/OpeningWindow.h"
#include "window/RecentDocuments.h"

namespace tolva {
namespace {

using test::AppFixture;
using SaveAnswer = DocumentController::SaveAnswer;

DocumentSession& sessionOf(DocumentController& controller, QMainWindow* window)
{
    return *controller.parts(window)->session;
}

// A PDF behind the marker that makes the test probe hang.
std::vector<uint8_t> hangingPdf()
{
    const std::string marker = TOLVA_PROBE_TEST_MARKERS "hang\n";
    std::vector<uint8_t> bytes(marker.begin(), marker.end());
    const auto pdf = test::makeOnePagePdf("");
    bytes.insert(bytes.end(), pdf.begin(), pdf.end());
    return bytes;
}

// A change the user made: a note on the first page, one undo step.
void addNote(DocumentSession& session, const QString& text = QStringLiteral("checked"))
{
    auto note = PDFAnnotation::create(Rect{100, 600, 20, 20}, QStringLiteral("Text"));
    note->setContents(text);
    AnnotationEdits(session).addAnnotation(note, session.pdf().page(0));
    session.undoManager()->closeEventGroup();
}

TEST(DocumentController, NewIsOneBlankLetterPageWithoutAFile)
{
    AppFixture app;
    QMainWindow* first = app.controller().newDocument();
    ASSERT_NE(first, nullptr);
    const PDFDocument& pdf = sessionOf(app.controller(), first).pdf();
    ASSERT_EQ(pdf.pageCount(), 1);
    const Rect media = pdf.page(0)->bounds(PDFPage::Box::media);
    EXPECT_EQ(media, (Rect{0, 0, 612, 792}));
    EXPECT_TRUE(app.controller().filePath(first).isEmpty());
    EXPECT_TRUE(sessionOf(app.controller(), first).fileURL().isEmpty());
    EXPECT_EQ(first->windowTitle(), QStringLiteral("Untitled[*]"));
    EXPECT_FALSE(first->isWindowModified());
    EXPECT_EQ(first->size(), TolvaApp::defaultWindowSize);

    // Each new document is a window of its own with a session of its own.
    QMainWindow* second = app.controller().newDocument();
    EXPECT_EQ(second->windowTitle(), QStringLiteral("Untitled 2[*]"));
    EXPECT_NE(&sessionOf(app.controller(), first), &sessionOf(app.controller(), second));
}

TEST(DocumentController, CommandLineFileOpensOnceAndAgainFocusesItsWindow)
{
    AppFixture app;
    const QString file = app.writePdf("Report.pdf", 3);
    std::filesystem::create_symlink(app.dir / "Report.pdf", app.dir / "link.pdf");
    app.app->start({file});
    ASSERT_TRUE(app.waitUntilOpened());
    ASSERT_EQ(app.controller().windows().size(), 1u);
    QMainWindow* window = app.controller().windows().front();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Report.pdf[*]"));
    EXPECT_EQ(sessionOf(app.controller(), window).pdf().pageCount(), 3);
    EXPECT_TRUE(window->isVisible());

    // Another window in front, then the same file again under other spellings of its path.
    QMainWindow* other = app.controller().newDocument();
    QApplication::setActiveWindow(other);
    ASSERT_TRUE(QTest::qWaitForWindowActive(other));
    for (const QString& again :
         {file, app.path("link.pdf"), app.path("./Report.pdf"), QStringLiteral("file://") + file}) {
        app.app->start({again});
        EXPECT_EQ(app.controller().windows().size(), 2u) << again.toStdString();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window)) << again.toStdString();
        QApplication::setActiveWindow(other);
        ASSERT_TRUE(QTest::qWaitForWindowActive(other));
    }
    EXPECT_TRUE(app.errors.isEmpty());
    EXPECT_EQ(app.controller().recentDocuments().paths(), QStringList{file});
}

TEST(DocumentController, UnreadableFilesGiveAMessageAndNoWindowWhileOthersStayOpen)
{
    AppFixture app;
    // A probe that crashes on a marker stands in for a file that crashes the parser.
    app.probe = QStringLiteral(TOLVA_PROBE_WITH_MARKERS);
    const QString good = app.writePdf("good.pdf");
    app.open(good);
    ASSERT_EQ(app.controller().windows().size(), 1u);

    test::writeFile(app.dir / "crashes.pdf", test::bytesOf(std::string(TOLVA_PROBE_TEST_MARKERS "crash\n%PDF-1.7\n")));
    test::writeFile(app.dir / "notes.pdf", test::bytesOf(std::string("just some text\n")));
    const struct {
        const char* name;
        const char* message;
    } cases[] = {
        {"crashes.pdf", "The file “crashes.pdf” couldn’t be opened because it is damaged."},
        {"notes.pdf", "The file “notes.pdf” couldn’t be opened because it isn’t in the correct format."},
        {"missing.pdf", "The file “missing.pdf” couldn’t be opened because there is no such file."},
    };
    for (const auto& c : cases) {
        app.errors.clear();
        EXPECT_EQ(app.open(app.path(c.name)), nullptr);
        EXPECT_EQ(app.errors, QStringList{QString::fromUtf8(c.message)}) << c.name;
        EXPECT_EQ(app.controller().windows().size(), 1u) << c.name;
    }
    // The good window still works.
    EXPECT_TRUE(app.controller().windows().front()->isVisible());
    EXPECT_EQ(app.controller().recentDocuments().paths(), QStringList{good});
}

// The probe checks a file in a process of its own while the application goes on: the file's window
// says it is opening, every other window keeps working. A file that keeps the probe past its time
// (it may hang the parser) is never opened here: the user is told, in the same words as for every
// other file that can't be opened.
TEST(DocumentController, FilesAreCheckedWithoutBlockingAndOneThatHangsIsNeverOpened)
{
    AppFixture app;
    app.probe = QStringLiteral(TOLVA_PROBE_WITH_MARKERS);
    app.probeTimeoutMs = 1500;
    QMainWindow* good = app.open(app.writePdf("good.pdf"));
    ASSERT_NE(good, nullptr);
    // Behind the marker a good PDF: opened here, it would get a window.
    test::writeFile(app.dir / "hangs.pdf", hangingPdf());
    const QString hangs = app.path("hangs.pdf");

    app.controller().open(hangs);
    ASSERT_TRUE(app.controller().isOpening());
    auto* opening = qobject_cast<OpeningWindow*>(app.controller().openingWindow(hangs));
    ASSERT_NE(opening, nullptr);
    EXPECT_TRUE(opening->isVisible());
    EXPECT_EQ(opening->windowTitle(), QStringLiteral("hangs.pdf[*]"));
    EXPECT_EQ(opening->message(), QString::fromUtf8("Opening “hangs.pdf”…"));
    EXPECT_EQ(app.controller().windows().size(), 1u);
    // The event loop goes on meanwhile, and the other window takes an edit.
    bool ticked = false;
    QTimer::singleShot(20, [&] { ticked = true; });
    EXPECT_TRUE(test::waitFor([&] { return ticked; }, 1000));
    ASSERT_TRUE(app.controller().isOpening());
    addNote(sessionOf(app.controller(), good));
    EXPECT_TRUE(good->isWindowModified());
    // Asked again meanwhile, the same opening window comes up.
    app.controller().open(hangs);
    EXPECT_EQ(app.controller().openingWindow(hangs), opening);

    ASSERT_TRUE(app.waitUntilOpened());
    EXPECT_EQ(app.errors, QStringList{QString::fromUtf8("The file “hangs.pdf” couldn’t be opened because reading it takes "
                                                        "too long.")});
    EXPECT_EQ(app.controller().windowForFile(hangs), nullptr);
    EXPECT_EQ(app.controller().openingWindow(hangs), nullptr);
    EXPECT_EQ(app.controller().windows().size(), 1u);

    // Closing the opening window gives the opening up, without a word.
    app.errors.clear();
    app.controller().open(hangs);
    ASSERT_NE(app.controller().openingWindow(hangs), nullptr);
    app.controller().openingWindow(hangs)->close();
    AppFixture::settle();
    EXPECT_FALSE(app.controller().isOpening());
    EXPECT_TRUE(app.errors.isEmpty());

    // A probe that can't run checks nothing, and nothing is opened unchecked.
    app.probe = QString::fromStdString((app.dir / "no-probe").string());
    EXPECT_EQ(app.open(app.writePdf("unchecked.pdf")), nullptr);
    EXPECT_EQ(app.errors, QStringList{QString::fromUtf8("The file “unchecked.pdf” couldn’t be opened because Tolva "
                                                        "couldn’t check it safely.")});
}

TEST(DocumentController, SaveReplacesTheFileWholeAndItReopensWithTheChange)
{
    AppFixture app;
    const QString file = app.writePdf("Report.pdf", 2);
    // A second name for the old file's bytes: a save that renames a new file into place leaves it
    // alone, one that rewrote the file in place would change it too.
    std::filesystem::create_hard_link(app.dir / "Report.pdf", app.dir / "old.pdf");
    const auto before = test::readFile(app.dir / "Report.pdf");
    QMainWindow* window = app.open(file);
    ASSERT_NE(window, nullptr);
    DocumentSession& session = sessionOf(app.controller(), window);

    addNote(session);
    EXPECT_TRUE(window->isWindowModified());
    EXPECT_TRUE(app.controller().isEdited(window));

    ASSERT_TRUE(app.controller().save(window));
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_TRUE(app.suggestedPaths.isEmpty());  // a file of its own: no panel
    EXPECT_EQ(test::readFile(app.dir / "old.pdf"), before);
    EXPECT_NE(test::readFile(app.dir / "Report.pdf"), before);
    // Nothing else is left in the folder (no temporary file).
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(app.dir.path()))
        ++entries;
    EXPECT_EQ(entries, 3);  // Report.pdf, old.pdf, settings.ini

    const auto reopened = AppFixture::reread(file);
    ASSERT_EQ(reopened->pdf()->pageCount(), 2);
    const auto annotations = reopened->pdf()->page(0)->annotations();
    ASSERT_EQ(annotations.size(), 1u);
    EXPECT_EQ(annotations.front()->contents(), QStringLiteral("checked"));
}

TEST(DocumentController, SavingANewDocumentAsksWhereAndTheWindowTakesTheFile)
{
    AppFixture app;
    QMainWindow* window = app.controller().newDocument();
    DocumentSession& session = sessionOf(app.controller(), window);
    addNote(session);

    // Cancelled: nothing written, still edited.
    EXPECT_FALSE(app.controller().save(window));
    EXPECT_TRUE(window->isWindowModified());
    ASSERT_EQ(app.suggestedPaths.size(), 1);
    EXPECT_TRUE(app.suggestedPaths.front().endsWith(QStringLiteral("/Untitled.pdf")));

    app.savePath = app.path("Letter.pdf");
    ASSERT_TRUE(app.controller().save(window));
    EXPECT_TRUE(QFile::exists(app.savePath));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Letter.pdf[*]"));
    EXPECT_EQ(session.fileURL(), app.savePath);
    EXPECT_EQ(app.controller().windowForFile(app.savePath), window);
    EXPECT_EQ(app.controller().recentDocuments().paths(), QStringList{app.savePath});

    // Saving under the name of a file another window shows is refused: the two would overwrite
    // each other.
    QMainWindow* other = app.open(app.writePdf("Other.pdf"));
    app.savePath = app.path("Other.pdf");
    const auto otherBytes = test::readFile(app.dir / "Other.pdf");
    EXPECT_FALSE(app.controller().saveAs(window));
    EXPECT_EQ(app.errors.size(), 1);
    EXPECT_EQ(test::readFile(app.dir / "Other.pdf"), otherBytes);
    EXPECT_EQ(app.controller().windowForFile(app.savePath), other);
}

// Save As moves the window to the new file, for everything that goes by the window's file: the
// window itself and its session, the title, finding the window by its file, and the next Save. The
// file is known by its canonical path, also when it was saved through a link to its folder.
TEST(DocumentController, SaveAsMovesTheWindowToTheNewFile)
{
    AppFixture app;
    const QString old = app.writePdf("Old.pdf");
    std::filesystem::create_directory(app.dir / "real");
    std::filesystem::create_directory_symlink(app.dir / "real", app.dir / "link");
    QMainWindow* window = app.open(old);
    ASSERT_NE(window, nullptr);
    DocumentSession& session = sessionOf(app.controller(), window);
    addNote(session);
    app.savePath = app.path("link/New.pdf");
    ASSERT_TRUE(app.controller().saveAs(window));

    const QString saved = app.path("real/New.pdf");
    auto* documentWindow = qobject_cast<DocumentWindow*>(window);
    ASSERT_NE(documentWindow, nullptr);
    EXPECT_EQ(documentWindow->fileURL(), saved);
    EXPECT_EQ(session.fileURL(), saved);
    EXPECT_EQ(app.controller().filePath(window), saved);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("New.pdf[*]"));
    EXPECT_EQ(app.controller().windowForFile(app.savePath), window);
    EXPECT_EQ(app.controller().windowForFile(saved), window);
    EXPECT_EQ(app.controller().windowForFile(old), nullptr);

    // The next Save writes the new file; the old one stays as it was, and opens in a window of its
    // own.
    const auto oldBytes = test::readFile(app.dir / "Old.pdf");
    addNote(session, QStringLiteral("again"));
    ASSERT_TRUE(app.controller().save(window));
    EXPECT_EQ(test::readFile(app.dir / "Old.pdf"), oldBytes);
    EXPECT_EQ(AppFixture::reread(saved)->pdf()->page(0)->annotations().size(), 2u);
    QMainWindow* oldWindow = app.open(old);
    ASSERT_NE(oldWindow, nullptr);
    EXPECT_NE(oldWindow, window);
    EXPECT_EQ(app.controller().windowForFile(old), oldWindow);
}

TEST(DocumentController, AFailedSaveSaysWhyAndKeepsTheChanges)
{
    AppFixture app;
    QMainWindow* window = app.controller().newDocument();
    addNote(sessionOf(app.controller(), window));
    app.savePath = app.path("no such folder/Letter.pdf");
    EXPECT_FALSE(app.controller().save(window));
    ASSERT_EQ(app.errors.size(), 1);
    EXPECT_EQ(
        app.errors.front(),
        QStringLiteral("The file “Letter.pdf” couldn’t be saved because the folder “no such folder” doesn’t exist."));
    EXPECT_TRUE(window->isWindowModified());
    EXPECT_TRUE(app.controller().filePath(window).isEmpty());
}

TEST(DocumentController, ClosingAModifiedWindowAsks)
{
    AppFixture app;
    const QString file = app.writePdf("Report.pdf");
    const auto original = test::readFile(app.dir / "Report.pdf");

    // An unchanged window closes without a question.
    QMainWindow* window = app.open(file);
    EXPECT_TRUE(window->close());
    AppFixture::settle();
    EXPECT_TRUE(app.questions.isEmpty());
    EXPECT_TRUE(app.controller().windows().empty());

    // Cancel keeps it; Don't Save closes it and leaves the file as it was.
    window = app.open(file);
    addNote(sessionOf(app.controller(), window));
    app.answers = {SaveAnswer::cancel};
    EXPECT_FALSE(window->close());
    EXPECT_EQ(app.questions, QStringList{QStringLiteral("Report.pdf")});
    EXPECT_EQ(app.controller().windows().size(), 1u);
    app.answers = {SaveAnswer::dontSave};
    EXPECT_TRUE(window->close());
    AppFixture::settle();
    EXPECT_TRUE(app.controller().windows().empty());
    EXPECT_EQ(test::readFile(app.dir / "Report.pdf"), original);

    // Save writes the change, then closes.
    window = app.open(file);
    addNote(sessionOf(app.controller(), window), QStringLiteral("kept"));
    app.answers = {SaveAnswer::save};
    EXPECT_TRUE(window->close());
    AppFixture::settle();
    EXPECT_TRUE(app.controller().windows().empty());
    const auto reopened = AppFixture::reread(file);
    ASSERT_EQ(reopened->pdf()->page(0)->annotations().size(), 1u);

    // Save on a new document whose save panel is cancelled keeps the window.
    window = app.controller().newDocument();
    addNote(sessionOf(app.controller(), window));
    app.answers = {SaveAnswer::save};
    EXPECT_FALSE(window->close());
    EXPECT_EQ(app.controller().windows().size(), 1u);
}

TEST(DocumentController, TheQuestionIsAsked)
{
    // The standard question, answered by pressing its button.
    test::TempDir dir;
    test::widgetApplication();
    Settings settings(QString::fromStdString((dir / "settings.ini").string()));
    DocumentController::Services services;
    services.settings = &settings;
    TolvaApp app(services);
    QMainWindow* window = app.controller().newDocument();
    addNote(*app.controller().parts(window)->session);

    QString text;
    QStringList buttons;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        text = box->text();
        for (QAbstractButton* button : box->buttons())
            buttons.append(button->text());
        for (QAbstractButton* button : box->buttons())
            if (button->text() == QStringLiteral("Don’t Save"))
                button->click();
    });
    EXPECT_TRUE(window->close());
    EXPECT_EQ(text, QStringLiteral("Do you want to save the changes you made to “Untitled”?"));
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("Cancel"), QStringLiteral("Don’t Save"), QStringLiteral("Save")}));
}

TEST(DocumentController, QuittingAsksForEachModifiedWindowAndCancelStopsIt)
{
    AppFixture app;
    QMainWindow* a = app.open(app.writePdf("A.pdf"));
    QMainWindow* unchanged = app.open(app.writePdf("B.pdf"));
    QMainWindow* c = app.open(app.writePdf("C.pdf"));
    addNote(sessionOf(app.controller(), a));
    addNote(sessionOf(app.controller(), c));
    ASSERT_NE(unchanged, nullptr);

    // Cancel at the second question: everything stays, also the window already answered for.
    app.answers = {SaveAnswer::dontSave, SaveAnswer::cancel};
    EXPECT_FALSE(app.controller().closeAll());
    EXPECT_EQ(app.questions, (QStringList{QStringLiteral("A.pdf"), QStringLiteral("C.pdf")}));
    EXPECT_EQ(app.controller().windows().size(), 3u);

    app.questions.clear();
    app.answers = {SaveAnswer::dontSave, SaveAnswer::save};
    EXPECT_TRUE(app.controller().closeAll());
    AppFixture::settle();
    EXPECT_EQ(app.questions, (QStringList{QStringLiteral("A.pdf"), QStringLiteral("C.pdf")}));
    EXPECT_TRUE(app.controller().windows().empty());
    EXPECT_EQ(AppFixture::reread(app.path("A.pdf"))->pdf()->page(0)->annotations().size(), 0u);
    EXPECT_EQ(AppFixture::reread(app.path("C.pdf"))->pdf()->page(0)->annotations().size(), 1u);
}

TEST(DocumentController, RecentDocumentsAreNewestFirstAndOnlyFilesThatExist)
{
    AppFixture app;
    RecentDocuments& recent = app.controller().recentDocuments();
    QStringList opened;
    for (int i = 0; i < RecentDocuments::limit + 2; ++i) {
        const QString file = app.writePdf("doc" + std::to_string(i) + ".pdf");
        QMainWindow* window = app.open(file);
        window->close();
        opened.prepend(file);
    }
    AppFixture::settle();
    EXPECT_EQ(recent.paths(), opened.mid(0, RecentDocuments::limit));

    // Reopening moves a file up; a removed file is not offered.
    app.open(opened.at(3));
    std::filesystem::remove(opened.at(1).toStdString());
    const QStringList paths = recent.paths();
    EXPECT_EQ(paths.front(), opened.at(3));
    EXPECT_FALSE(paths.contains(opened.at(1)));

    // The list is the settings' and survives them being read afresh.
    Settings reread(app.path("settings.ini"));
    EXPECT_EQ(RecentDocuments(reread).paths(), paths);
    recent.clear();
    EXPECT_TRUE(recent.paths().isEmpty());
}

}  // namespace
}  // namespace tolva

namespace tolva {
namespace {

TEST(TolvaApp, TheStoredAppearanceAppliesBeforeTheFirstWindow)
{
    test::TempDir dir;
    test::widgetApplication();
    Settings settings(QString::fromStdString((dir / "settings.ini").string()));
    settings.setText(QLatin1String(Settings::appearanceKey), QStringLiteral("dark"));
    DocumentController::Services services;
    services.settings = &settings;
    {
        TolvaApp app(services);
        EXPECT_EQ(QApplication::palette().color(QPalette::Window), darkPalette().color(QPalette::Window));
        QMainWindow* window = app.controller().newDocument();
        EXPECT_EQ(window->palette().color(QPalette::Window), darkPalette().color(QPalette::Window));
    }
    applyAppearance(AppAppearance::light, settings);
}

}  // namespace
}  // namespace tolva

namespace tolva {
namespace {

TEST(DocumentController, SavingOverAnotherProgramsChangeAsksFirst)
{
    AppFixture app;
    const QString file = app.writePdf("Shared.pdf", 1);
    QMainWindow* window = app.open(file);
    addNote(sessionOf(app.controller(), window));

    // Unchanged on disk: saved without a question, and again after that save.
    ASSERT_TRUE(app.controller().save(window));
    addNote(sessionOf(app.controller(), window));
    ASSERT_TRUE(app.controller().save(window));
    EXPECT_TRUE(app.overwriteQuestions.isEmpty());

    // Another program writes the file (three pages now).
    addNote(sessionOf(app.controller(), window));
    app.writePdf("Shared.pdf", 3);
    const auto theirs = test::readFile(app.dir / "Shared.pdf");
    EXPECT_FALSE(app.controller().save(window));
    EXPECT_EQ(app.overwriteQuestions, QStringList{QStringLiteral("Shared.pdf")});
    EXPECT_EQ(test::readFile(app.dir / "Shared.pdf"), theirs);
    EXPECT_TRUE(window->isWindowModified());

    app.overwrite = true;
    ASSERT_TRUE(app.controller().save(window));
    EXPECT_EQ(AppFixture::reread(file)->pdf()->pageCount(), 1);
    EXPECT_EQ(AppFixture::reread(file)->pdf()->page(0)->annotations().size(), 3u);
    EXPECT_EQ(app.overwriteQuestions.size(), 2);

    // A file that was removed meanwhile is simply written again.
    addNote(sessionOf(app.controller(), window));
    std::filesystem::remove(app.dir / "Shared.pdf");
    app.overwrite = false;
    ASSERT_TRUE(app.controller().save(window));
    EXPECT_EQ(app.overwriteQuestions.size(), 2);
}

}  // namespace
}  // namespace tolva

namespace tolva {
namespace {

TEST(DocumentController, TheEndOfTheDesktopSessionAsksLikeQuittingButClosesNothing)
{
    AppFixture app;
    QMainWindow* a = app.open(app.writePdf("A.pdf"));
    QMainWindow* b = app.open(app.writePdf("B.pdf"));
    addNote(sessionOf(app.controller(), a));
    addNote(sessionOf(app.controller(), b));

    app.answers = {SaveAnswer::cancel};
    EXPECT_FALSE(app.controller().askAboutUnsavedChanges());
    EXPECT_EQ(app.questions, QStringList{QStringLiteral("A.pdf")});

    app.questions.clear();
    app.answers = {SaveAnswer::dontSave, SaveAnswer::save};
    EXPECT_TRUE(app.controller().askAboutUnsavedChanges());
    EXPECT_EQ(app.questions, (QStringList{QStringLiteral("A.pdf"), QStringLiteral("B.pdf")}));
    AppFixture::settle();
    EXPECT_EQ(app.controller().windows().size(), 2u);
    EXPECT_TRUE(app.controller().isEdited(a));
    EXPECT_FALSE(app.controller().isEdited(b));
    EXPECT_EQ(AppFixture::reread(app.path("B.pdf"))->pdf()->page(0)->annotations().size(), 1u);
}

}  // namespace
}  // namespace tolva
