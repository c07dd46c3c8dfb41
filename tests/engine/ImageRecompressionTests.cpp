/*
 * Builds small PDFs in memory, runs image recompression on them, then opens the result again to
 * check what changed and what did not. An ImageFixture describes a picture; addImage and
 * imagePages, or maskedPhoto for transparency, turn it into a document. compress or compressWhole
 * runs it, and imageState, renders and counts in the report are compared with the source. Expected
 * sizes follow from the points an image is shown at: 72 points to the inch times the preset's
 * resolution. Direct PDFium calls are made under an EngineLock, and checks with qpdf run only
 * where that tool is installed.
 */
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <thread>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <fpdf_edit.h>
#include <fpdf_tolva_redact.h>

#include "engine/EngineDocument.h"
#include "engine/EnginePage.h"
#include "engine/ImageRecompression.h"
#include "engine/JpegEncoding.h"
#include "engine/PixelImage.h"
#include "pdfium/EngineLock.h"
#include "support/PdfBuilder.h"
#include "support/ScanFixtures.h"
#include "support/TestFiles.h"

namespace tolva {
namespace {

using test::PdfBuilder;

std::string asString(const std::vector<uint8_t>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// Tests fill this by position, so the order of the fields matters: {1200, 1000, "...", 3, true}
// sets channels and isJpeg, and one more true sets isFlat. A new field belongs at the end, or
// those lists silently change meaning.
struct ImageFixture {
    int width = 0;
    int height = 0;
    std::string matrix;  // "a b c d e f" of the cm that draws it
    int channels = 3;
    bool isJpeg = false;
    bool isFlat = false;  // one colour: Flate stores it in a few bytes
    // Pasted at the end of the image dictionary as it stands. A reference in it, such as /SMask,
    // needs its object added to the builder first.
    std::string extraEntries;
    // Handed to photoPixels with the channel count; {1, 0, 0} is how the tests ask for a red
    // picture.
    std::array<double, 3> tint = {1, 1, 1};
    int bitsPerComponent = 8;  // 16: each 8-bit value v stored as v * 257
};

// Returns the number that test::ref turns into a reference. Each call adds a new object, even for
// an equal fixture, which the test of identical images relies on.
int addImage(PdfBuilder& b, const ImageFixture& fixture)
{
    PixelImage pixels = test::photoPixels(fixture.width, fixture.height, fixture.channels, fixture.tint);
    if (fixture.isFlat)
        std::fill(pixels.pixels.begin(), pixels.pixels.end(), uint8_t(90));
    const std::string dict = "/Type /XObject /Subtype /Image /Width " + std::to_string(fixture.width) + " /Height " +
                             std::to_string(fixture.height) + " /ColorSpace " +
                             (fixture.channels == 1 ? "/DeviceGray" : "/DeviceRGB") + " /BitsPerComponent " +
                             std::to_string(fixture.bitsPerComponent) + " " + fixture.extraEntries;
    // The JPEG branch comes before the 16-bit one and always encodes the 8-bit pixels, so a JPEG
    // fixture has to leave bitsPerComponent at 8 for its dictionary to match its data.
    if (fixture.isJpeg)
        return b.addStream(dict + " /Filter /DCTDecode", asString(*encodeJpeg(pixels, 0.9)));
    // Writing a byte twice gives v * 256 + v, that is v * 257: 90 becomes 0x5A5A, or 23130. Both
    // bytes are equal, so byte order plays no part, and the upper byte is the 8-bit value again.
    if (fixture.bitsPerComponent == 16) {
        std::string deep;
        deep.reserve(pixels.pixels.size() * 2);
        for (uint8_t v : pixels.pixels)
            deep += {char(v), char(v)};
        return b.addFlateStream(dict, deep);
    }
    return b.addFlateStream(dict, asString(pixels.pixels));
}

// One page per entry, each drawing its images (and a line of text) in order.
std::vector<uint8_t> imagePages(const std::vector<std::vector<ImageFixture>>& pages)
{
    PdfBuilder b;
    std::vector<test::PageSpec> pageList;
    for (const auto& images : pages) {
        // The caption makes the text object the first on the page, so object index and image index
        // differ by one. A page with an empty image list still has this line of text.
        std::string xobjects, content = "BT /F1 12 Tf 72 40 Td 3 Tw (Caption under the picture) Tj ET\n";
        for (size_t k = 0; k < images.size(); ++k) {
            const std::string name = "/Im" + std::to_string(k);
            xobjects += name + " " + test::ref(addImage(b, images[k])) + " ";
            // The q and Q around each image keep its matrix from adding to the next one's, so a
            // fixture's matrix is also its place on the page.
            content += "q " + images[k].matrix + " cm " + name + " Do Q\n";
        }
        pageList.push_back({content, 612, 792,
                         "<< /Font << /F1 << /Type /Font /Subtype /Type1 /BaseFont /Helvetica >> >> /XObject << " +
                             xobjects + ">> >>",
                         {}});
    }
    return test::makePdf(b, pageList);
}

// What a saved page's first image is now: pixel size, filter, matrix, stored length, components.
struct ImageState {
    unsigned width = 0, height = 0;
    bool isJpeg = false;
    FS_MATRIX matrix{};
    // Length of the stream as encoded in the file, not of the decoded pixels. An image that was
    // left alone keeps it exactly.
    unsigned long stored = 0;
    unsigned bitsPerPixel = 0;
};

// imageIndex counts image objects only, in drawing order; text and fills are passed over. A
// missing image is reported as a failure without stopping the test.
ImageState imageState(const std::vector<uint8_t>& pdf, int pageIndex = 0, int imageIndex = 0)
{
    const auto doc = EngineDocument::open(pdf);
    const auto page = doc->page(pageIndex);
    EngineLock lock;
    int seen = 0;
    for (int i = 0; i < FPDFPage_CountObjects(page->handle()); ++i) {
        FPDF_PAGEOBJECT o = FPDFPage_GetObject(page->handle(), i);
        // The short circuit matters: seen grows only when the object is an image. With a caption
        // and two images, index 1 skips the caption without counting, skips the first image as
        // number 0 and takes the second as number 1.
        if (FPDFPageObj_GetType(o) != FPDF_PAGEOBJ_IMAGE || seen++ != imageIndex)
            continue;
        ImageState s;
        FPDFImageObj_GetImagePixelSize(o, &s.width, &s.height);
        char name[32] = {};
        // An image may have several filters in a chain, so one DCTDecode anywhere in it makes the
        // image a JPEG here.
        for (int f = 0; f < FPDFImageObj_GetImageFilterCount(o); ++f) {
            FPDFImageObj_GetImageFilter(o, f, name, sizeof name);
            s.isJpeg = s.isJpeg || std::string(name) == "DCTDecode";
        }
        FPDFPageObj_GetMatrix(o, &s.matrix);
        // With no buffer and length 0, PDFium copies nothing and returns the size the data needs.
        s.stored = FPDFImageObj_GetImageDataRaw(o, nullptr, 0);
        FPDF_IMAGEOBJ_METADATA meta{};
        FPDFImageObj_GetImageMetadata(o, page->handle(), &meta);
        s.bitsPerPixel = meta.bits_per_pixel;
        return s;
    }
    // The state returned after this is all zeros, so the caller's expectations on size or filter
    // usually fail as well; this message tells why.
    ADD_FAILURE() << "no image " << imageIndex << " on page " << pageIndex;
    return {};
}

struct Compressed {
    CompressionReport report;
    std::vector<uint8_t> saved;
};

// Works on the open document and reads its bytes afterwards. On this route an image with a soft
// mask is not recompressed but counted in the report's third number; compressWhole is the route
// for those.
Compressed compress(const std::vector<uint8_t>& pdf, const CompressionSettings& settings = CompressionSettings::balanced)
{
    const auto doc = EngineDocument::open(pdf);
    Compressed run;
    run.report = compressImages(*doc, settings);
    run.saved = doc->data();
    return run;
}

// The whole-file run, which keeps the masks of images with transparency.
Compressed compressWhole(const std::vector<uint8_t>& pdf,
                         const CompressionSettings& settings = CompressionSettings::balanced)
{
    const auto doc = EngineDocument::open(pdf);
    CompressedData data = compressedData(*doc, settings);
    return {data.report, std::move(data.bytes)};
}

// Does nothing where qpdf is not installed, so the tests still run there. qpdf exits with 0 only
// when it has neither errors nor warnings, so a warning fails the check too.
void expectQpdfCheckPasses(const std::vector<uint8_t>& pdf, const std::string& what = {})
{
    if (!test::haveTool("qpdf"))
        return;
    test::TempDir dir;
    test::writeFile(dir / "out.pdf", pdf);
    const auto check = test::runProcess({"qpdf", "--check", (dir / "out.pdf").string()});
    EXPECT_EQ(check.exitCode, 0) << what << check.output;
}

// The mean difference of two renders of page 0, per byte.
double meanDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, double scale = 0.5)
{
    // Renders are dereferenced at once: both documents must open and have a page 0 that renders.
    const EngineImage x = *EngineDocument::open(a)->page(0)->render(scale);
    const EngineImage y = *EngineDocument::open(b)->page(0)->render(scale);
    // 255 is the largest difference a byte can have, so renders of unequal size fail whatever
    // bound the caller sets. It also keeps the loop below from reading past the end of the smaller
    // one.
    if (x.width != y.width || x.height != y.height)
        return 255;
    double difference = 0;
    for (size_t i = 0; i < x.pixels.size(); ++i)
        difference += std::abs(int(x.pixels[i]) - int(y.pixels[i]));
    return difference / double(x.pixels.size());
}

TEST(PixelImage, AreaAveragingTakesTheMeanOfTheCoveredArea)
{
    // 3 x 1 gray to 2 x 1: each target pixel covers one and a half source pixels.
    const PixelImage row{3, 1, 1, {0, 90, 180}};
    const PixelImage half = downscaleByArea(row, 2, 1);
    ASSERT_TRUE(half.isValid());
    EXPECT_EQ(half.pixels, (std::vector<uint8_t>{30, 150}));  // (0 + 45) / 1.5, (45 + 180) / 1.5

    // 2 x 2 RGB to 1 x 1: the mean of each component.
    const PixelImage square{2, 2, 3, {255, 0, 0, 255, 0, 0, 0, 0, 255, 0, 0, 255}};
    // Red is (255 + 255 + 0 + 0) / 4 = 127.5 and comes out as 128, so the mean is rounded and not
    // cut off. Blue is the same from the lower row.
    const PixelImage one = downscaleByArea(square, 1, 1);
    EXPECT_EQ(one.pixels, (std::vector<uint8_t>{128, 0, 128}));

    EXPECT_FALSE(downscaleByArea(row, 4, 1).isValid());  // never larger
    // A side of 0 is answered with an invalid image, so callers test isValid() before they use the
    // pixels.
    EXPECT_FALSE(downscaleByArea(row, 0, 1).isValid());
}

TEST(ImageRecompression, PresetsAndShownSizeAlongTheImagesOwnAxes)
{
    // The shorter lists for the other two presets leave the third member at its default; only high
    // quality sets it to false here.
    EXPECT_EQ(CompressionSettings::highQuality, (CompressionSettings{220, 0.85, false}));
    EXPECT_EQ(CompressionSettings::balanced, (CompressionSettings{150, 0.72}));
    EXPECT_EQ(CompressionSettings::smallest, (CompressionSettings{96, 0.55}));
    // Turned a quarter: still 300 wide and 200 high in its own axes.
    const Size shown = ImageRecompression::shownSize({0, 300, -200, 0, 400, 100});
    // The width is the length of the matrix's first column pair, (0, 300), and the height that of
    // (-200, 0). The upright box around the turned image would be 200 x 300 instead.
    EXPECT_DOUBLE_EQ(shown.width, 300);
    EXPECT_DOUBLE_EQ(shown.height, 200);
}

// Resolution is pixels * 72 / points, and scaling starts above 1.1 times the preset's 150, at 165.
// So 1000 pixels over 450 points, 160 dpi, stay, while 1700 over 720, 170 dpi, become 1700 * 150 /
// 170 = 1500. For 50000 x 1 shown 2 x 2, the width gives 2 / 72 * 150 = 4.17, so 4, and the height
// is held at 1.
TEST(ImageRecompression, DecisionTable)
{
    using ImageRecompression::targetPixelSize;
    const CompressionSettings balanced = CompressionSettings::balanced;
    struct Case {
        const char* what;
        int width, height;
        Size shown;
        bool isJpeg;
        // No value leaves the image alone. A size equal to the source's is a different answer:
        // encode it again without scaling, as for the 1200 x 1000 Flate image.
        std::optional<std::pair<int, int>> expected;
    } cases[] = {
        {"200 x 200 is small whatever its resolution", 200, 200, {10, 10}, false, std::nullopt},
        {"201 x 200 at 1447 dpi is scaled", 201, 200, {10, 10}, false, std::pair{21, 21}},
        {"160 dpi is within the slack", 1000, 500, {450, 225}, false, std::nullopt},
        {"170 dpi goes to 150", 1700, 850, {720, 360}, false, std::pair{1500, 750}},
        {"a large Flate image at 72 dpi is re-encoded unscaled", 1200, 1000, {1200, 1000}, false, std::pair{1200, 1000}},
        {"the same image as JPEG stays", 1200, 1000, {1200, 1000}, true, std::nullopt},
        {"an oversized JPEG is scaled", 3000, 3000, {360, 360}, true, std::pair{750, 750}},
        {"shown 1 point wide", 3000, 3000, {1, 300}, false, std::nullopt},
        {"nothing shown", 3000, 3000, {0, 0}, false, std::nullopt},
        {"sides never round to 0", 50000, 1, {2, 2}, false, std::pair{4, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(targetPixelSize(c.width, c.height, c.shown, c.isJpeg, balanced), c.expected) << c.what;
}

// The matrix has fractions and a negative offset on purpose, so that a rewrite which rounds
// numbers or moves the image shows up in the comparison of the matrices.
TEST(ImageRecompression, OversizedImagesShrinkInPlaceAndTheFileWithThem)
{
    // 1700 x 850 shown 720 x 360 points: 170 dpi, above 1.1 x 150.
    const auto pdf = imagePages({{{1700, 850, "720.37 0 0 360.41 -53.7 300.2"}}});
    // Taken from the source before the run, to compare the caption's characters with those of the
    // saved file.
    const auto before = EngineDocument::open(pdf)->page(0)->characterOrigins();
    const Compressed run = compress(pdf);
    EXPECT_EQ(run.report, (CompressionReport{1, 1, 0}));
    EXPECT_LT(run.saved.size(), pdf.size() / 2);

    const ImageState after = imageState(run.saved);
    EXPECT_EQ(after.width, 1501u);  // 1700 x 150 / 169.9 dpi
    // Both sides shrink by one factor, the width's: 850 * 150 / 169.91 = 750.4, so 750. Worked out
    // from its own 360.41 points the height would be 750.85 and round to 751.
    EXPECT_EQ(after.height, 750u);
    EXPECT_TRUE(after.isJpeg);
    const FS_MATRIX expected{720.37f, 0, 0, 360.41f, -53.7f, 300.2f};
    // std::tie compares the six floats exactly, with no tolerance: the new image must be drawn
    // with the very matrix of the old one.
    EXPECT_EQ(std::tie(after.matrix.a, after.matrix.b, after.matrix.c, after.matrix.d, after.matrix.e, after.matrix.f),
              std::tie(expected.a, expected.b, expected.c, expected.d, expected.e, expected.f));
    // The caption set with word spacing keeps every character where it was.
    const OriginSnapshot origins = EngineDocument::open(run.saved)->page(0)->characterOrigins();
    // These two stop the test on a mismatch because the loop below indexes both snapshots with the
    // same k.
    ASSERT_EQ(origins.size(), before.size());
    ASSERT_EQ(origins[0].origins.size(), before[0].origins.size());
    for (size_t k = 0; k < before[0].origins.size(); ++k) {
        EXPECT_NEAR(origins[0].origins[k].x, before[0].origins[k].x, 0.02) << k;
        EXPECT_NEAR(origins[0].origins[k].y, before[0].origins[k].y, 0.02) << k;
    }
    if (test::haveTool("qpdf")) {
        test::TempDir dir;
        test::writeFile(dir / "out.pdf", run.saved);
        EXPECT_EQ(test::runProcess({"qpdf", "--check", (dir / "out.pdf").string()}).exitCode, 0);
    }
}

// Each case meets a different reason to stay. The turned image is 600 * 72 / 288 = 150 dpi along
// its own width; measured on its upright box, 192 points wide, it would seem to have 225 and be
// scaled. The last is a one-colour Flate image at 144 dpi, whose few stored bytes no JPEG
// undercuts.
TEST(ImageRecompression, WhatStaysAsItIs)
{
    struct Case {
        const char* what;
        ImageFixture image;
        CompressionReport report;
    } cases[] = {
        {"200 x 200 pixels", {200, 200, "20 0 0 20 100 100"}, {1, 0, 0}},
        {"160 dpi", {1000, 500, "450 0 0 225 80 300"}, {1, 0, 0}},
        {"a large JPEG at 72 dpi", {1200, 1000, "1200 0 0 1000 0 0", 3, true}, {1, 0, 0}},
        {"turned a quarter at 150 dpi in its own axes", {600, 400, "0 288 -192 0 400 200"}, {1, 0, 0}},
        {"a JPEG that would not be smaller", {1200, 1000, "600 0 0 500 0 100", 3, false, true}, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        const auto pdf = imagePages({{c.image}});
        const ImageState before = imageState(pdf);
        const Compressed run = compress(pdf);
        EXPECT_EQ(run.report, c.report) << c.what;
        const ImageState after = imageState(run.saved);
        // The report alone could miss an image that was encoded again; equal stored length and
        // filter show that the stream stayed.
        EXPECT_EQ(after.stored, before.stored) << c.what;
        EXPECT_EQ(after.isJpeg, before.isJpeg) << c.what;
    }
}

// At 72 dpi there is nothing to scale, so the whole gain comes from changing Flate to JPEG.
TEST(ImageRecompression, ALargeFlateImageBecomesJpegAtItsOwnSize)
{
    const auto pdf = imagePages({{{1200, 1000, "1200 0 0 1000 0 0"}}});
    const Compressed run = compress(pdf);
    EXPECT_EQ(run.report, (CompressionReport{1, 1, 0}));
    const ImageState after = imageState(run.saved);
    EXPECT_TRUE(after.isJpeg);
    EXPECT_EQ(after.width, 1200u);
    EXPECT_EQ(after.height, 1000u);
}

TEST(ImageRecompression, AnImageSharedByPagesIsStoredOnceAndSmaller)
{
    PdfBuilder b;
    const int image = addImage(b, {1700, 850, ""});
    const test::PageSpec page{"q 720 0 0 360 -54 300 cm /Im0 Do Q", 612, 792,
                              "<< /XObject << /Im0 " + test::ref(image) + " >> >>", {}};
    const auto pdf = test::makePdf(b, {page, page, page});
    const Compressed run = compress(pdf);
    // The first number counts uses, one on each of the three pages; the second counts images, and
    // all three pages draw the same one.
    EXPECT_EQ(run.report, (CompressionReport{3, 1, 0}));
    EXPECT_LT(run.saved.size(), pdf.size() / 4);
    for (int p = 0; p < 3; ++p) {
        const ImageState state = imageState(run.saved, p);
        EXPECT_TRUE(state.isJpeg) << p;
        EXPECT_EQ(state.width, 1500u) << p;
    }
}

// A 1700 x 850 photo with a soft mask (clear outside an ellipse, a soft edge) shown at 170 dpi over
// a blue square; the mask `maskWidth` wide (the image's own width when 0). Drawn once per matrix.
std::vector<uint8_t> maskedPhoto(const std::vector<std::string>& matrices, int maskWidth = 0)
{
    PdfBuilder b;
    // A mask width of its own gets half that as height, 600 x 300 for instance, which keeps the
    // photo's 2:1 shape.
    const int w = maskWidth ? maskWidth : 1700, h = maskWidth ? maskWidth / 2 : 850;
    std::string alpha(size_t(w) * size_t(h), '\0');
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // dx and dy run from -1 to 1 across the mask, so r is 1 on the ellipse that touches
            // its sides. Opacity is full up to r = 0.75 and falls to 0 at r = 1: r = 0.875 gives
            // 0.125 * 4 * 255 = 127.5, stored as 127. Beyond 1 the value is negative and clamped
            // to 0.
            const double dx = (x - w / 2.0) / (w / 2.0), dy = (y - h / 2.0) / (h / 2.0);
            const double r = std::sqrt(dx * dx + dy * dy);
            alpha[size_t(y) * size_t(w) + size_t(x)] = char(std::clamp(int((1.0 - r) * 4 * 255), 0, 255));
        }
    }
    // The mask has to be in the builder before the photo, whose dictionary names its number.
    const int mask = b.addFlateStream("/Type /XObject /Subtype /Image /Width " + std::to_string(w) + " /Height " +
                                          std::to_string(h) + " /ColorSpace /DeviceGray /BitsPerComponent 8",
                                      alpha);
    ImageFixture masked{1700, 850, ""};
    masked.extraEntries = "/SMask " + test::ref(mask);
    const int image = addImage(b, masked);
    // Blue lies under the whole page, so a lost mask shows at once: the photo's corners would
    // cover it.
    std::string content = "0 0 1 rg 0 0 612 792 re f\n";
    for (const std::string& m : matrices)
        content += "q " + m + " cm /Im0 Do Q\n";
    return test::makePdf(b, {{content, 612, 792, "<< /XObject << /Im0 " + test::ref(image) + " >> >>", {}}});
}

TEST(ImageRecompression, AnImageWithASoftMaskShrinksAndStaysTransparent)
{
    for (const int maskWidth : {0, 600}) {  // the mask on the image's grid, and a coarser one
        const std::string what = "mask " + std::to_string(maskWidth);
        const auto pdf = maskedPhoto({"720 0 0 360 -54 300"}, maskWidth);
        // The document alone cannot keep the mask: the image stays as it is.
        EXPECT_EQ(compress(pdf).report, (CompressionReport{1, 0, 1})) << what;

        const Compressed run = compressWhole(pdf);
        EXPECT_EQ(run.report, (CompressionReport{1, 1, 0})) << what;
        EXPECT_LT(run.saved.size(), pdf.size() / 2) << what;
        const ImageState after = imageState(run.saved);
        EXPECT_TRUE(after.isJpeg) << what;
        EXPECT_EQ(after.width, 1500u) << what;
        EXPECT_EQ(after.height, 750u) << what;
        expectQpdfCheckPasses(run.saved, what);

        // The page looks as it did: the blue square shows around the ellipse, the photo inside it.
        EXPECT_LT(meanDifference(pdf, run.saved), 2.0) << what;
        // Rows count from the top while PDF's y counts from the bottom, hence 792 - y, halved for
        // the scale. The point (20, 310) lies within the image's rectangle, x from -54 to 666 and
        // y from 300 to 660, so only the mask can make it blue. There dx is about -0.79 and dy
        // -0.94, so r is above 1.
        const EngineImage page = *EngineDocument::open(run.saved)->page(0)->render(0.5);
        const RGBA blue{0, 0, 255, 255};
        EXPECT_EQ(page.pixel(10, int((792 - 310) * 0.5)), blue) << what;  // (20, 310): outside the ellipse
        EXPECT_NE(page.pixel(153, int((792 - 480) * 0.5)), blue) << what;  // its centre
    }
}

TEST(ImageRecompression, AMaskedImageSharedByALargerUseKeepsItsPixels)
{
    // The first use shows it at 300 dpi, the second at 170: scaled for the first, it would lose
    // detail in the second.
    const auto shared = maskedPhoto({"408 0 0 204 100 50", "720 0 0 360 -54 300"});
    // For the first use alone the target would be 408 / 72 * 150 = 850 pixels, which over the
    // second's 720 points is only 85 dpi. The image therefore stays whole, and both uses are still
    // counted.
    const Compressed kept = compressWhole(shared);
    EXPECT_EQ(kept.report, (CompressionReport{2, 0, 0}));
    EXPECT_FALSE(imageState(kept.saved).isJpeg);

    // Two uses at one size share one new form.
    const auto twice = maskedPhoto({"720 0 0 360 -54 300", "720 0 0 360 -54 0"});
    const Compressed run = compressWhole(twice);
    EXPECT_EQ(run.report, (CompressionReport{2, 1, 0}));
    // Index 1 is the second use: it must draw the new form too, not only the first.
    EXPECT_TRUE(imageState(run.saved, 0, 1).isJpeg);
    EXPECT_LT(meanDifference(twice, run.saved), 2.0);
}

TEST(ImageRecompression, SixteenBitImagesGoToEightBitsBelowHighQuality)
{
    // 160 dpi: within the slack of the high-quality and balanced presets' resolutions, but once it
    // is re-encoded it is brought to the preset's resolution like any other.
    ImageFixture rgb{1000, 500, "450 0 0 225 80 300"};
    rgb.bitsPerComponent = 16;
    rgb.tint = {1, 0.8, 0.6};
    // Copied after the depth and tint are set, so the gray image differs from the RGB one in its
    // channels only.
    ImageFixture gray = rgb;
    gray.channels = 1;
    struct Case {
        const char* what;
        ImageFixture image;
        CompressionSettings settings;
        bool isRecompressed;
        // The shown width is 450 points: 450 / 72 * 150 = 937.5 gives 938 for balanced, and 450 /
        // 72 * 96 = 600 for smallest. High quality leaves the 1000 pixels.
        unsigned width;
    } cases[] = {
        {"RGB, balanced", rgb, CompressionSettings::balanced, true, 938},
        {"gray, balanced", gray, CompressionSettings::balanced, true, 938},
        {"RGB, smallest", rgb, CompressionSettings::smallest, true, 600},
        {"RGB, high quality", rgb, CompressionSettings::highQuality, false, 1000},
    };
    for (const Case& c : cases) {
        const auto pdf = imagePages({{c.image}});
        const Compressed run = compressWhole(pdf, c.settings);
        EXPECT_EQ(run.report.imagesRecompressed, c.isRecompressed ? 1 : 0) << c.what;
        const ImageState after = imageState(run.saved);
        EXPECT_EQ(after.isJpeg, c.isRecompressed) << c.what;
        EXPECT_EQ(after.width, c.width) << c.what;
        if (c.isRecompressed) {
            EXPECT_LT(run.saved.size(), pdf.size() / 4) << c.what;
            EXPECT_EQ(after.bitsPerPixel, c.image.channels == 1 ? 8u : 24u) << c.what;
            EXPECT_LT(meanDifference(pdf, run.saved), 2.0) << c.what;
        }
        expectQpdfCheckPasses(run.saved, c.what);
    }
}

TEST(ImageRecompression, IdenticalImagesAreStoredOnce)
{
    // Three pages with a copy each of one JPEG (near its shown resolution, so recompression leaves
    // it), a fourth with another; two small images each with a copy of one soft mask.
    PdfBuilder b;
    std::vector<test::PageSpec> pages;
    const ImageFixture jpeg{900, 600, "", 3, true};
    // 900 pixels over 432 points are exactly 150 dpi. The loop stores the same JPEG under three
    // object numbers, which the run has to bring together.
    for (int p = 0; p < 3; ++p) {
        const int image = addImage(b, jpeg);
        pages.push_back({"q 432 0 0 288 90 450 cm /Im0 Do Q", 612, 792,
                         "<< /XObject << /Im0 " + test::ref(image) + " >> >>", {}});
    }
    ImageFixture other = jpeg;
    // The counterpart: same size and filter but other pixels, so it must keep an object of its
    // own.
    other.tint = {1, 0, 0};
    pages.push_back({"q 432 0 0 288 90 450 cm /Im0 Do Q", 612, 792,
                     "<< /XObject << /Im0 " + test::ref(addImage(b, other)) + " >> >>", {}});
    std::string xobjects;
    // Each small image names its own copy of the mask, so the two dictionaries differ in their
    // /SMask number. They can become one image only if the masks are recognised as equal as well.
    for (int k = 0; k < 2; ++k) {
        std::string alpha(size_t(100 * 100), '\xFF');
        // 5000 bytes are the upper 50 rows of 100; they get opacity 0x40, the rest is opaque. Over
        // the green fill a lost or swapped mask would change the render.
        std::fill(alpha.begin(), alpha.begin() + 5000, '\x40');
        const int mask =
            b.addFlateStream("/Type /XObject /Subtype /Image /Width 100 /Height 100 /ColorSpace /DeviceGray"
                             " /BitsPerComponent 8",
                             alpha);
        ImageFixture small{100, 100, ""};
        small.extraEntries = "/SMask " + test::ref(mask);
        xobjects += "/M" + std::to_string(k) + " " + test::ref(addImage(b, small)) + " ";
    }
    pages.push_back({"0 1 0 rg 0 0 612 792 re f q 100 0 0 100 50 50 cm /M0 Do Q q 100 0 0 100 300 50 cm /M1 Do Q",
                     612, 792, "<< /XObject << " + xobjects + ">> >>", {}});
    const auto pdf = test::makePdf(b, pages);

    const Compressed run = compressWhole(pdf);
    // Merging copies does not count as recompressing, so the smaller file below comes from the
    // merging alone.
    EXPECT_EQ(run.report.imagesRecompressed, 0);
    EXPECT_LT(run.saved.size(), pdf.size() / 2);
    expectQpdfCheckPasses(run.saved);
    const auto numbersOn = [&](int pageIndex) {
        const auto doc = EngineDocument::open(run.saved);
        const auto page = doc->page(pageIndex);
        EngineLock lock;
        std::vector<unsigned int> numbers;
        for (int i = 0; i < FPDFPage_CountObjects(page->handle()); ++i)
            numbers.push_back(FPDFTolva_PageObjGetXObjectNumber(FPDFPage_GetObject(page->handle(), i)));
        return numbers;
    };
    const unsigned int shared = numbersOn(0).at(0);
    // Without this, a 0 on each of the three pages would satisfy the equalities below and prove
    // nothing.
    EXPECT_NE(shared, 0u);
    EXPECT_EQ(numbersOn(1), std::vector<unsigned int>{shared});
    EXPECT_EQ(numbersOn(2), std::vector<unsigned int>{shared});
    EXPECT_NE(numbersOn(3), std::vector<unsigned int>{shared});
    const std::vector<unsigned int> masked = numbersOn(4);
    ASSERT_EQ(masked.size(), 3u);  // the green fill and the two images
    EXPECT_EQ(masked[1], masked[2]);
    // Every page looks as it did.
    for (int p = 0; p < 5; ++p) {
        const EngineImage before = *EngineDocument::open(pdf)->page(p)->render(0.25);
        const EngineImage after = *EngineDocument::open(run.saved)->page(p)->render(0.25);
        // Compared byte for byte, with no tolerance as elsewhere: no picture was encoded anew, so
        // nothing may differ.
        EXPECT_EQ(before.pixels, after.pixels) << p;
    }
}

TEST(ImageRecompression, AClippedImageIsRecompressedAndKeepsItsClip)
{
    PdfBuilder b;
    const int image = addImage(b, {1700, 850, ""});
    const auto pdf = test::makePdf(b, {{"q 100.3 100.6 300.2 150.1 re W n 720.5 0 0 360.2 -54 50 cm /Im0 Do Q", 612,
                                        792, "<< /XObject << /Im0 " + test::ref(image) + " >> >>", {}}});
    const Compressed run = compress(pdf);
    EXPECT_EQ(run.report, (CompressionReport{1, 1, 0}));
    // Outside the clip the page stays white.
    const EngineImage after = *EngineDocument::open(run.saved)->page(0)->render(1);
    // At (50, 300) the image's rectangle, x from -54 to 666.5 and y from 50 to 410.2, would cover
    // the page, but the clip begins at x = 100.3. If the clip were lost, the photo would show
    // here. (200, 150) lies inside both.
    EXPECT_EQ(after.pixel(50, 792 - 300), (RGBA{255, 255, 255, 255}));
    EXPECT_NE(after.pixel(200, 792 - 150), (RGBA{255, 255, 255, 255}));
}

TEST(ImageRecompression, GrayStaysGrayAndRedStaysRed)
{
    ImageFixture gray{1700, 850, "720 0 0 360 -54 400", 1};
    ImageFixture red{1700, 850, "720 0 0 360 -54 0"};
    red.tint[0] = 1;
    red.tint[1] = 0;
    red.tint[2] = 0;
    const auto pdf = imagePages({{gray, red}});
    const Compressed run = compress(pdf);
    EXPECT_EQ(run.report, (CompressionReport{2, 2, 0}));
    // 8 bits mean that the JPEG has one component; a gray image turned into RGB would give 24.
    EXPECT_EQ(imageState(run.saved, 0, 0).bitsPerPixel, 8u);
    EXPECT_EQ(imageState(run.saved, 0, 1).bitsPerPixel, 24u);

    // The rendered pages agree: same places, same colours.
    const auto renderOf = [](const std::vector<uint8_t>& bytes) {
        return *EngineDocument::open(bytes)->page(0)->render(0.5);
    };
    const EngineImage a = renderOf(pdf), b = renderOf(run.saved);
    // Stops here on a mismatch, since the loop below indexes b by the size of a.
    ASSERT_EQ(a.width, b.width);
    double difference = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i)
        difference += std::abs(int(a.pixels[i]) - int(b.pixels[i]));
    EXPECT_LT(difference / double(a.pixels.size()), 2.0);
    // 0.85 of the way down is about 119 points above the bottom edge, inside the red image, which
    // spans 0 to 360; the gray one begins at 400.
    const RGBA redPixel = b.pixel(b.width / 2, int(b.height * 0.85));
    EXPECT_GT(redPixel.r, 2 * redPixel.g);
    EXPECT_GT(redPixel.r, 2 * redPixel.b);
}

TEST(ImageRecompression, ProgressCountsPagesAndEndsWithTheTotal)
{
    const auto pdf = imagePages({{}, {{1700, 850, "720 0 0 360 -54 300"}}, {}});
    const auto doc = EngineDocument::open(pdf);
    std::vector<std::pair<int, int>> calls;
    const CompressionReport report =
        compressImages(*doc, CompressionSettings::balanced, [&](int done, int total) { calls.emplace_back(done, total); });
    EXPECT_EQ(report, (CompressionReport{1, 1, 0}));
    // One call comes before each page, with the number of pages done, and one after the last.
    // Pages without images count as well.
    EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{0, 3}, {1, 3}, {2, 3}, {3, 3}}));

