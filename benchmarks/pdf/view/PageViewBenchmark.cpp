// The page view on a generated 1,000-page document, as a person uses it: opening it until the first
// page shows, jumping to page 900 until a scaled preview and then the sharp page show, and scrolling
// through every page, with the memory that takes and the longest time the UI thread is busy at a
// time; the scroll also through a Debian manual repeated to 1,000 pages. Goals: first page < 150 ms;
// page 900 preview < 100 ms, sharp < 300 ms; peak memory while scrolling at most 150 MB; longest UI
// stall at most 16 ms.
//
// Runs on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <string>

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QThread>

#include "pdf/PDFDocument.h"
#include "pdf/PDFPage.h"
#include "pdf/view/PDFView.h"
#include "support/Goals.h"
#include "support/PdfBuilder.h"
#include "support/PdfTestHelpers.h"
#include "support/RealDocuments.h"

namespace {

using tolva::PDFDocument;
using tolva::PDFView;

// 1,000 letter pages, each with a heading, 50 lines of text in two fonts and a few shapes.
const QByteArray& document1000()
{
    static const QByteArray bytes = [] {
        std::vector<tolva::test::PageSpec> pages;
        for (int p = 0; p < 1000; ++p) {
            std::string content = "0.9 0.92 1 rg 50 752 512 30 re f 0 0 0.5 RG 2 w 50 60 m 562 60 l S ";
            content += "BT 0 g /F1 18 Tf 56 760 Td (Chapter " + std::to_string(p / 20 + 1) + ", page " +
                       std::to_string(p + 1) + ") Tj ET ";
            content += "BT /F2 10 Tf 12 TL 56 720 Td ";
            for (int line = 0; line < 50; ++line)
                content += "(Line " + std::to_string(line + 1) +
                           ": the quick brown fox jumps over the lazy dog, and the dog lets it be.) Tj T* ";
            content += "ET";
            pages.push_back({content});
        }
        return tolva::test::qbytes(tolva::test::makePdf(pages));
    }();
    return bytes;
}

constexpr QSize kWindow{1180, 860};

double milliseconds(const QElapsedTimer& clock)
{
    return clock.nsecsElapsed() / 1e6;
}

// Lets events through until `done` holds; false after `timeoutMs`.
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

// The calling thread's CPU time in milliseconds.
double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The process's peak resident memory in MB; `reset` starts counting again (Linux).
double peakMemoryMB(bool reset = false)
{
    if (reset) {
        std::ofstream("/proc/self/clear_refs") << "5";
        return 0;
    }
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

// From the bytes to the first page painted sharp.
void BM_FirstPagePainted(benchmark::State& state)
{
    const QByteArray& bytes = document1000();
    std::vector<double> times;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        auto document = PDFDocument::fromData(bytes);
        PDFView view;
        view.resize(kWindow);
        view.setDocument(document);
        view.show();
        if (!runUntil([&] { return view.isSharp(); })) {
            state.SkipWithError("the first page was never drawn");
            return;
        }
        view.viewport()->repaint();
        state.SetIterationTime(milliseconds(clock) / 1000);
        times.push_back(milliseconds(clock));
    }
    tolva::bench::reportGoal(state, "page view: first page of 1,000 generated pages", tolva::bench::median(times), 150,
                             "ms", tolva::bench::Meets::atMost, "first_page_ms");
}
BENCHMARK(BM_FirstPagePainted)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Going to page 900: how long until a scaled preview shows, and until the page is sharp.
void BM_JumpToPage900(benchmark::State& state)
{
    auto document = PDFDocument::fromData(document1000());
    std::vector<double> previews, sharps;
    for (auto _ : state) {
        PDFView view;
        view.resize(kWindow);
        view.setDocument(document);
        view.show();
        runUntil([&] { return view.isSharp() && !view.isRendering(); });
        const auto target = document->page(900);
        bool shown = false;
        QObject::connect(&view, &PDFView::pageDrawn, [&](const tolva::PDFPage* page) { shown |= page == target.get(); });
        QElapsedTimer clock;
        clock.start();
        view.goToPage(target);
        if (!runUntil([&] { return shown; })) {
            state.SkipWithError("page 900 never showed");
            return;
        }
        view.viewport()->repaint();
        const double preview = milliseconds(clock);
        if (!runUntil([&] { return view.isSharp(); })) {
            state.SkipWithError("page 900 never became sharp");
            return;
        }
        view.viewport()->repaint();
        const double sharp = milliseconds(clock);
        state.SetIterationTime(sharp / 1000);
        previews.push_back(preview);
        sharps.push_back(sharp);
    }
    tolva::bench::reportGoal(state, "page view: page 900 of 1,000, preview", tolva::bench::median(previews), 100, "ms",
                             tolva::bench::Meets::atMost, "preview_ms");
    tolva::bench::reportGoal(state, "page view: page 900 of 1,000, sharp", tolva::bench::median(sharps), 300, "ms",
                             tolva::bench::Meets::atMost, "sharp_ms");
}
BENCHMARK(BM_JumpToPage900)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Scrolling from the first page to the last a view's height at a time, 60 steps a second: the
// longest the UI thread is busy with one step (scroll, events, paint), and the peak memory.
void scrollThroughAllPages(benchmark::State& state, const QByteArray& bytes, const std::string& what)
{
    for (auto _ : state) {
        auto document = PDFDocument::fromData(bytes);
        PDFView view;
        view.resize(kWindow);
        view.setDocument(document);
        view.show();
        runUntil([&] { return view.isSharp() && !view.isRendering(); });
        peakMemoryMB(true);
        QScrollBar* bar = view.verticalScrollBar();
        std::vector<double> stalls;
        std::vector<double> busy;
        int steps = 0;
        QElapsedTimer total;
        total.start();
        while (bar->value() < bar->maximum()) {
            QElapsedTimer clock;
            clock.start();
            const double cpuBefore = threadCpuMs();
            bar->setValue(bar->value() + view.viewport()->height());
            QCoreApplication::processEvents();
            view.viewport()->repaint();
            stalls.push_back(milliseconds(clock));
            busy.push_back(threadCpuMs() - cpuBefore);
            ++steps;
            // The rest of the frame belongs to the renderer.
            const qint64 frameEnd = (steps * 16667LL) * 1000;
            while (total.nsecsElapsed() < frameEnd)
                QThread::usleep(200);
        }
        state.SetIterationTime(total.nsecsElapsed() / 1e9);
        state.counters["steps"] = steps;
        std::sort(stalls.begin(), stalls.end());
        tolva::bench::reportGoal(state, "page view: scrolling " + what + ", longest stall",
                                 stalls.empty() ? 0 : stalls.back(), 16, "ms", tolva::bench::Meets::atMost,
                                 "longest_stall_ms");
        state.counters["p99_stall_ms"] = stalls.empty() ? 0 : stalls[stalls.size() * 99 / 100];
        state.counters["stalls_over_16ms"] =
            double(stalls.end() - std::upper_bound(stalls.begin(), stalls.end(), 16.0));
        // The same steps in the UI thread's own CPU time, which other processes on a busy machine
        // do not stretch.
        std::sort(busy.begin(), busy.end());
        state.counters["longest_step_cpu_ms"] = busy.empty() ? 0 : busy.back();
        state.counters["p99_step_cpu_ms"] = busy.empty() ? 0 : busy[busy.size() * 99 / 100];
        tolva::bench::reportGoal(state, "page view: scrolling " + what + ", peak memory", peakMemoryMB(), 150, "MB",
                                 tolva::bench::Meets::atMost, "peak_memory_MB");
        state.counters["image_MB"] = view.imageBytes() / 1048576.0;
    }
}

void BM_ScrollThroughAllPages(benchmark::State& state)
{
    scrollThroughAllPages(state, document1000(), "1,000 generated pages");
}
BENCHMARK(BM_ScrollThroughAllPages)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ScrollThroughAllPagesOfARealDocument(benchmark::State& state)
{
    static const auto document = tolva::bench::longRealDocument(1000);
    if (!document) {
        state.SkipWithError("no Debian manual or no qpdf (scripts/corpus/make-corpus.sh, scripts/setup.sh)");
        return;
    }
    static const QByteArray bytes = tolva::test::qbytes(document->bytes);
    scrollThroughAllPages(state, bytes, std::to_string(document->pageCount) + " pages of " + document->name);
}
BENCHMARK(BM_ScrollThroughAllPagesOfARealDocument)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);


}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    tolva::bench::GoalTable::shared().print();
    return 0;
}
