// The whole-file operations against the tools people script the same work with, in the same run on
// the same generated documents: merge and extract of a 1,000-page set against qpdf, Reduce File
// Size against Ghostscript's /ebook, Make Searchable against OCRmyPDF. Each benchmark times the
// operation from the files' bytes to the result's bytes and reports ratios (ours / theirs) as
// counters; a peer that is not installed skips its benchmark (scripts/setup-benchmarks.sh).
//
// Goals: merge and extract no slower than qpdf, run as commands (tolva-cli against qpdf), on
// generated documents and on the Debian manuals the other benchmarks read; a compressed file within
// 1.1 x Ghostscript's size.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <QByteArray>

#include "support/Goals.h"
#include "support/PdfBuilder.h"
#include "support/RealDocuments.h"
#include "support/ScanFixtures.h"
#include "support/TestFiles.h"
#include "tools/PDFOperations.h"
#include "tools/TesseractRecognizer.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace tolva;
namespace bench = tolva::bench;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

QByteArray qbytes(const std::vector<uint8_t>& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

// `pages` pages of prose in two standard fonts, each with a link to the next page and the page
// numbers of a running footer, the way a long report comes out of an office suite.
std::vector<uint8_t> longReport(int pages, unsigned seed)
{
    std::vector<test::PageSpec> specs;
    for (int p = 0; p < pages; ++p) {
        std::string content = "BT /F1 10 Tf 12 TL 72 720 Td\n";
        for (const std::string& line : test::proseLines(40, seed + unsigned(p)))
            content += test::pdfLiteral(line) + " Tj T*\n";
        content += "ET BT /F2 9 Tf 300 40 Td (" + std::to_string(p + 1) + ") Tj ET";
        specs.push_back({content, 612, 792, {}, {}, true});
    }
    return test::makePdf(specs);
}

PDFOperations::File readInput(const std::filesystem::path& path)
{
    return {QString::fromStdString(path.filename().string()), qbytes(test::readFile(path))};
}

void writeOutput(const std::filesystem::path& path, const QByteArray& bytes)
{
    test::writeFile(path, {reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size())});
}

// tolva-cli as a person runs it (the process started, the files read, the result written beside
// them) against qpdf doing the same, in pairs of runs one after the other: the median of the pairs'
// ratios (ours / qpdf) is the figure. With TOLVA_BENCHMARK_BEFORE_CLI naming another build of
// tolva-cli, it is timed in the same pairs too, for a before-and-after in one run.
constexpr int kPairs = 7;

double secondsOf(const std::vector<std::string>& argv)
{
    const auto start = Clock::now();
    const auto result = test::runProcess(argv);
    const double seconds = secondsSince(start);
    // qpdf says 3 for a file it read with warnings and wrote all the same.
    return result.exitCode == 0 || (argv.front() == "qpdf" && result.exitCode == 3) ? seconds : -1;
}

std::vector<std::string> withProgram(std::vector<std::string> argv, const std::string& program)
{
    argv.front() = program;
    return argv;
}

// Times `ours` (its first word replaced by tolva-cli's path) against `qpdf` and reports the median
// ratio against the goal of 1.0.
void compareWithQpdf(benchmark::State& state, const std::string& what, const std::vector<std::string>& ours,
                     const std::vector<std::string>& qpdf)
{
    const char* before = std::getenv("TOLVA_BENCHMARK_BEFORE_CLI");
    std::vector<double> ratios, beforeRatios, ourSeconds, qpdfSeconds;
    for (auto _ : state) {
        for (int pair = 0; pair < kPairs; ++pair) {
            const double theirs = secondsOf(qpdf);
            const double mine = secondsOf(withProgram(ours, TOLVA_CLI));
            if (theirs <= 0 || mine <= 0) {
                state.SkipWithError(("a run failed: " + what).c_str());
                return;
            }
            ratios.push_back(mine / theirs);
            ourSeconds.push_back(mine);
            qpdfSeconds.push_back(theirs);
            if (before && *before) {
                const double old = secondsOf(withProgram(ours, before));
                if (old > 0)
                    beforeRatios.push_back(old / theirs);
            }
        }
    }
    state.counters["ours_s"] = bench::median(ourSeconds);
    state.counters["qpdf_s"] = bench::median(qpdfSeconds);
    if (!beforeRatios.empty())
        bench::reportGoal(state, what + " (before), tolva-cli / qpdf", bench::median(beforeRatios), 1.0, "x",
                          bench::Meets::atMost, "before_vs_qpdf");
    bench::reportGoal(state, what + ", tolva-cli / qpdf", bench::median(ratios), 1.0, "x", bench::Meets::atMost,
                      "time_vs_qpdf");
}

