// Redaction inside groups (form XObjects) a page draws: what lies under a mark goes from the group
// as it would from the page, other uses of a shared group keep what they show, and a group that
// cannot be followed to its end is refused.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <fpdf_edit.h>

#include "engine/EngineDocument.h"
#include "engine/EnginePage.h"
#include "engine/PixelImage.h"
#include "engine/Redaction.h"
#include "engine/RedactionReport.h"
#include "engine/Utf.h"
#include "pdfium/EngineLock.h"
#include "support/PdfBuilder.h"
#include "support/RedactionChecks.h"
#include "support/ScanFixtures.h"
#include "support/TestFiles.h"

namespace tolva {
namespace {

using test::PdfBuilder;
using test::ref;

// Builds small PDFs whose text, pictures and shapes sit inside form XObjects, redacts areas of the
// page that draws them, and checks both the report and the saved bytes. Marks are measured on the
// untouched bytes, the redaction runs on an opened document, and data() is then read afresh, so
// the checks look at what a reader of the saved file would get. A form has to be numbered before a
// page or another form can name it through ref(), which fixes the order in which each document is
// built. The word's length also serves as the expected count of removed characters for one marked
// use.
const std::string kSecret = "QUIZJAX";

// The characters of a page in text-page order, white space left out.
std::string pageText(const std::vector<uint8_t>& pdf, int pageIndex)
{
    std::string text;
    for (const test::PageGlyph& g : test::pageGlyphs(pdf, pageIndex)) {
        // The cut drops control characters along with spaces, so words run together: "Courier
        // line" has to be looked up as "Courierline".
        if (g.character > U' ')
            appendUtf8(text, g.character);
    }
    return text;
}

// A form drawing "Alpha QUIZJAX Delta" at its origin, spaced with Tc and Tw and in Times, and a
// second line in Courier that no mark reaches.
int addLineForm(PdfBuilder& b, const std::string& extraEntries = {})
{
    // Tc and Tw outlast ET, so they space the Courier line as well. A rebuilt run that lost Tc
    // would bring each letter 0.4 points nearer to the one before it, eight times the drift of
    // 0.05 the tests allow. The box reaches down to -20 so that the second line, at -14, is not
    // clipped. `extraEntries` lands inside the stream dictionary and must be whole key and value
    // pairs.
    return b.addStream("/Type /XObject /Subtype /Form /BBox [0 -20 400 20] " + extraEntries +
                           " /Resources << /Font << /F2 << /Type /Font /Subtype /Type1 /BaseFont /Times-Roman >> "
                           "/F3 << /Type /Font /Subtype /Type1 /BaseFont /Courier >> >> >>",
                       "BT /F2 12 Tf 0.4 Tc 1.5 Tw 0 0 Td (Alpha " + kSecret +
                           " Delta) Tj ET 0 0 1 rg BT /F3 10 Tf 0 -14 Td (Courier line) Tj ET");
}

struct Case {
    std::string name;
    std::vector<uint8_t> pdf;
    int markedUses = 1;      // how many uses of the word on page 1 are marked (the first ones)
    bool isGoneEverywhere;   // no use of the word is left anywhere
};

// The order counts: the whole-document test takes the case at index 1, so new cases belong after
// it.
std::vector<Case> groupCases()
{
    std::vector<Case> cases;
    {
        PdfBuilder b;
        const int form = addLineForm(b);
        cases.push_back({"a group only this page draws",
                         test::makePdf(b, {{"q 1 0 0 1 72 700 cm /Fm0 Do Q BT /F1 12 Tf 72 600 Td (Page text) Tj ET",
                                            612, 792, "<< /Font << /F1 << /Type /Font /Subtype /Type1 /BaseFont "
                                            "/Helvetica >> >> /XObject << /Fm0 " + ref(form) + " >> >>", {}}}),
                         1, true});
    }
    {
        PdfBuilder b;
        // Both pages draw the same object and only page 1 is marked. Changing that object in place
        // would take the word from page 2 as well.
        const int form = addLineForm(b);
        const std::string resources = "<< /XObject << /Fm0 " + ref(form) + " >> >>";
        cases.push_back({"a group two pages draw",
                         test::makePdf(b, {{"q 1 0 0 1 72 700 cm /Fm0 Do Q", 612, 792, resources, {}},
                                           {"q 1 0 0 1 100 500 cm /Fm0 Do Q", 612, 792, resources, {}}}),
                         1, false});
    }
    {
        // Named in resources both pages share, drawn by the first alone.
        PdfBuilder b;
        // The second page never draws the form, yet its resources name it. Giving page 1 a
        // redacted copy is not enough: the old form, word included, would stay reachable through
        // the shared dictionary.
        const int form = addLineForm(b);
        const std::string resources = ref(b.add("<< /Font << /F1 << /Type /Font /Subtype /Type1 /BaseFont /Helvetica "
                                                ">> >> /XObject << /Fm0 " + ref(form) + " >> >>"));
        cases.push_back({"a group in resources two pages share",
                         test::makePdf(b, {{"q 1 0 0 1 72 700 cm /Fm0 Do Q", 612, 792, resources, {}},
                                           {"BT /F1 12 Tf 72 700 Td (Second page) Tj ET", 612, 792, resources, {}}}),
                         1, true});
    }
    {
        // Turned, scaled and moved by its own matrix, inside another group that moves it again.
        PdfBuilder b;
        // Marks are in page space, so they have to be followed back through three moves. The inner
        // form's origin goes to (10, 5) by its matrix, to (30, 105) by the outer form's cm, and to
        // (82, 705) on the page.
        const int inner = addLineForm(b, "/Matrix [0.9 0.1 -0.1 0.9 10 5]");
        const int outer = b.addStream("/Type /XObject /Subtype /Form /BBox [0 0 500 300] /Resources << /XObject << "
                                      "/In " + ref(inner) + " >> >>",
                                      "0.8 g 0 0 20 20 re f q 1 0 0 1 20 100 cm /In Do Q");
        cases.push_back({"a group inside a group",
                         test::makePdf(b, {{"q 1 0 0 1 52 600 cm /Out Do Q", 612, 792,
                                            "<< /XObject << /Out " + ref(outer) + " >> >>", {}}}),
                         1, true});
    }
    // With one use marked, the single form must come apart into a use without the word and one
    // that still shows it; with both marked, no copy may keep it.
    for (int marked : {1, 2}) {
        PdfBuilder b;
        const int form = addLineForm(b);
        cases.push_back({"a group drawn twice on the page, " + std::to_string(marked) + " use(s) marked",
                         test::makePdf(b, {{"q 1 0 0 1 72 700 cm /Fm0 Do Q q 1 0 0 1 72 400 cm /Fm0 Do Q", 612, 792,
                                            "<< /XObject << /Fm0 " + ref(form) + " >> >>", {}}}),
                         marked, marked == 2});
    }
    return cases;
}

TEST(RedactionInGroups, TheWordGoesFromTheGroupAndEveryOtherUseKeepsWhatItShows)
{
    for (const Case& c : groupCases()) {
        SCOPED_TRACE(c.name);
        std::vector<Rect> marks = test::wordMarks(c.pdf, kSecret, 0);
        ASSERT_GE(marks.size(), size_t(c.markedUses));
        // Only ever shortens the list, thanks to the check above; growing it would add default
        // rectangles as marks.
        marks.resize(size_t(c.markedUses));
        const auto document = EngineDocument::open(c.pdf);
        const int pages = document->pageCount();
        const RedactionReport report = applyRedactions(*document, 0, marks, RGBA::black());
        const std::vector<uint8_t> saved = document->data();

        EXPECT_TRUE(report.isClean()) << (report.leftovers.empty() ? "" : report.leftovers.front());
        // Exact on purpose: 7 for one marked use, 14 for two. A neighbouring letter taken along
        // would raise the count.
        EXPECT_EQ(report.charactersRemoved, int(kSecret.size()) * c.markedUses);
        EXPECT_EQ(report.textObjectsRasterized + report.keptTextDropped, 0);
        EXPECT_TRUE(textUnder(*EngineDocument::open(saved), 0, marks).empty());
        // Page 1 without the marked uses of the word, every other character where it was.
        std::vector<std::string> removed(size_t(c.markedUses), kSecret);
        // One entry per marked use, so in the twice-drawn case with one mark the second use stays
        // among the glyphs expected on the page.
        const auto kept = test::withoutWords(test::pageGlyphs(c.pdf, 0), removed);
        EXPECT_LE(test::largestGlyphDrift(kept, test::pageGlyphs(saved, 0)), 0.05);
        if (c.isGoneEverywhere) {
            EXPECT_EQ(test::traceOf(saved, kSecret), "");
        } else {
            // The other use still shows the word, on this page or the other, where it was.
            const int other = pages > 1 ? 1 : 0;
            // In the twice-drawn case this is page 1 again, whose positions were compared above; a
            // second page was not marked at all and is compared whole below.
            EXPECT_NE(pageText(saved, other).find(kSecret), std::string::npos) << pageText(saved, other);
            if (pages > 1)
                EXPECT_LE(test::largestGlyphDrift(test::pageGlyphs(c.pdf, 1), test::pageGlyphs(saved, 1)), 0.05);
        }
        EXPECT_NE(pageText(saved, 0).find("Courierline"), std::string::npos) << pageText(saved, 0);
    }
}

TEST(RedactionInGroups, EveryPageOfAWholeDocumentLosesTheWordFromTheGroupItShares)
{
    // The two-page case. Both uses are marked in one call, so a copy made for one page must not
    // leave the word in the form the other draws.
    const Case shared = groupCases()[1];
    const auto document = EngineDocument::open(shared.pdf);
    const RedactionReport report = applyRedactions(
        *document, {{0, test::wordMarks(shared.pdf, kSecret, 0)}, {1, test::wordMarks(shared.pdf, kSecret, 1)}},
        RGBA::black());
    const std::vector<uint8_t> saved = document->data();
    EXPECT_TRUE(report.isClean());
    // The form holds the word once, but removals count for each use: 2 times 7.
    EXPECT_EQ(report.charactersRemoved, 2 * int(kSecret.size()));
    EXPECT_EQ(test::traceOf(saved, kSecret), "");
    for (int page : {0, 1})
        EXPECT_LE(test::largestGlyphDrift(test::withoutWords(test::pageGlyphs(shared.pdf, page), {kSecret}),
                                          test::pageGlyphs(saved, page)),
                  0.05);
}

TEST(RedactionInGroups, PicturesAndShapesInAGroupGoAsOnThePage)
{
    PdfBuilder b;
    const PixelImage pixels = test::photoPixels(60, 40, 3, {0.2, 0.6, 0.9});
    const std::string data(pixels.pixels.begin(), pixels.pixels.end());
    const int image = b.addStream("/Type /XObject /Subtype /Image /Width 60 /Height 40 /ColorSpace /DeviceRGB "
                                  "/BitsPerComponent 8",
                                  data);
    // Moved by (100, 400), the picture spans x 100 to 220 and y 400 to 480, the red square x 300
    // to 320, the blue band x 350 to 390. The first mark ends at x 160, the picture's middle; the
    // second encloses the square with a point to spare; the third ends at x 370, halfway along the
    // band.
    const int form = b.addStream("/Type /XObject /Subtype /Form /BBox [0 0 300 100] /Resources << /XObject << /Im0 " +
                                     ref(image) + " >> >>",
                                 "q 120 0 0 80 0 0 cm /Im0 Do Q 1 0 0 rg 200 10 20 20 re f 0 0 1 rg 250 10 40 20 re f");
    const auto pdf = test::makePdf(b, {{"q 1 0 0 1 100 400 cm /Fm0 Do Q", 612, 792,
                                        "<< /XObject << /Fm0 " + ref(form) + " >> >>", {}}});
    // Over the picture's left half and the red square; the blue band reaches beyond its mark.
    const std::vector<Rect> marks = {Rect(90, 390, 70, 100), Rect(299, 409, 22, 22), Rect(350, 410, 20, 20)};
    const auto document = EngineDocument::open(pdf);
    // No fill colour is given, so black seen later comes from the cleared pixels themselves, and
    // the square's place shows bare paper.
    const RedactionReport report = applyRedactions(*document, 0, marks, std::nullopt);
    const std::vector<uint8_t> saved = document->data();
    EXPECT_TRUE(report.isClean());
    EXPECT_EQ(report.imagesCleared, 1);
    // The red square alone: the band is only partly under its mark and is not cut.
    EXPECT_EQ(report.pathsRemoved, 1);
    // 180 bytes are the picture's first row, 60 pixels of 3 bytes. Its left half is under the
    // mark, so finding the row unchanged would mean the old image is still in the file.
    EXPECT_EQ(test::inflatedPdfText(saved).find(data.substr(0, 180)), std::string::npos);
    EXPECT_EQ(test::inflatedPdfText(saved).find("1 0 0 rg"), std::string::npos);

    const auto drawn = EngineDocument::open(saved)->page(0)->render(1);
    ASSERT_TRUE(drawn);
    // Rows count from the top of a page 792 high: y 440 is row 352.
    EXPECT_EQ(drawn->pixel(120, 792 - 440), RGBA::black());                // under the mark
    EXPECT_NE(drawn->pixel(210, 792 - 440), RGBA::black());                // the picture's other half
    EXPECT_EQ(drawn->pixel(310, 792 - 420), (RGBA{255, 255, 255, 255}));  // the red square went
    // x 360 lies under the third mark, so this shows the band whole even there.
    EXPECT_EQ(drawn->pixel(360, 792 - 420), (RGBA{0, 0, 255, 255}));      // the blue band stays
}

TEST(RedactionInGroups, AGroupDrawnInsideItselfOrTooDeepIsRefusedNotFollowed)
{
    const std::string line = "BT /Helvetica 12 Tf 0 0 Td (Alpha " + kSecret + " Delta) Tj ET";
    const std::string font = "/Font << /Helvetica << /Type /Font /Subtype /Type1 /BaseFont /Helvetica >> >>";
    struct Refusal {
        std::string name;
        std::vector<uint8_t> pdf;
        const char* leftover;
    };
    std::vector<Refusal> refusals;
    for (bool isCompressed : {false, true}) {
        PdfBuilder b;
        // The number is needed before the content exists, because the form's own resources name
        // it.
        const int form = b.reserve();
        const std::string entries = "/Type /XObject /Subtype /Form /BBox [0 -20 400 200] /Resources << " + font +
                                    " /XObject << /Self " + ref(form) + " >> >>";
        // Each round is half the size and sits higher, at 0, 40, 60, 70 and on towards 80, so the
        // box's top of 200 clips none of them.
        const std::string content = line + " q 0.5 0 0 0.5 0 40 cm /Self Do Q";
        // PDFium sees the loop of an uncompressed stream at once, and follows a compressed one
        // for 40 levels.
        if (isCompressed)
            b.setFlateStream(form, entries, content);
        else
            b.setStream(form, entries, content);
        refusals.push_back({isCompressed ? "drawn inside itself, compressed" : "drawn inside itself",
                            test::makePdf(b, {{"q 1 0 0 1 72 600 cm /Fm0 Do Q", 612, 792,
                                               "<< /XObject << /Fm0 " + ref(form) + " >> >>", {}}}),
                            Redaction::kCyclicGroupLeftover});
    }
    {
        PdfBuilder b;
        int inner = b.addStream("/Type /XObject /Subtype /Form /BBox [0 -20 400 20] /Resources << " + font + " >>", line);
        // The innermost form plus kMaxGroupDepth wrappers makes one level more than the limit.
        // Each pass wraps the form before it, so `inner` ends as the outermost, the one the page
        // draws.
        for (int level = 1; level < Redaction::kMaxGroupDepth + 1; ++level)
            inner = b.addStream("/Type /XObject /Subtype /Form /BBox [0 -20 400 20] /Resources << /XObject << /In " +
                                    ref(inner) + " >> >>",
                                "/In Do");
        refusals.push_back({"nested 33 deep",
                            test::makePdf(b, {{"q 1 0 0 1 72 600 cm /Fm0 Do Q", 612, 792,
                                               "<< /XObject << /Fm0 " + ref(inner) + " >> >>", {}}}),
                            Redaction::kDeepGroupLeftover});
    }
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.name);
        const auto marks = test::wordMarks(r.pdf, kSecret, 0);
        ASSERT_FALSE(marks.empty());
        const auto document = EngineDocument::open(r.pdf);
        const RedactionReport report = applyRedactions(*document, 0, marks, RGBA::black());
        // One entry in all, however many levels or marks meet the group.
        EXPECT_EQ(report.leftovers, std::vector<std::string>{r.leftover});
        // The group stays whole: even the word at its first level, within reach, is not taken.
        EXPECT_EQ(report.charactersRemoved, 0);
    }
}

