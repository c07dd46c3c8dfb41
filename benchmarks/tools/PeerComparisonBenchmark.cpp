// Reduce File Size and Make Searchable against the tools users compare them with, in the same run
// on the same documents: Ghostscript's pdfwrite with /ebook, and OCRmyPDF. Each benchmark reports
// ratios (ours / theirs) as counters; a peer that is not installed skips its benchmark
// (scripts/setup-benchmarks.sh installs both).
//
// Goals: output size within 1.1 x Ghostscript's on every kind of document (photos, images with soft
// masks, images of 16 bits a component, the same image stored on every page, and the real documents
// found), at a third of its time or less; at least twice OCRmyPDF's pages per minute at equal or
// better word accuracy.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <QByteArray>

#include "engine/EngineDocument.h"
#include "engine/ImageRecompression.h"
#include "engine/JpegEncoding.h"
#include "support/Goals.h"
#include "support/PdfBuilder.h"
#include "support/RealDocuments.h"
#include "support/ScanFixtures.h"
#include "support/TestFiles.h"
#include "tools/OCRService.h"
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

std::string asString(const std::vector<uint8_t>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

const std::string kImageDict = "/Type /XObject /Subtype /Image /BitsPerComponent ";

std::string imageDict(int width, int height, int bits, const std::string& colourSpace = "/DeviceRGB")
{
    return kImageDict + std::to_string(bits) + " /Width " + std::to_string(width) + " /Height " +
           std::to_string(height) + " /ColorSpace " + colourSpace;
}

// A page that draws /A at `matrix` over a paragraph of text.
test::PageSpec pictureOverText(const std::string& matrix, int image, unsigned seed)
{
    std::string content = "q " + matrix + " cm /A Do Q\nBT /F1 11 Tf 13 TL 90 220 Td\n";
    for (const std::string& line : test::proseLines(12, seed))
        content += test::pdfLiteral(line) + " Tj T*\n";
    content += "ET";
    return {content, 612, 792,
            "<< /Font << /F1 << /Type /Font /Subtype /Type1 /BaseFont /Helvetica >> >> /XObject << /A " +
                test::ref(image) + " >> >>",
            {}};
}

// Six pages, each a photo with transparency (a PNG with an alpha channel as a presentation program
// exports it: Flate, with a soft mask clear outside an ellipse of its own) at 333 dpi.
std::vector<uint8_t> softMaskedPictures()
{
    test::PdfBuilder b;
    std::vector<test::PageSpec> pages;
    const int w = 2000, h = 1332;
    for (int p = 0; p < 6; ++p) {
        std::string alpha(size_t(w) * h, '\0');
        const double rx = w * (0.5 - 0.04 * p), ry = h * (0.5 - 0.03 * p);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const double r = std::hypot((x - w / 2.0) / rx, (y - h / 2.0) / ry);
                alpha[size_t(y) * w + size_t(x)] = char(std::clamp(int((1 - r) * 8 * 255), 0, 255));
            }
        const PixelImage photo = test::photoPixels(w, h, 3, {1.0, 0.9 - 0.1 * p, 0.7});
        const int mask = b.addFlateStream(imageDict(w, h, 8, "/DeviceGray"), alpha);
        const int image = b.addFlateStream(imageDict(w, h, 8) + " /SMask " + test::ref(mask), asString(photo.pixels));
        pages.push_back(pictureOverText("432 0 0 288 90 450", image, unsigned(p + 1)));
    }
    return test::makePdf(b, pages);
}

// Six pages, each a photo of 16 bits a component (as a raw converter or a scientific camera writes
// it) at 160 dpi, within the slack of the balanced preset's 150.
std::vector<uint8_t> sixteenBitPictures()
{
    test::PdfBuilder b;
    std::vector<test::PageSpec> pages;
    const int w = 960, h = 640;
    for (int p = 0; p < 6; ++p) {
        const PixelImage photo = test::photoPixels(w, h, 3, {0.8, 1.0 - 0.1 * p, 0.9});
        std::string deep;
        deep.reserve(photo.pixels.size() * 2);
        for (uint8_t v : photo.pixels)
            deep += {char(v), char((v * 37) & 0xFF)};  // low bytes that carry noise, as sensors' do
        const int image = b.addFlateStream(imageDict(w, h, 16), deep);
        pages.push_back(pictureOverText("432 0 0 288 90 450", image, unsigned(p + 7)));
    }
    return test::makePdf(b, pages);
}

