/*
 * Checks redaction end to end on small PDFs that are built in memory, where a marked area must
 * lose its text, pictures, paths and annotations while the rest of the page stays as it was. A
 * typical test builds the bytes, finds its marks by searching them for a word, applies the
 * redaction to an opened document and saves that. The saved bytes are then opened afresh, so the
 * checks see what a reader of the file would get and not the state in memory. They look at the
 * counts in the report, traces of the removed data, glyph positions and rendered pixels. Page
 * coordinates run upwards from the bottom left and rendered images run downwards, hence the many
 * conversions with the page height of 792.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include <fpdf_annot.h>
#include <fpdf_edit.h>

#include "engine/EngineDocument.h"
#include "engine/EnginePage.h"
#include "engine/JpegEncoding.h"
#include "engine/PixelImage.h"
#include "engine/Redaction.h"
#include "engine/RedactionReport.h"
#include "pdfium/EngineLock.h"
#include "support/EditChecks.h"
#include "support/PdfBuilder.h"
#include "support/RedactionChecks.h"
#include "support/ScanFixtures.h"
#include "support/TestFiles.h"

namespace tolva {
namespace {

using test::PdfBuilder;
using test::ref;

// What a redaction leaves behind: its own account of the work, and the bytes of the document as
// saved afterwards. Tests hold the two against each other, since a count alone does not show that
// the data is gone.
struct Redacted {
    RedactionReport report;
    std::vector<uint8_t> saved;
};

// Redacts one page of a document opened just for this call, so the input bytes stay as they were
// and can serve as the "before" side of a comparison. With a fill, black boxes are added to the
// page as path objects. Tests that count objects, or that read black pixels as proof of cleared
// content, therefore pass std::nullopt.
Redacted redact(const std::vector<uint8_t>& pdf, const std::vector<Rect>& marks,
                std::optional<RGBA> fill = RGBA::black(), int pageIndex = 0)
{
    const auto document = EngineDocument::open(pdf);
    Redacted r;
    // The redaction changes the opened document in place, so the bytes must be taken after it.
    r.report = applyRedactions(*document, pageIndex, marks, fill);
    r.saved = document->data();
    return r;
}

std::string asString(const std::vector<uint8_t>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// Searches the bytes as they are stored, without inflating streams. It suits data that lies in the
// file unchanged, such as a JPEG; text or pixels in a Flate stream would be missed, so tests look
// for those in test::inflatedPdfText.
bool holds(const std::vector<uint8_t>& haystack, const std::string& needle)
{
    return asString(haystack).find(needle) != std::string::npos;
}

// The letters Q, U, Z, J and X occur only in the middle word, so a single one of them in the saved
// text gives away a character that was left behind.
const std::string kLine = "Alpha Bravo QUIZJAX Delta Echo";

// A line in an embedded TrueType font (as office suites write text), set in one text object.
std::vector<uint8_t> embeddedLine(const std::string& line, const std::string& extraEntries = {})
{
    PdfBuilder b;
    const std::string font = test::addEmbeddedTrueTypeFont(b, "Liberation Sans:style=Regular", "LiberationSans");
    return test::makePdf(b, {{"BT /F1 12 Tf 72 700 Td " + test::pdfLiteral(line) + " Tj ET", 612, 792,
                              "<< /Font << /F1 " + font + " >> >>", extraEntries}});
}

// Gives one entry per text object and not per line, so the number of entries shows into how many
// pieces a redaction has split a line.
std::vector<std::string> textsOf(const std::vector<uint8_t>& pdf)
{
    std::vector<std::string> texts;
    for (const TextObject& object : EngineDocument::open(pdf)->page(0)->textObjects())
        texts.push_back(object.text);
    return texts;
}

// The page objects of page 0 of a saved file by type.
int objectsOfType(const std::vector<uint8_t>& pdf, int type, int pageIndex = 0)
{
    const auto page = EngineDocument::open(pdf)->page(pageIndex);
    // PDFium is not thread-safe, so the direct calls run under the lock. It is declared after the
    // page and is therefore released before the page is destroyed.
    EngineLock lock;
    int count = 0;
    // PDFium counts only the objects at the top level here: a form counts as one object, and the
    // paths, texts or images inside it are not seen.
    for (int i = 0; i < FPDFPage_CountObjects(page->handle()); ++i)
        count += FPDFPageObj_GetType(FPDFPage_GetObject(page->handle(), i)) == type ? 1 : 0;
    return count;
}

TEST(GlyphCoverage, TheCentreOrMoreThanFortyPercentUnderOneMark)
{
    const std::vector<Rect> mark = {Rect(0, 0, 10, 10)};
    const std::vector<Rect> twoApart = {Rect(0, 0, 10, 10), Rect(20, 0, 10, 10)};
    const std::vector<Rect> sideBySide = {Rect(0, 0, 10, 10), Rect(10, 0, 10, 10)};
    // The rule behind the table: a box is covered if its centre lies in a mark, whose min edges
    // belong to it and whose max edges do not, or if more than 40 percent of its area lies under a
    // single mark. Box (8, 8, 4, 4) has its centre at (10, 10), on the edge, and 4 of 16 under the
    // mark: not covered. Box (8.5, 2, 3, 2) has its centre on the edge too, but half its area
    // under: covered. Box (9, 2, 2.5, 2) has 1 / 2.5, exactly 40 percent, which is not enough.
    // Boxes without area are decided by the centre.
    const struct {
        const char* name;
        // A reference suffices here: the last case passes {} and so binds to a temporary, which
        // lives as long as the array because it is bound in a braced aggregate initialisation.
        const std::vector<Rect>& marks;
        Rect box;
        bool isCovered;
    } cases[] = {
        {"centre inside, little area", mark, Rect(-1, -1, 4, 4), true},
        {"centre inside near the max edge", mark, Rect(7, 2, 5, 2), true},
        {"centre on the max edge, a quarter under", mark, Rect(8, 8, 4, 4), false},
        {"centre on the max edge, half under", mark, Rect(8.5, 2, 3, 2), true},
        {"centre outside, a quarter under", mark, Rect(9, 2, 4, 2), false},
        {"centre outside, exactly 40 percent under", mark, Rect(9, 2, 2.5, 2), false},
        {"centre on the min edge of an empty box", mark, Rect(0, 0, 0, 0), true},
        {"no width, centre inside", mark, Rect(5, 5, 0, 2), true},
        {"no width, centre on the max edge", mark, Rect(10, 5, 0, 2), false},
        {"centre on the min edge of the second mark", sideBySide, Rect(9, 0, 2, 10), true},
        {"under two marks, less than 40 percent under each", twoApart, Rect(7, 0, 16, 10), false},
        {"no marks", {}, Rect(0, 0, 1, 1), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(glyphIsCovered(c.marks, c.box), c.isCovered) << c.name;
}

TEST(RedactionReport, AddingSumsTheCountsAndKeepsTheLeftoversInOrder)
{
    // The values differ from field to field, so a sum that mixes up two counts fails. In the
    // reports compared below, the first count is the characters removed, the second the text
    // objects rebuilt, the third those rasterized, the fourth the images cleared and the sixth the
    // paths removed. The first list holds the leftovers.
    RedactionReport first{1, 2, 3, 4, 5, 6, 7, {"a", "b"}, {"x"}};
    RedactionReport second{10, 20, 30, 40, 50, 60, 70, {"c"}, {"y"}};
    EXPECT_EQ(first.adding(second), (RedactionReport{11, 22, 33, 44, 55, 66, 77, {"a", "b", "c"}, {"x", "y"}}));
    // Only the leftovers make a report unclean; the counts, however high, do not matter, as the
    // next case shows with nines throughout.
    EXPECT_FALSE(first.isClean());
    // Places cleaned are no leftovers.
    EXPECT_TRUE((RedactionReport{9, 9, 9, 9, 9, 9, 9, {}, {"x"}}).isClean());
    // An empty report is neutral in a sum, so it can serve as the start value when the reports of
    // several pages are added up.
    EXPECT_EQ(RedactionReport().adding(RedactionReport()), RedactionReport());
}

TEST(Redaction, NoMarksDoNothingEvenForAPageThatDoesNotExist)
{
    const auto document = EngineDocument::open(test::makeOnePagePdf("BT /F1 12 Tf 72 700 Td (Text) Tj ET"));
    // An empty list of marks returns before the page index is looked at. With one mark, the same
    // index 99 is an error, as the next check shows.
    EXPECT_EQ(applyRedactions(*document, 99, {}, RGBA::black()), RedactionReport());
    EXPECT_EQ(test::errorOf([&] { applyRedactions(*document, 99, {Rect(0, 0, 1, 1)}, RGBA::black()); }),
              EngineError::pageOutOfRange(99));
    // The document has one page, so index 1 is the first that does not exist; this pins the upper
    // bound where 99 would not.
    EXPECT_EQ(test::errorOf([&] { textUnder(*document, 1, {Rect(0, 0, 1, 1)}); }), EngineError::pageOutOfRange(1));
}

TEST(Redaction, AWordInTheMiddleOfALineLeavesNoTraceAndTheOtherWordsStayPut)
{
    // Four ways to set the same line. In the kerned case the word runs across two strings of the
    // TJ array, and the position of what follows depends on word spacing and kerns. The rotated
    // case makes sure that marks and glyphs are compared in the same coordinates.
    for (const auto& [name, pdf] : std::vector<std::pair<std::string, std::vector<uint8_t>>>{
             {"standard Helvetica", test::makeOnePagePdf("BT /F1 12 Tf 72 700 Td " + test::pdfLiteral(kLine) + " Tj ET")},
             {"embedded TrueType", embeddedLine(kLine)},
             {"kerned TJ with word spacing",
              test::makeOnePagePdf("BT /F2 12 Tf 2 Tw 72 700 Td [(Alpha Bra) -40 (vo QUIZ) 30 (JAX Delta ) 12 (Echo)] TJ ET")},
             {"rotated page", test::makePdf({{"BT /F1 12 Tf 72 700 Td " + test::pdfLiteral(kLine) + " Tj ET", 612, 792, {},
                                              "/Rotate 90"}})},
         }) {
        SCOPED_TRACE(name);
        const auto marks = test::wordMarks(pdf, "QUIZJAX");
        ASSERT_EQ(marks.size(), 1u);
        // Makes sure that the search can find the word before the redaction. Without this, the
        // empty trace expected afterwards would also come from a search that never finds anything.
        ASSERT_NE(test::traceOf(pdf, "QUIZJAX"), "");
        const Redacted r = redact(pdf, marks);

        EXPECT_EQ(r.report.charactersRemoved, 7);
        // The one text object becomes two: what stood before the word and what stood after it. The
        // removed characters in between leave no object of their own.
        EXPECT_EQ(r.report.textObjectsRebuilt, 2);
        EXPECT_EQ(r.report.textObjectsRasterized + r.report.keptTextDropped, 0);
        EXPECT_TRUE(r.report.isClean());
        EXPECT_EQ(test::traceOf(r.saved, "QUIZJAX"), "");
        // The A of the word is not looked for, because "Alpha" begins with one.
        for (const std::string& text : textsOf(r.saved))
            EXPECT_EQ(text.find_first_of("QUZJX"), std::string::npos) << text;

        // The words before and after keep their glyph origins, and their order in the content.
        const auto kept = test::withoutWords(test::pageGlyphs(pdf), {"QUIZJAX"});
        // The limit is well below the smallest kern of the TJ case: 12 thousandths of the 12 point
        // font size are 0.144 points. A rebuilt object that dropped a kern or the word spacing
        // would therefore exceed it.
        EXPECT_LE(test::largestGlyphDrift(kept, test::pageGlyphs(r.saved)), 0.05);
        const std::vector<std::string> texts = textsOf(r.saved);
        // An assertion and not an expectation, because the next lines index into the vector.
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_NE(texts[0].find("Alpha Bravo"), std::string::npos);
        EXPECT_NE(texts[1].find("Delta Echo"), std::string::npos);
        const std::string text = test::pdftotextOf(r.saved);
        EXPECT_NE(text.find("Delta Echo"), std::string::npos) << text;
        // If "Alpha Bravo" were missing, find would give npos, the largest value, and the
        // comparison would fail as well.
        EXPECT_LT(text.find("Alpha Bravo"), text.find("Delta Echo")) << text;
        // Asks the engine itself with the marks of the original: textUnder must agree with the
        // searches that nothing is left under them.
        EXPECT_TRUE(textUnder(*EngineDocument::open(r.saved), 0, marks).empty());
    }
}

// A page whose content comes in several streams, one of which ends inside a saved graphics state
// that the next one restores (as Adobe's XFA forms write them): the streams are one content, so a
// redaction that rewrites one of them leaves every other object where it was drawn.
TEST(Redaction, ContentStreamsThatShareAGraphicsStateKeepEverythingInPlace)
{
    for (const auto& [name, second, third] : std::vector<std::tuple<std::string, std::string, std::string>>{
             // The first stream leaves a shifted state that the second restores; the mark is in the first.
             {"restored in the next stream", "Q BT /F1 12 Tf 72 600 Td (Gamma Delta) Tj ET", ""},
             // Two levels left open, restored one in each of the next two streams.
             {"restored over two streams", "q 2 0 0 2 0 0 cm Q Q BT /F1 12 Tf 72 600 Td (Gamma Delta) Tj ET",
              "Q BT /F1 12 Tf 72 500 Td (Epsilon Zeta) Tj ET"},
         }) {
        SCOPED_TRACE(name);
        PdfBuilder b;
        // The page names its parent and the tree names its pages, so the number of the tree is
        // reserved first and its body is set once the page has a number too.
        const int tree = b.reserve();
        // Traced through: two q, a shift by (100, 100), a third q and a shift by (40, 40) leave
        // the stream ending at an offset of (140, 140). The first Q that is left to the second
        // stream goes back to (100, 100), so "Gamma Delta" with its Td of 72 600 is drawn at (172,
        // 700). Were the rewritten first stream to close its states itself, that Q would have
        // nothing to restore and the text would land at (72, 600). In the second case the third
        // stream restores once more, to no offset, and "Epsilon Zeta" is drawn at (72, 500).
        std::string contents = ref(b.addStream("", "BT /F1 12 Tf 72 700 Td (Alpha QUIZJAX Beta) Tj ET q q 1 0 0 1 100 "
                                                   "100 cm 0 0 10 10 re f q 1 0 0 1 40 40 cm")) +
                               " " + ref(b.addStream("", second));
        // The first case has no third stream; an empty string here means that none is listed in
        // the contents.
        if (!third.empty())
            contents += " " + ref(b.addStream("", third));
        const int page = b.add("<< /Type /Page /Parent " + ref(tree) + " /MediaBox [0 0 612 792] /Resources " +
                               test::standardFontResources() + " /Contents [" + contents + "] >>");
        b.set(tree, "<< /Type /Pages /Kids [" + ref(page) + "] /Count 1 >>");
        const std::vector<uint8_t> pdf = b.build(b.add("<< /Type /Catalog /Pages " + ref(tree) + " >>"));

        const auto marks = test::wordMarks(pdf, "QUIZJAX");
        ASSERT_EQ(marks.size(), 1u);
        const Redacted r = redact(pdf, marks);
        EXPECT_TRUE(r.report.isClean());
        EXPECT_EQ(test::traceOf(r.saved, "QUIZJAX"), "");
        const auto kept = test::withoutWords(test::pageGlyphs(pdf), {"QUIZJAX"});
        // This is the check that catches a broken graphics state: the glyphs of the later streams
        // are part of the comparison, although no mark touches them.
        EXPECT_LE(test::largestGlyphDrift(kept, test::pageGlyphs(r.saved)), 0.05);
    }
}

TEST(Redaction, AMarkOverAWholeObjectRemovesItAndTheSpacesBetweenMarksLeaveNothing)
{
    const auto pdf = test::makeOnePagePdf("BT /F1 12 Tf 72 700 Td (QUIZ JAX) Tj ET BT /F1 12 Tf 72 600 Td (Kept) Tj ET");
    auto marks = test::wordMarks(pdf, "QUIZ");
    const auto jax = test::wordMarks(pdf, "JAX");
    // Two separate marks, so the space between the words lies under neither.
    marks.insert(marks.end(), jax.begin(), jax.end());
    const Redacted r = redact(pdf, marks);
    // Seven letters are removed and the space is not counted. It would be all that is left of the
    // object, so the object goes as a whole and the number of rebuilt objects stays 0.
    EXPECT_EQ(r.report, (RedactionReport{7, 0, 0, 0, 0, 0, 0, {}}));
    EXPECT_EQ(textsOf(r.saved), std::vector<std::string>{"Kept"});
}

TEST(Redaction, TheFillPaintsEveryMarkOnTopOfEverything)
{
    const auto pdf = test::makeOnePagePdf("BT /F1 12 Tf 72 700 Td (Black box here) Tj ET 1 0 0 rg 300 300 50 50 re f");
    // The second mark lies inside the red square, so black there shows that the fill is painted
    // over content that stays.
    const std::vector<Rect> marks = {Rect(100, 690, 30, 20), Rect(310, 310, 20, 20)};
    const Redacted r = redact(pdf, marks);
    EXPECT_EQ(r.report.pathsRemoved, 0);  // the red square reaches beyond its mark
    const auto page = EngineDocument::open(r.saved)->page(0);
    const auto image = page->render(1);
    ASSERT_TRUE(image);
    for (const Rect& mark : marks)
        EXPECT_EQ(image->pixel(int(mark.midX()), int(792 - mark.midY())), RGBA::black());
    EngineLock lock;
    const int count = FPDFPage_CountObjects(page->handle());
    // Later objects are painted over earlier ones, so the boxes must be the last two objects of
    // the page, one for each mark.
    for (int i = count - 2; i < count; ++i) {
        FPDF_PAGEOBJECT object = FPDFPage_GetObject(page->handle(), i);
        EXPECT_EQ(FPDFPageObj_GetType(object), FPDF_PAGEOBJ_PATH);
        // The start values differ from opaque black in every channel, so a call that fails and
        // writes nothing cannot pass the comparison.
        unsigned r = 9, g = 9, b = 9, a = 0;
        FPDFPageObj_GetFillColor(object, &r, &g, &b, &a);
        EXPECT_EQ((RGBA{uint8_t(r), uint8_t(g), uint8_t(b), uint8_t(a)}), RGBA::black());
    }
}

TEST(Redaction, PathsWhollyInsideAGrownMarkGoAndThoseStickingOutStay)
{
    const auto pdf = test::makeOnePagePdf("0 0 1 rg 100 100 20 10 re f  1 0 0 rg 200 100 60 10 re f  "
                                          "0 G 0 w 300 105 m 330 105 l S");
    // The first mark ends 0.3 points short of the blue rectangle on every side and still takes it,
    // since marks are grown a little for this test. The second covers 30 of the 60 points of the
    // red one, which therefore stays. The third encloses a line that has neither height nor line
    // width, so an empty box must count as inside as well.
    const std::vector<Rect> marks = {Rect(100.3, 100.3, 19.4, 9.4), Rect(200, 100, 30, 10), Rect(295, 100, 40, 10)};
    const Redacted r = redact(pdf, marks, std::nullopt);
    EXPECT_EQ(r.report, (RedactionReport{0, 0, 0, 0, 0, 2, 0, {}}));
    const auto page = EngineDocument::open(r.saved)->page(0);
    EngineLock lock;
    // No fill was asked for, so the page holds nothing but the paths that survived.
    ASSERT_EQ(FPDFPage_CountObjects(page->handle()), 1);
    unsigned red = 0, g = 0, b = 0, a = 0;
    FPDFPageObj_GetFillColor(FPDFPage_GetObject(page->handle(), 0), &red, &g, &b, &a);
    // The blue rectangle has no red in it and the variable starts at 0, so 255 can only come from
    // the red one.
    EXPECT_EQ(red, 255u);
}

TEST(Redaction, AGroupLargerThanTheMarkKeepsWhatReachesBeyondItAndOneInsideAMarkGoes)
{
    PdfBuilder b;
    // The two groups differ in colour, and the colour operators serve as fingerprints when the
    // saved streams are searched.
    const int large = b.addStream("/Type /XObject /Subtype /Form /BBox [0 0 100 100]", "0 0 1 rg 0 0 100 100 re f");
    const int small = b.addStream("/Type /XObject /Subtype /Form /BBox [0 0 100 100]", "0.25 0.5 0.75 rg 0 0 100 100 re f");
    const auto pdf = test::makePdf(b, {{"q 1 0 0 1 100 100 cm /Fm0 Do Q q 1 0 0 1 300 100 cm /Fm1 Do Q", 612, 792,
                                        "<< /XObject << /Fm0 " + ref(large) + " /Fm1 " + ref(small) + " >> >>", {}}});
    // Placed by their matrices, the groups cover 100 to 200 and 300 to 400 horizontally, and 100
    // to 200 vertically. The first mark lies in the middle of the large group, the second reaches
    // 0.4 points beyond the small one on each side.
    const Redacted r = redact(pdf, {Rect(120, 120, 20, 20), Rect(299.6, 99.6, 100.8, 100.8)}, std::nullopt);
    // A group that is removed whole is not counted, nor is the path inside it, so the report stays
    // at zero although the page has changed.
    EXPECT_EQ(r.report, (RedactionReport{0, 0, 0, 0, 0, 0, 0, {}}));
    EXPECT_EQ(objectsOfType(r.saved, FPDF_PAGEOBJ_FORM), 1);
    EXPECT_NE(test::inflatedPdfText(r.saved).find("0 0 1 rg"), std::string::npos);
    // The stream of the removed group must be gone from the file too; taking away only the
    // operator that draws it would leave the colour to be found here.
    EXPECT_EQ(test::inflatedPdfText(r.saved).find("0.25 0.5 0.75 rg"), std::string::npos);
}

// A page drawing one picture 200 x 160 points at (100, 400), stored as JPEG (opaque) or as Flate
// pixels with a soft mask whose left half is transparent.
struct PictureFixture {
    // The whole document, as the input of a redaction.
    std::vector<uint8_t> pdf;
    std::string original;  // a stretch of the stored picture data, to look for in saved bytes
};

// The blue rectangle is drawn first and reaches beyond the picture on all sides, so a transparent
// pixel shows as blue instead of the white of the page.
PictureFixture picturePage(bool isTransparent)
{
    PdfBuilder b;
    const PixelImage pixels = test::photoPixels(100, 80, 3, {0.9, 0.6, 0.3});
    int image = 0;
    PictureFixture fixture;
    if (isTransparent) {
        PixelImage alpha = test::photoPixels(100, 80, 1);
        // Columns 0 to 49 become fully transparent. Columns 50 to 99 get one value per row, at
        // least 200 of 255, so that half is nearly or fully opaque.
        for (int y = 0; y < 80; ++y)
            std::fill(alpha.row(y), alpha.row(y) + 50, uint8_t(0));
        // The value is read from column 70 before the fill starts, so it does no harm that the
        // fill then overwrites that column.
        for (int y = 0; y < 80; ++y)
            std::fill(alpha.row(y) + 50, alpha.row(y) + 100, uint8_t(std::max<int>(alpha.row(y)[70], 200)));
        const int mask = b.addFlateStream("/Type /XObject /Subtype /Image /Width 100 /Height 80 /ColorSpace /DeviceGray "
                                          "/BitsPerComponent 8",
                                          asString(alpha.pixels));
        image = b.addFlateStream("/Type /XObject /Subtype /Image /Width 100 /Height 80 /ColorSpace /DeviceRGB "
                                 "/BitsPerComponent 8 /SMask " + ref(mask),
                                 asString(pixels.pixels));
        // One full row: 100 pixels of 3 bytes are 300, so row 30 starts at byte 9000. The mark of
        // the transparent test covers rows 35 to 54 and leaves this row alone, so its absence
        // afterwards shows that the whole picture was stored anew and not only changed under the
        // mark.
        fixture.original = asString(pixels.pixels).substr(30 * 300, 300);
    } else {
        const std::string jpeg = asString(*encodeJpeg(pixels, 0.9));
        image = b.addStream("/Type /XObject /Subtype /Image /Width 100 /Height 80 /ColorSpace /DeviceRGB "
                            "/BitsPerComponent 8 /Filter /DCTDecode",
                            jpeg);
        // Taken from the middle of the data, well past the start, where a JPEG keeps its headers.
        fixture.original = jpeg.substr(jpeg.size() / 2, 64);
    }
    fixture.pdf = test::makePdf(b, {{"0 0 1 rg 60 380 300 200 re f q 200 0 0 160 100 400 cm /Im0 Do Q", 612, 792,
                                     "<< /XObject << /Im0 " + ref(image) + " >> >>", {}}});
    return fixture;
}

// The pixels of the first image of page 0, as its own pixels (no mask applied), top row first.
struct ImagePixels {
    int width = 0, height = 0;
    std::vector<RGBA> pixels;
    // Rows follow one another without padding. Nothing checks the range, so callers compare the
    // size first.
    RGBA at(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

// Reads the stored picture instead of a rendering of the page, so that pixels can be compared
// exactly, without scaling or blending.
ImagePixels firstImagePixels(const std::vector<uint8_t>& pdf)
{
    const auto page = EngineDocument::open(pdf)->page(0);
    EngineLock lock;
    for (int i = 0; i < FPDFPage_CountObjects(page->handle()); ++i) {
        FPDF_PAGEOBJECT object = FPDFPage_GetObject(page->handle(), i);
        if (FPDFPageObj_GetType(object) != FPDF_PAGEOBJ_IMAGE)
            continue;
        FPDF_BITMAP bitmap = FPDFImageObj_GetBitmap(object);
        ImagePixels out{FPDFBitmap_GetWidth(bitmap), FPDFBitmap_GetHeight(bitmap), {}};
        const int format = FPDFBitmap_GetFormat(bitmap);
        // Three layouts are told apart: one byte of gray, three bytes, and four for any other
        // format.
        const int bytes = format == FPDFBitmap_Gray ? 1 : format == FPDFBitmap_BGR ? 3 : 4;
        const auto* buffer = static_cast<const uint8_t*>(FPDFBitmap_GetBuffer(bitmap));
        for (int y = 0; y < out.height; ++y) {
            for (int x = 0; x < out.width; ++x) {
                // A row in the bitmap may be padded, so it starts at a multiple of the stride and
                // not of width times bytes.
                const uint8_t* p = buffer + size_t(y) * size_t(FPDFBitmap_GetStride(bitmap)) + size_t(x * bytes);
                // PDFium stores colours as blue, green, red, hence the reversed order. Alpha is
                // set to 255 for each pixel, so comparisons are about colour alone.
                out.pixels.push_back(bytes == 1 ? RGBA{p[0], p[0], p[0], 255} : RGBA{p[2], p[1], p[0], 255});
            }
        }
        // FPDFImageObj_GetBitmap hands the bitmap over to the caller, who must destroy it; the
        // pixels have been copied by then.
        FPDFBitmap_Destroy(bitmap);
        return out;
    }
    // Marks the test as failed but does not stop it. The empty result has a width of 0, so a test
    // that asserts the size ends before it reads a pixel.
    ADD_FAILURE() << "no image";
    return {};
}

TEST(Redaction, AnOpaqueImageIsBlackExactlyUnderTheMarksAndItsOriginalDataIsGone)
{
    const PictureFixture fixture = picturePage(false);
    ASSERT_TRUE(holds(fixture.pdf, fixture.original));
    // Each image pixel is 2 x 2 points. The first mark covers columns 25 to 49 and rows 35 to 54;
    // the second overlaps the top right corner by 0.3 of a pixel, which still blackens that pixel.
    const Redacted r = redact(fixture.pdf, {Rect(150, 450, 50, 40), Rect(299.4, 559.4, 5, 5)}, std::nullopt);
    EXPECT_EQ(r.report, (RedactionReport{0, 0, 0, 1, 0, 0, 0, {}}));
    EXPECT_FALSE(holds(r.saved, fixture.original));

    const ImagePixels before = firstImagePixels(fixture.pdf), after = firstImagePixels(r.saved);
    ASSERT_EQ(after.width, 100);
    ASSERT_EQ(after.height, 80);
    // Outside the marks the pixels must equal the decoded original exactly. Compressing the
    // picture with loss a second time would change some of them, so the cleared picture has to be
    // stored without loss.
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 100; ++x) {
            // The second part is the corner pixel that the second mark only touches: (299.4 - 100)
            // / 2 = 99.7 falls in column 99, and (560 - 559.4) / 2 = 0.3 in row 0.
            const bool isMarked = (x >= 25 && x < 50 && y >= 35 && y < 55) || (x == 99 && y == 0);
            if (isMarked)
                ASSERT_EQ(after.at(x, y), RGBA::black()) << x << "," << y;
            else
                ASSERT_EQ(after.at(x, y), before.at(x, y)) << x << "," << y;
        }
    }
}

TEST(Redaction, ATransparentImageIsBlackUnderTheMarkAndStaysTransparentElsewhere)
{
    const PictureFixture fixture = picturePage(true);
    // The pixels are in a Flate stream, so both searches go through the inflated text. This one
    // shows that the row can be found before the redaction.
    ASSERT_NE(test::inflatedPdfText(fixture.pdf).find(fixture.original), std::string::npos);
    const Rect mark(150, 450, 100, 40);  // half over the transparent half, half over the picture
    const Redacted r = redact(fixture.pdf, {mark}, std::nullopt);
    EXPECT_EQ(r.report, (RedactionReport{0, 0, 0, 1, 0, 0, 0, {}}));
    EXPECT_EQ(test::inflatedPdfText(r.saved).find(fixture.original), std::string::npos);

    const auto before = EngineDocument::open(fixture.pdf)->page(0)->render(1);
    const auto after = EngineDocument::open(r.saved)->page(0)->render(1);
    const auto at = [](const std::optional<EngineImage>& image, double x, double y) {
        return image->pixel(int(x), int(792 - y));
    };
    const RGBA blue{0, 0, 255, 255};
    // The first two columns lie in the transparent half, the other two in the opaque one, each
    // pair close to the edges. Black in the transparent half means that the mask has become opaque
    // under the mark; blackening the colours alone would leave blue there.
    for (double x : {152.5, 199.5, 200.5, 247.5})
        for (double y : {452.5, 470.5, 487.5})
            EXPECT_EQ(at(after, x, y), RGBA::black()) << x << "," << y;
    EXPECT_EQ(at(after, 120.5, 520.5), blue);   // the transparent half still shows what is under it
    // Only 1.5 points left of the mark, so the mask must not have become opaque beyond it.
    EXPECT_EQ(at(after, 148.5, 470.5), blue);
    for (double y : {420.5, 520.5, 540.5}) {     // the picture's other pixels look as they did
        const RGBA b = at(before, 260.5, y), a = at(after, 260.5, y);
        // The limit is on the sum of the three channels, 8 per channel on average. Unlike the
        // opaque case, this one compares renderings and allows small differences.
        EXPECT_LE(std::abs(int(a.r) - int(b.r)) + std::abs(int(a.g) - int(b.g)) + std::abs(int(a.b) - int(b.b)), 24) << y;
    }
}

// Two pages sharing one resource dictionary that names two pictures, the first page drawing
// picture A and the second picture B; the dictionary held by both pages, or inherited from the
// page tree.
struct SharedPictures {
    std::vector<uint8_t> pdf;
    // A stretch of the stored data of each picture, by which the tests tell which of the two is
    // still in the file.
    std::string pictureA, pictureB;
};

SharedPictures sharedPictures(bool isInherited)
{
    PdfBuilder b;
    SharedPictures fixture;
    // Adds a tinted picture and returns its object number; the stretch to search for goes out
    // through the reference. The tints make A reddish and B bluish, so a rendering shows which one
    // is drawn.
    const auto jpeg = [&](std::array<double, 3> tint, std::string& stretch) {
        const std::string data = asString(*encodeJpeg(test::photoPixels(100, 80, 3, tint), 0.9));
        stretch = data.substr(data.size() / 2, 64);
        return b.addStream("/Type /XObject /Subtype /Image /Width 100 /Height 80 /ColorSpace /DeviceRGB "
                           "/BitsPerComponent 8 /Filter /DCTDecode",
                           data);
    };
    const int a = jpeg({1, 0.2, 0.2}, fixture.pictureA);
    const int pictureB = jpeg({0.2, 0.2, 1}, fixture.pictureB);
    const int resources = b.add("<< /XObject << /ImA " + ref(a) + " /ImB " + ref(pictureB) + " >> /Font << /F1 << /Type "
                                "/Font /Subtype /Type1 /BaseFont /Helvetica >> >> >>");
    const int first = b.addStream("", "q 200 0 0 160 100 400 cm /ImA Do Q");
    const int second = b.addStream("", "q 200 0 0 160 100 400 cm /ImB Do Q BT /F1 12 Tf 72 700 Td (Second) Tj ET");
    // The catalog and the tree are referred to before they can be written, so their numbers are
    // reserved.
    const int catalog = b.reserve(), tree = b.reserve();
    // The resources are named in exactly one place: on both pages, or on the tree, from which
    // pages without their own inherit them.
    const std::string own = isInherited ? "" : " /Resources " + ref(resources);
    const int page1 = b.add("<< /Type /Page /Parent " + ref(tree) + " /Contents " + ref(first) + own + " >>");
    const int page2 = b.add("<< /Type /Page /Parent " + ref(tree) + " /Contents " + ref(second) + own + " >>");
    b.set(tree, "<< /Type /Pages /Kids [" + ref(page1) + " " + ref(page2) + "] /Count 2 /MediaBox [0 0 612 792]" +
                    (isInherited ? " /Resources " + ref(resources) : "") + " >>");
    b.set(catalog, "<< /Type /Catalog /Pages " + ref(tree) + " >>");
    fixture.pdf = b.build(catalog);
    return fixture;
}

TEST(Redaction, APictureOnlyTheRedactedPageDrewLeavesTheFileAlsoWhenPagesShareResources)
{
    for (const bool isInherited : {false, true}) {
        SCOPED_TRACE(isInherited ? "inherited from the page tree" : "one dictionary on both pages");
        const SharedPictures fixture = sharedPictures(isInherited);
        // The mark lies on picture A on the first page. The second page does not draw A but still
        // reaches the dictionary that names it, and whatever is reachable is kept when a file is
        // saved. Replacing the picture on the first page alone would therefore leave the original
        // in the file.
        const Redacted r = redact(fixture.pdf, {Rect(150, 450, 50, 40)}, RGBA::black());
        EXPECT_EQ(r.report.imagesCleared, 1);
        EXPECT_FALSE(holds(r.saved, fixture.pictureA));
        EXPECT_TRUE(holds(r.saved, fixture.pictureB));
        // The second page must not lose its own picture when the shared dictionary is changed.
        EXPECT_EQ(objectsOfType(r.saved, FPDF_PAGEOBJ_IMAGE, 1), 1);
        const auto second = EngineDocument::open(r.saved)->page(1)->render(1);
        // The point (200, 480) lies within the picture on the second page, which has no marks.
        const RGBA seen = second->pixel(200, 792 - 480);
        EXPECT_GT(int(seen.b), int(seen.r) + 40);  // picture B still shows on the second page
        if (test::haveTool("qpdf")) {
            test::TempDir dir;
            test::writeFile(dir / "out.pdf", r.saved);
            // An independent look at the file's structure, made only where the tool is installed.
            // Exit code 0 means that qpdf found neither errors nor warnings.
            EXPECT_EQ(test::runProcess({"qpdf", "--check", (dir / "out.pdf").string()}).exitCode, 0);
        }
    }
}

TEST(Redaction, APictureAnotherPageStillDrawsStays)
{
    SharedPictures fixture = sharedPictures(false);
    // The second page draws picture A as well.
    std::string pdf = asString(fixture.pdf);
    const std::string from = "/ImB Do Q BT", to = "/ImA Do Q BT";
    // Both strings have the same length, so the stream length and the offsets in the
    // cross-reference table still hold. The replacement works on the bytes because the builder
    // leaves this stream uncompressed.
    pdf.replace(pdf.find(from), from.size(), to);
    const std::vector<uint8_t> bytes(pdf.begin(), pdf.end());
    const Redacted r = redact(bytes, {Rect(150, 450, 50, 40)}, RGBA::black());
    EXPECT_EQ(r.report.imagesCleared, 1);
    // The first page gets a cleared picture while the second goes on drawing the original, which
    // must therefore stay. A mark applies to its page and not to every use of a picture.
    EXPECT_TRUE(holds(r.saved, fixture.pictureA));
    EXPECT_EQ(objectsOfType(r.saved, FPDF_PAGEOBJ_IMAGE, 1), 1);
}

// The dark pixels of a page drawn at one pixel per point within a rectangle of the page.
int darkPixels(const std::vector<uint8_t>& pdf, const Rect& area)
{
    const auto image = EngineDocument::open(pdf)->page(0)->render(1);
    int dark = 0;
    // The area is given in page points, so its top edge gives the first row: for an area from 698
    // to 708, rows 84 to 93 are read.
    for (int y = int(792 - area.maxY()); y < int(792 - area.minY()); ++y) {
        for (int x = int(area.minX()); x < int(area.maxX()); ++x) {
            const RGBA p = image->pixel(x, y);
            // A pixel counts as dark if its channels add up to less than 384, about half of the
            // 765 of white.
            dark += p.r + p.g + p.b < 384 ? 1 : 0;
        }
    }
    return dark;
}

TEST(Redaction, KeptTextAndClearedPicturesStayCutByTheirClips)
{
    PdfBuilder b;
    const std::string jpeg = asString(*encodeJpeg(test::photoPixels(100, 80, 3, {0.3, 0.3, 0.3}), 0.9));
    const int image = b.addStream("/Type /XObject /Subtype /Image /Width 100 /Height 80 /ColorSpace /DeviceRGB "
                                  "/BitsPerComponent 8 /Filter /DCTDecode",
                                  jpeg);
    // The clip shows the line up to x 150 ("Alpha Bravo QUI") and the picture's lower left quarter.
    const auto pdf = test::makePdf(
        b, {{"q 72 690 78 30 re W n BT /F1 12 Tf 72 700 Td " + test::pdfLiteral(kLine) + " Tj ET Q "
             "q 100 400 100 80 re W n q 200 0 0 160 100 400 cm /Im0 Do Q Q",
             612, 792,
             "<< /Font << /F1 << /Type /Font /Subtype /Type1 /BaseFont /Helvetica >> >> /XObject << /Im0 " + ref(image) +
                 " >> >>",
             {}}});
    // Both areas lie outside the clips but where the line and the picture would show without them.
    // The assertions below make sure that they are empty to begin with.
    const Rect hiddenText(152, 695, 100, 15), hiddenPicture(210, 490, 80, 60);
    ASSERT_EQ(darkPixels(pdf, hiddenText), 0);
    ASSERT_EQ(darkPixels(pdf, hiddenPicture), 0);
    auto marks = test::wordMarks(pdf, "QUIZJAX");
    marks.push_back(Rect(120, 420, 20, 20));
    // No fill here: the mark on the word reaches past x 150, and a black box there would count as
    // dark pixels in the hidden area.
    const Redacted r = redact(pdf, marks, std::nullopt);
    // The piece after the word is rebuilt although the clip hides all of it. It would appear in
    // the hidden area if the new object had lost its clip.
    EXPECT_EQ(r.report.textObjectsRebuilt, 2);
    EXPECT_EQ(r.report.imagesCleared, 1);
    EXPECT_EQ(darkPixels(r.saved, hiddenText), 0);
    EXPECT_EQ(darkPixels(r.saved, hiddenPicture), 0);
    EXPECT_GT(darkPixels(r.saved, Rect(72, 698, 60, 10)), 50);   // Alpha Bravo still shows
    // The area measures 40 by 60 points, so 2400 pixels, and lies beside the mark; more than 1500
    // dark ones mean that the picture is still drawn.
    EXPECT_GT(darkPixels(r.saved, Rect(150, 410, 40, 60)), 1500);  // and so does the picture
}

TEST(Redaction, AnImageThatCannotBeClearedIsALeftover)
{
    // The image claims 400 million pixels: too many to clear in its own pixels.
    PdfBuilder b;
    const int image = b.addStream("/Type /XObject /Subtype /Image /Width 20000 /Height 20000 /ColorSpace /DeviceGray "
                                  "/BitsPerComponent 8",
                                  "x");
    const auto pdf = test::makePdf(b, {{"q 200 0 0 160 100 400 cm /Im0 Do Q", 612, 792,
                                        "<< /XObject << /Im0 " + ref(image) + " >> >>", {}}});
    const Redacted r = redact(pdf, {Rect(150, 450, 50, 40)});
    // The redaction does not throw here. The picture is not counted as cleared and the report
    // names it as a leftover, so a caller has to look at isClean() to learn of it.
    EXPECT_EQ(r.report, (RedactionReport{0, 0, 0, 0, 0, 0, 0, {Redaction::kImageLeftover}}));
}

TEST(Redaction, ACharacterAboveTheBasicPlaneIsOneGlyph)
{
    // The font reads code A as U+1D400 (written as two UTF-16 halves in its ToUnicode map).
    PdfBuilder b;
    // The two halves of U+1D400: less 0x10000 it is 0xD400, whose upper ten bits are 0x35 and
    // whose lower ten are 0. That gives D800 + 35 = D835 and DC00 + 0 = DC00.
    const int toUnicode = b.addStream("", "/CIDInit /ProcSet findresource begin 12 dict begin begincmap /CMapName /Math "
                                          "def 1 begincodespacerange <00> <FF> endcodespacerange 3 beginbfchar "
                                          "<41> <D835DC00> <42> <0042> <51> <0051> endbfchar endcmap CMapName "
                                          "currentdict /CMap defineresource pop end end");
    const auto pdf = test::makePdf(b, {{"BT /F1 12 Tf 72 700 Td (BAQB) Tj ET", 612, 792,
                                        "<< /Font << /F1 << /Type /Font /Subtype /Type1 /BaseFont /Helvetica /ToUnicode " +
                                            ref(toUnicode) + " >> >> >>",
                                        {}}});
    ASSERT_EQ(EngineDocument::open(pdf)->page(0)->text(), "B\U0001D400QB");
    // The glyph's box, as the text page gives it.
    const Rect mark = test::wordMarks(pdf, "\U0001D400").at(0);
    const Redacted r = redact(pdf, {mark});
    // One character is counted, not two. If the two halves were taken for two glyphs, the
    // positions after them would shift by one and the Q behind would be hit in place of the glyph
    // itself.
    EXPECT_EQ(r.report, (RedactionReport{1, 2, 0, 0, 0, 0, 0, {}}));
    EXPECT_EQ(EngineDocument::open(r.saved)->page(0)->text().find("\U0001D400"), std::string::npos);
    const std::vector<std::string> texts = textsOf(r.saved);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].substr(0, 1), "B");
    EXPECT_EQ(texts[1], "QB");
}

TEST(Redaction, AnnotationsMeetingAMarkLeaveNoTraceWithTheirPopUpsRepliesAndFields)
{
    PdfBuilder b;
    // The page, the note and its pop-up refer to one another, so their numbers must exist before
    // any of them is written.
    const int catalog = b.reserve(), tree = b.reserve(), page = b.reserve();
    const int note = b.reserve(), popup = b.reserve();
    b.set(note, "<< /Type /Annot /Subtype /Text /Rect [100 600 120 620] /Contents (NOTE-SECRET) /T (AUTHOR-SECRET) "
                "/Subj (SUBJECT-SECRET) /Popup " + ref(popup) + " /P " + ref(page) + " >>");
    // The pop-up and the reply lie outside the mark. They are tied to the note only by /Popup,
    // /Parent and /IRT, so they must be found through these links and not by their position.
    b.set(popup, "<< /Type /Annot /Subtype /Popup /Rect [300 500 450 600] /Parent " + ref(note) + " >>");
    const int reply = b.add("<< /Type /Annot /Subtype /Text /Rect [400 100 420 120] /IRT " + ref(note) +
                            " /Contents (REPLY-SECRET) /T (Replier) >>");
    const int link = b.add("<< /Type /Annot /Subtype /Link /Rect [100 500 200 520] /A << /S /URI "
                           "/URI (https://link-secret.example) >> >>");
    const int file = b.addStream("/Type /EmbeddedFile", "ATTACHMENT-SECRET inside the file");
    const int attachment = b.add("<< /Type /Annot /Subtype /FileAttachment /Rect [100 450 120 470] /FS << /Type "
                                 "/Filespec /F (secret.txt) /EF << /F " + ref(file) + " >> >> /Contents (Attached) >>");
    // The field is reached in two ways, from the page's annotations and from the form's /Fields in
    // the catalog. Removing it from the page alone would leave its name and value in the file.
    const int widget = b.add("<< /Type /Annot /Subtype /Widget /FT /Tx /T (FIELD-NAME) /V (FIELD-SECRET) "
                             "/Rect [100 400 250 420] /P " + ref(page) + " >>");
    const int ink = b.add("<< /Type /Annot /Subtype /Ink /Rect [100 350 200 380] /InkList [[101.5 351.5 199.5 379.5]] "
                          "/Contents (INK-SECRET) >>");
    const int keep = b.add("<< /Type /Annot /Subtype /Text /Rect [500 700 520 720] /Contents (KEEP-NOTE) >>");
    const int content = b.addStream("", "BT /F1 12 Tf 72 700 Td (Annotated page) Tj ET");
    b.set(page, "<< /Type /Page /Parent " + ref(tree) + " /MediaBox [0 0 612 792] /Contents " + ref(content) +
                    " /Resources " + test::standardFontResources() + " /Annots [" + ref(note) + " " + ref(popup) +
                    " " + ref(reply) + " " + ref(link) + " " + ref(attachment) + " " + ref(widget) + " " + ref(ink) +
                    " " + ref(keep) + "] >>");
    b.set(tree, "<< /Type /Pages /Kids [" + ref(page) + "] /Count 1 >>");
    b.set(catalog, "<< /Type /Catalog /Pages " + ref(tree) + " /AcroForm << /Fields [" + ref(widget) + "] >> >>");
    const auto pdf = b.build(catalog);

    // The mark spans 90 to 260 horizontally and 340 to 630 vertically, which takes in the note,
    // link, attachment, field and ink, but neither the pop-up, the reply nor the note to keep.
    const Redacted r = redact(pdf, {Rect(90, 340, 170, 290)});
    EXPECT_EQ(r.report.annotationsRemoved, 6);  // the note, its reply, the link, attachment, field and ink
    EXPECT_TRUE(r.report.isClean());
    for (const char* secret : {"NOTE-SECRET", "AUTHOR-SECRET", "SUBJECT-SECRET", "REPLY-SECRET", "link-secret",
                               "ATTACHMENT-SECRET", "secret.txt", "FIELD-SECRET", "FIELD-NAME", "INK-SECRET",
                               "101.5 351.5"})
        EXPECT_EQ(test::traceOf(r.saved, secret), "") << secret;
    EXPECT_NE(test::inflatedPdfText(r.saved).find("KEEP-NOTE"), std::string::npos);
    const auto saved = EngineDocument::open(r.saved)->page(0);
    {
        EngineLock lock;
        // Only the note to keep is left, so the pop-up has gone too, although it is not in the
        // count of six.
        EXPECT_EQ(FPDFPage_GetAnnotCount(saved->handle()), 1);
    }
    if (test::haveTool("qpdf")) {
        test::TempDir dir;
        test::writeFile(dir / "out.pdf", r.saved);
        EXPECT_EQ(test::runProcess({"qpdf", "--check", (dir / "out.pdf").string()}).exitCode, 0);
    }
}

TEST(Redaction, ReplacementTextsOfTheMarkedContentLeaveNoTrace)
{
    PdfBuilder b;
    const int catalog = b.reserve(), tree = b.reserve(), page = b.reserve(), root = b.reserve();
    // The structure element belongs to the marked word only through the page and the number 0,
    // which is the /MCID in the content. Its texts lie outside the page content, so they have to
    // be followed from there.
    const int span = b.add("<< /Type /StructElem /S /Span /P " + ref(root) + " /Pg " + ref(page) +
                           " /K 0 /ActualText (STRUCT-SECRET) /Alt (ALT-SECRET) >>");
    b.set(root, "<< /Type /StructTreeRoot /K [" + ref(span) + "] >>");
    // The second way to give a replacement text: the content names /MC0, and the page's
    // /Properties lead to this object.
    const int properties = b.add("<< /ActualText (PROP-SECRET) >>");
    // The marked content holds the marked words alone: it goes whole with them.
    const int content = b.addStream("", "BT /F1 12 Tf 72 700 Td (Alpha ) Tj /Span << /MCID 0 /ActualText (INLINE-SECRET) "
                                        ">> BDC (QUIZJAX) Tj EMC ET BT /F1 12 Tf 72 650 Td (Bravo ) Tj /Span /MC0 BDC "
                                        "(XQZJ) Tj EMC ET");
    b.set(page, "<< /Type /Page /Parent " + ref(tree) + " /MediaBox [0 0 612 792] /Contents " + ref(content) +
                    " /StructParents 0 /Resources << /Font << /F1 << /Type /Font /Subtype /Type1 /BaseFont /Helvetica >> "
                    ">> /Properties << /MC0 " + ref(properties) + " >> >> >>");
    b.set(tree, "<< /Type /Pages /Kids [" + ref(page) + "] /Count 1 >>");
    b.set(catalog, "<< /Type /Catalog /Pages " + ref(tree) + " /StructTreeRoot " + ref(root) +
                       " /MarkInfo << /Marked true >> >>");
    const auto pdf = b.build(catalog);

    // The text page reads the replacement texts in place of the glyphs, so the glyphs are found
    // through the drawn text: Alpha QUIZJAX sits at 72, Bravo XQZJ at 72 on the next line.
    auto marks = test::wordMarks(test::makeOnePagePdf("BT /F1 12 Tf 72 700 Td (Alpha QUIZJAX) Tj ET"), "QUIZJAX");
    const auto second = test::wordMarks(test::makeOnePagePdf("BT /F1 12 Tf 72 650 Td (Bravo XQZJ) Tj ET"), "XQZJ");
    marks.insert(marks.end(), second.begin(), second.end());
    const Redacted r = redact(pdf, marks);
    // The 7 letters of the first word and the 4 of the second; the characters of the replacement
    // texts are not counted.
    EXPECT_EQ(r.report.charactersRemoved, 11);
    for (const char* secret : {"INLINE-SECRET", "PROP-SECRET", "STRUCT-SECRET", "ALT-SECRET", "QUIZJAX", "XQZJ"})
        EXPECT_EQ(test::traceOf(r.saved, secret), "") << secret;
    const std::string text = test::pdftotextOf(r.saved);
    EXPECT_NE(text.find("Alpha"), std::string::npos) << text;
    EXPECT_NE(text.find("Bravo"), std::string::npos) << text;
}

// Tagged text whose words each carry a replacement text, as the text page (and so a selection)
// shows them: spread evenly over each word and its space, not where the glyphs are ("WWWWii " is
// drawn wide first and narrow last). A mark made over the shown word takes its marked content
// whole, also the last "i" that lies beyond the mark, and the replacement text with it; the words
// around it stay where they were.
TEST(Redaction, AWordShownThroughItsReplacementTextGoesWholeWithIt)
{
    std::string content = "BT /F1 12 Tf 72 700 Td ";
    // Each word has its own marked content together with its space, so taking one whole leaves the
    // others untouched.
    for (const char* word : {"Alpha ", "Bravo ", "WWWWii ", "Delta ", "Echo"})
        content += "/Span <</ActualText (" + std::string(word) + ")>> BDC (" + word + ") Tj EMC ";
    const auto pdf = test::makeOnePagePdf(content + "ET");
    const auto marks = test::wordMarks(pdf, "WWWWii");
    ASSERT_EQ(marks.size(), 1u);
    // By Helvetica's standard widths at 12 points, four W take 45.3 points, each i 2.7 and the
    // space 3.3, together 54.0. Spread evenly over seven characters, that is 7.7 each, so the
    // shown word ends at 46.3 points while the last i is drawn only from 48.0 on. Going by glyph
    // positions alone would leave it behind.
    const Redacted r = redact(pdf, marks);
    EXPECT_TRUE(r.report.isClean());
    EXPECT_EQ(r.report.charactersRemoved, 7);  // with its space
    EXPECT_EQ(test::traceOf(r.saved, "WWWWii"), "");
    EXPECT_TRUE(textUnder(*EngineDocument::open(r.saved), 0, marks).empty());
    const std::string text = test::pdftotextOf(r.saved);
    // None of the other words has a W or an i, so one forgotten glyph is enough to fail.
    EXPECT_EQ(text.find_first_of("Wi"), std::string::npos) << text;
    EXPECT_EQ(textsOf(r.saved), (std::vector<std::string>{"Alpha ", "Bravo ", "Delta ", "Echo"}));
}

// A Type 3 font whose two glyphs, filled squares, have names that say nothing of their characters:
// its text cannot be written again from characters. A blue band lies behind the text.
std::vector<uint8_t> unmappablePage(const std::string& extraEntries = {})
{
    PdfBuilder b;
    // The d1 operator makes a glyph a mere shape that takes the colour of the text, here black. At
    // 12 points and a matrix of 0.001 the square is 9 points wide, and the advance of 1000 units
    // is 12 points.
    const int square = b.addStream("", "1000 0 0 0 750 750 d1 0 0 750 750 re f");
    const int bar = b.addStream("", "1000 0 0 0 750 750 d1 0 300 750 150 re f");
    const int font = b.add("<< /Type /Font /Subtype /Type3 /FontBBox [0 0 750 750] /FontMatrix [0.001 0 0 0.001 0 0] "
                           "/CharProcs << /zzsq " + ref(square) + " /zzbar " + ref(bar) + " >> /Encoding << /Type "
                           "/Encoding /Differences [65 /zzsq /zzbar] >> /FirstChar 65 /LastChar 66 /Widths [1000 1000] "
                           "/Resources << >> >>");
    return test::makePdf(b, {{"0 0 1 rg 60 690 200 30 re f 0 g BT /T3 12 Tf 72 700 Td (ABABAB) Tj ET", 612, 792,
                              "<< /Font << /T3 " + ref(font) + " >> >>", extraEntries}});
}

TEST(Redaction, KeptCharactersTheFontCannotWriteAreRasterisedWithTheRemovedOnesCutOut)
{
    for (const std::string rotation : {"", "/Rotate 90"}) {
        SCOPED_TRACE(rotation.empty() ? "upright page" : "rotated page");
        const auto pdf = unmappablePage(rotation);
        // The glyphs are 12 points apart from x 72; the mark takes the third and fourth.
        const Rect mark(96.5, 699, 23, 11);
        const Redacted r = redact(pdf, {mark}, std::nullopt);
        // The third and fourth glyph go. The two before and the two after are kept as two separate
        // runs, and each run becomes one picture.
        EXPECT_EQ(r.report, (RedactionReport{2, 0, 2, 0, 0, 0, 0, {}}));
        EXPECT_EQ(objectsOfType(r.saved, FPDF_PAGEOBJ_TEXT), 0);
        EXPECT_EQ(objectsOfType(r.saved, FPDF_PAGEOBJ_IMAGE), 2);

        // Drawn unrotated: the kept squares where they were, the band everywhere else, also in the
        // holes cut where the removed squares reached into the pictures.
        auto document = EngineDocument::open(r.saved);
        {
            const auto page = document->page(0);
            EngineLock lock;
            // Takes the rotation off the redacted page, so that the same sample points serve both
            // cases. The document is then saved and opened again for the rendering.
            FPDFPage_SetRotation(page->handle(), 0);
            FPDFPage_GenerateContent(page->handle());
        }
        const auto image = EngineDocument::open(document->data())->page(0)->render(4);
        // Four pixels to a point: (76.5, 704.5) is column 306 and row 350.
        const auto at = [&](double x, double y) { return image->pixel(int(x * 4), int((792 - y) * 4)); };
        const RGBA blue{0, 0, 255, 255};
        EXPECT_EQ(at(76.5, 704.5), RGBA::black());   // the first square, kept
        EXPECT_EQ(at(88.5, 704.5), RGBA::black());   // the bar, kept, 3.6 to 5.4 points up ...
        // Blue below the bar means that the picture of the kept glyphs is transparent where there
        // is no ink; an opaque one would hide the band.
        EXPECT_EQ(at(88.5, 702.5), blue);            // ... and the band showing under it
        EXPECT_EQ(at(100.5, 704.5), blue);           // the third square, removed
        EXPECT_EQ(at(112.5, 704.5), blue);           // the fourth glyph, a bar, removed
        EXPECT_EQ(at(124.5, 704.5), RGBA::black());  // the fifth square, kept
    }
}

TEST(Redaction, TextUnderGivesWhatIsStillUnderTheMarksTrimmed)
{
    const auto pdf = test::makeOnePagePdf("BT /F1 12 Tf 72 700 Td (  Still here  ) Tj ET");
    const auto document = EngineDocument::open(pdf);
    const auto marks = test::wordMarks(pdf, "Still here");
    ASSERT_EQ(marks.size(), 1u);
    // The first mark lies on empty paper and adds no entry, not even an empty string. The spaces
    // around the text in the content are trimmed.
    EXPECT_EQ(textUnder(*document, 0, {Rect(300, 300, 50, 50), marks[0]}), std::vector<std::string>{"Still here"});
    // A mark only a little wider than a character finds nothing once it is looked into.
    EXPECT_TRUE(textUnder(*document, 0, {Rect(60, 690, 10, 20)}).empty());
}

TEST(Redaction, RemoveAttachmentsDeletesEveryEmbeddedFile)
{
    PdfBuilder b;
    const int one = b.addStream("/Type /EmbeddedFile", "FIRST-ATTACHMENT");
    const int two = b.addStream("/Type /EmbeddedFile", "SECOND-ATTACHMENT");
    // The name tree pairs each name with a file specification, and that in turn leads to the
    // stream with the data.
    const int names = b.add("<< /Names [(a.txt) << /Type /Filespec /F (a.txt) /EF << /F " + ref(one) +
                            " >> >> (b.txt) << /Type /Filespec /F (b.txt) /EF << /F " + ref(two) + " >> >>] >>");
    const int content = b.addStream("", "");
    const int catalog = b.reserve(), tree = b.reserve();
    const int page = b.add("<< /Type /Page /Parent " + ref(tree) + " /MediaBox [0 0 612 792] /Contents " + ref(content) +
                           " >>");
    b.set(tree, "<< /Type /Pages /Kids [" + ref(page) + "] /Count 1 >>");
    b.set(catalog, "<< /Type /Catalog /Pages " + ref(tree) + " /Names << /EmbeddedFiles " + ref(names) + " >> >>");
    const auto document = EngineDocument::open(b.build(catalog));
    EXPECT_EQ(removeAttachments(*document), 2);
    // The second call finds nothing, so the first one has changed the document itself and the
    // count stands for files really taken out.
    EXPECT_EQ(removeAttachments(*document), 0);
    // The streams must be gone from the saved file as well; removing only the names would leave
    // the contents readable.
    const std::string saved = test::inflatedPdfText(document->data());
    EXPECT_EQ(saved.find("FIRST-ATTACHMENT"), std::string::npos);
    EXPECT_EQ(saved.find("SECOND-ATTACHMENT"), std::string::npos);
}

TEST(Redaction, AWholeDocumentLoadsEveryPageBeforeItChangesAnything)
{
    PdfBuilder b;
    const int catalog = b.reserve(), tree = b.reserve();
    const int content = b.addStream("", "BT /F1 12 Tf 72 700 Td (Alpha QUIZJAX) Tj ET");
    const int good = b.add("<< /Type /Page /Parent " + ref(tree) + " /MediaBox [0 0 612 792] /Contents " +
                           ref(content) + " /Resources " + test::standardFontResources() + " >>");
    // Listed as a page but of another type, so loading it fails.
    const int broken = b.add("<< /Type /Catalog /Parent " + ref(tree) + " >>");
    b.set(tree, "<< /Type /Pages /Kids [" + ref(good) + " " + ref(broken) + "] /Count 2 >>");
    b.set(catalog, "<< /Type /Catalog /Pages " + ref(tree) + " >>");
    const auto pdf = b.build(catalog);
    const auto document = EngineDocument::open(pdf);
    // Without a second entry in the page count, there is no page that fails to load and nothing to
    // test.
    if (document->pageCount() < 2)
        GTEST_SKIP() << "PDFium drops the entry that is no page";
    const auto marks = test::wordMarks(pdf, "QUIZJAX");
    // Only page 0 has marks, yet the error names page 1: pages without marks are loaded as well,
    // and before the first change.
    EXPECT_EQ(test::errorOf([&] { applyRedactions(*document, {{0, marks}}, RGBA::black()); }),
              EngineError::pageOutOfRange(1));
    // The word must still be there. A failure halfway would otherwise leave a document in which
    // some pages are redacted and others are not.
    EXPECT_NE(EngineDocument::open(document->data())->page(0)->text().find("QUIZJAX"), std::string::npos);
}

TEST(Redaction, AWholeDocumentRedactsItsMarkedPagesAndSumsTheReports)
{
    const auto pdf = test::makePdf({{"BT /F1 12 Tf 72 700 Td (First QUIZJAX page) Tj ET"},
                                    {"BT /F1 12 Tf 72 700 Td (Nothing here) Tj ET"},
                                    {"BT /F1 12 Tf 72 700 Td (Third QUIZJAX page) Tj ET"}});
    const auto document = EngineDocument::open(pdf);
    const RedactionReport report =
        applyRedactions(*document, {{0, test::wordMarks(pdf, "QUIZJAX", 0)}, {1, {}}, {2, test::wordMarks(pdf, "QUIZJAX", 2)}},
                        RGBA::black());
    // Two pages with 7 characters each make 14, and each line is split into two rebuilt pieces,
    // which makes 4.
    EXPECT_EQ(report, (RedactionReport{14, 4, 0, 0, 0, 0, 0, {}}));
    const auto saved = document->data();
    EXPECT_EQ(test::traceOf(saved, "QUIZJAX"), "");
    EXPECT_NE(test::pdftotextOf(saved).find("Nothing here"), std::string::npos);
    // An incremental save would append to the original bytes: a redacted document saves in full.
    EXPECT_EQ(test::traceOf(document->data(EngineDocument::SaveMode::incremental), "QUIZJAX"), "");
}

}  // namespace
}  // namespace tolva
