// How well the paragraph analysis finds the paragraphs of real documents: for each PDF of
// TOLVA_CORPUS_DIR that has a NAME.paragraphs file beside it (the paragraphs it holds, one a line;
// scripts/corpus/make-corpus.sh writes them for its office-suite exports and copies those written by
// hand for a few pages of Debian's manuals, whose first line "#pages 3,5-6" names the pages they
// cover), the paragraphs found on those pages
// whose text is exactly one of those, and from that the precision (of the paragraphs found, the
// share that are right) and the recall (of the paragraphs there, the share found). Texts are
// compared without spaces and hyphens, so that a line break or a hyphenation does not count, and
// without a contents line's dot leader, which the paragraph's text does not hold.
// The reading order is the share of the paragraphs found exactly that come in the order of the
// file (the longest run of them in that order, not necessarily side by side): 1 when a page in
// columns is read column after column, about 1/columns when it is read across them.
// TOLVA_ANALYSIS_MISSES=1 also lists the paragraphs found that are none of those, and the order in
// which those found come where it is not the file's.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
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
    int inOrder = 0;  // of the exact ones, the most that come in the file's order
};

// The length of the longest strictly increasing subsequence.
int longestIncreasing(const std::vector<int>& values)
{
    std::vector<int> tails;
    for (int v : values) {
        const auto at = std::lower_bound(tails.begin(), tails.end(), v);
        if (at == tails.end())
            tails.push_back(v);
        else
            *at = v;
    }
    return int(tails.size());
}

Tally measure(const std::filesystem::path& pdf, const std::filesystem::path& paragraphs)
{
    Tally tally;
    std::map<std::string, std::deque<int>> wanted;  // text -> its places in the file, in order
    std::ifstream in(paragraphs);
    std::set<int> pages;  // the pages the paragraphs cover, counted from 1; empty for all
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("#pages ")) {
            std::istringstream ranges(line.substr(7));
            for (std::string range; std::getline(ranges, range, ',');) {
                const size_t dash = range.find('-');
                const int first = std::atoi(range.c_str());
                const int last = dash == std::string::npos ? first : std::atoi(range.c_str() + dash + 1);
                for (int p = first; p <= last && p - first < 10000; ++p)
                    pages.insert(p);
            }
            continue;
        }
        if (line.empty())
            continue;
        wanted[comparable(line)].push_back(tally.expected);
        ++tally.expected;
    }
    std::vector<int> order;
    const auto document = tolva::EngineDocument::open(tolva::test::readFile(pdf));
    for (int p = 0; p < document->pageCount(); ++p) {
        if (!pages.empty() && !pages.contains(p + 1))
            continue;
        for (const tolva::TextBlock& block : tolva::TextBlockAnalyzer::blocks(document->page(p)->textObjects())) {
            ++tally.found;
            const auto it = wanted.find(comparable(block.text()));
            if (it != wanted.end() && !it->second.empty()) {
                order.push_back(it->second.front());
                it->second.pop_front();
                ++tally.exact;
            } else if (std::getenv("TOLVA_ANALYSIS_MISSES")) {
                std::printf("  %s, page %d: %s\n", pdf.filename().string().c_str(), p + 1, block.text().c_str());
            }
        }
    }
    tally.inOrder = longestIncreasing(order);
    if (std::getenv("TOLVA_ANALYSIS_MISSES") && tally.inOrder < tally.exact) {
        std::printf("  %s, the file's paragraphs in the order found:", pdf.filename().string().c_str());
        for (int i : order)
            std::printf(" %d", i + 1);
        std::printf("\n");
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
            total.inOrder += t.inOrder;
        }
    }
    const double precision = total.found > 0 ? double(total.exact) / total.found : 0;
    const double recall = total.expected > 0 ? double(total.exact) / total.expected : 0;
    state.counters["precision"] = precision;
    const double order = total.exact > 0 ? double(total.inOrder) / total.exact : 0;
    state.counters["recall"] = recall;
    state.counters["reading_order"] = order;
    for (const auto& [name, t] : each)
        std::printf("  %-28s %3d paragraphs, %3d found, %3d exactly, reading order %.2f\n", name.c_str(), t.expected,
                    t.found, t.exact, t.exact > 0 ? double(t.inOrder) / t.exact : 0);
    std::printf("Paragraph analysis: %zu documents, %d paragraphs, %d found, %d exactly: precision %.2f, recall %.2f, "
                "reading order %.2f\n",
                documents.size(), total.expected, total.found, total.exact, precision, recall, order);
}
BENCHMARK(BM_ParagraphAnalysis)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