// Twelve pages that each store their own copy of the same picture (a letterhead's photo, a JPEG at
// the resolution it is shown at), as a mail merge or a page-by-page export writes them.
std::vector<uint8_t> duplicatedPictures()
{
    test::PdfBuilder b;
    std::vector<test::PageSpec> pages;
    const PixelImage photo = test::photoPixels(900, 600, 3, {1.0, 0.85, 0.7});
    const std::string jpeg = asString(*encodeJpeg(photo, 0.9));
    for (int p = 0; p < 12; ++p) {
        const int image = b.addStream(imageDict(900, 600, 8) + " /Filter /DCTDecode", jpeg);
        pages.push_back(pictureOverText("432 0 0 288 90 450", image, unsigned(p + 20)));
    }
    return test::makePdf(b, pages);
}

struct Kind {
    std::string name;
    std::vector<uint8_t> bytes;
};

std::vector<Kind> documentKinds()
{
    std::vector<Kind> kinds{{"photos", reportWithPictures()},
                            {"soft-masked images", softMaskedPictures()},
                            {"16-bit images", sixteenBitPictures()},
                            {"the same image on every page", duplicatedPictures()}};
    for (const bench::RealDocument& real : bench::debianManuals())
        kinds.push_back({real.name, real.bytes});
    return kinds;
}

