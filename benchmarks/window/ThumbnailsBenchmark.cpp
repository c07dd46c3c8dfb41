// The sidebar and the page organizer on a generated 1,000-page document, as a person uses them, with
// the page view's own figures for comparison (build/benchmarks/pdf/view/pdf_view_benchmarks: first
// page < 150 ms, longest UI stall < 16 ms):
// - the sidebar's page list: its first thumbnails within 150 ms of the pane opening; scrolling it
//   end to end without a stall of the UI thread over 16 ms; the pictures within their memory budget
//   (128 MB) however far it scrolls;
// - the contents of an outline of 10,000 entries within 200 ms;
// - the organizer: its first row of thumbnails within 200 ms; 100 selected pages moved to the front
//   in one step under 300 ms; no stall over 16 ms while the thumbnails arrive as it scrolls.
//
// Runs on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <string>

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QThread>
#include <QTreeView>

#include "pdf/PDFDocument.h"
#include "pdf/PDFPage.h"
#include "preferences/Settings.h"
#include "session/DocumentSession.h"
#include "session/PDFFileDocument.h"
#include "support/PdfBuilder.h"
#include "support/PdfTestHelpers.h"
#include "window/organizer/PageOrganizer.h"
#include "window/sidebar/OutlineList.h"
#include "window/sidebar/ThumbnailCache.h"
#include "window/sidebar/ThumbnailList.h"
#include "window/sidebar/ThumbnailLoader.h"

namespace {

using namespace tolva;

// 1,000 letter pages, each with a heading, 50 lines of text in two fonts and a few shapes.
const QByteArray& document1000()
{
    static const QByteArray bytes = [] {
        std::vector<test::PageSpec> pages;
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
        return test::qbytes(test::makePdf(pages));
    }();
    return bytes;
}

// Ten pages and an outline of 100 chapters with 99 sections each (10,000 entries).
const QByteArray& outline10000()
{
    static const QByteArray bytes = [] {
        test::PdfBuilder b;
        const int pages = b.reserve();
        std::vector<int> page;
        std::string kids;
        for (int i = 0; i < 10; ++i) {
            page.push_back(b.add("<< /Type /Page /Parent " + test::ref(pages) + " /MediaBox [0 0 612 792] >>"));
            kids += test::ref(page.back()) + " ";
        }
        b.set(pages, "<< /Type /Pages /Kids [" + kids + "] /Count 10 >>");
        const int root = b.reserve();
        constexpr int chapters = 100, sections = 99;
        std::vector<int> chapter(chapters);
        for (int& c : chapter)
            c = b.reserve();
        for (int c = 0; c < chapters; ++c) {
            std::vector<int> section(sections);
            for (int& s : section)
                s = b.reserve();
            for (int s = 0; s < sections; ++s)
                b.set(section[s], "<< /Title (Section " + std::to_string(c + 1) + "." + std::to_string(s + 1) +
                                      ") /Parent " + test::ref(chapter[c]) +
                                      (s > 0 ? " /Prev " + test::ref(section[s - 1]) : "") +
                                      (s + 1 < sections ? " /Next " + test::ref(section[s + 1]) : "") + " /Dest [" +
                                      test::ref(page[(c + s) % 10]) + " /Fit] >>");
            b.set(chapter[c], "<< /Title (Chapter " + std::to_string(c + 1) + ") /Parent " + test::ref(root) +
                                  (c > 0 ? " /Prev " + test::ref(chapter[c - 1]) : "") +
                                  (c + 1 < chapters ? " /Next " + test::ref(chapter[c + 1]) : "") + " /First " +
                                  test::ref(section.front()) + " /Last " + test::ref(section.back()) + " /Count -" +
                                  std::to_string(sections) + " /Dest [" + test::ref(page[c % 10]) + " /Fit] >>");
        }
        b.set(root, "<< /Type /Outlines /First " + test::ref(chapter.front()) + " /Last " +
                        test::ref(chapter.back()) + " /Count 100 >>");
        const int catalog = b.add("<< /Type /Catalog /Pages " + test::ref(pages) + " /Outlines " + test::ref(root) + " >>");
        return test::qbytes(b.build(catalog));
    }();
    return bytes;
}

double milliseconds(const QElapsedTimer& clock)
{
    return clock.nsecsElapsed() / 1e6;
}

// The calling thread's CPU time in milliseconds: what a step costs the UI thread itself, which
// other processes on a busy machine do not stretch.
double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

template <class Done>
bool runUntil(Done&& done, int timeoutMs = 20000)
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

// A window's session over the bytes, with settings of its own.
struct Window {
    explicit Window(const QByteArray& bytes)
    {
        settings = std::make_unique<Settings>(folder.filePath(QStringLiteral("settings.ini")));
        SessionServices services;
        services.settings = settings.get();
        session = std::make_unique<DocumentSession>(std::make_shared<PDFFileDocument>(PDFDocument::fromData(bytes)),
                                                    services);
    }