    calls.clear();
    const auto empty = EngineDocument::open(test::makePdf({}));
    EXPECT_EQ(compressImages(*empty, CompressionSettings::balanced, [&](int d, int t) { calls.emplace_back(d, t); }),
              CompressionReport{});
    // With no pages the closing call is the only one, so a caller still hears of the end.
    EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{0, 0}}));
}

TEST(ImageRecompression, ACancelledRunStopsAtTheNextImage)
{
    const auto pdf = test::photoDocument(4, 1200, 1500);
    const auto doc = EngineDocument::open(pdf);
    // Shared by both callbacks: progress appends to it as a page begins, and the cancel check
    // reads its size.
    std::vector<int> pages;
    // Asked for the first time after page 2 began: at its picture.
    EXPECT_THROW(compressImages(
                     *doc, CompressionSettings::balanced, [&](int done, int) { pages.push_back(done); },
                     [&] { return pages.size() == 2; }),
                 CompressionCancelled);
    // Pages 3 and 4 never began, and there is no closing call after a cancelled run.
    EXPECT_EQ(pages, (std::vector<int>{0, 1}));
    // The first page's picture was done; the second page's is as it was (its edit rolled back).
    const auto saved = doc->data();
    EXPECT_TRUE(imageState(saved, 0).isJpeg);
    EXPECT_FALSE(imageState(saved, 1).isJpeg);
    EXPECT_EQ(imageState(saved, 1).width, 1200u);
}

