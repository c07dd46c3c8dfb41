/*
 * Builds small PDFs in memory, opens them through EngineDocument and checks what comes back: text
 * objects, styles, rendered images, visible boxes, characters per font and image transparency.
 * Three tests share one fixture page, whose objects are numbered in the order its content stream
 * draws them, so that stream and the indexes in the assertions must change together. Tests that
 * call PDFium's C functions directly hold an EngineLock meanwhile. The last test compares the
 * engine's texts with PDFium's own reader over a generated corpus.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include <fpdf_text.h>

#include <fpdf_edit.h>
#include <fpdf_tolva.h>

#include "engine/EngineDocument.h"
#include "engine/EnginePage.h"
#include "engine/ImageRecompression.h"
#include "engine/Utf.h"
#include "pdfium/EngineLock.h"
#include "pdfium/PDFiumText.h"
#include "support/EditFixtures.h"
#include "support/PdfBuilder.h"
#include "support/TestFiles.h"

namespace tolva {
namespace {

using test::PdfBuilder;

// The explicit length is needed because the samples contain zero bytes: without it the string
// would end after the first FF. Four pixels of three bytes make 12.
std::string rawRgbImage()
{
    // 2 x 2 pixels: red, green / blue, white.
    return std::string("\xFF\x00\x00\x00\xFF\x00\x00\x00\xFF\xFF\xFF\xFF", 12);
}

// One page with a path, an image, text upright, rotated, mirrored, scaled, in an embedded
// subset-prefixed font, in CMYK and in a heavy italic font, a pattern-filled path and a stroked path.
std::vector<uint8_t> objectsFixture()
{
    // The content below gives the object indexes: 0 filled path, 1 image, 2 to 7 the texts Upright
    // to Heavy, 8 pattern path, 9 stroked path, 10 Scaled. Drawing anything more shifts these or
    // changes the count of 11.
    PdfBuilder b;
    const std::string subsetFont =
        test::addEmbeddedTrueTypeFont(b, "Liberation Sans:style=Regular", "ABCDEF+LiberationSans");
    const int heavyDescriptor = b.add(
        "<< /Type /FontDescriptor /FontName /Helvetica-BoldOblique /Flags 96 /FontBBox [-174 -228 1114 962]"
        " /ItalicAngle -12 /Ascent 718 /Descent -207 /CapHeight 718 /StemV 165 >>");
    const int heavyFont = b.add("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-BoldOblique"
                                " /Encoding /WinAnsiEncoding /FontDescriptor " +
                                std::to_string(heavyDescriptor) + " 0 R >>");
    const int shading = b.add("<< /ShadingType 2 /ColorSpace /DeviceRGB /Coords [200 0 300 0]"
                              " /Function << /FunctionType 2 /Domain [0 1] /C0 [1 0 0] /C1 [0 0 1] /N 1 >>"
                              " /Extend [true true] >>");
    const int pattern = b.add("<< /PatternType 2 /Shading " + std::to_string(shading) + " 0 R >>");
    const int image = b.addStream("/Type /XObject /Subtype /Image /Width 2 /Height 2 /ColorSpace /DeviceRGB"
                                  " /BitsPerComponent 8",
                                  rawRgbImage());
    // Graphics state carries over from line to line. The q and Q keep the image's 40-fold scale
    // away from the texts, 0 g after Cmyk returns the fill to black for Heavy, and the last 0 g
    // replaces the pattern colour, which would otherwise fill Scaled too.
    const std::string content =
        "0 0 1 rg 10 10 50 50 re f\n"
        "q 40 0 0 40 100 100 cm /Im1 Do Q\n"
        "0 g BT /F1 12 Tf 1 0 0 1 72 700 Tm (Upright) Tj ET\n"
        "BT /F1 12 Tf 0 1 -1 0 300 400 Tm (Rotated) Tj ET\n"
        "BT /F1 12 Tf -1 0 0 1 400 500 Tm (Mirrored) Tj ET\n"
        "BT /F4 10 Tf 1 0 0 1 72 600 Tm (Subset) Tj ET\n"
        "0 1 1 0 k BT /F1 12 Tf 1 0 0 1 72 550 Tm (Cmyk) Tj ET\n"
        "0 g BT /F5 12 Tf 1 0 0 1 72 500 Tm (Heavy) Tj ET\n"
        "/Pattern cs /P1 scn 200 200 100 100 re f\n"
        "1 0 0 RG 3 w 350 50 100 50 re S\n"
        "0 g BT /F1 24 Tf 2 0 0 1.5 72 300 Tm (Scaled) Tj ET\n";
    const std::string resources =
        "<< /Font << /F1 << /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >> /F4 " +
        subsetFont + " /F5 " + std::to_string(heavyFont) +
        " 0 R >> /Pattern << /P1 " + std::to_string(pattern) + " 0 R >> /XObject << /Im1 " +
        std::to_string(image) + " 0 R >> >>";
    return test::makePdf(b, {{content, 612, 792, resources, {}}});
}

// The result points into the caller's vector, so it is valid only while that vector lives
// unchanged. Null means no object has exactly this text, so callers assert before reading it.
const TextObject* findText(const std::vector<TextObject>& objects, const std::string& text)
{
    for (const auto& o : objects) {
        if (o.text == text)
            return &o;
    }
    return nullptr;
}

TEST(EnginePage, ReadsTextObjectsWithTheirPageObjectIndex)
{
    const auto doc = EngineDocument::open(objectsFixture());
    const auto page = doc->page(0);
    EXPECT_EQ(page->objectCount(), 11);
    const auto objects = page->textObjects();
    ASSERT_EQ(objects.size(), 7u);
    // Shapes and images before the text count too.
    const int expectedIndexes[] = {2, 3, 4, 5, 6, 7, 10};
    for (size_t i = 0; i < objects.size(); ++i)
        EXPECT_EQ(objects[i].objectIndex, expectedIndexes[i]) << objects[i].text;

    const TextObject* upright = findText(objects, "Upright");
    ASSERT_TRUE(upright);
    EXPECT_TRUE(upright->isUpright());
    EXPECT_EQ(upright->fontSize, 12);
    EXPECT_EQ(upright->fontName, "Helvetica");
    EXPECT_FALSE(upright->isEmbedded);
    EXPECT_FALSE(upright->isItalic);
    EXPECT_EQ(upright->origin(), (Point{72, 700}));
    EXPECT_EQ(upright->fillColor, RGBA::black());
    EXPECT_EQ(upright->renderMode, 0);
    EXPECT_GT(upright->bounds.size.width, 30);
    EXPECT_NEAR(upright->bounds.minX(), 72, 1);

    const TextObject* rotated = findText(objects, "Rotated");
    ASSERT_TRUE(rotated);
    EXPECT_FALSE(rotated->isUpright());
    EXPECT_NEAR(rotated->effectiveSize(), 12, 1e-9);
    const TextObject* mirrored = findText(objects, "Mirrored");
    ASSERT_TRUE(mirrored);
    EXPECT_FALSE(mirrored->isUpright());

    const TextObject* subset = findText(objects, "Subset");
    ASSERT_TRUE(subset);
    // PDFium itself drops the subset prefix of an embedded simple font's base name.
    EXPECT_EQ(subset->cleanFontName(), "LiberationSans");
    EXPECT_TRUE(subset->isEmbedded);
    EXPECT_EQ(subset->weight, 400);  // StemV 80 -> 80 x 5

    const TextObject* cmyk = findText(objects, "Cmyk");
    ASSERT_TRUE(cmyk);
    // Full magenta and yellow without cyan or black is red. Only ranges are checked, as the exact
    // values depend on how DeviceCMYK is converted.
    EXPECT_GT(cmyk->fillColor.r, 200);
    EXPECT_LT(cmyk->fillColor.g, 80);
    EXPECT_LT(cmyk->fillColor.b, 80);
    EXPECT_EQ(cmyk->fillColor.a, 255);

    const TextObject* heavy = findText(objects, "Heavy");
    ASSERT_TRUE(heavy);
    EXPECT_EQ(heavy->weight, 800);  // StemV 165 -> 165 x 4 + 140
    EXPECT_TRUE(heavy->isItalic);

    const TextObject* scaled = findText(objects, "Scaled");
    ASSERT_TRUE(scaled);
    // The size follows the vertical scale: 24 x 1.5 = 36, where the horizontal factor of 2 would
    // give 48. The matrix leaves the font size out, so it equals the Tm operands.
    EXPECT_NEAR(scaled->effectiveSize(), 36, 1e-9);
    EXPECT_EQ(scaled->matrix, (Matrix{2, 0, 0, 1.5, 72, 300}));
    EXPECT_TRUE(scaled->isUpright());

    const std::string text = page->text();
    EXPECT_NE(text.find("Upright"), std::string::npos);
    EXPECT_NE(text.find("Heavy"), std::string::npos);
}

// A prefix is six capital letters, a plus and a rest that is not empty. Anything else leaves the
// name alone, and only the first plus is consumed, so ABCDEF+Times+Bold becomes Times+Bold.
TEST(TextObject, SubsetPrefixRemoval)
{
    const struct {
        const char* name;
        const char* clean;
    } cases[] = {
        {"ABCDEF+Helvetica", "Helvetica"},
        {"ABCDEF+Times+Bold", "Times+Bold"},
        {"ABCDE+Helvetica", "ABCDE+Helvetica"},
        {"abcdef+Helvetica", "abcdef+Helvetica"},
        {"ABCDEF+", "ABCDEF+"},
        {"+Helvetica", "+Helvetica"},
        {"Helvetica", "Helvetica"},
        {"ABC1EF+Helvetica", "ABC1EF+Helvetica"},
        {"", ""},
    };
    for (const auto& c : cases) {
        TextObject t;
        t.fontName = c.name;
        EXPECT_EQ(t.cleanFontName(), c.clean) << c.name;
        EXPECT_EQ(t.hasSubsetPrefix(), std::string(c.name) != c.clean) << c.name;
    }
}

// Upright needs b and c near zero and both a and d positive. The tolerance lies between 0.0009,
// which passes, and 0.002, which fails. A mirrored axis fails by its sign and a d of 0 by having
// no height.
TEST(TextObject, Uprightness)
{
    const struct {
        Matrix m;
        bool upright;
    } cases[] = {
        {{1, 0, 0, 1, 0, 0}, true},
        {{1, 0.0009, -0.0009, 1, 0, 0}, true},
        {{1, 0.002, 0, 1, 0, 0}, false},
        {{0, 1, -1, 0, 0, 0}, false},
        {{-1, 0, 0, 1, 0, 0}, false},
        {{1, 0, 0, -1, 0, 0}, false},
        {{1, 0, 0, 0, 0, 0}, false},
    };
    for (const auto& c : cases) {
        TextObject t;
        t.matrix = c.m;
        EXPECT_EQ(t.isUpright(), c.upright) << c.m.a << " " << c.m.b << " " << c.m.c << " " << c.m.d;
    }
}

// Each page object has an optional entry at its own index, so styles[8] describes object 8. All
// eleven must be filled before the later lines dereference them. Indexes 11 and -1 give an empty
// result.
TEST(EnginePage, ObjectStylesKeepOneSlotPerObjectAndSeePatterns)
{
    const auto doc = EngineDocument::open(objectsFixture());
    const auto page = doc->page(0);
    EngineLock lock;
    const auto styles = page->objectStyles();
    ASSERT_EQ(styles.size(), 11u);
    for (const auto& s : styles)
        ASSERT_TRUE(s.has_value());

    EXPECT_EQ(styles[0]->type, FPDF_PAGEOBJ_PATH);
    EXPECT_EQ(styles[0]->fill, (RGBA{0, 0, 255, 255}));
    EXPECT_EQ(styles[0]->bounds, Rect(10, 10, 50, 50));
    EXPECT_EQ(styles[1]->type, FPDF_PAGEOBJ_IMAGE);
    EXPECT_EQ(styles[2]->type, FPDF_PAGEOBJ_TEXT);

    // The pattern-filled path has no fill colour; its stroke is an ordinary colour.
    EXPECT_EQ(styles[8]->type, FPDF_PAGEOBJ_PATH);
    EXPECT_FALSE(styles[8]->fill.has_value());
    EXPECT_TRUE(styles[8]->stroke.has_value());
    EXPECT_EQ(styles[9]->stroke, (RGBA{255, 0, 0, 255}));

    EXPECT_FALSE(page->objectStyle(11).has_value());
    EXPECT_FALSE(page->objectStyle(-1).has_value());
}

// Only the fill of object 8 yields a bitmap, and the caller owns it, hence the destroy call; the
// object handles belong to the page. An ordinary stroke, a plain fill and a null object each give
// null.
TEST(EnginePage, PatternQueriesAreExportedAndOwned)
{
    const auto doc = EngineDocument::open(objectsFixture());
    const auto page = doc->page(0);
    EngineLock lock;
    FPDF_PAGEOBJECT patterned = FPDFPage_GetObject(page->handle(), 8);
    FPDF_PAGEOBJECT plain = FPDFPage_GetObject(page->handle(), 0);
    FPDF_BITMAP fill = FPDFPageObj_GetRenderedFillPattern(doc->handle(), patterned);
    ASSERT_NE(fill, nullptr);
    FPDFBitmap_Destroy(fill);
    EXPECT_EQ(FPDFPageObj_GetRenderedStrokePattern(doc->handle(), patterned), nullptr);
    EXPECT_EQ(FPDFPageObj_GetRenderedFillPattern(doc->handle(), plain), nullptr);
    EXPECT_EQ(FPDFPageObj_GetRenderedFillPattern(doc->handle(), nullptr), nullptr);
}

// Image sides are the page size times the scale, rounded to whole pixels. A side that rounds to
// zero gives no image, and neither does a scale that is zero, negative, not finite or far too
// large.
TEST(EnginePage, RendersAtScaleOnWhite)
{
    const auto doc = EngineDocument::open(test::makeOnePagePdf("1 0 0 rg 50 25 100 50 re f", 200, 100));
    const auto page = doc->page(0);
    EXPECT_EQ(page->size().width, 200);
    EXPECT_EQ(page->size().height, 100);

    const auto image = page->render(1);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 200);
    EXPECT_EQ(image->height, 100);
    EXPECT_GE(image->bytesPerRow, 800);
    // Pixel 2, 2 lies outside the rectangle and shows the white ground. The rectangle is centred
    // on the page, so the middle pixel is red whichever way y runs.
    EXPECT_EQ(image->pixel(2, 2), (RGBA{255, 255, 255, 255}));
    EXPECT_EQ(image->pixel(100, 50), (RGBA{255, 0, 0, 255}));

    const auto big = page->render(3);
    ASSERT_TRUE(big);
    EXPECT_EQ(big->width, 600);
    EXPECT_EQ(big->height, 300);
    EXPECT_EQ(big->pixel(300, 150), (RGBA{255, 0, 0, 255}));

    // 200 x 0.0026 rounds to 1, 100 x 0.0026 to 0: no image.
    EXPECT_FALSE(page->render(0.0026));
    EXPECT_TRUE(page->render(0.0075));
    for (double scale : {0.0, -1.0, std::nan(""), double(INFINITY), 1e9})
        EXPECT_FALSE(page->render(scale)) << scale;
}

// The expectation uses the size the page reports, since PDFium may settle on another than the box
// asks for. The limits are 32767 pixels a side and 2^28, about 268 million, in all. Taken as
// written, 40000 x 10 breaks the first with few pixels, and 20000 x 20000 breaks only the second.
TEST(EnginePage, HostilePageBoxesRenderNothingInsteadOfExhaustingMemory)
{
    const Size boxes[] = {{1e30, 1e30}, {40000, 10}, {20000, 20000}, {3e9, 3e9}};
    for (const Size& box : boxes) {
        const auto doc = EngineDocument::open(test::makePdf({{"0 g 0 0 10 10 re f", box.width, box.height}}));
        const auto page = doc->page(0);
        const Size size = page->size();
        const bool withinBudget = size.width <= 32767 && size.height <= 32767 && size.width * size.height <= (1 << 28);
        EXPECT_EQ(page->render(1).has_value(), withinBudget) << size.width << " x " << size.height;
        EXPECT_FALSE(page->render(1e6)) << size.width << " x " << size.height;
    }
}

// Without a crop box the media box is used. This crop box names its corners in reverse, so they
// must be sorted: x from 100 to 300 and y from 50 to 400 give width 200 and height 350.
TEST(EnginePage, VisibleBoxPrefersTheCropBoxAndNormalises)
{
    const auto plain = EngineDocument::open(test::makeOnePagePdf("", 300, 400));
    EXPECT_EQ(plain->page(0)->visibleBox(), Rect(0, 0, 300, 400));

    const auto cropped =
        EngineDocument::open(test::makePdf({{"", 612, 792, {}, "/CropBox [300 400 100 50]"}}));
    EXPECT_EQ(cropped->page(0)->visibleBox(), Rect(100, 50, 200, 350));
}

// The table is a union over the pages, keyed by base font name and not by resource name, so
// Helvetica gathers letters from both pages. The doubled backslash leaves an escaped parenthesis
// in the PDF string, which reads as one character.
TEST(EngineDocument, CharactersByFont)
{
    const auto doc = EngineDocument::open(test::makePdf({
        {"BT /F1 12 Tf 72 700 Td (ab) Tj ET"},
        {"BT /F2 12 Tf 72 700 Td (bc) Tj ET BT /F1 12 Tf 72 600 Td (\\(z) Tj ET"},
    }));
    const CharactersByFont table = doc->charactersByFont();
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table.at("Helvetica"), (std::set<char32_t>{U'a', U'b', U'(', U'z'}));
    EXPECT_EQ(table.at("Times-Roman"), (std::set<char32_t>{U'b', U'c'}));

    const auto empty = EngineDocument::open(test::makePdf({}));
    EXPECT_EQ(empty->pageCount(), 0);
    EXPECT_TRUE(empty->charactersByFont().empty());
}

// Both images have the same colour samples; only the first has a soft mask, whose last pixel is
// below FF. The mask is added first because the image's dictionary needs its number. /A is drawn
// before /B, so they are objects 0 and 1.
TEST(EngineDocument, ImageTransparency)
{
    PdfBuilder b;
    const int mask = b.addStream("/Type /XObject /Subtype /Image /Width 2 /Height 2 /ColorSpace /DeviceGray"
                                 " /BitsPerComponent 8",
                                 std::string("\xFF\xFF\xFF\x80", 4));
    const int masked = b.addStream("/Type /XObject /Subtype /Image /Width 2 /Height 2 /ColorSpace /DeviceRGB"
                                   " /BitsPerComponent 8 /SMask " + std::to_string(mask) + " 0 R",
                                   rawRgbImage());
    const int opaque = b.addStream("/Type /XObject /Subtype /Image /Width 2 /Height 2 /ColorSpace /DeviceRGB"
                                   " /BitsPerComponent 8",
                                   rawRgbImage());
    const std::string resources =
        "<< /XObject << /A " + std::to_string(masked) + " 0 R /B " + std::to_string(opaque) + " 0 R >> >>";
    const auto pdf = test::makePdf(b, {{"q 20 0 0 20 10 10 cm /A Do Q q 20 0 0 20 50 10 cm /B Do Q", 100, 100,
                                        resources, {}}});
    const auto doc = EngineDocument::open(pdf);
    const auto p = doc->page(0);
    EngineLock lock;
    EXPECT_TRUE(ImageRecompression::hasTransparency(*doc, FPDFPage_GetObject(p->handle(), 0)));
    EXPECT_FALSE(ImageRecompression::hasTransparency(*doc, FPDFPage_GetObject(p->handle(), 1)));
}


}  // namespace
}  // namespace tolva

namespace tolva {
namespace {

// PDFium's text page reports a hyphen that splits a word at a line end as U+0002. The second line,
// 14 points lower, continues the word to bring this about; the object's text and the font's
// characters must both show a plain hyphen.
TEST(EnginePage, ALineEndHyphenReadsAsAHyphen)
{
    const auto doc = EngineDocument::open(test::makeOnePagePdf(
        "BT /F1 12 Tf 72 700 Td (A hyphen-) Tj ET BT /F1 12 Tf 72 686 Td (ated word here) Tj ET"));
    const auto page = doc->page(0);
    const auto objects = page->textObjects();
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0].text, "A hyphen-");
    const auto table = doc->charactersByFont();
    EXPECT_TRUE(table.at("Helvetica").count(U'-'));
    EXPECT_FALSE(table.at("Helvetica").count(U'\x02'));
}

// The texts read in one pass over the page are those of PDFium's own reader, which walks the page
// once per object: several objects on one line, spaces in and between objects, line breaks,
// hyphens, columns, rotated and Type 3 text.
TEST(EnginePage, ReadsTheSameTextsAsPdfiumsPerObjectReader)
{
    test::TempDir folder;
    test::writeGeneratedCorpus(folder.path());
    int compared = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        std::shared_ptr<EngineDocument> doc;
        try {
            doc = EngineDocument::open(test::readFile(entry.path()));
        } catch (const EngineError&) {
            continue;
        }
        for (int p = 0; p < doc->pageCount(); ++p) {
            const auto page = doc->page(p);
            const auto objects = page->textObjects();
            EngineLock lock;
            FPDF_TEXTPAGE textPage = FPDFText_LoadPage(page->handle());
            ASSERT_TRUE(textPage);
            for (const TextObject& o : objects) {
                FPDF_PAGEOBJECT object = FPDFPage_GetObject(page->handle(), o.objectIndex);
                // Without a buffer the call returns the length in bytes, terminator included: ab
                // gives 6 bytes, so 3 units are allocated.
                const unsigned long length = FPDFTextObj_GetText(object, textPage, nullptr, 0);
                std::u16string buffer(length / 2, u'\0');
                FPDFTextObj_GetText(object, textPage, reinterpret_cast<FPDF_WCHAR*>(buffer.data()), length);
                // Cuts off the terminator. If there is no zero, find returns npos and the minimum
                // keeps the whole buffer.
                buffer.resize(std::min(buffer.find(u'\0'), buffer.size()));
                std::ranges::replace(buffer, PDFiumText::kLineEndHyphen, u'-');
                EXPECT_EQ(o.text, utf8FromUtf16(buffer)) << entry.path().filename() << " page " << p + 1;
                ++compared;
            }
            FPDFText_ClosePage(textPage);
        }
    }
    // Without this the test would also pass when the corpus is empty or its files fail to open.
    EXPECT_GT(compared, 100);
}

}  // namespace
}  // namespace tolva
