// The engine on dense pages and long documents: reading the text objects of a page of 4,000
// objects (goal under 30 ms), one paragraph edit cycle on a page of 2,000 objects (goal under
// 60 ms), and the characters the fonts of a 1,000-page document show, every page read. (The first
// edit of a long document as the window makes it: benchmarks/window.)

#include <benchmark/benchmark.h>

#include "engine/EngineDocument.h"
#include "engine/EnginePage.h"
#include "engine/FontCharacters.h"
#include "engine/ParagraphEdits.h"
#include "engine/TextBlockAnalyzer.h"
#include "support/EditFixtures.h"

namespace {

void BM_TextObjectsOfDensePage(benchmark::State& state)
{
    const auto bytes = tolva::test::densePage(int(state.range(0)));
    auto doc = tolva::EngineDocument::open(bytes);
    auto page = doc->page(0);
    for (auto _ : state)
        benchmark::DoNotOptimize(page->textObjects());
}
BENCHMARK(BM_TextObjectsOfDensePage)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

// Open the one-page document, read and analyse the page, collect its characters per font, replace
// its longest paragraph with a sentence more, save.
void BM_ParagraphEditOnDensePage(benchmark::State& state)
{
    const auto bytes = tolva::test::densePage(int(state.range(0)));
    for (auto _ : state) {
        auto doc = tolva::EngineDocument::open(bytes);
        const auto blocks = tolva::TextBlockAnalyzer::blocks(doc->page(0)->textObjects());
        const tolva::TextBlock* longest = &blocks.front();
        for (const tolva::TextBlock& b : blocks) {
            if (b.lines.size() > longest->lines.size())
                longest = &b;
        }
        auto runs = longest->runs;
        runs.back().text += " And one sentence more.";
        const auto coverage = doc->charactersByFont();
        benchmark::DoNotOptimize(replaceParagraph(*doc, *longest, 0, runs, std::nullopt, coverage));
        benchmark::DoNotOptimize(doc->data());
    }
}
BENCHMARK(BM_ParagraphEditOnDensePage)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

const std::vector<uint8_t>& thousandPages()
{
    static const auto bytes = tolva::test::longDocument(1000);
    return bytes;
}

// Every page of the 1,000-page document read at once.
void BM_WholeTableOfLongDocument(benchmark::State& state)
{
    auto document = tolva::EngineDocument::open(thousandPages());
    for (auto _ : state) {
        tolva::FontCharacterCache cache;
        benchmark::DoNotOptimize(cache.table(*document, 1));
    }
}
BENCHMARK(BM_WholeTableOfLongDocument)->Unit(benchmark::kMillisecond);

}  // namespace
