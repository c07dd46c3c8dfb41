/*
 * Runs OCRJob on small documents in a session, with a scripted recognizer in place of real text
 * recognition except in the last test. The recognizer can stop in the middle of a chosen page, so
 * a test waits until it is held, then cancels, edits, deletes pages, closes the session or
 * destroys the job, and only then releases it. waitFor turns the Qt event loop until the job ends.
 * The tests then compare the job's states, the identity and text of the pages, and the undo stack,
 * which together show what was applied and in how many steps.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "pdf/PDFPage.h"
#include "session/PageEdits.h"
#include "session/SessionFixture.h"
#include "support/PageFixtures.h"
#include "support/PdfBuilder.h"
#include "support/QpdfFormFields.h"
#include "support/ScanFixtures.h"
#include "support/ScriptedRecognizer.h"
#include "tools/OCRJob.h"

namespace tolva {
namespace {

using namespace std::chrono_literals;
using test::SessionFixture;
using test::pagesOf;
using Pages = std::vector<std::shared_ptr<PDFPage>>;

using test::kRecognized;
using test::ScriptedRecognizer;

// Runs the event loop until the condition holds (at most a minute); whether it came to hold.
template <class Condition>
bool waitFor(const Condition& condition)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (!condition()) {
        // The limit is looked at only between turns of the loop, and after the condition, so a
        // condition that holds at once returns true without handling any event.
        if (elapsed.elapsed() > 60000)
            return false;
        // The condition is tested again after each turn of the loop, so it may also read things
        // that send no signal, such as isHeld(). Whatever is queued for this thread runs only in
        // here.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
    return true;
}

// A cancelled run ends in Finished too. Idle counts as not ended, so waiting on a job that was
// never started would run into the time limit.
bool hasEnded(const OCRJob& job)
{
    return std::holds_alternative<OCRJob::Finished>(job.state()) || std::holds_alternative<OCRJob::Failed>(job.state());
}

// Every state the job goes through, from the one it has now.
struct StateLog {
    explicit StateLog(OCRJob& job) : states{job.state()}
    {
        // The connection has no context object and is not cut when the log goes. The log must
        // therefore stay at its address, and the job must send no more changes after it is gone.
        QObject::connect(&job, &OCRJob::stateChanged, [this, &job] { states.push_back(job.state()); });
    }
    std::vector<OCRJob::State> states;
};

// The texts count from 1 and the page indexes from 0: a count of 3 gives "Page 1" to "Page 3" at
// indexes 0 to 2. This lets a test see that recognised text landed on the right page.
std::shared_ptr<PDFDocument> pagesDocument(int count)
{
    std::vector<std::vector<std::string>> pages;
    for (int i = 0; i < count; ++i)
        pages.push_back({"Page " + std::to_string(i + 1)});
    return test::textDocument(pages);
}

// Reads the page's present text, so the same page object answers true after a run and false again
// once the run is undone.
bool isRecognized(const std::shared_ptr<PDFPage>& page)
{
    return page->string().contains(kRecognized);
}

// Both ends are included: runningUpTo(2, 5) gives Running{0, 5}, Running{1, 5} and Running{2, 5},
// the first being the state right after the start.
std::vector<OCRJob::State> runningUpTo(int done, int total)
{
    std::vector<OCRJob::State> states;
    for (int i = 0; i <= done; ++i)
        states.push_back(OCRJob::Running{i, total});
    return states;
}

TEST(OCRJob, CancellingDuringAPageFinishesThatPageAndAppliesWhatIsDoneAsOneStep)
{
    SessionFixture fixture(pagesDocument(5));
    auto& session = fixture.session();
    const Pages original = pagesOf(session.pdf());
    const auto recognizer = std::make_shared<ScriptedRecognizer>(2);
    // With one worker the pages are read in order, so while the second page is held the first is
    // done and the other three have not begun.
    OCRJob job({recognizer, 1});
    // The log is made before start(), so its first entry is Idle. The expected list gets the same
    // entry put in front.
    StateLog log(job);
    job.start(session, false);
    // start() sets this state before it returns; no event has been handled yet.
    EXPECT_EQ(job.state(), OCRJob::State(OCRJob::Running{0, 5}));
    ASSERT_TRUE(waitFor([&] { return recognizer->isHeld(); }));
    // The cancel has to come while the page is held. After release() it could arrive when further
    // pages are already done, and the count of two would no longer be certain.
    job.cancel();
    recognizer->release();
    ASSERT_TRUE(waitFor([&] { return hasEnded(job); }));

    auto expected = runningUpTo(2, 5);
    // The first number counts the pages changed, the second the lines read. The scripted
    // recognizer gives one line a page here, so two finished pages make {2, 2}.
    expected.push_back(OCRJob::Finished{2, 2});
    expected.insert(expected.begin(), OCRJob::Idle{});
    EXPECT_EQ(log.states, expected);
    const Pages after = pagesOf(session.pdf());
    // This compares pointers: the recognised content goes into the existing PDFPage objects, so
    // whoever holds a page keeps a valid one.
    EXPECT_EQ(after, original) << "the pages stay the same pages";
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(isRecognized(after[i]), i < 2);
        EXPECT_TRUE(after[i]->string().contains(QString("Page %1").arg(i + 1)));
    }
    EXPECT_EQ(fixture.undo.undoActionName(), "Recognize Text");
    fixture.undo.undo();
    EXPECT_EQ(pagesOf(session.pdf()), original);
    for (const auto& page : original)
        EXPECT_FALSE(isRecognized(page));
    // One undo took back both pages and left the stack empty, so they were applied as a single
    // step.
    EXPECT_FALSE(fixture.undo.canUndo());
}

TEST(OCRJob, AFailingPageChangesNothing)
{
    SessionFixture fixture(pagesDocument(5));
    auto& session = fixture.session();
    const Pages original = pagesOf(session.pdf());
    // The recognizer holds at no page and fails on the third, so two pages are already done when
    // the run ends.
    OCRJob job({std::make_shared<ScriptedRecognizer>(0, 3), 1});
    StateLog log(job);
    job.start(session, false);
    ASSERT_TRUE(waitFor([&] { return hasEnded(job); }));

    auto expected = runningUpTo(2, 5);
    expected.push_back(OCRJob::Failed{"The recogniser gave up."});
    expected.insert(expected.begin(), OCRJob::Idle{});
    EXPECT_EQ(log.states, expected);
    EXPECT_FALSE(job.isRunning());
    EXPECT_EQ(pagesOf(session.pdf()), original);
    // The two pages read before the failure were not put in either: results wait until the run has
    // ended well, so there is nothing to roll back.
    EXPECT_EQ(session.revision(), 0);
    EXPECT_FALSE(fixture.undo.canUndo());
}

TEST(OCRJob, ARotatedPageIsReadUprightAndComesBackRotated)
{
    SessionFixture fixture(test::openDocument(test::makePdf(
        {{"BT /F1 12 Tf 72 700 Td (Turned) Tj ET", 612, 792, {}, "/Rotate 90"}, {"BT /F1 12 Tf 72 700 Td (Upright) Tj ET"}})));
    auto& session = fixture.session();
    const auto recognizer = std::make_shared<ScriptedRecognizer>();
    OCRJob job({recognizer, 1});
    job.start(session, false);
    ASSERT_TRUE(waitFor([&] { return hasEnded(job); }));
    EXPECT_EQ(job.state(), OCRJob::State(OCRJob::Finished{2, 2}));

    const auto turned = session.pdf().page(0);
    EXPECT_EQ(turned->rotation(), 90);
    EXPECT_TRUE(isRecognized(turned));
    EXPECT_EQ(session.pdf().page(1)->rotation(), 0);
    // The turned page as it is shown, the other as it is.
    const auto sizes = recognizer->imageSizes();
    ASSERT_EQ(sizes.size(), 2u);
    // Only one image may have its first side longer. If both pages were rendered in the same
    // orientation, the count would be 0 or 2. The order of the images doesn't matter.
    EXPECT_EQ(std::count_if(sizes.begin(), sizes.end(), [](const auto& size) { return size.first > size.second; }), 1);

    // A page turned while it is read goes back turned as it is then.
    const auto held = std::make_shared<ScriptedRecognizer>(1);
    OCRJob again({held, 1});
    again.start(session, false);
    ASSERT_TRUE(waitFor([&] { return held->isHeld(); }));
    PageEdits(session).rotatePages({0}, 90);
    held->release();
    ASSERT_TRUE(waitFor([&] { return hasEnded(again); }));
    // The page stood at 90 when the reading began and was turned by 90 more during it. Writing
    // back the rotation from the start would give 90 and lose the user's turn.
    EXPECT_EQ(session.pdf().page(0)->rotation(), 180);
    EXPECT_EQ(session.pdf().page(0), turned);
    // Turning a page doesn't make its reading stale, so both pages count as changed, unlike a page
    // whose content was rewritten, as in the next test.
    EXPECT_EQ(again.state(), OCRJob::State(OCRJob::Finished{2, 2}));
}

TEST(OCRJob, PagesKeepTheirFormFieldsAndAnnotationsAndAPageRewrittenDuringTheRunKeepsThatEdit)
{
    SessionFixture fixture(test::openDocument(test::sharedFieldPdf()));
    auto& session = fixture.session();
    const Pages original = pagesOf(session.pdf());
    // Taken before the run, so that the comparison at the end is with the annotations the pages
    // had at first.
    const auto firstAnnotations = original[0]->annotations();
    const auto secondAnnotations = original[1]->annotations();
    const auto recognizer = std::make_shared<ScriptedRecognizer>(1);
    OCRJob job({recognizer, 1});
    job.start(session, false);
    ASSERT_TRUE(waitFor([&] { return recognizer->isHeld(); }));
    // While the first page is read, another edit writes its content anew.
    const auto rewritten = test::makeOnePagePdf("BT /F1 12 Tf 72 700 Td (Rewritten meanwhile) Tj ET");
    ASSERT_TRUE(PageEdits(session).restorePageContent(original[0], rewritten, "Edit Text"));
    recognizer->release();
    ASSERT_TRUE(waitFor([&] { return hasEnded(job); }));

    // Both pages were read and gave a line each, but only the second was changed. Applying the
    // reading of the first would have overwritten the newer edit with older content.
    EXPECT_EQ(job.state(), OCRJob::State(OCRJob::Finished{1, 2}));
    EXPECT_EQ(pagesOf(session.pdf()), original);
    EXPECT_FALSE(isRecognized(original[0]));
    EXPECT_TRUE(original[0]->string().contains("Rewritten meanwhile"));
    EXPECT_TRUE(isRecognized(original[1]));
    EXPECT_EQ(original[0]->rotation(), 90);
    EXPECT_EQ(original[0]->annotations(), firstAnnotations);
    EXPECT_EQ(original[1]->annotations(), secondAnnotations);
    // The field still spans both pages with its value, as an independent reader sees the file, and
    // so it does once every step is undone.
    const std::vector<std::pair<int, std::string>> spanning{{1, "Ada"}, {2, "Ada"}};
    EXPECT_EQ(test::qpdfFieldWidgets(*session.pdf().data(), "shared"), spanning);
    // Takes back the recognition and the content edit without relying on how many steps there are.
    while (fixture.undo.canUndo())
        fixture.undo.undo();
    EXPECT_TRUE(original[0]->string().contains("The secret plan"));
    EXPECT_EQ(test::qpdfFieldWidgets(*session.pdf().data(), "shared"), spanning);
}

TEST(OCRJob, PagesThatLeftTheDocumentDuringARunAreNotReplacedButTheirLinesCount)
{
    SessionFixture fixture(pagesDocument(3));
    auto& session = fixture.session();
    const Pages original = pagesOf(session.pdf());
    // Held on the second of three pages: the first is read but not yet applied, and the third is
    // still to come.
    const auto recognizer = std::make_shared<ScriptedRecognizer>(2);
    OCRJob job({recognizer, 1});
    job.start(session, false);
    ASSERT_TRUE(waitFor([&] { return recognizer->isHeld(); }));
    // The page done already and the page still to come go; the page being read stays.
    PageEdits(session).deletePages({0, 2});
    recognizer->release();
    ASSERT_TRUE(waitFor([&] { return hasEnded(job); }));

    // All three pages were read, including the two that were deleted, so three lines count while
    // only the page still in the document is changed.
    EXPECT_EQ(job.state(), OCRJob::State(OCRJob::Finished{1, 3}));
    ASSERT_EQ(session.pdf().pageCount(), 1);
    EXPECT_TRUE(isRecognized(session.pdf().page(0)));
    // The recognition was applied after the deletion, so it lies on top of the undo stack and goes
    // first.
    fixture.undo.undo();  // the recognition
    fixture.undo.undo();  // the deletion
    EXPECT_EQ(pagesOf(session.pdf()), original);
}

TEST(OCRJob, AWindowClosedDuringARunIsLeftAlone)
{
    SessionFixture fixture(pagesDocument(2));
    // The pages are taken through the file, because the session is gone by the time they are
    // compared.
    const Pages original = pagesOf(*fixture.file->pdf());
    const auto recognizer = std::make_shared<ScriptedRecognizer>(1);
    OCRJob job({recognizer, 1});
    job.start(fixture.session(), false);
    ASSERT_TRUE(waitFor([&] { return recognizer->isHeld(); }));
    fixture.closeSession();
    recognizer->release();
    ASSERT_TRUE(waitFor([&] { return hasEnded(job); }));
    // The page in hand was finished and its line counts, the second page was not read, and without
    // a session nothing was applied.
    EXPECT_EQ(job.state(), OCRJob::State(OCRJob::Finished{0, 1}));
    EXPECT_EQ(pagesOf(*fixture.file->pdf()), original);
    EXPECT_FALSE(fixture.undo.canUndo());

    // The job itself may go while a page is read: what the page brings back finds no one.
    SessionFixture second(pagesDocument(2));
    const auto held = std::make_shared<ScriptedRecognizer>(1);
    auto gone = std::make_unique<OCRJob>(OCRJob::Options{held, 1});
    gone->start(second.session(), false);
    ASSERT_TRUE(waitFor([&] { return held->isHeld(); }));
    // The recognizer is still held here and is released by this same thread on the next line. A
    // destructor that waited for the page to finish would hang the test.
    gone.reset();
    held->release();
    ASSERT_TRUE(waitFor([&] { return held->returned() == 1; }));
    // Gives a late result the chance to be delivered before the revision is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(second.session().revision(), 0);
}

TEST(OCRJob, OnlyScannedPagesAreReadWhenAsked)
{
    {
        SessionFixture fixture(pagesDocument(2));
        OCRJob job({std::make_shared<ScriptedRecognizer>(), 1});
        StateLog log(job);
        job.start(fixture.session(), true);
        ASSERT_TRUE(waitFor([&] { return hasEnded(job); }));
        // With no page to read the job still passes through Running{0, 0} to Finished, so a
        // listener sees a start and an end in this case too.
        EXPECT_EQ(log.states, (std::vector<OCRJob::State>{OCRJob::Idle{}, OCRJob::Running{0, 0}, OCRJob::Finished{0, 0}}));
        EXPECT_EQ(fixture.session().revision(), 0);
    }
    // A scan between two pages of text.
    const auto scan = test::openDocument(test::scannedDocument({{{"Scanned page"}}}));
    const auto document = pagesDocument(2);
    document->insertPage(scan->page(0), 1);
    SessionFixture fixture(document);
    auto& session = fixture.session();
    const Pages original = pagesOf(session.pdf());
    OCRJob job({std::make_shared<ScriptedRecognizer>(), 1});
    job.start(session, true);
    // The total counts the pages chosen for reading, one scan, and not the three pages of the
    // document.
    EXPECT_EQ(job.state(), OCRJob::State(OCRJob::Running{0, 1}));
    ASSERT_TRUE(waitFor([&] { return hasEnded(job); }));
    EXPECT_EQ(job.state(), OCRJob::State(OCRJob::Finished{1, 1}));
    const Pages after = pagesOf(session.pdf());
    EXPECT_EQ(after[0], original[0]);
    EXPECT_TRUE(isRecognized(after[1]));
    EXPECT_EQ(after[2], original[2]);
}

TEST(OCRJob, PagesReadInParallelGoInInTheirOrderAsOneStep)
{
    SessionFixture fixture(pagesDocument(7));
    auto& session = fixture.session();
    const Pages original = pagesOf(session.pdf());
    // With three workers the seven pages may be done in a different order than they stand, so the
    // loop below checks each page for its own number.
    OCRJob job({std::make_shared<ScriptedRecognizer>(), 3});
    job.start(session, false);
    ASSERT_TRUE(waitFor([&] { return hasEnded(job); }));
    EXPECT_EQ(job.state(), OCRJob::State(OCRJob::Finished{7, 7}));
    const Pages after = pagesOf(session.pdf());
    for (size_t i = 0; i < after.size(); ++i) {
        EXPECT_TRUE(isRecognized(after[i]));
        EXPECT_TRUE(after[i]->string().contains(QString("Page %1").arg(i + 1)));
    }
    // The revision rises by one for each page changed, seven here, although the undo stack holds
    // just one step.
    EXPECT_EQ(session.revision(), 7);
    fixture.undo.undo();
    EXPECT_EQ(pagesOf(session.pdf()), original);
    EXPECT_FALSE(fixture.undo.canUndo());
}

TEST(OCRJob, ARecognisedScanCanBeSearched)
{
    SessionFixture fixture(test::openDocument(test::scannedDocument({{{"Quarterly harvest report"}, 18}})));
    auto& session = fixture.session();
    OCRJob job;  // Tesseract, in the languages the settings give
    job.start(session, true);
    ASSERT_TRUE(waitFor([&] { return hasEnded(job); }));
    ASSERT_TRUE(std::holds_alternative<OCRJob::Finished>(job.state()));
    // Only the page count is checked: how many lines the scan is split into is up to Tesseract.
    EXPECT_EQ(std::get<OCRJob::Finished>(job.state()).pages, 1);

    session.setSearchText("harvest");
    // The clock is moved by hand rather than waited for, so that the search has its results by the
    // next line.
    fixture.clock->advance(180ms);
    ASSERT_EQ(session.searchResults().size(), 1u);
    EXPECT_EQ(session.searchResults()[0].string().toLower(), "harvest");
}

}  // namespace
}  // namespace tolva
