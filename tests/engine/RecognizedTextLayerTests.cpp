/*
 * Tests the invisible text that addRecognizedText lays over scanned pages, the check that decides
 * whether a page looks scanned, and the rendering that makes the image to recognize. PDFs are
 * built in memory, passed through EngineDocument, saved and opened again, so assertions about
 * written text see what reached the bytes rather than live state. Raw PDFium calls run under an
 * EngineLock declared after the document and page, so it is released before either is destroyed.
 * Where pdftotext is installed, it gives a second opinion on the saved text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <fpdf_edit.h>
#include <fpdf_text.h>

#include "engine/EngineDocument.h"
#include "engine/EnginePage.h"
#include "engine/RecognizedTextLayer.h"
#include "pdfium/EngineLock.h"
#include "support/PdfBuilder.h"
#include "support/ScanFixtures.h"
#include "support/TestFiles.h"

namespace tolva {
namespace {

using test::PdfBuilder;

// A page with a small gray image and whatever content and page entries are given.
std::vector<uint8_t> pageWithImage(const std::string& content, const std::string& extraEntries = {})
{
    // The image is drawn between q and Q, so its scaling matrix does not touch the content
    // appended after it. It is also the page's first object, which makes a text line added to an
    // otherwise empty page object 1.
    PdfBuilder b;
    const int image = b.addStream("/Type /XObject /Subtype /Image /Width 2 /Height 2 /ColorSpace /DeviceGray"
                                  " /BitsPerComponent 8",
                                  std::string("\x10\x80\x80\x10", 4));
    return test::makePdf(b, {{"q 200 0 0 200 100 300 cm /Im0 Do Q\n" + content, 612, 792,
                              "<< /Font << /F1 << /Type /Font /Subtype /Type1 /BaseFont /Helvetica >> >>"
                              " /XObject << /Im0 " + test::ref(image) + " >> >>",
                              extraEntries}});
}

struct WrittenObject {
    std::string text;
    int renderMode = 0;
    // Not the visible size on its own: the matrix scales it too, so the height on the page is
    // fontSize times matrix.d for level text.
    float fontSize = 0;
    FS_MATRIX matrix{};
    bool isEmbedded = false;
};

// The text objects of page 0 of saved bytes.
std::vector<WrittenObject> textObjectsOf(const std::vector<uint8_t>& pdf)
{
    const auto doc = EngineDocument::open(pdf);
    const auto page = doc->page(0);
    EngineLock lock;
    std::vector<WrittenObject> result;
    for (const TextObject& t : page->textObjects()) {
        // objectIndex counts all objects of the page, images included, so it is not the position
        // in textObjects().
        FPDF_PAGEOBJECT o = FPDFPage_GetObject(page->handle(), t.objectIndex);
        WrittenObject w;
        w.text = t.text;
        w.renderMode = FPDFTextObj_GetTextRenderMode(o);
        FPDFTextObj_GetFontSize(o, &w.fontSize);
        FPDFPageObj_GetMatrix(o, &w.matrix);
        // PDFium answers 1, 0 or -1 for failure; comparing with 1 makes a failed query count as
        // not embedded instead of true.
        w.isEmbedded = FPDFFont_GetIsEmbedded(FPDFTextObj_GetFont(o)) == 1;
        result.push_back(w);
    }
    return result;
}

// Adds the lines to page 0 and returns the document's bytes afterwards. The number of lines really
// written goes to written when the caller passes it.
std::vector<uint8_t> withLines(const std::vector<uint8_t>& pdf, const std::vector<RecognizedLine>& lines,
                               int* written = nullptr)
{
    const auto doc = EngineDocument::open(pdf);
    const int n = addRecognizedText(*doc, lines, 0);
    if (written)
        *written = n;
    return doc->data();
}

std::string pdftotext(const std::vector<uint8_t>& pdf)
{
    // The directory has to outlive the process that reads from it. The final "-" sends the text to
    // standard output, where runProcess collects it.
    test::TempDir dir;
    test::writeFile(dir / "in.pdf", pdf);
    return test::runProcess({"pdftotext", "-enc", "UTF-8", (dir / "in.pdf").string(), "-"}).output;
}

TEST(RecognizedTextLayer, WhichTextNeedsASystemFont)
{
    // Some literals are split because a hex escape takes in every hex digit that follows: "\x9C"
    // joined to "curly" would swallow the c, and "\xB3" joined to "d" the d.
    const std::pair<const char*, bool> cases[] = {
        {"", false},
        {"Plain Latin text", false},
        {"Caf\xC3\xA9 \xC3\xBF", false},                        // up to U+00FF
        {"\xE2\x80\x9C" "curly" "\xE2\x80\x9D \xE2\x82\xAC 5 \xE2\x80\x94 ok", false},  // quotes, euro, em dash
        {"\xCE\xA9mega", true},                                 // Greek
        {"\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82", true},  // Cyrillic
        {"\xE6\xBC\xA2\xE5\xAD\x97", true},                     // CJK
        {"\xC5\x81\xC3\xB3" "d\xC5\xBA", true},                 // L with stroke is no WinAnsi character
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(needsSystemFont(text), expected) << text;
    // Windows-1252 assigns 27 of the 32 codes from 0x80 to 0x9F to characters outside Latin-1,
    // such as the euro and the curly quotes.
    EXPECT_EQ(winAnsiExtras().size(), 27u);
}

TEST(RecognizedTextLayer, LinesBecomeInvisibleTextSizedAndPlacedOnTheirBoxes)
{
    const auto pdf = pageWithImage("");
    int written = 0;
    // Only the first and last lines qualify: a line is skipped when its text is blank or when its
    // box is just a point high or wide. Surrounding whitespace is dropped from the text that is
    // kept.
    const auto saved = withLines(pdf,
                                 {
                                     {"  Searchable words here \n", Rect(72, 600, 240, 20), 0},
                                     {"   ", Rect(72, 560, 240, 20), 0},                // blank
                                     {"flat", Rect(72, 520, 240, 1), 0},               // 1 point high
                                     {"narrow", Rect(72, 480, 1, 20), 0},              // 1 point wide
                                     {"Tilted line", Rect(300, 200, 150, 10), 0.0175},  // about 1 degree
                                 },
                                 &written);
    EXPECT_EQ(written, 2);
    const auto objects = textObjectsOf(saved);
    ASSERT_EQ(objects.size(), 2u);

    const WrittenObject& level = objects[0];
    EXPECT_EQ(level.text, "Searchable words here");
    // Mode 3 neither fills nor strokes the glyphs, yet leaves them searchable.
    EXPECT_EQ(level.renderMode, 3);
    // Size 0.86 x 20 = 17.2, baseline 0.2 x 20 = 4 above the box, stretched to its width.
    EXPECT_NEAR(level.fontSize * level.matrix.d, 17.2, 0.01);
    EXPECT_NEAR(level.matrix.e, 72, 0.01);
    EXPECT_NEAR(level.matrix.f, 604, 0.01);
    EXPECT_NEAR(level.matrix.b, 0, 1e-6);
    {
        // The collected WrittenObject values hold no handles, so the bounds need the saved file
        // opened again. Object 1 is the first line, and its right edge should be 72 + 240 = 312.
        const auto doc = EngineDocument::open(saved);
        const auto page = doc->page(0);
        EngineLock lock;
        float left = 0, bottom = 0, right = 0, top = 0;
        FPDFPageObj_GetBounds(FPDFPage_GetObject(page->handle(), 1), &left, &bottom, &right, &top);
        EXPECT_NEAR(left, 72, 2);  // the first glyph's side bearing
        EXPECT_NEAR(right, 312, 2);
    }

    const WrittenObject& tilted = objects[1];
    // Stretching the text along its baseline scales a and b alike, so their ratio still gives the
    // angle in radians.
    EXPECT_NEAR(std::atan2(tilted.matrix.b, tilted.matrix.a), 0.0175, 1e-4);

    // The page looks the same, and independent readers find the words.
    const auto before = *EngineDocument::open(pdf)->page(0)->render(1);
    const auto after = *EngineDocument::open(saved)->page(0)->render(1);
    // Exact equality is possible because invisible text paints no pixel at all.
    EXPECT_EQ(before.pixels, after.pixels);
    if (test::haveTool("pdftotext")) {
        const std::string text = pdftotext(saved);
        EXPECT_NE(text.find("Searchable words here"), std::string::npos) << text;
        EXPECT_NE(text.find("Tilted"), std::string::npos) << text;
    }
}

TEST(RecognizedTextLayer, LinesAreRelativeToTheVisibleBoxAndTextOnThePageStaysPut)
{
    // Tw adds 4 points at each space and Tc 1 point after each character. If saving lost either,
    // the heading's later glyphs would shift, which the comparison of origins below would catch.
    const auto pdf = pageWithImage("BT /F1 12 Tf 4 Tw 1 Tc 72 740 Td (Heading set with spacing) Tj ET",
                                   "/CropBox [100 150 500 780]");
    const auto before = EngineDocument::open(pdf)->page(0)->characterOrigins();
    const auto saved = withLines(pdf, {{"Over the scan", Rect(10, 20, 200, 20), 0}});
    const auto objects = textObjectsOf(saved);
    ASSERT_EQ(objects.size(), 2u);
    // The box is measured from the crop box's lower left corner: x is 100 + 10 = 110, and the
    // baseline is 150 + 20 + 0.2 x 20 = 174. The heading stays object 0 of the text, with the new
    // line after it.
    EXPECT_NEAR(objects[1].matrix.e, 110, 0.01);
    EXPECT_NEAR(objects[1].matrix.f, 174, 0.01);

    const auto after = EngineDocument::open(saved)->page(0)->characterOrigins();
    ASSERT_FALSE(before.empty());
    ASSERT_EQ(after[0].origins.size(), before[0].origins.size());
    for (size_t k = 0; k < before[0].origins.size(); ++k)
        EXPECT_NEAR(after[0].origins[k].x, before[0].origins[k].x, 0.02) << k;

    // PDFium finds the words where the line's box is.
    const auto doc = EngineDocument::open(saved);
    const auto page = doc->page(0);
    EngineLock lock;
    FPDF_TEXTPAGE textPage = FPDFText_LoadPage(page->handle());
    const std::u16string query = u"scan";
    FPDF_SCHHANDLE search =
        FPDFText_FindStart(textPage, reinterpret_cast<FPDF_WIDESTRING>(query.c_str()), 0, 0);
    ASSERT_TRUE(FPDFText_FindNext(search));
    double left = 0, right = 0, bottom = 0, top = 0;
    // The order here is left, right, bottom, top, unlike FPDFPageObj_GetBounds, which gives left,
    // bottom, right, top. The index is that of the match's first character, the "s".
    FPDFText_GetCharBox(textPage, FPDFText_GetSchResultIndex(search), &left, &right, &bottom, &top);
    // "Over the " comes before the match, so it starts right of the line's edge at 110. The line's
    // box spans 170 to 190 in height.
    EXPECT_GT(left, 110);
    EXPECT_GT(bottom, 169);
    EXPECT_LT(top, 190);
    // The search works on the text page, and the text page on the page, so they are closed in that
    // order while the lock is held.
    FPDFText_FindClose(search);
    FPDFText_ClosePage(textPage);
}

TEST(RecognizedTextLayer, NonLatinLinesUseAnEmbeddedFont)
{
    const std::string russian = "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xD0\xBC\xD0\xB8\xD1\x80";
    // The font is chosen per line: the Latin line keeps the font that is not embedded even though
    // its neighbor needs another.
    const auto saved = withLines(pageWithImage(""), {{"Plain line", Rect(72, 600, 200, 20), 0},
                                                     {russian, Rect(72, 560, 200, 20), 0}});
    const auto objects = textObjectsOf(saved);
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_FALSE(objects[0].isEmbedded);
    EXPECT_TRUE(objects[1].isEmbedded);
    EXPECT_EQ(objects[1].text, russian);
    if (test::haveTool("pdftotext"))
        EXPECT_NE(pdftotext(saved).find(russian), std::string::npos);
}

TEST(RecognizedTextLayer, NoLinesChangeNothingButTheFontIsLoaded)
{
    const auto pdf = pageWithImage("");
    const auto doc = EngineDocument::open(pdf);
    // An empty list writes nothing but still registers the standard font under its key.
    EXPECT_EQ(addRecognizedText(*doc, {}, 0), 0);
    {
        EngineLock lock;
        EXPECT_TRUE(doc->loadedFonts().contains(kRecognizedTextStandardFontKey));
    }
    EXPECT_TRUE(textObjectsOf(doc->data()).empty());
    // The document has one page, so index 1 is out of range and throws instead of returning 0.
    EXPECT_THROW(addRecognizedText(*doc, {{"x", Rect(0, 0, 10, 10), 0}}, 1), EngineError);
}

TEST(RecognizedTextLayer, ScanTest)
{
    // Ten digits and nine letters make 19 characters; the next string adds a j for 20, the first
    // count that no longer passes as a scan.
    const std::string nineteen = "BT /F1 12 Tf 72 700 Td (0123456789abcdefghi) Tj ET";
    const std::string twenty = "BT /F1 12 Tf 72 700 Td (0123456789abcdefghij) Tj ET";
    // Two runs of 250 spaces are far above the limit of 20, so this page counts as scanned only if
    // blanks are left out of the count.
    std::string blanks = "BT /F1 12 Tf 72 700 Td (";
    for (int i = 0; i < 250; ++i)
        blanks += " ";
    blanks += ") Tj 0 -14 Td (";
    for (int i = 0; i < 250; ++i)
        blanks += " ";
    blanks += ") Tj ET";
    struct Case {
        const char* what;
        std::vector<uint8_t> pdf;
        bool expected;
    } cases[] = {
        {"19 characters and an image", pageWithImage(nineteen), true},
        {"20 characters and an image", pageWithImage(twenty), false},
        {"no text, no image", test::makeOnePagePdf("0 0 1 rg 10 10 50 50 re f"), false},
        {"only blanks and an image", pageWithImage(blanks), true},
        {"a generated scan", test::scannedDocument({{{"Some words"}}}), true},
    };
    for (const Case& c : cases) {
        const auto doc = EngineDocument::open(c.pdf);
        EXPECT_EQ(pageLooksScanned(*doc, 0), c.expected) << c.what;
    }
    const auto doc = EngineDocument::open(cases[0].pdf);
    EXPECT_THROW(pageLooksScanned(*doc, 1), EngineError);
    EXPECT_THROW(pageLooksScanned(*doc, -1), EngineError);
}

TEST(RecognizedTextLayer, RenderingForRecognition)
{
    // Sizes are points x 300 / 72, so 612 gives 2550. The crop box is 300 by 400 points: 1250 by
    // 1666.7, rounded to 1667. The poster would be 30000 by 15000 pixels, and the limit on the
    // longer side brings it to 10000 by 5000, or 100 dpi.
    struct Case {
        const char* what;
        double width, height;
        std::string extra;
        int pixelsWide, pixelsHigh;
    } cases[] = {
        {"letter at 300 dpi", 612, 792, "", 2550, 3300},
        {"turned pages are drawn unturned", 612, 792, "/Rotate 90", 2550, 3300},
        {"a cropped page is drawn as cropped", 612, 792, "/CropBox [100 100 400 500]", 1250, 1667},
        {"a poster is drawn at most 10000 pixels long", 7200, 3600, "", 10000, 5000},
    };
    for (const Case& c : cases) {
        const auto doc = EngineDocument::open(test::makePdf({{"0 g 10 10 20 20 re f", c.width, c.height, {}, c.extra}}));
        const auto image = renderForRecognition(*doc->page(0));
        ASSERT_TRUE(image) << c.what;
        EXPECT_EQ(image->image.width, c.pixelsWide) << c.what;
        EXPECT_EQ(image->image.height, c.pixelsHigh) << c.what;
        EXPECT_EQ(image->image.channels, 1) << c.what;
        // The scale really used maps pixels back onto points.
        EXPECT_NEAR(image->pagePoint(image->image.width, image->image.height).x, image->pageSize.width, 1e-9);
        EXPECT_NEAR(image->pagePoint(0, image->image.height).y, 0, 1e-9);
    }

    // Drawn as shown when turned: the corners of the image go to the page's corners the way the
    // page is turned (a quarter clockwise: the image's top left is the page's lower left).
    const auto doc = EngineDocument::open(test::makePdf({{"0 g 10 10 20 20 re f", 612, 792, {}, "/Rotate 90"}}));
    // Two neighboring corners settle the turn. At 90, going right along the image's top edge
    // climbs the page's left edge from (0, 0) to (0, 792), hence 3300 pixels across.
    const struct {
        int rotation;
        int pixelsWide, pixelsHigh;
        Point topLeft, topRight;
    } turned[] = {
        {90, 3300, 2550, {0, 0}, {0, 792}},
        {180, 2550, 3300, {612, 0}, {0, 0}},
        {270, 3300, 2550, {612, 792}, {612, 0}},
    };
    for (const auto& t : turned) {
        // The rotation passed here decides how the page is drawn; pagePoint still answers in
        // coordinates of the unturned page.
        const auto image = renderForRecognition(*doc->page(0), 300, 10'000, t.rotation);
        ASSERT_TRUE(image) << t.rotation;
        EXPECT_EQ(image->image.width, t.pixelsWide) << t.rotation;
        EXPECT_EQ(image->image.height, t.pixelsHigh) << t.rotation;
        const Point topLeft = image->pagePoint(0, 0);
        const Point topRight = image->pagePoint(image->image.width, 0);
        EXPECT_NEAR(topLeft.x, t.topLeft.x, 1e-6) << t.rotation;
        EXPECT_NEAR(topLeft.y, t.topLeft.y, 1e-6) << t.rotation;
        EXPECT_NEAR(topRight.x, t.topRight.x, 1e-6) << t.rotation;
        EXPECT_NEAR(topRight.y, t.topRight.y, 1e-6) << t.rotation;
    }
    // The black square at (10, 10) to (30, 30), near the page's lower left, is near the image's
    // top left when the page is shown turned a quarter clockwise.
    const auto quarter = renderForRecognition(*doc->page(0), 72, 10'000, 90);
    ASSERT_TRUE(quarter);
    // One channel per pixel makes the index row x width + column, here 20 x 792 + 20 = 15860.
    EXPECT_LT(quarter->image.pixels[size_t(20) * size_t(quarter->image.width) + 20], 100);
}

}  // namespace
}  // namespace tolva