    QTemporaryDir folder;
    std::unique_ptr<Settings> settings;
    std::unique_ptr<DocumentSession> session;
};

// Whether the pictures of these pages are in.
bool picturesIn(const ThumbnailLoader& loader, const PDFDocument& pdf, int from, int count)
{
    for (int i = from; i < from + count && i < pdf.pageCount(); ++i)
        if (loader.picture(*pdf.page(i)).isNull())
            return false;
    return true;
}

// Steps the scroll bar to its end a view's height at a time, 60 steps a second, and reports the
// longest time the UI thread was busy with one step and the peak of the pictures' memory.
template <class View>
void scrollToTheEnd(benchmark::State& state, View& view, const ThumbnailCache& cache)
{
    QScrollBar* bar = view.verticalScrollBar();
    std::vector<double> stalls;
    std::vector<double> busy;
    qint64 peakBytes = 0;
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
        peakBytes = std::max(peakBytes, cache.bytes());
        ++steps;
        const qint64 frameEnd = (steps * 16667LL) * 1000;
        while (total.nsecsElapsed() < frameEnd) {
            QCoreApplication::processEvents();
            peakBytes = std::max(peakBytes, cache.bytes());
            QThread::usleep(200);
        }
    }
    std::sort(stalls.begin(), stalls.end());
    state.counters["steps"] = steps;
    state.counters["longest_stall_ms"] = stalls.empty() ? 0 : stalls.back();
    state.counters["p99_stall_ms"] = stalls.empty() ? 0 : stalls[stalls.size() * 99 / 100];
    state.counters["stalls_over_16ms"] = double(stalls.end() - std::upper_bound(stalls.begin(), stalls.end(), 16.0));
    std::sort(busy.begin(), busy.end());
    state.counters["longest_step_cpu_ms"] = busy.empty() ? 0 : busy.back();
    state.counters["p99_step_cpu_ms"] = busy.empty() ? 0 : busy[busy.size() * 99 / 100];
    state.counters["peak_picture_MB"] = peakBytes / 1048576.0;
    state.counters["budget_MB"] = cache.budget() / 1048576.0;
}

