// A paragraph edit as a person makes it, from the commit to the page drawn anew: the editor over a
// paragraph of a generated report page holds a changed text, Ctrl+Return commits it, the engine
// rewrites the page through the one-page edit cycle, and the page view draws the rewritten page.
// Goal: < 80 ms from the commit to the repainted page. The same on a page of a long document, and
// the commit alone. The letters of the document's fonts, which are gathered off the main thread
// while the user types, are there when the commit comes.
//
// A key typed in the editor over a long paragraph lays the whole paragraph out again as the page
// will set it (the engine's line layout) and paints the editor. Goals: the layout < 8 ms, half a
// frame; the key with all it does < 16 ms, one frame.
//
// Runs on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>

#include "canvas/CanvasFixture.h"
#include "canvas/EditorTextLayout.h"
#include "canvas/ParagraphEditing.h"
#include "canvas/ParagraphTextView.h"
#include "canvas/TextEditController.h"
#include "pdf/PDFPage.h"
#include "session/PageEdits.h"
#include "support/EditFixtures.h"
#include "support/Goals.h"

namespace {

using namespace tolva;

template <class Done>
bool runUntil(Done&& done, int timeoutMs = 10000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        QThread::usleep(100);
    }
    return true;
}

// One commit after another on the third paragraph (or the last) of page `pageIndex`, each undone off the clock.
void commitAndRepaint(benchmark::State& state, const std::vector<uint8_t>& pdf, int pageIndex, bool waitForPaint)
{
    test::CanvasFixture f(test::openDocument(pdf));
    TolvaPDFView& view = f.show({1000, 800});
    DocumentSession& session = f.session();
    session.setMode(WorkMode::edit);
    const auto page = session.pdf().page(pageIndex);
    view.setScaleFactor(1);
    view.goToPage(page);
    auto& controller = session.controller<TextEditController>();
    runUntil([&] { return controller.hasCurrentCoverage(); });
    const auto& blocks = controller.blocks(page);
    if (blocks.empty()) {
        state.SkipWithError("the page has no paragraphs");
        return;
    }
    const TextBlock paragraph = blocks[std::min<size_t>(2, blocks.size() - 1)];
    const Point inside{paragraph.frame.midX(), paragraph.frame.midY()};
    const QObject context;
    const PDFPage* drawn = nullptr;
    QObject::connect(&view, &PDFView::pageDrawn, &context, [&](const PDFPage* p) { drawn = p; });

    for (auto _ : state) {
        state.PauseTiming();
        if (!view.paragraphEditing().beginParagraphEdit(page, inside)) {
            state.SkipWithError("the paragraph did not open");
            return;
        }
        ParagraphTextView* editor = view.paragraphEditing().editorView();
        editor->moveCursor(QTextCursor::End);
        editor->insertPlainText(QStringLiteral(" A sentence more."));
        // While the user types, the letters of the document's fonts arrive.
        runUntil([&] { return !view.isRendering() && controller.hasCurrentCoverage(); });
        drawn = nullptr;
        state.ResumeTiming();

        QElapsedTimer clock;
        clock.start();
        view.paragraphEditing().endParagraphEdit(ParagraphEditing::Ending::commitInPlace);
        if (waitForPaint && !runUntil([&] { return drawn == page.get(); })) {
            state.SkipWithError("the page was not drawn");
            return;
        }
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);

        state.PauseTiming();
        if (session.revision() == 0) {
            state.SkipWithError(session.toast().toStdString().c_str());
            return;
        }
        f.undo.undo();
        runUntil([&] { return !view.isRendering(); });
        state.ResumeTiming();
    }
}

