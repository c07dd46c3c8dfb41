// How well the paragraph analysis finds the paragraphs of real documents: for each PDF of
// TOLVA_CORPUS_DIR that has a NAME.paragraphs file beside it (the paragraphs it holds, one a line;
// scripts/corpus/make-corpus.sh writes them for its office-suite exports), the paragraphs found
// whose text is exactly one of those, and from that the precision (of the paragraphs found, the
// share that are right) and the recall (of the paragraphs there, the share found). Texts are
// compared without spaces and hyphens, so that a line break or a hyphenation does not count, and
// without a contents line's dot leader, which the paragraph's text does not hold.
// TOLVA_ANALYSIS_MISSES=1 also lists the paragraphs found that are none of those.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/EngineDocument.h"
#include "engine/EnginePage.h"
#include "engine/TextBlockAnalyzer.h"
#include "engine/Utf.h"
#include "support/TestFiles.h"

namespace {

std::string comparable(std::string text)
{
    if (const auto leader = tolva::TextBlockAnalyzer::findLeader(text))
        text.erase(leader->begin, leader->numberBegin - leader->begin);
    std::string out;
    for (char32_t c : tolva::utf32FromUtf8(text)) {
        if (c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == U'-' || c == 0xAD || c == 0x02 || c == 0xA0)
            continue;
        tolva::appendUtf8(out, c);
    }
    return out;
}

struct Tally {
    int expected = 0;
    int found = 0;
    int exact = 0;
};

Tally measure(const std::filesystem::path& pdf, const std::filesystem::path& paragraphs)
{
    Tally tally;
    std::map<std::string, int> wanted;
    std::ifstream in(paragraphs);
    for (std::string line; std::getline(in, line);) {
        if (line.empty())
            continue;
        ++wanted[comparable(line)];
        ++tally.expected;
    }
    const auto document = tolva::EngineDocument::open(tolva::test::readFile(pdf));
    for (int p = 0; p < document->pageCount(); ++p) {
        for (const tolva::TextBlock& block : tolva::TextBlockAnalyzer::blocks(document->page(p)->textObjects())) {
            ++tally.found;
            const auto it = wanted.find(comparable(block.text()));
            if (it != wanted.end() && it->second > 0) {
                --it->second;
                ++tally.exact;
            } else if (std::getenv("TOLVA_ANALYSIS_MISSES")) {
                std::printf("  %s, page %d: %s\n", pdf.filename().string().c_str(), p + 1, block.text().c_str());
            }
        }
    }
    return tally;
}

void BM_ParagraphAnalysis(benchmark::State& state)
{
    const char* folder = std::getenv("TOLVA_CORPUS_DIR");
    if (!folder || !*folder) {
        state.SkipWithError("TOLVA_CORPUS_DIR names no folder (scripts/corpus/make-corpus.sh makes one)");
        return;
    }
    std::vector<std::pair<std::filesystem::path, std::filesystem::path>> documents;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        std::filesystem::path paragraphs = entry.path();
        paragraphs.replace_extension(".paragraphs");
        if (entry.path().extension() == ".pdf" && std::filesystem::exists(paragraphs))
            documents.emplace_back(entry.path(), paragraphs);
    }
    std::sort(documents.begin(), documents.end());
    Tally total;
    std::vector<std::pair<std::string, Tally>> each;
    for (auto _ : state) {
        total = {};
        each.clear();
        for (const auto& [pdf, paragraphs] : documents) {
            const Tally t = measure(pdf, paragraphs);
            each.emplace_back(pdf.filename().string(), t);
            total.expected += t.expected;
            total.found += t.found;
            total.exact += t.exact;
        }
    }
    const double precision = total.found > 0 ? double(total.exact) / total.found : 0;
    const double recall = total.expected > 0 ? double(total.exact) / total.expected : 0;
    state.counters["precision"] = precision;
    state.counters["recall"] = recall;
    for (const auto& [name, t] : each)
        std::printf("  %-28s %3d paragraphs, %3d found, %3d exactly\n", name.c_str(), t.expected, t.found, t.exact);
    std::printf("Paragraph analysis: %zu documents, %d paragraphs, %d found, %d exactly: precision %.2f, recall %.2f\n",
                documents.size(), total.expected, total.found, total.exact, precision, recall);
}
BENCHMARK(BM_ParagraphAnalysis)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