// From the pane opening to the pictures of the rows in view.
void BM_SidebarFirstThumbnails(benchmark::State& state)
{
    Window window(document1000());
    for (auto _ : state) {
        ThumbnailCache cache;
        QElapsedTimer clock;
        clock.start();
        ThumbnailList list(*window.session, {}, &cache);
        list.resize(190, 800);
        list.show();
        if (!runUntil([&] { return picturesIn(list.loader(), window.session->pdf(), 0, 4); })) {
            state.SkipWithError("the first thumbnails never came");
            return;
        }
        list.viewport()->repaint();
        state.SetIterationTime(milliseconds(clock) / 1000);
        state.counters["first_thumbnails_ms"] = milliseconds(clock);
    }
}
BENCHMARK(BM_SidebarFirstThumbnails)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SidebarScrollEndToEnd(benchmark::State& state)
{
    Window window(document1000());
    for (auto _ : state) {
        ThumbnailCache cache;
        ThumbnailList list(*window.session, {}, &cache);
        list.resize(190, 800);
        list.show();
        runUntil([&] { return picturesIn(list.loader(), window.session->pdf(), 0, 4); });
        QElapsedTimer clock;
        clock.start();
        scrollToTheEnd(state, list, cache);
        state.SetIterationTime(milliseconds(clock) / 1000);
    }
}
BENCHMARK(BM_SidebarScrollEndToEnd)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_OutlineOf10000Entries(benchmark::State& state)
{
    Window window(outline10000());
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        OutlineList list(*window.session);
        list.resize(190, 800);
        list.show();
        QCoreApplication::processEvents();
        list.repaint();
        state.SetIterationTime(milliseconds(clock) / 1000);
        state.counters["open_ms"] = milliseconds(clock);
        state.counters["top_level_rows"] = list.tree() ? list.tree()->model()->rowCount({}) : 0;
    }
}
BENCHMARK(BM_OutlineOf10000Entries)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// From the mode beginning to the pictures of the first row.
void BM_OrganizerFirstRow(benchmark::State& state)
{
    Window window(document1000());
    for (auto _ : state) {
        ThumbnailCache cache;
        QElapsedTimer clock;
        clock.start();
        PageOrganizer organizer(*window.session, {}, &cache);
        organizer.resize(1180, 800);
        organizer.show();
        const int columns = organizer.columnCount();
        if (!runUntil([&] { return picturesIn(organizer.loader(), window.session->pdf(), 0, columns); })) {
            state.SkipWithError("the first row never came");
            return;
        }
        organizer.viewport()->repaint();
        state.SetIterationTime(milliseconds(clock) / 1000);
        state.counters["first_row_ms"] = milliseconds(clock);
        state.counters["columns"] = columns;
    }
}
BENCHMARK(BM_OrganizerFirstRow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Painting the organizer's view once its pictures are in: what every scroll step costs at least.
void BM_OrganizerPaint(benchmark::State& state)
{
    Window window(document1000());
    ThumbnailCache cache;
    PageOrganizer organizer(*window.session, {}, &cache);
    organizer.resize(1180, 800);
    organizer.show();
    runUntil([&] { return picturesIn(organizer.loader(), window.session->pdf(), 0, 15); });
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        organizer.viewport()->repaint();
        state.SetIterationTime(milliseconds(clock) / 1000);
    }
}
BENCHMARK(BM_OrganizerPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// 100 selected pages from the middle dragged onto the first page: one step, with the grid laid out
// and painted again.
void BM_OrganizerMove100ToTheFront(benchmark::State& state)
{
    Window window(document1000());
    ThumbnailCache cache;
    PageOrganizer organizer(*window.session, {}, &cache);
    organizer.resize(1180, 800);
    organizer.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        std::set<int> chosen;
        for (int i = 500; i < 600; ++i)
            chosen.insert(i);
        organizer.setSelection(chosen);
        QElapsedTimer clock;
        clock.start();
        organizer.dropPages(organizer.dragPayload(500), 0);
        organizer.viewport()->repaint();
        state.SetIterationTime(milliseconds(clock) / 1000);
        state.counters["move_ms"] = milliseconds(clock);
    }
}
BENCHMARK(BM_OrganizerMove100ToTheFront)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_OrganizerScrollWhileThumbnailsArrive(benchmark::State& state)
{
    Window window(document1000());
    for (auto _ : state) {
        ThumbnailCache cache;
        PageOrganizer organizer(*window.session, {}, &cache);
        organizer.resize(1180, 800);
        organizer.show();
        QCoreApplication::processEvents();
        QElapsedTimer clock;
        clock.start();
        scrollToTheEnd(state, organizer, cache);
        state.SetIterationTime(milliseconds(clock) / 1000);
    }
}
BENCHMARK(BM_OrganizerScrollWhileThumbnailsArrive)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
