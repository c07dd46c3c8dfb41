// What one paragraph edit costs the engine: the whole one-page cycle, from the page's bytes to the
// edited bytes.

#include <benchmark/benchmark.h>

#include "engine/EngineDocument.h"
#include "engine/EnginePage.h"
#include "engine/ParagraphEdits.h"
#include "engine/TextBlockAnalyzer.h"
#include "support/EditFixtures.h"

namespace {

// The longest paragraph of a typical report page gets a few words more: open, analyse, read the
// characters per font, replace, repair and save.
void BM_ReplaceParagraphCycle(benchmark::State& state)
{
    const auto bytes = tolva::test::typicalPage();
    for (auto _ : state) {
        auto doc = tolva::EngineDocument::open(bytes);
        const auto blocks = tolva::TextBlockAnalyzer::blocks(doc->page(0)->textObjects());
        const tolva::TextBlock* longest = &blocks.front();
        for (const tolva::TextBlock& b : blocks) {
            if (b.lines.size() > longest->lines.size())
                longest = &b;
        }
        auto runs = longest->runs;
        runs.back().text += " and a few more words at the end";
        const auto coverage = doc->charactersByFont();
        benchmark::DoNotOptimize(replaceParagraph(*doc, *longest, 0, runs, std::nullopt, coverage));
        benchmark::DoNotOptimize(doc->data());
    }
}
BENCHMARK(BM_ReplaceParagraphCycle)->Unit(benchmark::kMillisecond);

// Moving and deleting a paragraph of the same page, each a whole cycle.
void BM_MoveParagraphCycle(benchmark::State& state)
{
    const auto bytes = tolva::test::typicalPage();
    for (auto _ : state) {
        auto doc = tolva::EngineDocument::open(bytes);
        const auto blocks = tolva::TextBlockAnalyzer::blocks(doc->page(0)->textObjects());
        moveParagraph(*doc, blocks.at(1), 0, 12, -30);
        benchmark::DoNotOptimize(doc->data());
    }
}
BENCHMARK(BM_MoveParagraphCycle)->Unit(benchmark::kMillisecond);

}  // namespace
