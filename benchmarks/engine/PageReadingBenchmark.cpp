// Opening, rendering and reading the text objects of a generated 200-page text document.

#include <benchmark/benchmark.h>

#include "engine/EngineDocument.h"
#include "engine/EnginePage.h"
#include "support/PdfBuilder.h"

namespace {

// Builds one PDF in memory on first use and hands the same bytes to three benchmarks. One opens
// the document anew each round, while the other two open it once and repeat their work on a single
// page in the middle.
const std::vector<uint8_t>& document200()
{
    static const std::vector<uint8_t> bytes = [] {
        std::vector<tolva::test::PageSpec> pages;
        for (int p = 0; p < 200; ++p) {
            // With 12 TL each T* moves down 12 points, so the 55 lines run from 740 to 740 - 54 *
            // 12 = 92 and stay on the page.
            std::string content = "BT /F1 10 Tf 12 TL 56 740 Td ";
            for (int line = 0; line < 55; ++line)
                content += "(Page " + std::to_string(p + 1) + " line " + std::to_string(line + 1) +
                           ": the quick brown fox jumps over the lazy dog again and again.) Tj T* ";
            content += "ET";
            pages.push_back({content});
        }
        return tolva::test::makePdf(pages);
    }();
    return bytes;
}

void BM_Open(benchmark::State& state)
{
    for (auto _ : state) {
        // The document goes out of scope at the end of each round, so closing it is timed too.
        auto doc = tolva::EngineDocument::open(document200());
        benchmark::DoNotOptimize(doc->pageCount());
    }
}
BENCHMARK(BM_Open)->Unit(benchmark::kMillisecond);

void BM_Render(benchmark::State& state)
{
    auto doc = tolva::EngineDocument::open(document200());
    // The index counts from 0, so this page's lines read "Page 101".
    auto page = doc->page(100);
    const double scale = double(state.range(0));
    for (auto _ : state) {
        auto image = page->render(scale);
        benchmark::DoNotOptimize(image);
    }
}
// Scale 3 has nine times the pixels of scale 1, which shows how the time grows with the image's
// area.
BENCHMARK(BM_Render)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

void BM_TextObjects(benchmark::State& state)
{
    auto doc = tolva::EngineDocument::open(document200());
    auto page = doc->page(100);
    for (auto _ : state) {
        auto objects = page->textObjects();
        benchmark::DoNotOptimize(objects);
    }
}
BENCHMARK(BM_TextObjects)->Unit(benchmark::kMillisecond);

}  // namespace
