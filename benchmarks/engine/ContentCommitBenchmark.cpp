// Content commit and layout repair: what every engine edit pays after it changed the page.

#include <benchmark/benchmark.h>

#include <string>

#include <fpdf_edit.h>

#include "engine/EngineDocument.h"
#include "engine/EnginePage.h"
#include "engine/LayoutRepair.h"
#include "engine/PageTransaction.h"
#include "pdfium/EngineLock.h"
#include "support/PdfBuilder.h"

namespace {

// A dense page of justified lines (Tw and Tc, which the rewrite drops, so every line needs repair)
// and one rectangle for the edit to remove.
std::vector<uint8_t> densePage(int lines)
{
    std::string content = "BT /F1 9 Tf 0.2 Tc 36 760 Td\n";
    for (int i = 0; i < lines; ++i)
        content += "1.3 Tw (Every line of this page is set justified with word and letter spacing.) Tj 0 -11 Td\n";
    content += "ET\n0.5 g 500 20 40 40 re f\n";
    return tolva::test::makeOnePagePdf(content);
}

void BM_CommitAndRepairDensePage(benchmark::State& state)
{
    const auto bytes = densePage(int(state.range(0)));
    for (auto _ : state) {
        auto document = tolva::EngineDocument::open(bytes);
        tolva::PageTransaction edit(*document, 0);
        const int last = FPDFPage_CountObjects(edit.page().handle()) - 1;
        edit.objects().remove(FPDFPage_GetObject(edit.page().handle(), last), last);
        edit.commit();
    }
}
BENCHMARK(BM_CommitAndRepairDensePage)->Arg(20)->Arg(70)->Unit(benchmark::kMillisecond);

// The matching alone, with objects in the same order before and after: linear in their number.
void BM_MatchOrigins(benchmark::State& state)
{
    const int objects = int(state.range(0));
    std::vector<tolva::OriginList> before;
    tolva::OriginSnapshot after;
    for (int i = 0; i < objects; ++i) {
        tolva::OriginList origins;
        for (int k = 0; k < 40; ++k)
            origins.push_back({36.0 + k * 5, 780.0 - i * 0.1});
        before.push_back(origins);
        origins.back().x += 0.5;
        after.push_back({i, origins});
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(tolva::LayoutRepair::matchOrigins(before, after));
    state.SetComplexityN(objects);
}
BENCHMARK(BM_MatchOrigins)->Range(64, 8192)->Complexity(benchmark::oN);

}  // namespace
