// Comparing two 300-page documents of about 130,000 words each that differ in 1% of their words, as
// "Compare With…" does it: the other file opened, the pages of both read, the edit script found and
// the runs formed, off the main thread (goal: 0.5 s, the window's document having its text read
// ahead as its window reads it; and without that, right after opening). While it runs, the main thread's event
// loop keeps turning: "ui_max_stall_ms" is the longest it waited between two turns. Then the two
// sides' highlights, which the view makes on the main thread each time a run is chosen, and the view
// opened with its list of runs. And two unrelated documents of the same length, for which the search
// gives up at its limits.

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QThread>
#include <QTimer>

#include "pdf/PDFDocument.h"
#include "pdf/PDFPage.h"
#include "support/Goals.h"
#include "support/PdfBuilder.h"
#include "support/PdfTestHelpers.h"
#include "support/WidgetApplication.h"
#include "tools/CompareJob.h"
#include "tools/CompareModel.h"
#include "tools/view/CompareView.h"

namespace {

constexpr int kPages = 300;

// The view's measure needs widgets: the one application of the program is a QApplication, on Qt's
// offscreen platform unless QT_QPA_PLATFORM says otherwise.
void application()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    tolva::test::widgetApplication();
}
constexpr int kLinesPerPage = 40;
constexpr int kWordsPerLine = 11;

// A made-up vocabulary of 3,000 words, so that words repeat as in real text.
const std::vector<std::string>& vocabulary()
{
    static const std::vector<std::string> words = [] {
        std::vector<std::string> list;
        std::mt19937 random(7);
        const char* syllables[] = {"ka", "lo", "mi", "ne", "ru", "ta", "vel", "dor", "sin", "pra", "que", "ost"};
        for (int i = 0; i < 3000; ++i) {
            std::string word;
            const int count = 1 + int(random() % 3);
            for (int s = 0; s < count; ++s)
                word += syllables[random() % 12];
            list.push_back(word);
        }
        return list;
    }();
    return words;
}

// The words of the document, page by page and line by line.
using Text = std::vector<std::vector<std::vector<std::string>>>;

Text originalText()
{
    std::mt19937 random(11);
    Text text(kPages, std::vector<std::vector<std::string>>(kLinesPerPage));
    for (auto& page : text) {
        for (auto& line : page) {
            for (int w = 0; w < kWordsPerLine; ++w)
                line.push_back(vocabulary()[random() % vocabulary().size()]);
        }
    }
    return text;
}

// `percent` of the words replaced by words of no other place.
Text revisedText(const Text& original, double percent, int seed)
{
    Text text = original;
    std::mt19937 random{unsigned(seed)};
    const int total = kPages * kLinesPerPage * kWordsPerLine;
    const int changes = int(total * percent / 100);
    for (int i = 0; i < changes; ++i) {
        const int at = int(random() % unsigned(total));
        auto& word = text[size_t(at / (kLinesPerPage * kWordsPerLine))][size_t(at / kWordsPerLine % kLinesPerPage)]
                         [size_t(at % kWordsPerLine)];
        word = "revised" + std::to_string(i);
    }
    return text;
}

