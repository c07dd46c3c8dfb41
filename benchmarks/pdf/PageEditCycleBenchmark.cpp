// The one-page edit cycle between the framework and the engine: a page of a long document copied
// out upright as bytes, opened and saved by the engine, and put back as the page's content. The
// engine's own edit is left out (its benchmarks measure it), so this is what every paragraph edit,
// redaction, text layer and recompression pays for the round trip.

#include <benchmark/benchmark.h>

#include "engine/EngineDocument.h"
#include "pdf/PDFDocument.h"
#include "pdf/PDFPage.h"
#include "pdf/PDFPageEditCycle.h"
#include "support/EditFixtures.h"
#include "support/PdfTestHelpers.h"

namespace {

std::shared_ptr<tolva::PDFDocument> longDocument()
{
    static const std::vector<uint8_t> bytes = tolva::test::longDocument(500);
    return tolva::test::openDocument(bytes);
}

// Out to the engine and back, the engine opening and saving the page.
void BM_PageEditCycle(benchmark::State& state)
{
    const auto document = longDocument();
    const auto page = document->page(250);
    for (auto _ : state) {
        const auto before = tolva::PDFPageEditCycle::apply(*page, [](std::span<const uint8_t> upright) {
            return std::optional(tolva::EngineDocument::open(upright)->data());
        });
        benchmark::DoNotOptimize(before);
    }
}
BENCHMARK(BM_PageEditCycle)->Unit(benchmark::kMillisecond);

// The two halves on their own: the upright copy, and putting bytes back.
void BM_PageEditCycleCopyOut(benchmark::State& state)
{
    const auto document = longDocument();
    const auto page = document->page(250);
    for (auto _ : state)
        benchmark::DoNotOptimize(tolva::PDFPageEditCycle::uprightBytes(*page));
}
BENCHMARK(BM_PageEditCycleCopyOut)->Unit(benchmark::kMillisecond);

void BM_PageEditCyclePutBack(benchmark::State& state)
{
    const auto document = longDocument();
    const auto page = document->page(250);
    const auto upright = tolva::PDFPageEditCycle::uprightBytes(*page);
    for (auto _ : state)
        benchmark::DoNotOptimize(tolva::PDFPageEditCycle::putBack(*page, *upright));
}
BENCHMARK(BM_PageEditCyclePutBack)->Unit(benchmark::kMillisecond);

}  // namespace
