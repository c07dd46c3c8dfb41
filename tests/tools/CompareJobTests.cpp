/*
 * Drives CompareJob from start to its end states with small generated documents, pumping the main
 * thread's event loop so that results worked out elsewhere can arrive. The documents are built in
 * memory, the job opens the second one from bytes, and the outcome is read from the variant that
 * state() gives. Where nothing may arrive, the global thread pool and the event queue are emptied
 * first, so that a late result would show.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QThreadPool>

#include "session/SessionFixture.h"
#include "tools/CompareJob.h"

namespace tolva {
namespace {

using test::textDocument;

QByteArray bytesOf(const std::shared_ptr<PDFDocument>& document)
{
    return document->data().value();
}

CompareJob::Options inProcess(EditScriptLimits limits = {})
{
    CompareJob::Options options;
    options.limits = limits;
    // The probe's own process is tested with the framework; here the file opens in this process.
    options.opener = [](const QByteArray& bytes) { return PDFDocument::open(bytes); };
    return options;
}

// Runs the event loop until the job has left Running (or 20 s passed).
void waitUntilDone(const CompareJob& job)
{
    QElapsedTimer timer;
    timer.start();
    // A timeout ends the loop without a failure, so callers have to check the state themselves.
    while (job.isRunning() && timer.elapsed() < 20000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // processEvents returns early once nothing is pending; the pause keeps the loop from
        // spinning.
        QThread::msleep(1);
    }
}

TEST(CompareJob, WorksTheComparisonOutOffTheMainThreadAndMakesTheModel)
{
    test::guiApplication();
    const auto original = textDocument({{"alpha beta gamma"}, {"delta"}});
    const auto other = textDocument({{"alpha BETA gamma"}, {"delta epsilon"}});
    CompareJob job(inProcess());
    std::vector<CompareJob::State> states;
    // Connected before start() so that the first Running is recorded too. The vector has no lock,
    // so this relies on the job emitting on the test's own thread.
    QObject::connect(&job, &CompareJob::stateChanged, [&] { states.push_back(job.state()); });
    job.start(original, bytesOf(other), QStringLiteral("Other.pdf"));
    // It returns at once, running.
    EXPECT_TRUE(job.isRunning());
    waitUntilDone(job);

    // The pointer leads into the job's own state, so it holds only while the job lives and does
    // not change state.
    const auto* finished = std::get_if<CompareJob::Finished>(&job.state());
    ASSERT_TRUE(finished);
    ASSERT_TRUE(finished->model);
    EXPECT_EQ(finished->model->original(), original);
    EXPECT_EQ(finished->model->otherName(), QStringLiteral("Other.pdf"));
    EXPECT_EQ(finished->model->other()->pageCount(), 2);
    ASSERT_EQ(finished->model->changes().size(), 2u);
    EXPECT_EQ(finished->model->changes()[0].newText(), QStringLiteral("BETA"));
    EXPECT_EQ(finished->model->changes()[1].newText(), QStringLiteral("epsilon"));
    EXPECT_EQ(finished->model->thread(), QCoreApplication::instance()->thread());
    // The pages read were told as they went: 4 of 4 at last.
    ASSERT_GE(states.size(), 3u);
    EXPECT_EQ(states[0], CompareJob::State(CompareJob::Running{}));
    // The last state is Finished, so the one before it is the final progress: two pages of each
    // document, 2 + 2 = 4.
    EXPECT_EQ(states[states.size() - 2], CompareJob::State(CompareJob::Running{4, 4}));
}

TEST(CompareJob, SaysWhenTheFileIsNoPDFOrTheDocumentsDifferTooMuch)
{
    test::guiApplication();
    const auto original = textDocument({{"one two three four five six"}});
    {
        CompareJob job(inProcess());
        job.start(original, QByteArray("this is no PDF"), QStringLiteral("notes.txt"));
        waitUntilDone(job);
        EXPECT_EQ(job.state(), CompareJob::State(CompareJob::Failed{QString::fromUtf8("That file couldn’t be opened as a PDF.")}));
    }
    {
        // No word is shared, so the script needs 6 removals and 4 insertions, and 10 edits exceed
        // the limit of 3.
        CompareJob job(inProcess({.maxEditDistance = 3}));
        job.start(original, bytesOf(textDocument({{"seven eight nine ten"}})), QStringLiteral("Other.pdf"));
        waitUntilDone(job);
        EXPECT_EQ(job.state(),
                  CompareJob::State(CompareJob::Failed{"These documents differ too much to compare word by word."}));
    }
}

TEST(CompareJob, CancelledRunDeliversNothing)
{
    test::guiApplication();
    std::vector<std::vector<std::string>> pages(40, std::vector<std::string>{"words on a page of the original"});
    const auto original = textDocument(pages);
    const QByteArray otherBytes = bytesOf(textDocument(pages));

    CompareJob job(inProcess());
    job.start(original, otherBytes, QStringLiteral("Other.pdf"));
    // No events are processed between start and cancel, and the state must be Cancelled as soon as
    // the call returns.
    job.cancel();
    EXPECT_EQ(job.state(), CompareJob::State(CompareJob::Cancelled{}));
    // Both steps are needed: the pool finishes its work, then the queue hands over whatever that
    // work posted. Without them the second check could pass merely because it came too early.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    EXPECT_EQ(job.state(), CompareJob::State(CompareJob::Cancelled{}));

    // A job that goes away while its run is under way (its window closed) gets nothing either.
    {
        CompareJob gone(inProcess());
        gone.start(original, otherBytes, QStringLiteral("Other.pdf"));
    }
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();

    // A new run replaces the one under way.
    job.start(original, otherBytes, QStringLiteral("First.pdf"));
    // The names tell the runs apart: had the first run delivered, the wait would end with
    // First.pdf. The job was cancelled earlier, so this also shows that it can be started again.
    job.start(original, bytesOf(textDocument({{"else"}})), QStringLiteral("Second.pdf"));
    waitUntilDone(job);
    const auto* finished = std::get_if<CompareJob::Finished>(&job.state());
    ASSERT_TRUE(finished);
    EXPECT_EQ(finished->model->otherName(), QStringLiteral("Second.pdf"));
}

}  // namespace
}  // namespace tolva
