// The first search in the window of a long document, as a person makes it: the document is open in
// its window, a word is typed into the search field, and the search runs through every page after
// the typing pause. Once the window has read the pages' text in the background (it starts when the
// window shows), the first search is served from it: goal at most 300 ms from the end of the pause
// to the last hit, on 1,000 pages generated and real (a Debian manual repeated); the text of the
// 1,000 pages takes at most 40 MiB. A search typed before that text is read never holds up the
// window for more than 16 ms at a time.
//
// Runs on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "session/DocumentSearch.h"
#include "support/EditFixtures.h"
#include "support/Goals.h"
#include "support/PdfTestHelpers.h"
#include "support/RealDocuments.h"
#include "support/WindowBench.h"
#if __has_include("session/TextReadAhead.h")
#include "session/TextReadAhead.h"
#define TOLVA_READS_TEXT_AHEAD 1
#endif

namespace {

using namespace tolva;
using bench::Meets;

struct Search {
    double afterPause = 0;    // from the end of the typing pause to the last hit
    double longestStall = 0;  // of the main thread meanwhile
    size_t hits = 0;
};

// Types `query` (a key every 100 ms) and waits until the search has found every hit.
std::optional<Search> search(bench::BenchWindow& w, const QString& query)
{
    QLineEdit& field = *w.window().searchField();
    DocumentSession& session = w.session();
    QElapsedTimer clock;
    for (const QChar c : query) {
        QTest::keyClicks(&field, QString(c));
        // The pause runs from the last key on.
        clock.start();
        bench::busyFor(100);
    }
    const auto pause = int(DocumentSearch::pause.count());
    // Done once the pause is over and the search has published its hits with no step left.
    const auto busy = bench::busyFor(120000, [&] {
        return clock.elapsed() >= pause && !session.searchProgress() && !session.searchResults().empty();
    });
    if (clock.elapsed() >= 120000)
        return std::nullopt;
    Search s;
    s.afterPause = std::max(0.0, bench::msSince(clock) - pause);
    s.longestStall = busy.longest;
    s.hits = session.searchResults().size();
    return s;
}

// Until the window has read the text of every page (never, before it did so).
bool textIsRead(bench::BenchWindow& w)
{
#ifdef TOLVA_READS_TEXT_AHEAD
    return !w.session().controller<TextReadAhead>().isReading();
#else
    (void)w;
    return true;
#endif
}

void firstSearchOnceRead(benchmark::State& state, const QByteArray& bytes, const QString& query, const std::string& what)
{
    std::vector<double> times, memory;
    size_t hits = 0;
    for (auto _ : state) {
        const double before = bench::residentMiB();
        bench::BenchWindow w(bytes);
        const double opened = bench::residentMiB();
        if (!bench::busyUntil([&] { return textIsRead(w); }, 120000)) {
            state.SkipWithError("the text was not read within two minutes");
            return;
        }
        memory.push_back(bench::residentMiB() - opened);
        (void)before;
        const auto s = search(w, query);
        if (!s) {
            state.SkipWithError("the search did not end");
            return;
        }
        times.push_back(s->afterPause);
        hits = s->hits;
        state.SetIterationTime(s->afterPause / 1000);
    }
    state.counters["hits"] = double(hits);
    bench::reportGoal(state, "first search, " + what + ", text read", bench::median(times), 300, "ms", Meets::atMost,
                      "search_ms");
    bench::reportGoal(state, "text of " + what, bench::median(memory), 40, "MiB", Meets::atMost, "text_MiB");
}

// Right after the window opened: the search meets pages whose text is not read yet.
void firstSearchAtOnce(benchmark::State& state, const QByteArray& bytes, const QString& query, const std::string& what)
{
    std::vector<double> times, stalls;
    for (auto _ : state) {
        bench::BenchWindow w(bytes);
        const auto s = search(w, query);
        if (!s) {
            state.SkipWithError("the search did not end");
            return;
        }
        times.push_back(s->afterPause);
        stalls.push_back(s->longestStall);
        state.SetIterationTime(s->afterPause / 1000);
    }
    state.counters["search_ms"] = bench::median(times);
    bench::reportGoal(state, "search at once, " + what + ": longest stall", bench::median(stalls), 16, "ms",
                      Meets::atMost, "longest_stall_ms");
}

const QByteArray& generated()
{
    static const QByteArray bytes = test::qbytes(test::longDocument(1000));
    return bytes;
}

const std::optional<bench::RealDocument>& real()
{
    static const auto document = bench::longRealDocument(1000);
    return document;
}

void BM_FirstSearchOnceRead_Generated(benchmark::State& state)
{
    firstSearchOnceRead(state, generated(), QStringLiteral("quarterly"), "1,000 generated pages");
}
BENCHMARK(BM_FirstSearchOnceRead_Generated)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_FirstSearchOnceRead_Real(benchmark::State& state)
{
    if (!real()) {
        state.SkipWithError("no Debian manual or no qpdf (scripts/corpus/make-corpus.sh, scripts/setup.sh)");
        return;
    }
    static const QByteArray bytes = test::qbytes(real()->bytes);
    firstSearchOnceRead(state, bytes, QStringLiteral("profile"), std::to_string(real()->pageCount) + " pages of " + real()->name);
}
BENCHMARK(BM_FirstSearchOnceRead_Real)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_FirstSearchAtOnce_Generated(benchmark::State& state)
{
    firstSearchAtOnce(state, generated(), QStringLiteral("quarterly"), "1,000 generated pages");
}
BENCHMARK(BM_FirstSearchAtOnce_Generated)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_FirstSearchAtOnce_Real(benchmark::State& state)
{
    if (!real()) {
        state.SkipWithError("no Debian manual or no qpdf (scripts/corpus/make-corpus.sh, scripts/setup.sh)");
        return;
    }
    static const QByteArray bytes = test::qbytes(real()->bytes);
    firstSearchAtOnce(state, bytes, QStringLiteral("profile"), std::to_string(real()->pageCount) + " pages of " + real()->name);
}
BENCHMARK(BM_FirstSearchAtOnce_Real)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
