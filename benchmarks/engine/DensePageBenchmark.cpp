// The engine on dense pages and long documents: reading the text objects of a page of 4,000
// objects (goal under 30 ms), one paragraph edit cycle on a page of 2,000 objects (goal under
// 60 ms), the first edit of a 1,000-page document with the characters its fonts show (goal under
// 300 ms) and later ones (goal under 60 ms).

#include <benchmark/benchmark.h>

#include <fpdf_edit.h>
#include <fpdf_ppo.h>
#include <fpdf_save.h>

#include "engine/EngineDocument.h"
#include "engine/EnginePage.h"
#include "engine/FontCharacters.h"
#include "engine/ParagraphEdits.h"
#include "engine/TextBlockAnalyzer.h"
#include "pdfium/EngineLock.h"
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

// The one-page copy of a page that every edit of the application works on, as bytes.
std::vector<uint8_t> onePageCopy(tolva::EngineDocument& document, int pageIndex)
{
    tolva::EngineLock lock;
    FPDF_DOCUMENT copy = FPDF_CreateNewDocument();
    const int indexes[] = {pageIndex};
    FPDF_ImportPagesByIndex(copy, document.handle(), indexes, 1, 0);
    tolva::DataWriter writer;
    struct Record : FPDF_FILEWRITE {
        tolva::DataWriter* writer;
    } record;
    record.version = 1;
    record.WriteBlock = [](FPDF_FILEWRITE* r, const void* bytes, unsigned long count) {
        auto* p = static_cast<const uint8_t*>(bytes);
        static_cast<Record*>(r)->writer->data.insert(static_cast<Record*>(r)->writer->data.end(), p, p + count);
        return 1;
    };
    record.writer = &writer;
    FPDF_SaveAsCopy(copy, &record, FPDF_NO_INCREMENTAL);
    FPDF_CloseDocument(copy);
    return writer.data;
}

// One paragraph edit of page `pageIndex` of an open document, as the application makes it: the page
// copied into a document of its own, analysed, its longest paragraph given a sentence more with
// the characters its fonts show in the whole document (from the cache) and on the page, saved.
void editCycle(tolva::EngineDocument& document, tolva::FontCharacterCache& cache, int64_t revision, int pageIndex)
{
    auto page = tolva::EngineDocument::open(onePageCopy(document, pageIndex));
    const auto blocks = tolva::TextBlockAnalyzer::blocks(page->page(0)->textObjects());
    const tolva::TextBlock* longest = &blocks.front();
    for (const tolva::TextBlock& b : blocks) {
        if (b.lines.size() > longest->lines.size())
            longest = &b;
    }
    auto runs = longest->runs;
    runs.back().text += " And one sentence more.";
    tolva::CharactersByFont coverage =
        cache.tableFor(document, revision, tolva::charactersWanted(*longest, runs), pageIndex);
    tolva::mergeFontCharacters(coverage, tolva::pageFontCharacters(*page->page(0)));
    benchmark::DoNotOptimize(replaceParagraph(*page, *longest, 0, runs, std::nullopt, coverage));
    benchmark::DoNotOptimize(page->data());
}

const std::vector<uint8_t>& thousandPages()
{
    static const auto bytes = tolva::test::longDocument(1000);
    return bytes;
}

// The first edit of a 1,000-page document: the cache of characters per font is empty (goal under
// 300 ms).
void BM_FirstEditOfLongDocument(benchmark::State& state)
{
    auto document = tolva::EngineDocument::open(thousandPages());
    int pagesRead = 0;
    for (auto _ : state) {
        tolva::FontCharacterCache cache;
        editCycle(*document, cache, 1, 500);
        pagesRead = cache.pagesRead();
    }
    state.counters["pages read"] = pagesRead;
}
BENCHMARK(BM_FirstEditOfLongDocument)->Unit(benchmark::kMillisecond);

// Later edits: the document changed since (a new revision), the cache knows its pages (goal under
// 60 ms).
void BM_LaterEditOfLongDocument(benchmark::State& state)
{
    auto document = tolva::EngineDocument::open(thousandPages());
    tolva::FontCharacterCache cache;
    int64_t revision = 1;
    cache.table(*document, revision);
    for (auto _ : state)
        editCycle(*document, cache, ++revision, 500);
}
BENCHMARK(BM_LaterEditOfLongDocument)->Unit(benchmark::kMillisecond);

// Every page of the 1,000-page document read at once, as a caller that computes the table ahead of
// the first edit does.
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
