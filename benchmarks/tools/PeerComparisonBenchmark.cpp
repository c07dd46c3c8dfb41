// Reduce File Size and Make Searchable against the tools users compare them with, in the same run
// on the same generated documents: Ghostscript's pdfwrite with /ebook, and OCRmyPDF. Each benchmark
// reports ratios (ours / theirs) as counters; a peer that is not installed skips its benchmark
// (scripts/setup-benchmarks.sh installs both).
//
// Goals: output size within 1.1 x Ghostscript's at a third of its time or less; at least twice
// OCRmyPDF's pages per minute at equal or better word accuracy.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/EngineDocument.h"
#include "engine/ImageRecompression.h"
#include "engine/JpegEncoding.h"
#include "support/PdfBuilder.h"
#include "support/ScanFixtures.h"
#include "support/TestFiles.h"
#include "tools/OCRService.h"
#include "tools/TesseractRecognizer.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace tolva;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// With TOLVA_BENCHMARK_OUTPUT set to a folder, the inputs and outputs are kept there to look at.
void keep(const std::filesystem::path& file, const std::string& name)
{
    if (const char* folder = std::getenv("TOLVA_BENCHMARK_OUTPUT"); folder && *folder)
        std::filesystem::copy_file(file, std::filesystem::path(folder) / name,
                                   std::filesystem::copy_options::overwrite_existing);
}

// Six pages as an office suite exports a report with pictures: per page a photo stored far above
// the resolution it is shown at (Flate, as pasted screenshots come out), a second one already JPEG
// near its shown resolution, and a paragraph of text.
std::vector<uint8_t> reportWithPictures()
{
    test::PdfBuilder b;
    std::vector<test::PageSpec> pages;
    for (int p = 0; p < 6; ++p) {
        const PixelImage big = test::photoPixels(2400, 1600, 3, {1.0, 0.8 - 0.1 * p, 0.6});
        const PixelImage small = test::photoPixels(1200, 900, 3, {0.7, 1.0 - 0.05 * p, 0.9});
        const int flate = b.addFlateStream("/Type /XObject /Subtype /Image /Width 2400 /Height 1600 /ColorSpace "
                                           "/DeviceRGB /BitsPerComponent 8",
                                           std::string(big.pixels.begin(), big.pixels.end()));
        const auto jpeg = encodeJpeg(small, 0.92);
        const int dct = b.addStream("/Type /XObject /Subtype /Image /Width 1200 /Height 900 /ColorSpace /DeviceRGB"
                                    " /BitsPerComponent 8 /Filter /DCTDecode",
                                    std::string(jpeg->begin(), jpeg->end()));
        std::string content = "q 432 0 0 288 90 450 cm /A Do Q q 216 0 0 162 90 250 cm /B Do Q\nBT /F1 11 Tf 13 TL 90 220 Td\n";
        for (const std::string& line : test::proseLines(12, unsigned(p + 1)))
            content += test::pdfLiteral(line) + " Tj T*\n";
        content += "ET";
        pages.push_back({content, 612, 792,
                         "<< /Font << /F1 << /Type /Font /Subtype /Type1 /BaseFont /Helvetica >> >> /XObject << /A " +
                             test::ref(flate) + " /B " + test::ref(dct) + " >> >>",
                         {}});
    }
    return test::makePdf(b, pages);
}

void BM_ReduceFileSizeAgainstGhostscript(benchmark::State& state)
{
    if (!test::haveTool("gs")) {
        state.SkipWithError("Ghostscript is not installed (scripts/setup-benchmarks.sh)");
        return;
    }
    const std::vector<uint8_t> input = reportWithPictures();
    test::TempDir dir;
    test::writeFile(dir / "in.pdf", input);
    double ours = 0, theirs = 0;
    size_t ourSize = 0, theirSize = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        const auto document = EngineDocument::open(input);
        compressImages(*document, CompressionSettings::balanced);
        std::vector<uint8_t> output = document->data();
        if (output.size() >= input.size())
            output = input;  // the file never grows: the caller keeps the original
        ours = secondsSince(start);
        ourSize = output.size();

        const auto gsStart = Clock::now();
        const auto result = test::runProcess({"gs", "-q", "-dNOPAUSE", "-dBATCH", "-dSAFER", "-sDEVICE=pdfwrite",
                                              "-dPDFSETTINGS=/ebook", "-sOutputFile=" + (dir / "gs.pdf").string(),
                                              (dir / "in.pdf").string()});
        theirs = secondsSince(gsStart);
        if (result.exitCode != 0) {
            state.SkipWithError("Ghostscript failed");
            return;
        }
        theirSize = test::readFile(dir / "gs.pdf").size();
        keep(dir / "in.pdf", "reduce-input.pdf");
        keep(dir / "gs.pdf", "reduce-gs.pdf");
        test::writeFile(dir / "ours.pdf", output);
        keep(dir / "ours.pdf", "reduce-ours.pdf");
    }
    state.counters["input_MB"] = double(input.size()) / 1e6;
    state.counters["ours_MB"] = double(ourSize) / 1e6;
    state.counters["gs_MB"] = double(theirSize) / 1e6;
    state.counters["size_vs_gs"] = double(ourSize) / double(theirSize);
    state.counters["ours_s"] = ours;
    state.counters["gs_s"] = theirs;
    state.counters["time_vs_gs"] = ours / theirs;
}
BENCHMARK(BM_ReduceFileSizeAgainstGhostscript)->Iterations(1)->Unit(benchmark::kSecond);

