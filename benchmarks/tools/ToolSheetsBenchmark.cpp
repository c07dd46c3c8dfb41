// The two document-tool sheets with their work going on behind them.
//
// Recognize Text on a 100-page scan, with a recogniser that answers at once (the sheet and the job
// are measured, not Tesseract): "ui_max_stall_ms" is the longest the main thread's event loop
// waited between two turns while "Page N of M" advanced (goal: no stall over 16 ms), "label_behind"
// whether the label was ever seen behind the job, "apply_ms" the last turn that puts the
// recognised pages into the document. With the job's own number of workers (/0) and with one (/1):
// the main thread copies each page under the engine lock, and waits while other workers hold it to
// draw their pages at 300 dpi.
//
// Reduce File Size on a 500-page document with a picture on every page: the presets switched three
// times within a second, as a person trying them does. "runs" is how many whole-document engine
// runs were started (one per switch at most, and never two at once: "max_in_flight"); "draw_max_ms"
// the longest a page of the window's document took to draw on the main thread while measuring
// (goal: under 100 ms); "ui_max_stall_ms" as above after the sheet is shown, and "show_ms" the
// showing itself, which takes the document's bytes on the main thread; the time is until the last
// preset's result.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QThread>

#include "engine/PixelImage.h"
#include "pdf/PDFDocument.h"
#include "pdf/PDFPage.h"
#include "session/SessionFixture.h"
#include "support/PdfBuilder.h"
#include "support/ScanFixtures.h"
#include "support/ScriptedRecognizer.h"
#include "support/WidgetApplication.h"
#include "tools/view/CompressSheet.h"
#include "tools/view/OCRSheet.h"

namespace {

using namespace tolva;

void application()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    test::widgetApplication();
}

std::shared_ptr<PDFDocument> scannedPages(int count)
{
    std::vector<test::ScannedPage> pages;
    const auto lines = test::proseLines(20);
    for (int i = 0; i < count; ++i)
        pages.push_back({std::vector<std::string>(lines.begin() + (i % 10), lines.begin() + (i % 10) + 10), 12, 100});
    return test::openDocument(test::scannedDocument(pages));
}

// `count` pages, each drawing a photo of its own (300 x 300 pixels) at an inch square: 300 dpi,
// which every preset shrinks.
const std::vector<uint8_t>& picturePages()
{
    static const std::vector<uint8_t> bytes = [] {
        constexpr int kPages = 500, kSide = 300;
        test::PdfBuilder builder;
        const PixelImage photo = test::photoPixels(kSide, kSide, 3);
        const std::string pixels(photo.pixels.begin(), photo.pixels.end());
        const std::string dict = "/Type /XObject /Subtype /Image /Width 300 /Height 300 /ColorSpace /DeviceRGB"
                                 " /BitsPerComponent 8";
        std::vector<test::PageSpec> pages;
        for (int i = 0; i < kPages; ++i) {
            const int image = builder.addFlateStream(dict, pixels);
            pages.push_back({"BT /F1 12 Tf 72 720 Td (Page " + std::to_string(i + 1) +
                                 ") Tj ET q 72 0 0 72 72 600 cm /Im Do Q",
                             612, 792,
                             "<< /Font << /F1 << /Type /Font /Subtype /Type1 /BaseFont /Helvetica >> >>"
                             " /XObject << /Im " + test::ref(image) + " >> >>",
                             {}});
        }
        return test::makePdf(builder, pages);
    }();
    return bytes;
}

struct WidgetsFirst {
    WidgetsFirst() { application(); }
};

