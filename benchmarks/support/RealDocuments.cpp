/*
 * Gathers PDF manuals from disk and builds a long document out of one of them by running qpdf. The
 * first call to debianManuals() does all the reading and page counting and keeps the list for the
 * rest of the process, so later calls cost nothing. longRealDocument() draws its source from that
 * list, and relies on every entry having at least one page.
 */
#include "support/RealDocuments.h"

#include <algorithm>
#include <cstdlib>

#include <zlib.h>

#include "support/TestFiles.h"

namespace tolva::bench {
namespace {

namespace fs = std::filesystem;

// The manuals of the packages that scripts/setup.sh and the corpus script install.
const char* const kInstalled[] = {
    "/usr/share/doc/liblcms2-dev/LittleCMS2.14 API.pdf.gz",
    "/usr/share/doc/nettle-dev/nettle.pdf.gz",
    "/usr/share/doc/liblcms2-dev/LittleCMS2.14 Plugin API.pdf.gz",
    "/usr/share/doc/bzip2/manual.pdf.gz",
    "/usr/share/doc/libtasn1-doc/libtasn1.pdf",
    "/usr/share/doc/shared-mime-info/shared-mime-info-spec.pdf",
};

// Returns an empty vector when a .gz file can't be opened; the caller skips empty results.
std::vector<uint8_t> readMaybeZipped(const fs::path& path)
{
    if (path.extension() != ".gz")
        return test::readFile(path);
    std::vector<uint8_t> bytes;
    gzFile file = gzopen(path.c_str(), "rb");
    if (!file)
        return bytes;
    char buffer[1 << 16];
    int n = 0;
    while ((n = gzread(file, buffer, sizeof buffer)) > 0)
        bytes.insert(bytes.end(), buffer, buffer + n);
    gzclose(file);
    return bytes;
}

int pagesOf(const fs::path& path)
{
    const auto result = test::runProcess({"qpdf", "--show-npages", path.string()});
    // qpdf exits with 3 when it succeeded with warnings, so that output still counts. Any other
    // failure gives 0 pages.
    return result.exitCode == 0 || result.exitCode == 3 ? std::atoi(result.output.c_str()) : 0;
}

}  // namespace

const std::vector<RealDocument>& debianManuals()
{
    static const std::vector<RealDocument> manuals = [] {
        std::vector<fs::path> paths;
        if (const char* corpus = std::getenv("TOLVA_CORPUS_DIR"); corpus && *corpus && fs::is_directory(fs::path(corpus) / "debian"))
            paths = test::pdfFilesIn(fs::path(corpus) / "debian");
        // The installed manuals also step in when the corpus folder exists but yields no PDFs.
        if (paths.empty()) {
            for (const char* p : kInstalled)
                if (fs::exists(p))
                    paths.emplace_back(p);
        }
        std::vector<RealDocument> found;
        test::TempDir dir;
        for (const fs::path& path : paths) {
            RealDocument d;
            d.name = path.filename().string();
            if (d.name.ends_with(".gz"))
                d.name.resize(d.name.size() - 3);
            d.bytes = readMaybeZipped(path);
            if (d.bytes.empty())
                continue;
            // qpdf needs an unpacked file on disk; each manual overwrites the one before.
            test::writeFile(dir / "manual.pdf", d.bytes);
            d.pageCount = pagesOf(dir / "manual.pdf");
            if (d.pageCount > 0)
                found.push_back(std::move(d));
        }
        std::stable_sort(found.begin(), found.end(),
                         [](const RealDocument& a, const RealDocument& b) { return a.bytes.size() > b.bytes.size(); });
        return found;
    }();
    return manuals;
}

std::optional<RealDocument> longRealDocument(int pageCount)
{
    const auto& manuals = debianManuals();
    if (manuals.empty() || !test::haveTool("qpdf") || pageCount <= 0)
        return std::nullopt;
    // Chosen by page count, not by bytes; on a tie the first wins, which is the larger file
    // because of the list's order.
    const RealDocument& source = *std::max_element(
        manuals.begin(), manuals.end(), [](const RealDocument& a, const RealDocument& b) { return a.pageCount < b.pageCount; });
    test::TempDir dir;
    test::writeFile(dir / "source.pdf", source.bytes);
    // One input, its pages listed again and again: what the pages share stays one object.
    std::vector<std::string> argv{"qpdf", "--empty", "--pages", (dir / "source.pdf").string()};
    std::string ranges;
    // With a 120-page source and 300 pages wanted, left goes 300, 180, 60 and ranges becomes
    // "1-z,1-z,1-60". A source of 0 pages would never end this loop.
    for (int left = pageCount; left > 0; left -= source.pageCount) {
        if (!ranges.empty())
            ranges += ",";
        ranges += left >= source.pageCount ? "1-z" : "1-" + std::to_string(left);
    }
    argv.push_back(ranges);
    argv.push_back("--");
    argv.push_back((dir / "long.pdf").string());
    if (const int code = test::runProcess(argv).exitCode; code != 0 && code != 3)
        return std::nullopt;
    RealDocument d;
    // Rounds up to count a partial last copy: (300 + 119) / 120 gives "x3".
    d.name = source.name + " x" + std::to_string((pageCount + source.pageCount - 1) / source.pageCount);
    d.bytes = test::readFile(dir / "long.pdf");
    d.pageCount = pagesOf(dir / "long.pdf");
    return d;
}

}  // namespace tolva::bench