TEST(RedactionInGroups, PDFiumsOwnFormWithTextIsRedacted)
{
    const char* files = std::getenv("TOLVA_PDFIUM_TEST_FILES");
    if (!files || !*files)
        GTEST_SKIP() << "TOLVA_PDFIUM_TEST_FILES is not set (scripts/test.sh sets it)";
    const auto path = std::filesystem::path(files) / "resources" / "form_object_with_text.pdf";
    ASSERT_TRUE(std::filesystem::exists(path)) << path;
    const std::vector<uint8_t> pdf = test::readFile(path);
    const std::vector<Rect> words = test::everyWordMark(pdf, 0);
    ASSERT_FALSE(words.empty());
    // Holds all the page's text, of which only the length is used, to compare with the saved page.
    const std::string word = test::pageGlyphs(pdf, 0).empty() ? "" : pageText(pdf, 0);
    const auto document = EngineDocument::open(pdf);
    const RedactionReport report = applyRedactions(*document, 0, {words.front()}, RGBA::black());
    const std::vector<uint8_t> saved = document->data();
    EXPECT_TRUE(report.isClean()) << (report.leftovers.empty() ? "" : report.leftovers.front());
    // The file's words are not spelled out here, so the checks are bounds: something went, nothing
    // is left under the mark, and the page's text is shorter.
    EXPECT_GT(report.charactersRemoved, 0);
    EXPECT_TRUE(textUnder(*EngineDocument::open(saved), 0, {words.front()}).empty());
    EXPECT_LT(pageText(saved, 0).size(), word.size());
}

}  // namespace
}  // namespace tolva