// The pages share one font object, as the pages of office exports do.
QByteArray pdfOf(const Text& text)
{
    tolva::test::PdfBuilder builder;
    const int font = builder.add("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
    const std::string resources = "<< /Font << /F1 " + tolva::test::ref(font) + " >> >>";
    std::vector<tolva::test::PageSpec> pages;
    for (const auto& page : text) {
        std::string content = "BT /F1 10 Tf 56 750 Td 17 TL";
        for (const auto& line : page) {
            std::string joined;
            for (const auto& word : line)
                joined += (joined.empty() ? "" : " ") + word;
            content += " " + tolva::test::pdfLiteral(joined) + " Tj T*";
        }
        pages.push_back({content + " ET", 612, 792, resources});
    }
    return tolva::test::qbytes(tolva::test::makePdf(builder, pages));
}

const QByteArray& originalBytes()
{
    static const QByteArray bytes = pdfOf(originalText());
    return bytes;
}

const QByteArray& revisedBytes()
{
    static const QByteArray bytes = pdfOf(revisedText(originalText(), 1.0, 5));
    return bytes;
}

const QByteArray& unrelatedBytes()
{
    static const QByteArray bytes = pdfOf(revisedText(originalText(), 100.0, 9));
    return bytes;
}

// Runs a comparison job with the main thread's event loop turning; the longest gap between two
// turns goes into `maxStallMs`, the job's time from its start to its end into `jobMs`. With
// `readAhead`, the window's document has the text of its pages read already, as its window reads
// it in the background once it shows it.
tolva::CompareJob::State runJob(const QByteArray& otherBytes, double& maxStallMs, double* jobMs = nullptr,
                                bool readAhead = false)
{
    const auto original = tolva::PDFDocument::fromData(originalBytes());
    if (readAhead) {
        for (int i = 0; i < original->pageCount(); ++i)
            original->page(i)->text();
    }
    QElapsedTimer timer;
    timer.start();
    tolva::CompareJob::Options options;
    // The probe's own process is not what is measured.
    options.opener = [](const QByteArray& bytes) { return tolva::PDFDocument::open(bytes); };
    tolva::CompareJob job(options);
    job.start(original, otherBytes, QStringLiteral("Revised.pdf"));
    QElapsedTimer turn;
    turn.start();
    while (job.isRunning()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        maxStallMs = std::max(maxStallMs, double(turn.nsecsElapsed()) / 1e6);
        turn.restart();
        QThread::usleep(200);
    }
    if (jobMs)
        *jobMs = double(timer.nsecsElapsed()) / 1e6;
    return job.state();
}

// range(0): 1 when the window's document has its text read ahead (the window's case), 0 when
// neither document has (a comparison right after opening).
void BM_CompareJob_300PagesDifferingIn1Percent(benchmark::State& state)
{
    application();
    revisedBytes();
    const bool readAhead = state.range(0) != 0;
    double maxStallMs = 0;
    size_t changes = 0;
    std::vector<double> times;
    for (auto _ : state) {
        double jobMs = 0;
        const auto result = runJob(revisedBytes(), maxStallMs, &jobMs, readAhead);
        const auto* finished = std::get_if<tolva::CompareJob::Finished>(&result);
        if (!finished) {
            state.SkipWithError("the comparison did not finish");
            return;
        }
        changes = finished->model->changes().size();
        times.push_back(jobMs);
    }
    state.counters["runs"] = double(changes);
    state.counters["ui_max_stall_ms"] = maxStallMs;
    tolva::bench::reportGoal(state,
                             readAhead ? "compare 300 pages, 1% differing, the window's text read ahead"
                                       : "compare 300 pages, 1% differing, neither text read",
                             tolva::bench::median(times), 500, "ms", tolva::bench::Meets::atMost, "job_ms");
}
BENCHMARK(BM_CompareJob_300PagesDifferingIn1Percent)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

// The words of one document, its pages read for the first time (the part under the engine lock).
void BM_Words_300Pages(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        const auto document = tolva::PDFDocument::fromData(revisedBytes());
        state.ResumeTiming();
        benchmark::DoNotOptimize(tolva::CompareModel::words(*document));
    }
}
BENCHMARK(BM_Words_300Pages)->Unit(benchmark::kMillisecond);

// The edit script and runs alone, over the words read once.
void BM_Diff_300PagesDifferingIn1Percent(benchmark::State& state)
{
    const auto oldWords = tolva::CompareModel::words(*tolva::PDFDocument::fromData(originalBytes()));
    const auto newWords = tolva::CompareModel::words(*tolva::PDFDocument::fromData(revisedBytes()));
    for (auto _ : state)
        benchmark::DoNotOptimize(tolva::CompareModel::diff(oldWords, newWords));
    state.counters["words"] = double(oldWords.size());
}
BENCHMARK(BM_Diff_300PagesDifferingIn1Percent)->Unit(benchmark::kMillisecond);

// What the view does on the main thread when a run is chosen: both sides' highlights.
void BM_Highlights_300PagesDifferingIn1Percent(benchmark::State& state)
{
    application();
    double stall = 0;
    const auto result = runJob(revisedBytes(), stall);
    const auto& model = std::get<tolva::CompareJob::Finished>(result).model;
    size_t selections = 0;
    for (auto _ : state) {
        selections = model->highlights(true).size() + model->highlights(false).size();
        benchmark::DoNotOptimize(selections);
    }
    state.counters["selections"] = double(selections);
}
BENCHMARK(BM_Highlights_300PagesDifferingIn1Percent)->Unit(benchmark::kMillisecond);

// Opening the comparison's view on the main thread, as the window does when the model arrives: the
// view made ("made_ms": the list, both sides and their highlights) and shown with the first rows
// laid out ("shown_ms"); the list measures its other rows a batch at a time afterwards.
void BM_CompareView_Open_300PagesDifferingIn1Percent(benchmark::State& state)
{
    application();
    double stall = 0;
    const auto result = runJob(revisedBytes(), stall);
    const auto& model = std::get<tolva::CompareJob::Finished>(result).model;
    double made = 0;
    double shown = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        tolva::CompareView view(model, [] {});
        made += t.nsecsElapsed() / 1e6;
        t.restart();
        view.resize(1280, 800);
        view.show();
        view.changeList()->doItemsLayout();
        QCoreApplication::processEvents();
        shown += t.nsecsElapsed() / 1e6;
    }
    state.counters["made_ms"] = made / state.iterations();
    state.counters["shown_ms"] = shown / state.iterations();
}
BENCHMARK(BM_CompareView_Open_300PagesDifferingIn1Percent)->Unit(benchmark::kMillisecond);

// Two documents of the same length without a word in common: the search stops at its limits and
// the job says they differ too much.
void BM_CompareJob_300PagesUnrelated(benchmark::State& state)
{
    application();
    double maxStallMs = 0;
    for (auto _ : state) {
        const auto result = runJob(unrelatedBytes(), maxStallMs);
        if (!std::holds_alternative<tolva::CompareJob::Failed>(result)) {
            state.SkipWithError("the comparison did not give up");
            return;
        }
    }
    state.counters["ui_max_stall_ms"] = maxStallMs;
}
BENCHMARK(BM_CompareJob_300PagesUnrelated)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

}  // namespace