// Each kind of document through tolva-cli's compress (balanced, the shortcut's preset) and through
// Ghostscript's /ebook; the goal is a size within 1.1 x Ghostscript's.
void BM_ReduceFileSizeAgainstGhostscript(benchmark::State& state)
{
    if (!test::haveTool("gs")) {
        state.SkipWithError("Ghostscript is not installed (scripts/setup-benchmarks.sh)");
        return;
    }
    const std::vector<Kind> kinds = documentKinds();
    test::TempDir dir;
    for (auto _ : state) {
        double ours = 0, theirs = 0;
        for (size_t k = 0; k < kinds.size(); ++k) {
            const Kind& kind = kinds[k];
            const std::string stem = "reduce-" + std::to_string(k);
            test::writeFile(dir / (stem + ".pdf"), kind.bytes);
            const auto start = Clock::now();
            const QByteArray output = PDFOperations::compress(
                {QString::fromStdString(kind.name),
                 QByteArray(reinterpret_cast<const char*>(kind.bytes.data()), qsizetype(kind.bytes.size()))},
                CompressionSettings::balanced);
            ours += secondsSince(start);

            const auto gsStart = Clock::now();
            const auto result = test::runProcess({"gs", "-q", "-dNOPAUSE", "-dBATCH", "-dSAFER", "-sDEVICE=pdfwrite",
                                                  "-dPDFSETTINGS=/ebook",
                                                  "-sOutputFile=" + (dir / (stem + "-gs.pdf")).string(),
                                                  (dir / (stem + ".pdf")).string()});
            theirs += secondsSince(gsStart);
            if (result.exitCode != 0) {
                state.SkipWithError(("Ghostscript failed on " + kind.name).c_str());
                return;
            }
            const double theirSize = double(std::filesystem::file_size(dir / (stem + "-gs.pdf")));
            test::writeFile(dir / (stem + "-ours.pdf"),
                            {reinterpret_cast<const uint8_t*>(output.constData()), size_t(output.size())});
            keep(dir / (stem + ".pdf"), stem + "-input.pdf");
            keep(dir / (stem + "-gs.pdf"), stem + "-gs.pdf");
            keep(dir / (stem + "-ours.pdf"), stem + "-ours.pdf");
            state.counters["input_MB_" + std::to_string(k)] = double(kind.bytes.size()) / 1e6;
            state.counters["ours_MB_" + std::to_string(k)] = double(output.size()) / 1e6;
            state.counters["gs_MB_" + std::to_string(k)] = theirSize / 1e6;
            bench::reportGoal(state, "Reduce File Size, size vs gs /ebook: " + kind.name,
                              double(output.size()) / theirSize, 1.1, "x", bench::Meets::atMost,
                              "size_vs_gs_" + std::to_string(k));
        }
        state.counters["time_vs_gs"] = ours / theirs;
    }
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

// Make Searchable's pages per minute on eight scanned pages, the pages drawn by one thread ahead of
// the readers, against the way it read before (each worker drawing its own page and then reading it)
// in the same run. OCRmyPDF is timed by BM_MakeSearchableAgainstOcrmypdf where it is installed;
// elsewhere its pages per minute on this machine can be given in TOLVA_OCRMYPDF_PAGES_PER_MINUTE
// for the goal (twice as many, at the same word accuracy or better).
void BM_MakeSearchablePagesPerMinute(benchmark::State& state)
{
    if (TesseractRecognizer::installedLanguages().empty() || !test::haveTool("pdftotext")) {
        state.SkipWithError("Tesseract's language data or pdftotext is not installed");
        return;
    }
    constexpr int kPages = 8;
    std::vector<std::vector<uint8_t>> onePage;
    std::vector<std::string> truth;
    for (int p = 0; p < kPages; ++p) {
        const auto lines = test::proseLines(30, unsigned(50 + p));
        onePage.push_back(test::scannedDocument({{lines, 11}}));
        for (const std::string& line : lines)
            for (const std::string& w : wordsOf(line))
                truth.push_back(w);
    }
    const int workers = std::clamp(int(std::thread::hardware_concurrency()), 1, 8);
    test::TempDir dir;
    const auto accuracy = [&](const std::vector<std::optional<RecognizedPage>>& pages) {
        std::vector<std::string> read;
        for (const auto& page : pages) {
            if (!page)
                return 0.0;
            test::writeFile(dir / "page.pdf", page->bytes);
            for (const std::string& w : wordsOf(pdftotext(dir / "page.pdf")))
                read.push_back(w);
        }
        return wordAccuracy(truth, read);
    };
    double ours = 0, before = 0, ourAccuracy = 0, beforeAccuracy = 0;
    for (auto _ : state) {
        {
            const auto start = Clock::now();
            TesseractRecognizer recognizer("eng");  // started within the measured time, as a first run would
            OCRService::BatchOptions options;
            options.workers = workers;
            const OCRService::BatchResult result = OCRService::recognizePages(onePage, recognizer, options);
            ours = secondsSince(start);
            if (result.failure) {
                state.SkipWithError(result.failure->c_str());
                return;
            }
            ourAccuracy = accuracy(result.pages);
        }
        {
            // Before: each worker opens, draws and reads a page of its own, in turn.
            const auto start = Clock::now();
            TesseractRecognizer recognizer("eng");
            std::vector<std::optional<RecognizedPage>> pages(onePage.size());
            std::atomic<int> next = 0;
            std::vector<std::thread> threads;
            for (int k = 0; k < workers; ++k)
                threads.emplace_back([&] {
                    for (int i = next++; i < kPages; i = next++)
                        pages[size_t(i)] = OCRService::recognizePage(onePage[size_t(i)], recognizer);
                });
            for (std::thread& t : threads)
                t.join();
            before = secondsSince(start);
            beforeAccuracy = accuracy(pages);
        }
    }
    const double perMinute = kPages * 60 / ours;
    state.counters["ours_pages_per_min"] = perMinute;
    state.counters["before_pages_per_min"] = kPages * 60 / before;
    state.counters["ours_word_accuracy"] = ourAccuracy;
    state.counters["before_word_accuracy"] = beforeAccuracy;
    const std::string what = "Make Searchable, " + std::to_string(kPages) + " scanned pages, " +
                             std::to_string(workers) + " readers";
    std::printf("%s: %.1f pages/min (before: %.1f), word accuracy %.3f (before: %.3f)\n", what.c_str(), perMinute,
                kPages * 60 / before, ourAccuracy, beforeAccuracy);
    const char* peer = std::getenv("TOLVA_OCRMYPDF_PAGES_PER_MINUTE");
    if (peer && std::atof(peer) > 0) {
        bench::reportGoal(state, what + ", / OCRmyPDF's pages/min", perMinute / std::atof(peer), 2.0, "x",
                          bench::Meets::atLeast, "speed_vs_ocrmypdf");
    } else {
        std::printf("Make Searchable against OCRmyPDF: not measured (OCRmyPDF is not installed here; give its pages "
                    "per minute in TOLVA_OCRMYPDF_PAGES_PER_MINUTE for the goal of 2x)\n");
    }
}
BENCHMARK(BM_MakeSearchablePagesPerMinute)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