// Two 500-page reports merged into one of 1,000 pages.
void BM_MergeAgainstQpdf(benchmark::State& state)
{
    if (!test::haveTool("qpdf")) {
        state.SkipWithError("qpdf is not installed");
        return;
    }
    test::TempDir dir;
    test::writeFile(dir / "a.pdf", longReport(500, 1));
    test::writeFile(dir / "b.pdf", longReport(500, 1000));
    const std::string a = (dir / "a.pdf").string(), b = (dir / "b.pdf").string();
    compareWithQpdf(state, "merge, 2 x 500 generated pages",
                    {"tolva-cli", "merge", "--force", "-o", (dir / "ours.pdf").string(), a, b},
                    {"qpdf", "--empty", "--pages", a, b, "--", (dir / "qpdf.pdf").string()});
    if (std::filesystem::exists(dir / "ours.pdf") && std::filesystem::exists(dir / "qpdf.pdf")) {
        state.counters["ours_MB"] = double(std::filesystem::file_size(dir / "ours.pdf")) / 1e6;
        state.counters["qpdf_MB"] = double(std::filesystem::file_size(dir / "qpdf.pdf")) / 1e6;
    }
}
BENCHMARK(BM_MergeAgainstQpdf)->Iterations(1)->Unit(benchmark::kSecond);

// Half the pages of a 1,000-page report.
void BM_ExtractAgainstQpdf(benchmark::State& state)
{
    if (!test::haveTool("qpdf")) {
        state.SkipWithError("qpdf is not installed");
        return;
    }
    test::TempDir dir;
    test::writeFile(dir / "in.pdf", longReport(1000, 7));
    const std::string in = (dir / "in.pdf").string();
    compareWithQpdf(state, "extract 500 of 1,000 generated pages",
                    {"tolva-cli", "extract", "--force", "-p", "1-250,501-750", "-o", (dir / "ours.pdf").string(), in},
                    {"qpdf", in, "--pages", ".", "1-250,501-750", "--", (dir / "qpdf.pdf").string()});
}
BENCHMARK(BM_ExtractAgainstQpdf)->Iterations(1)->Unit(benchmark::kSecond);

// The two largest Debian manuals merged, and the first ten pages of the largest extracted.
void BM_MergeRealDocumentsAgainstQpdf(benchmark::State& state)
{
    const auto& manuals = bench::debianManuals();
    if (!test::haveTool("qpdf") || manuals.size() < 2) {
        state.SkipWithError("qpdf or two Debian manuals are missing (scripts/corpus/make-corpus.sh)");
        return;
    }
    test::TempDir dir;
    test::writeFile(dir / "a.pdf", manuals[0].bytes);
    test::writeFile(dir / "b.pdf", manuals[1].bytes);
    const std::string a = (dir / "a.pdf").string(), b = (dir / "b.pdf").string();
    compareWithQpdf(state, "merge, " + manuals[0].name + " + " + manuals[1].name,
                    {"tolva-cli", "merge", "--force", "-o", (dir / "ours.pdf").string(), a, b},
                    {"qpdf", "--empty", "--pages", a, b, "--", (dir / "qpdf.pdf").string()});
}
BENCHMARK(BM_MergeRealDocumentsAgainstQpdf)->Iterations(1)->Unit(benchmark::kSecond);

