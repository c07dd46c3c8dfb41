// Opening, reading page text, finding and saving over a generated 1,000-page text document.

#include <benchmark/benchmark.h>

#include "pdf/PDFDocument.h"
#include "pdf/PDFPage.h"
#include "support/PdfBuilder.h"
#include "support/PdfTestHelpers.h"

namespace {

const QByteArray& document1000()
{
    static const QByteArray bytes = [] {
        std::vector<tolva::test::PageSpec> pages;
        for (int p = 0; p < 1000; ++p) {
            std::string content = "BT /F1 10 Tf 12 TL 56 740 Td ";
            for (int line = 0; line < 50; ++line) {
                content += "(Page " + std::to_string(p + 1) + " line " + std::to_string(line + 1) +
                           ": the quick brown fox jumps over the lazy dog" +
                           (p % 97 == 0 && line == 25 ? " near the Caf\351 Needle" : "") + ".) Tj T* ";
            }
            content += "ET";
            pages.push_back({content});
        }
        return tolva::test::qbytes(tolva::test::makePdf(pages));
    }();
    return bytes;
}

void BM_Open(benchmark::State& state)
{
    const QByteArray& bytes = document1000();
    for (auto _ : state) {
        auto doc = tolva::PDFDocument::fromData(bytes);
        benchmark::DoNotOptimize(doc->pageCount());
    }
}
BENCHMARK(BM_Open)->Unit(benchmark::kMillisecond);

// One page's UTF-16 text with its character map, extracted afresh each time.
void BM_PageText(benchmark::State& state)
{
    auto doc = tolva::PDFDocument::fromData(document1000());
    auto page = doc->page(500);
    for (auto _ : state) {
        page->contentDidChange();
        benchmark::DoNotOptimize(page->text()->string.size());
    }
}
BENCHMARK(BM_PageText)->Unit(benchmark::kMicrosecond);

// The text of all 1,000 pages, as a first search needs it.
void BM_AllPageText(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto doc = tolva::PDFDocument::fromData(document1000());
        state.ResumeTiming();
        qsizetype total = 0;
        for (int i = 0; i < doc->pageCount(); ++i)
            total += doc->page(i)->string().size();
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_AllPageText)->Unit(benchmark::kMillisecond);

// A case- and diacritic-insensitive find in a freshly opened document (text extraction included),
// and again once the page text is known.
void BM_FindCold(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto doc = tolva::PDFDocument::fromData(document1000());
        state.ResumeTiming();
        auto hits = doc->find("cafe needle", {true, true});
        benchmark::DoNotOptimize(hits.size());
    }
}
BENCHMARK(BM_FindCold)->Unit(benchmark::kMillisecond);

void BM_FindWarm(benchmark::State& state)
{
    auto doc = tolva::PDFDocument::fromData(document1000());
    doc->find("warm up", {true, true});
    for (auto _ : state) {
        auto hits = doc->find("cafe needle", {true, true});
        if (hits.size() != 11)
            state.SkipWithError("wrong number of hits");
        benchmark::DoNotOptimize(hits.size());
    }
}
BENCHMARK(BM_FindWarm)->Unit(benchmark::kMillisecond);

// The clean bytes of the whole document after one page was removed.
void BM_Data(benchmark::State& state)
{
    auto doc = tolva::PDFDocument::fromData(document1000());
    doc->removePage(10);
    for (auto _ : state) {
        auto bytes = doc->data();
        benchmark::DoNotOptimize(bytes->size());
    }
}
BENCHMARK(BM_Data)->Unit(benchmark::kMillisecond);

}  // namespace
