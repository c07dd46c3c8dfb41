// What applying redaction costs the engine: a one-page document in, saved bytes out, as the
// session's apply does for each marked page.

#include <benchmark/benchmark.h>

#include "engine/EngineDocument.h"
#include "engine/Redaction.h"
#include "support/EditFixtures.h"
#include "support/RedactionChecks.h"

namespace {

// 20 words spread over the page: open, redact, paint the marks and save.
void redactTwentyWords(benchmark::State& state, const std::vector<uint8_t>& bytes)
{
    const auto words = tolva::test::everyWordMark(bytes);
    std::vector<tolva::Rect> marks;
    for (size_t k = 0; k < 20; ++k)
        marks.push_back(words.at(k * words.size() / 20));
    for (auto _ : state) {
        auto doc = tolva::EngineDocument::open(bytes);
        benchmark::DoNotOptimize(tolva::applyRedactions(*doc, 0, marks, tolva::RGBA::black()));
        benchmark::DoNotOptimize(doc->data());
    }
}

// A dense page of 48 lines of text.
void BM_RedactTwentyMarksOnADensePage(benchmark::State& state)
{
    redactTwentyWords(state, tolva::test::longDocument(1));
}
BENCHMARK(BM_RedactTwentyMarksOnADensePage)->Unit(benchmark::kMillisecond);

// A typical report page whose text is in embedded subset fonts.
void BM_RedactTwentyMarksOnAReportPage(benchmark::State& state)
{
    redactTwentyWords(state, tolva::test::typicalPage());
}
BENCHMARK(BM_RedactTwentyMarksOnAReportPage)->Unit(benchmark::kMillisecond);

}  // namespace
