// The first paragraph edit of a long document as a person makes it in the window: the document is
// open in a document window at a page in its middle; the Edit mode goes on, a click opens the
// editor over a paragraph, a sentence is typed a key at a time, Ctrl+Return commits it, and the page
// is drawn anew. What the person waits for, end to end, is the time the window's main thread is
// busy entering the mode, opening the editor and committing (typing is the person's own time, and
// the window may work in the background meanwhile). Goal: at most 100 ms on 1,000 pages, generated
// and real (a Debian manual repeated), and the main thread never busy for more than 16 ms at a time
// while the person types and pauses to think.
//
// Runs on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>

#include "canvas/ParagraphEditing.h"
#include "canvas/ParagraphTextView.h"
#include "canvas/TextEditController.h"
#include "canvas/TolvaPDFView.h"
#include "pdf/PDFDocument.h"
#include "pdf/PDFPage.h"
#include "support/EditFixtures.h"
#include "support/Goals.h"
#include "support/PdfTestHelpers.h"
#include "support/RealDocuments.h"
#include "support/WindowBench.h"

namespace {

using namespace tolva;
using bench::Meets;

using bench::busyFor;
using bench::busyUntil;
using bench::msSince;

struct FirstEdit {
    double enter = 0;     // the Edit mode going on
    double open = 0;      // the click to the editor
    double commit = 0;    // Ctrl+Return to the page drawn
    double longestStall = 0;  // of the main thread while the user types and pauses
    int pagesRead = 0;    // pages whose fonts' letters were read by the commit
    double total() const { return enter + open + commit; }
};

std::optional<FirstEdit> firstEdit(benchmark::State& state, const QByteArray& bytes, int pageIndex)
{
    bench::BenchWindow w(bytes);
    TolvaPDFView& view = *w.window().canvas();
    DocumentSession& session = w.session();
    const auto page = session.pdf().page(pageIndex);
    view.goToPage(page);
    busyUntil([&] { return view.isSharp() && !view.isRendering(); });
    busyFor(200);

    FirstEdit e;
    QElapsedTimer clock;
    clock.start();
    session.setMode(WorkMode::edit);
    e.enter = msSince(clock) + busyFor(150).total;

    // The click lands in the middle of the page's longest paragraph (off the clock: the pointer
    // moving over the page has analysed it already).
    auto& controller = session.controller<TextEditController>();
    const auto& blocks = controller.blocks(page);
    if (blocks.empty()) {
        state.SkipWithError("the page has no paragraphs");
        return std::nullopt;
    }
    const TextBlock* paragraph = &blocks.front();
    for (const TextBlock& b : blocks)
        if (b.lines.size() > paragraph->lines.size())
            paragraph = &b;
    const QPoint at = view.convertPointFromPage({paragraph->frame.midX(), paragraph->frame.midY()}, *page).toPoint();
    clock.restart();
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, at);
    const auto opened = busyUntil([&] { return view.paragraphEditing().editorView() != nullptr; });
    if (!opened) {
        state.SkipWithError("the editor did not open");
        return std::nullopt;
    }
    e.open = msSince(clock) + busyFor(30).total;

    ParagraphTextView* editor = view.paragraphEditing().editorView();
    editor->moveCursor(QTextCursor::End);
    const QString typed = QStringLiteral(" A sentence more.");
    for (qsizetype i = 0; i < typed.size(); ++i) {
        clock.restart();
        timespec cpu0{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu0);
        QTest::keyClicks(editor, QString(typed[i]));
        const double key = msSince(clock);
        // A key every 120 ms, a brisk typist's pace, with a pause to think half way.
        const auto busy = busyFor(i == typed.size() / 2 ? 800 : 120);
        e.longestStall = std::max({e.longestStall, key, busy.longest});
        if (qEnvironmentVariableIsSet("TOLVA_BENCHMARK_TRACE"))
        {
            timespec cpu1{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu1);
            std::fprintf(stderr, "key %d: %.1f ms, then longest %.1f ms, busy %.1f, cpu %.1f\n", int(i), key, busy.longest, busy.total,
                         (cpu1.tv_sec - cpu0.tv_sec) * 1e3 + (cpu1.tv_nsec - cpu0.tv_nsec) / 1e6);
        }
    }