// Other documents are not kept from PDFium for the whole run: the lock is free between pages and
// while pixels are scaled and encoded.
TEST(ImageRecompression, TheRunLetsOtherThreadsIntoTheEngine)
{
    const auto pdf = test::photoDocument(4, 1200, 1500);
    const auto doc = EngineDocument::open(pdf);
    // Written by the run and read here, hence atomic. It is 0 before the start, 1 to 4 while that
    // page is worked on, and 5 after the closing call with done = 4, which ends the loop below.
    std::atomic<int> page = 0;
    std::thread run([&] {
        compressImages(*doc, CompressionSettings::balanced, [&](int done, int) { page = done + 1; });
    });
    int entered = 0;
    while (page <= 4) {
        // Counted only in the middle of the run: after it started page 2, before its end.
        if (page >= 2 && engineLock().try_lock()) {
            // Read again now that the lock is held: the run may have ended between the first check
            // and try_lock, and a lock got then would say nothing about sharing.
            if (page <= 4)
                ++entered;
            engineLock().unlock();
        }
        // A short pause between tries, so this thread does not spin; it has to stay short against
        // the time the run spends on a page, or the free moments are missed.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    run.join();
    EXPECT_GT(entered, 0);
}

TEST(ImageRecompression, APageThatDoesNotLoadFailsTheRunBeforeAnythingChanges)
{
    // The second page-tree entry is no page dictionary.
    PdfBuilder b;
    const int image = addImage(b, {1700, 850, ""});
    // The pages name their parent and the parent names its pages, so its number is reserved first
    // and its content set once both exist.
    const int pages = b.reserve();
    const int good = b.add("<< /Type /Page /Parent " + test::ref(pages) +
                           " /MediaBox [0 0 612 792] /Resources << /XObject << /Im0 " + test::ref(image) +
                           " >> >> /Contents " + test::ref(b.addStream("", "q 720 0 0 360 -54 300 cm /Im0 Do Q")) +
                           " >>");
    const int bad = b.add("<< /Type /Annot >>");
    b.set(pages, "<< /Type /Pages /Kids [" + test::ref(good) + " " + test::ref(bad) + "] /Count 2 >>");
    const int catalog = b.add("<< /Type /Catalog /Pages " + test::ref(pages) + " >>");
    const auto doc = EngineDocument::open(b.build(catalog));
    // The case needs the bad entry to count as a page; if PDFium leaves it out, there is nothing
    // to fail on.
    if (doc->pageCount() != 2)
        GTEST_SKIP() << "PDFium drops the entry itself";
    EXPECT_THROW(compressImages(*doc, CompressionSettings::balanced), EngineError);
    EngineLock lock;
    unsigned w = 0, h = 0;
    FPDFImageObj_GetImagePixelSize(FPDFPage_GetObject(doc->page(0)->handle(), 0), &w, &h);
    // The good page comes first and its image, at 170 dpi, would shrink to 1500. Still having 1700
    // shows that the run failed before it touched that page.
    EXPECT_EQ(w, 1700u);
}

}  // namespace
}  // namespace tolva

