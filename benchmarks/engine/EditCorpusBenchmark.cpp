// The paragraph edits over a corpus of real documents, checked as the corpus test checks them: how
// long the run takes, and how many paragraphs were analysed, how many edits made and what share of
// them failed a check. The corpus is TOLVA_CORPUS_DIR when set (scripts/corpus/make-corpus.sh
// makes one), else the office-suite exports of the tests; TOLVA_CORPUS_PAGES limits the pages read
// of each document.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "support/EditCorpus.h"

namespace {

void BM_EditCorpus(benchmark::State& state)
{
    const char* folder = std::getenv("TOLVA_CORPUS_DIR");
    const std::filesystem::path corpus = folder && *folder ? std::filesystem::path(folder)
                                                           : std::filesystem::path(TOLVA_TEST_DATA_DIR) / "office";
    const char* limit = std::getenv("TOLVA_CORPUS_PAGES");
    const int pageLimit = limit && *limit ? std::max(1, std::atoi(limit)) : 1000000;
    tolva::test::EditCorpusReport report;
    for (auto _ : state)
        report = tolva::test::runEditCorpus(corpus, pageLimit);
    const double failedShare = report.edits > 0 ? double(report.failedEdits) / report.edits : 0;
    state.counters["paragraphs"] = report.paragraphs;
    state.counters["edits"] = report.edits;
    state.counters["failed_share"] = failedShare;
    std::printf("Edit corpus %s: %d pages, %d paragraphs analysed, %d edits made, %d failed a check (%.1f %%), "
                "%zu refused\n",
                corpus.string().c_str(), report.pages, report.paragraphs, report.edits, report.failedEdits,
                100 * failedShare, report.refused.size());
}
BENCHMARK(BM_EditCorpus)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