void BM_ExtractRealDocumentAgainstQpdf(benchmark::State& state)
{
    const auto& manuals = bench::debianManuals();
    if (!test::haveTool("qpdf") || manuals.empty()) {
        state.SkipWithError("qpdf or a Debian manual is missing (scripts/corpus/make-corpus.sh)");
        return;
    }
    test::TempDir dir;
    test::writeFile(dir / "in.pdf", manuals[0].bytes);
    const std::string in = (dir / "in.pdf").string();
    compareWithQpdf(state, "extract 1-10 of " + manuals[0].name,
                    {"tolva-cli", "extract", "--force", "-p", "1-10", "-o", (dir / "ours.pdf").string(), in},
                    {"qpdf", in, "--pages", ".", "1-10", "--", (dir / "qpdf.pdf").string()});
}
BENCHMARK(BM_ExtractRealDocumentAgainstQpdf)->Iterations(1)->Unit(benchmark::kSecond);

// Ten pages scanned at 300 dpi and stored as Flate, as a simple scanner delivers them.
void BM_CompressFileAgainstGhostscript(benchmark::State& state)
{
    if (!test::haveTool("gs")) {
        state.SkipWithError("Ghostscript is not installed (scripts/setup-benchmarks.sh)");
        return;
    }
    std::vector<test::ScannedPage> scans;
    for (int p = 0; p < 10; ++p)
        scans.push_back({test::proseLines(30, unsigned(20 + p)), 11});
    test::TempDir dir;
    test::writeFile(dir / "in.pdf", test::scannedDocument(scans));
    double ours = 0, theirs = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        writeOutput(dir / "ours.pdf", PDFOperations::compress(readInput(dir / "in.pdf"), CompressionSettings::balanced));
        ours = secondsSince(start);

        const auto peerStart = Clock::now();
        const auto peer = test::runProcess({"gs", "-q", "-dNOPAUSE", "-dBATCH", "-dSAFER", "-sDEVICE=pdfwrite",
                                            "-dPDFSETTINGS=/ebook", "-sOutputFile=" + (dir / "gs.pdf").string(),
                                            (dir / "in.pdf").string()});
        theirs = secondsSince(peerStart);
        if (peer.exitCode != 0) {
            state.SkipWithError("Ghostscript failed");
            return;
        }
    }
    state.counters["ours_s"] = ours;
    state.counters["gs_s"] = theirs;
    state.counters["time_vs_gs"] = ours / theirs;
    bench::reportGoal(state, "Reduce File Size, size vs gs /ebook: ten scanned pages",
                      double(std::filesystem::file_size(dir / "ours.pdf")) /
                          double(std::filesystem::file_size(dir / "gs.pdf")),
                      1.1, "x", bench::Meets::atMost, "size_vs_gs");
}
BENCHMARK(BM_CompressFileAgainstGhostscript)->Iterations(1)->Unit(benchmark::kSecond);

// Four scanned pages and two text pages, made searchable whole.
void BM_MakeFileSearchableAgainstOcrmypdf(benchmark::State& state)
{
    if (!test::haveTool("ocrmypdf")) {
        state.SkipWithError("OCRmyPDF is not installed (scripts/setup-benchmarks.sh)");
        return;
    }
    std::vector<test::ScannedPage> scans;
    for (int p = 0; p < 4; ++p)
        scans.push_back({test::proseLines(30, unsigned(40 + p)), 11});
    const QByteArray mixed = PDFOperations::merge(
        {{"scans.pdf", qbytes(test::scannedDocument(scans))}, {"text.pdf", qbytes(longReport(2, 3))}});
    test::TempDir dir;
    writeOutput(dir / "in.pdf", mixed);
    double ours = 0, theirs = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        TesseractRecognizer recognizer("eng");
        writeOutput(dir / "ours.pdf", PDFOperations::makeSearchable(readInput(dir / "in.pdf"), recognizer));
        ours = secondsSince(start);

        // --skip-text leaves pages that have text alone, as we do.
        const auto peerStart = Clock::now();
        const auto peer = test::runProcess({"ocrmypdf", "-q", "-l", "eng", "--skip-text", (dir / "in.pdf").string(),
                                            (dir / "theirs.pdf").string()});
        theirs = secondsSince(peerStart);
        if (peer.exitCode != 0) {
            state.SkipWithError(("OCRmyPDF failed: " + peer.output).c_str());
            return;
        }
    }
    state.counters["ours_s"] = ours;
    state.counters["ocrmypdf_s"] = theirs;
    state.counters["speed_vs_ocrmypdf"] = theirs / ours;
}
BENCHMARK(BM_MakeFileSearchableAgainstOcrmypdf)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