void BM_CommitToRepaintedPage(benchmark::State& state)
{
    static const auto pdf = test::typicalPage();
    commitAndRepaint(state, pdf, 0, true);
}
BENCHMARK(BM_CommitToRepaintedPage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_CommitToRepaintedPageOfALongDocument(benchmark::State& state)
{
    static const auto pdf = test::longDocument(300);
    commitAndRepaint(state, pdf, 150, true);
}
BENCHMARK(BM_CommitToRepaintedPageOfALongDocument)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The engine's part and the swap, without waiting for the page to be drawn.
void BM_CommitAlone(benchmark::State& state)
{
    static const auto pdf = test::typicalPage();
    commitAndRepaint(state, pdf, 0, false);
}
BENCHMARK(BM_CommitAlone)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// The same on a page of 4,000 text objects, one word each (the main thread's CPU time beside it
// tells what the commit costs apart from waiting for a busy machine).
void BM_CommitAloneOnADensePage(benchmark::State& state)
{
    static const auto pdf = test::densePage(4000);
    commitAndRepaint(state, pdf, 0, false);
}
BENCHMARK(BM_CommitAloneOnADensePage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// What the main thread spends when an editor opens on a page of a long document after an edit:
// the editor itself, and (once typing pauses) the start of the reading of its fonts' letters, which
// then runs off the main thread; the second as the counter "start_ms".
void BM_OpenEditorAfterAnEditOfALongDocument(benchmark::State& state)
{
    static const auto pdf = test::longDocument(300);
    test::CanvasFixture f(test::openDocument(pdf));
    TolvaPDFView& view = f.show({1000, 800});
    DocumentSession& session = f.session();
    session.setMode(WorkMode::edit);
    const auto page = session.pdf().page(150);
    view.setScaleFactor(1);
    view.goToPage(page);
    auto& controller = session.controller<TextEditController>();
    const TextBlock paragraph = controller.blocks(page).front();
    const Point inside{paragraph.frame.midX(), paragraph.frame.midY()};
    double start = 0;
    for (auto _ : state) {
        state.PauseTiming();
        runUntil([&] { return !view.isRendering(); });
        // A change of the document: the letters are out of date.
        PageEdits(session).rotatePages({0}, 90);
        state.ResumeTiming();

        QElapsedTimer clock;
        clock.start();
        view.paragraphEditing().beginParagraphEdit(page, inside);
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);

        state.PauseTiming();
        clock.restart();
        controller.documentCoverage();
        start += clock.nsecsElapsed() / 1e6;
        view.paragraphEditing().endParagraphEdit(ParagraphEditing::Ending::cancel);
        runUntil([&] { return controller.hasCurrentCoverage(); });
        state.ResumeTiming();
    }
    state.counters["start_ms"] = start / double(state.iterations());
}
BENCHMARK(BM_OpenEditorAfterAnEditOfALongDocument)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// A page with one paragraph of 40 lines in an embedded font, left-aligned at x 72, 450 points wide.
std::vector<uint8_t> longParagraphPage()
{
    static const char* const words[] = {"the", "editor", "lays", "out", "every", "line", "of", "this",
                                        "paragraph", "again", "as", "page", "will", "set", "it", "after",
                                        "each", "key", "typed", "by", "user", "while", "they", "write"};
    std::vector<test::WrittenLine> lines;
    size_t w = 0;
    for (int i = 0; i < 40; ++i) {
        std::string text;
        // Lines broken before about 84 characters, as a greedy layout of these words does.
        while (true) {
            const std::string next = words[w % std::size(words)];
            if (!text.empty() && text.size() + 1 + next.size() > 84)
                break;
            text += (text.empty() ? "" : " ") + next;
            ++w;
        }
        lines.push_back({text, Matrix{1, 0, 0, 1, 72, 640 - 12.5 * i}, 10});
    }
    lines.back().text = "the end of it.";
    return test::withWrittenLines(test::paragraphPage(), lines);
}

void BM_KeyInTheEditorOfALongParagraph(benchmark::State& state)
{
    static const auto pdf = longParagraphPage();
    test::CanvasFixture f(test::openDocument(pdf));
    TolvaPDFView& view = f.show({1000, 900});
    DocumentSession& session = f.session();
    session.setMode(WorkMode::edit);
    const auto page = session.pdf().page(0);
    view.setScaleFactor(1);
    view.goToPage(page);
    auto& controller = session.controller<TextEditController>();
    const TextBlock* longest = nullptr;
    for (const TextBlock& block : controller.blocks(page)) {
        if (!longest || block.lines.size() > longest->lines.size())
            longest = &block;
    }
    if (!longest || longest->lines.size() < 30) {
        state.SkipWithError("the page has no long paragraph");
        return;
    }
    const TextBlock paragraph = *longest;
    view.goToRect(paragraph.frame, page);
    if (!view.paragraphEditing().beginParagraphEdit(page, {paragraph.frame.midX(), paragraph.frame.midY()})) {
        state.SkipWithError("the paragraph did not open");
        return;
    }
    ParagraphTextView* editor = view.paragraphEditing().editorView();
    editor->moveCursor(QTextCursor::Start);
    editor->moveCursor(QTextCursor::NextWord);
    std::vector<double> times;
    std::vector<double> engine;
    std::vector<double> layout;
    std::vector<double> paint;
    for (auto _ : state) {
        state.PauseTiming();
        {
            // The parts alone: the engine's line layout, the editor's layout and its painting.
            QElapsedTimer part;
            part.start();
            controller.paragraphLayout(paragraph, page, ParagraphEditing::collectStyledRuns(*editor->document()));
            engine.push_back(part.nsecsElapsed() / 1e6);
            part.restart();
            qobject_cast<EditorTextLayout*>(editor->document()->documentLayout())->relayout();
            layout.push_back(part.nsecsElapsed() / 1e6);
            part.restart();
            editor->viewport()->repaint();
            paint.push_back(part.nsecsElapsed() / 1e6);
        }
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        // A letter typed near the start moves every word after it.
        QTest::keyClick(editor, Qt::Key_A);
        editor->viewport()->repaint();
        const double ms = clock.nsecsElapsed() / 1e6;
        state.SetIterationTime(ms / 1e3);
        times.push_back(ms);
    }
    state.counters["lines"] = double(paragraph.lines.size());
    state.counters["engine_ms"] = bench::median(engine);
    state.counters["paint_ms"] = bench::median(paint);
    bench::reportGoal(state, "key in the paragraph editor, 40-line paragraph (all of it)", bench::median(times), 16,
                      "ms", bench::Meets::atMost, "key_ms");
    bench::reportGoal(state, "paragraph editor's layout of a 40-line paragraph, a key", bench::median(layout), 8, "ms",
                      bench::Meets::atMost, "layout_ms");
    view.paragraphEditing().endParagraphEdit(ParagraphEditing::Ending::cancel);
}
BENCHMARK(BM_KeyInTheEditorOfALongParagraph)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    tolva::test::widgetApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
