// The session's page edits on a long document whose pages share one embedded font, with a search on
// whose hits lie on every page: each edit drops the hits on pages that left and schedules the search
// again. The benchmarks that swap or insert pages also report the size of the saved file against
// the original's ("size_ratio"): what the pages share is stored once, not once per page, so applying
// a compressed copy keeps about 1, and a file inserted adds about its own size.

#include <benchmark/benchmark.h>

#include <chrono>
#include <set>

#include "pdf/PDFDocument.h"
#include "session/PageEdits.h"
#include "session/SessionFixture.h"

namespace {

using namespace std::chrono_literals;
using tolva::PageEdits;
using tolva::test::SessionFixture;

constexpr int kPages = 500;

// Pages of a few lines each in an embedded TrueType font that all of them share.
QByteArray sharedFontDocument(int pageCount)
{
    tolva::test::PdfBuilder builder;
    const std::string font = tolva::test::addEmbeddedTrueTypeFont(builder, "Liberation Sans:style=Regular", "Sans");
    const std::string resources = "<< /Font << /F1 " + font + " >> >>";
    std::vector<tolva::test::PageSpec> pages;
    for (int p = 0; p < pageCount; ++p) {
        std::string content = "BT /F1 11 Tf 14 TL 56 740 Td ";
        for (int line = 0; line < 20; ++line)
            content += "(Page " + std::to_string(p + 1) + ", line " + std::to_string(line + 1) +
                       ": a note on the quarterly figures.) Tj T* ";
        pages.push_back({content + "ET", 612, 792, resources});
    }
    return tolva::test::qbytes(tolva::test::makePdf(builder, pages));
}

const QByteArray& longDocument()
{
    static const QByteArray bytes = sharedFontDocument(kPages);
    return bytes;
}

// A session on a fresh copy of the long document, searching for a word of every page (or not).
struct SearchingSession {
    explicit SearchingSession(bool searching = true) : fixture(tolva::PDFDocument::fromData(longDocument()))
    {
        // Files to insert are read in this process; the probe's own cost is not what is measured.
        fixture.openFile = [](const QByteArray& bytes) { return tolva::PDFDocument::open(bytes); };
        if (!searching)
            return;
        fixture.session().setSearchText(QStringLiteral("quarterly"));
        fixture.clock->advance(180ms);
    }
    tolva::DocumentSession& session() { return fixture.session(); }
    // The saved size against that of the document as it was opened, saved the same way.
    double sizeRatio()
    {
        static const double opened = double(tolva::PDFDocument::fromData(longDocument())->data()->size());
        return double(session().pdf().data()->size()) / opened;
    }
    SessionFixture fixture;
};

// Every tenth page deleted, then put back by undo.
void BM_DeleteAndUndo(benchmark::State& state)
{
    SearchingSession s;
    std::set<int> everyTenth;
    for (int i = 0; i < kPages; i += 10)
        everyTenth.insert(i);
    for (auto _ : state) {
        PageEdits(s.session()).deletePages(everyTenth);
        s.fixture.undo.undo();
    }
}
BENCHMARK(BM_DeleteAndUndo)->Unit(benchmark::kMillisecond);

// The first hundred pages moved to the end, then back by undo.
void BM_MoveAndUndo(benchmark::State& state)
{
    SearchingSession s;
    std::set<int> first;
    for (int i = 0; i < 100; ++i)
        first.insert(i);
    for (auto _ : state) {
        PageEdits(s.session()).movePages(first, kPages);
        s.fixture.undo.undo();
    }
}
BENCHMARK(BM_MoveAndUndo)->Unit(benchmark::kMillisecond);

// Every page swapped for the same page of a "compressed" copy, as one undo step, and the search
// that runs after it (argument 1; 0 without a search).
void BM_ApplyCompressed(benchmark::State& state)
{
    double ratio = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SearchingSession s(state.range(0) != 0);
        state.ResumeTiming();
        PageEdits(s.session()).applyCompressed(longDocument(), longDocument().size());
        s.fixture.clock->advance(180ms);
        state.PauseTiming();
        ratio = s.sizeRatio();
        state.ResumeTiming();
    }
    state.counters["size_ratio"] = ratio;
}
BENCHMARK(BM_ApplyCompressed)->Unit(benchmark::kMillisecond)->Iterations(3)->Arg(0)->Arg(1);

// A hundred-page file of the same kind inserted in the middle.
void BM_InsertPagesFromFile(benchmark::State& state)
{
    SessionFixture files;
    const auto path = files.dir / "insert.pdf";
    const QByteArray hundred = sharedFontDocument(100);
    tolva::test::writeFile(path, std::vector<uint8_t>(hundred.begin(), hundred.end()));
    double ratio = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SearchingSession s;
        state.ResumeTiming();
        PageEdits(s.session()).insertPages({QString::fromStdString(path.string())}, kPages / 2);
        state.PauseTiming();
        // The inserted pages are a fifth of the document's: so much may the file grow.
        ratio = s.sizeRatio();
        state.ResumeTiming();
    }
    state.counters["size_ratio"] = ratio;
}
BENCHMARK(BM_InsertPagesFromFile)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