void BM_OCRSheet_100ScannedPages(benchmark::State& state)
{
    application();
    const auto scan = scannedPages(100);
    const QByteArray bytes = *scan->data();
    double maxStallMs = 0, applyMs = 0;
    int labelLag = 0;
    for (auto _ : state) {
        state.PauseTiming();
        WidgetsFirst widgets;
        test::SessionFixture fixture(PDFDocument::fromData(bytes));
        OCRSheet sheet(fixture.session(), OCRJob::Options{std::make_shared<test::ScriptedRecognizer>(), int(state.range(0))});
        sheet.show();
        state.ResumeTiming();
        sheet.recognize();
        QElapsedTimer turn;
        turn.start();
        while (!std::holds_alternative<OCRJob::Finished>(sheet.job().state()) &&
               !std::holds_alternative<OCRJob::Failed>(sheet.job().state())) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            const double ms = double(turn.nsecsElapsed()) / 1e6;
            if (const auto* running = std::get_if<OCRJob::Running>(&sheet.job().state())) {
                maxStallMs = std::max(maxStallMs, ms);
                const QString shown = OCRSheet::progressText(running->done, running->total);
                if (sheet.progressLabel()->text() != shown)
                    labelLag = std::max(labelLag, 1);
            } else {
                applyMs = std::max(applyMs, ms);
            }
            turn.restart();
            QThread::usleep(200);
        }
        if (!std::holds_alternative<OCRJob::Finished>(sheet.job().state()))
            state.SkipWithError("recognition failed");
        // The turn that applied the pages ended the loop: the stall of the last turn is it.
        applyMs = std::max(applyMs, double(turn.nsecsElapsed()) / 1e6);
    }
    state.counters["ui_max_stall_ms"] = maxStallMs;
    state.counters["label_behind"] = labelLag;
    state.counters["apply_ms"] = applyMs;
}
BENCHMARK(BM_OCRSheet_100ScannedPages)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

void BM_CompressSheet_500Pages_ThreeSwitchesInASecond(benchmark::State& state)
{
    application();
    const QByteArray bytes(reinterpret_cast<const char*>(picturePages().data()), qsizetype(picturePages().size()));
    double maxStallMs = 0, drawMaxMs = 0, showMs = 0;
    std::atomic<int> runs = 0;
    int maxInFlight = 0;
    for (auto _ : state) {
        state.PauseTiming();
        WidgetsFirst widgets;
        test::SessionFixture fixture(PDFDocument::fromData(bytes));
        const auto shownPage = fixture.session().pdf().page(1);
        CompressSheet sheet(fixture.session(), [&runs](const QByteArray& b, const CompressionSettings& s,
                                                       const CompressMeasurement::CancelCheck& c) {
            ++runs;
            return CompressMeasurement::compressed(b, s, c);
        });
        state.ResumeTiming();
        QElapsedTimer opening;
        opening.start();
        sheet.show();  // measures "Balanced": the document's bytes are taken on the main thread
        showMs = std::max(showMs, double(opening.nsecsElapsed()) / 1e6);
        const CompressSheet::Preset switches[] = {CompressSheet::Preset::high, CompressSheet::Preset::smallest,
                                                  CompressSheet::Preset::balanced};
        QElapsedTimer clock, turn, sinceDraw;
        clock.start();
        turn.start();
        sinceDraw.start();
        size_t next = 0;
        while (sheet.isWorking() || next < std::size(switches)) {
            if (next < std::size(switches) && clock.elapsed() >= qint64(300 * (next + 1)))
                sheet.setPreset(switches[next++]);
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            maxStallMs = std::max(maxStallMs, double(turn.nsecsElapsed()) / 1e6);
            maxInFlight = std::max(maxInFlight, sheet.measurement().runsInFlight());
            if (sinceDraw.elapsed() >= 50) {
                QElapsedTimer draw;
                draw.start();
                benchmark::DoNotOptimize(shownPage->thumbnail(QSize(300, 388)));
                drawMaxMs = std::max(drawMaxMs, double(draw.nsecsElapsed()) / 1e6);
                sinceDraw.restart();
            }
            turn.restart();
            QThread::usleep(500);
        }
        if (!sheet.measuredResult())
            state.SkipWithError("no result");
    }
    state.counters["runs"] = double(runs) / double(state.iterations());
    state.counters["max_in_flight"] = maxInFlight;
    state.counters["draw_max_ms"] = drawMaxMs;
    state.counters["ui_max_stall_ms"] = maxStallMs;
    state.counters["show_ms"] = showMs;
}
BENCHMARK(BM_CompressSheet_500Pages_ThreeSwitchesInASecond)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

}  // namespace