    const QObject context;
    bool drawn = false;
    QObject::connect(&view, &PDFView::pageDrawn, &context, [&](const PDFPage* p) { drawn = drawn || p == page.get(); });
    e.pagesRead = controller.coveragePagesRead();
    clock.restart();
    QTest::keyClick(editor, Qt::Key_Return, Qt::ControlModifier);
    const double keyTime = msSince(clock);
    const auto repainted = busyUntil([&] { return drawn; });
    if (!repainted) {
        state.SkipWithError("the page was not drawn after the commit");
        return std::nullopt;
    }
    e.commit = keyTime + *repainted;
    if (qEnvironmentVariableIsSet("TOLVA_BENCHMARK_TRACE"))
        std::fprintf(stderr, "enter %.1f open %.1f commit: key %.1f, then drawn after %.1f ms busy\n", e.enter, e.open,
                     keyTime, *repainted);
    if (session.revision() == 0) {
        state.SkipWithError(("the edit failed: " + session.toast().toStdString()).c_str());
        return std::nullopt;
    }
    return e;
}

void run(benchmark::State& state, const QByteArray& bytes, int pageIndex, const std::string& what)
{
    std::vector<double> totals, enters, opens, commits, keys, pagesRead;
    for (auto _ : state) {
        const auto e = firstEdit(state, bytes, pageIndex);
        if (!e)
            return;
        totals.push_back(e->total());
        enters.push_back(e->enter);
        opens.push_back(e->open);
        commits.push_back(e->commit);
        keys.push_back(e->longestStall);
        pagesRead.push_back(e->pagesRead);
        state.SetIterationTime(e->total() / 1000);
    }
    state.counters["enter_ms"] = bench::median(enters);
    state.counters["open_ms"] = bench::median(opens);
    state.counters["commit_ms"] = bench::median(commits);
    state.counters["pages_read_by_commit"] = bench::median(pagesRead);
    bench::reportGoal(state, "first edit, " + what + " (end to end)", bench::median(totals), 100, "ms",
                      Meets::atMost, "end_to_end_ms");
    bench::reportGoal(state, "first edit, " + what + ": longest stall while typing",
                      *std::max_element(keys.begin(), keys.end()), 16, "ms", Meets::atMost, "longest_stall_ms");
}

void BM_FirstEditOfGeneratedThousandPages(benchmark::State& state)
{
    static const QByteArray bytes = test::qbytes(test::longDocument(1000));
    run(state, bytes, 500, "1,000 generated pages");
}
BENCHMARK(BM_FirstEditOfGeneratedThousandPages)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_FirstEditOfRealThousandPages(benchmark::State& state)
{
    static const auto document = bench::longRealDocument(1000);
    if (!document) {
        state.SkipWithError("no Debian manual or no qpdf (scripts/corpus/make-corpus.sh, scripts/setup.sh)");
        return;
    }
    static const QByteArray bytes = test::qbytes(document->bytes);
    run(state, bytes, 500, std::to_string(document->pageCount) + " pages of " + document->name);
}
BENCHMARK(BM_FirstEditOfRealThousandPages)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// An edit of a page dense with text (4,000 text objects, one word each, in three columns): the commit
// to the page drawn anew. Goal: at most 50 ms.
void BM_EditOfADensePage(benchmark::State& state)
{
    static const QByteArray bytes = test::qbytes(test::densePage(int(state.range(0))));
    std::vector<double> commits;
    for (auto _ : state) {
        const auto e = firstEdit(state, bytes, 0);
        if (!e)
            return;
        commits.push_back(e->commit);
        state.SetIterationTime(e->commit / 1000);
    }
    bench::reportGoal(state, "edit of a page of " + std::to_string(state.range(0)) + " text objects (commit to drawn)",
                      bench::median(commits), 50, "ms", Meets::atMost, "commit_ms");
}
BENCHMARK(BM_EditOfADensePage)->Arg(4000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
