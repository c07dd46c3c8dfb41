// Font matching, embedding and line layout: what one paragraph edit pays for them.

#include <benchmark/benchmark.h>

#include "engine/EngineDocument.h"
#include "engine/FontResolver.h"
#include "engine/FontService.h"
#include "engine/LineLayout.h"
#include "pdfium/EngineLock.h"
#include "support/PdfBuilder.h"

namespace {

// Each benchmark here prepares its style, text and source bytes before the loop, so the loop times
// a single stage: finding a font for a style and text, loading a font into a document, or breaking
// and placing lines. The stages do not feed each other; embedding and layout take their font
// straight from the font service. Both of those hold the engine lock while they load it.
tolva::TextStyle styleNamed(const char* name)
{
    return tolva::TextStyle(name, "", 11, tolva::RGBA::black(), 400, false, 0);
}

void BM_ResolveInstalledFont(benchmark::State& state)
{
    // The six letters and plus sign are the tag PDF puts before a subset font's name. Bold stands
    // only in the name, as styleNamed gives every style 400.
    const auto style = styleNamed("ABCDEF+Calibri-Bold");
    for (auto _ : state)
        benchmark::DoNotOptimize(tolva::FontResolver::font(style, "The quick brown fox jumps over the lazy dog"));
}
BENCHMARK(BM_ResolveInstalledFont)->Unit(benchmark::kMicrosecond);

void BM_ResolveFallbackForChinese(benchmark::State& state)
{
    const auto style = styleNamed("Helvetica");
    for (auto _ : state)
        benchmark::DoNotOptimize(tolva::FontResolver::font(style, "\u4F60\u597D\u4E16\u754C"));
}
BENCHMARK(BM_ResolveFallbackForChinese)->Unit(benchmark::kMicrosecond);

void BM_EmbedFont(benchmark::State& state)
{
    const auto bytes = tolva::test::makeOnePagePdf("");
    const auto font = tolva::FontService::shared().font("LiberationSans", 12);
    for (auto _ : state) {
        // A new document each round keeps fonts from earlier rounds out of it, so opening it is
        // part of the measured time.
        auto document = tolva::EngineDocument::open(bytes);
        tolva::EngineLock lock;
        benchmark::DoNotOptimize(document->loadFont(*font));
    }
}
BENCHMARK(BM_EmbedFont)->Unit(benchmark::kMillisecond);

// A paragraph of 2,000 words laid out and placed in a real font.
void BM_LayOutLongParagraph(benchmark::State& state)
{
    auto document = tolva::EngineDocument::open(tolva::test::makeOnePagePdf(""));
    tolva::EngineLock lock;
    FPDF_FONT sans = document->loadFont(*tolva::FontService::shared().font("LiberationSans", 12));
    std::string text;
    for (int i = 0; i < 2000; ++i)
        text += i % 17 == 16 ? "paragraph\n" : "word" + std::to_string(i % 97) + " ";
    std::vector<tolva::TextStyle> styles{styleNamed("LiberationSans")};
    tolva::LineLayout::Placement placement;
    placement.x0 = placement.x1 = 72;
    placement.right = 540;
    placement.alignment = tolva::TextAlignment::justified;
    placement.lineAdvance = 13;
    placement.firstBaseline = 720;
    for (auto _ : state) {
        // The width 468 is the placement's right edge less its left, 540 - 72, and must change
        // with them.
        const auto lines = tolva::LineLayout::layOutLines({{text, 0}}, styles, {{0, sans}}, {}, 468, 468);
        benchmark::DoNotOptimize(tolva::LineLayout::placeLines(lines, placement, {}));
    }
}
BENCHMARK(BM_LayOutLongParagraph)->Unit(benchmark::kMillisecond);

}  // namespace