std::vector<std::string> wordsOf(const std::string& text)
{
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

// The share of the true words found in order (longest common subsequence over words).
double wordAccuracy(const std::vector<std::string>& truth, const std::vector<std::string>& read)
{
    std::vector<int> previous(read.size() + 1, 0), current(read.size() + 1, 0);
    for (const std::string& t : truth) {
        for (size_t j = 1; j <= read.size(); ++j)
            current[j] = t == read[j - 1] ? previous[j - 1] + 1 : std::max(previous[j], current[j - 1]);
        std::swap(previous, current);
    }
    return truth.empty() ? 1 : double(previous[read.size()]) / double(truth.size());
}

std::string pdftotext(const std::filesystem::path& file)
{
    return test::runProcess({"pdftotext", file.string(), "-"}).output;
}

void BM_MakeSearchableAgainstOcrmypdf(benchmark::State& state)
{
    if (!test::haveTool("ocrmypdf") || !test::haveTool("pdftotext")) {
        state.SkipWithError("OCRmyPDF or pdftotext is not installed (scripts/setup-benchmarks.sh)");
        return;
    }
    // A three-page 300 dpi scan of prose: one document for OCRmyPDF, one-page copies for us.
    std::vector<test::ScannedPage> pageList;
    std::vector<std::string> truth;
    std::vector<std::vector<uint8_t>> onePage;
    for (int p = 0; p < 3; ++p) {
        const auto lines = test::proseLines(30, unsigned(10 + p));
        pageList.push_back({lines, 11});
        onePage.push_back(test::scannedDocument({pageList.back()}));
        for (const std::string& line : lines)
            for (const std::string& w : wordsOf(line))
                truth.push_back(w);
    }
    test::TempDir dir;
    test::writeFile(dir / "scan.pdf", test::scannedDocument(pageList));

    double ours = 0, theirs = 0, ourAccuracy = 0, theirAccuracy = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        TesseractRecognizer recognizer("eng");  // started within the measured time, as a first run would
        const OCRService::BatchResult result = OCRService::recognizePages(onePage, recognizer);
        ours = secondsSince(start);
        if (result.failure) {
            state.SkipWithError(result.failure->c_str());
            return;
        }
        std::vector<std::string> read;
        for (size_t p = 0; p < result.pages.size(); ++p) {
            test::writeFile(dir / "ours.pdf", result.pages[p]->bytes);
            for (const std::string& w : wordsOf(pdftotext(dir / "ours.pdf")))
                read.push_back(w);
        }
        ourAccuracy = wordAccuracy(truth, read);

        const auto peerStart = Clock::now();
        const auto peer = test::runProcess(
            {"ocrmypdf", "-q", "-l", "eng", (dir / "scan.pdf").string(), (dir / "theirs.pdf").string()});
        theirs = secondsSince(peerStart);
        if (peer.exitCode != 0) {
            state.SkipWithError(("OCRmyPDF failed: " + peer.output).c_str());
            return;
        }
        theirAccuracy = wordAccuracy(truth, wordsOf(pdftotext(dir / "theirs.pdf")));
        keep(dir / "scan.pdf", "searchable-input.pdf");
        keep(dir / "theirs.pdf", "searchable-ocrmypdf.pdf");
        keep(dir / "ours.pdf", "searchable-ours-last-page.pdf");
    }
    state.counters["ours_pages_per_min"] = 3 * 60 / ours;
    state.counters["ocrmypdf_pages_per_min"] = 3 * 60 / theirs;
    state.counters["speed_vs_ocrmypdf"] = theirs / ours;
    state.counters["ours_word_accuracy"] = ourAccuracy;
    state.counters["ocrmypdf_word_accuracy"] = theirAccuracy;
}
BENCHMARK(BM_MakeSearchableAgainstOcrmypdf)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
