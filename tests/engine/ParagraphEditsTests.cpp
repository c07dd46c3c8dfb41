/*
 * Checks deleting and moving paragraphs, adding text and refusing bad input, on small PDFs that
 * are mostly built in memory. A typical test opens the bytes, picks a block by its first words,
 * runs one edit, then opens what data() returns and measures that copy, so a change that lives in
 * memory but is not written would fail. A block refers to page objects by index, so it must come
 * from the same bytes as the document it is applied to, except where a stale block is the point.
 * Refused edits are compared by their whole error and, in the main cases, by the text objects
 * still in the saved page.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <set>

#include <fpdf_edit.h>
#include <fpdf_transformpage.h>

#include "engine/EngineDocument.h"
#include "engine/EnginePage.h"
#include "engine/FontService.h"
#include "engine/LayoutRepair.h"
#include "engine/ParagraphEdits.h"
#include "engine/TextBlockAnalyzer.h"
#include "engine/Unicode.h"
#include "pdfium/EngineLock.h"
#include "support/EditChecks.h"
#include "support/EditFixtures.h"
#include "support/PdfBuilder.h"
#include "support/TestFiles.h"

namespace tolva {
namespace {

// Errors are compared by value, so this must match the message of the edit code character for
// character.
const std::string kPageChanged = "The page changed since this paragraph was read. Try again.";

using test::blocksOf;
using test::blockStartingWith;
using test::changed;
using test::errorOf;
using test::installed;
using test::largestDrift;
using test::without;

TEST(ParagraphDeletion, RemovesExactlyTheBlockAndKeepsEveryOtherCharacter)
{
    const auto pdf = test::paragraphPage();
    auto doc = EngineDocument::open(pdf);
    const TextBlock block = blockStartingWith(blocksOf(*doc), "The quick brown fox");
    // The origins and the count must be taken before the edit: afterwards the document no longer
    // holds the removed objects to compare with.
    const OriginSnapshot before = doc->page(0)->characterOrigins();
    const int count = doc->page(0)->objectCount();

    deleteParagraph(*doc, block, 0);
    auto reopened = EngineDocument::open(doc->data());
    const auto page = reopened->page(0);
    // The block is two lines of one object each, so exactly two objects may go.
    EXPECT_EQ(page->objectCount(), count - 2);
    EXPECT_EQ(page->text().find("quick"), std::string::npos);
    EXPECT_NE(page->text().find("heading"), std::string::npos);
    // The deleted objects are taken out of the old snapshot first; they have no counterpart on the
    // new page. What remains may differ by at most 0.02 points, which leaves room for the rounding
    // of numbers written to the file.
    EXPECT_LE(largestDrift(without(before, block.objectIndexes()), page->characterOrigins()), 0.02);

    // A block without objects removes nothing and still commits cleanly.
    auto other = EngineDocument::open(pdf);
    deleteParagraph(*other, TextBlock{}, 0);
    EXPECT_LE(largestDrift(before, EngineDocument::open(other->data())->page(0)->characterOrigins()), 0.02);
}

TEST(ParagraphMove, TranslatesTheBlockExactlyAndNothingElse)
{
    const auto pdf = test::paragraphPage();
    // The heading is set with word and character spacing, which the rewrite drops: it keeps its
    // spacing at its new place all the same.
    for (const std::string start : {"The quick brown fox", "A heading"}) {
        SCOPED_TRACE(start);
        auto doc = EngineDocument::open(pdf);
        const TextBlock block = blockStartingWith(blocksOf(*doc), start);
        const OriginSnapshot before = doc->page(0)->characterOrigins();
        // Both distances are exact in binary (halves and quarters), so the shift itself brings in
        // no rounding error.
        const Point d{30.5, -120.25};
        moveParagraph(*doc, block, 0, d.x, d.y);

        auto reopened = EngineDocument::open(doc->data());
        const auto page = reopened->page(0);
        // The objects of the block are expected at their old place plus d, the others at their old
        // place, so this one check covers both halves of the test's name.
        EXPECT_LE(largestDrift(before, page->characterOrigins(), block.objectIndexes(), d), 0.02);
        for (const TextObject& o : block.objects()) {
            const auto moved = page->textObjects();
            // Finding the object by its old index also shows that a move keeps its place in the
            // drawing order.
            const auto it = std::ranges::find(moved, o.objectIndex, &TextObject::objectIndex);
            ASSERT_NE(it, moved.end());
            EXPECT_NEAR(it->matrix.e, o.matrix.e + d.x, 1e-3);
            EXPECT_NEAR(it->matrix.f, o.matrix.f + d.y, 1e-3);
        }
    }
}

TEST(ParagraphMove, RotatedTextMovesExactly)
{
    // Text turned by 90, 45 and 180 degrees. A move along the text's own axes instead of the
    // page's would put each of them in a different wrong place.
    const auto pdf = test::makeOnePagePdf(
        "BT /F1 12 Tf 0 1 -1 0 300 200 Tm (Rotated text going up) Tj ET\n"
        "BT /F2 12 Tf 0.7071 0.7071 -0.7071 0.7071 100 300 Tm (Tilted by 45 degrees) Tj ET\n"
        "BT /F2 12 Tf -1 0 0 -1 500 500 Tm (Upside down) Tj ET\n");
    auto original = EngineDocument::open(pdf);
    const auto blocks = TextBlockAnalyzer::blocks(original->page(0)->textObjects());
    ASSERT_EQ(blocks.size(), 3u);
    const OriginSnapshot before = original->page(0)->characterOrigins();
    for (const TextBlock& block : blocks) {
        SCOPED_TRACE(block.text());
        // Each block moves in a fresh copy, so the snapshot taken from the original stays the
        // right reference for the other two.
        auto doc = EngineDocument::open(pdf);
        const Point d{-17.25, 42.5};
        moveParagraph(*doc, block, 0, d.x, d.y);
        auto reopened = EngineDocument::open(doc->data());
        const TextObject o = block.objects().front();
        // The page holds nothing but text, so an object's index on the page is also its position
        // in the list of text objects.
        const TextObject moved = reopened->page(0)->textObjects().at(size_t(o.objectIndex));
        // The four entries for turn and scale must stay as they were, while d is added directly to
        // e and f, which are in page coordinates.
        EXPECT_NEAR(moved.matrix.a, o.matrix.a, 1e-6);
        EXPECT_NEAR(moved.matrix.b, o.matrix.b, 1e-6);
        EXPECT_NEAR(moved.matrix.c, o.matrix.c, 1e-6);
        EXPECT_NEAR(moved.matrix.d, o.matrix.d, 1e-6);
        EXPECT_NEAR(moved.matrix.e, o.matrix.e + d.x, 1e-3);
        EXPECT_NEAR(moved.matrix.f, o.matrix.f + d.y, 1e-3);
        EXPECT_LE(largestDrift(before, reopened->page(0)->characterOrigins(), block.objectIndexes(), d), 0.02);
    }
}

TEST(ParagraphMove, TheClipGoesWithTheText)
{
    // The text is drawn through a clip that shows its first half; a move that left the clip behind
    // would hide it all.
    const auto pdf = test::makeOnePagePdf("q 70 690 60 30 re W n BT /F1 20 Tf 80 700 Td (Clipped text) Tj ET Q\n"
                                          "BT /F2 12 Tf 72 100 Td (Other text) Tj ET\n");
    auto doc = EngineDocument::open(pdf);
    const TextBlock block = blockStartingWith(blocksOf(*doc), "Clipped");
    // Counts pixels whose first byte is below 128, stepping four bytes per pixel. The other text
    // adds the same amount before and after, so a drop means that moved text was hidden.
    const auto darkPixels = [](EngineDocument& d) {
        const auto image = d.page(0)->render(1.0);
        long dark = 0;
        for (size_t i = 0; i + 3 < image->pixels.size(); i += 4)
            dark += image->pixels[i] < 128;
        return dark;
    };
    const long before = darkPixels(*doc);
    moveParagraph(*doc, block, 0, 150, -300);
    auto reopened = EngineDocument::open(doc->data());
    // Compared with a margin of 5 percent, because smoothed glyph edges may fall a little
    // differently at the new place.
    EXPECT_NEAR(double(darkPixels(*reopened)), double(before), double(before) * 0.05);

    EngineLock lock;
    auto page = reopened->page(0);
    FPDF_CLIPPATH clip = FPDFPageObj_GetClipPath(FPDFPage_GetObject(page->handle(), 0));
    ASSERT_TRUE(clip);
    ASSERT_GE(FPDFClipPath_CountPathSegments(clip, 0), 1);
    float x = 0, y = 0;
    ASSERT_TRUE(FPDFPathSegment_GetPoint(FPDFClipPath_GetPathSegment(clip, 0, 0), &x, &y));
    // The clip's first corner moves by the same distance as the text: 70 + 150 = 220 and 690 - 300
    // = 390.
    EXPECT_FLOAT_EQ(x, 220);
    EXPECT_FLOAT_EQ(y, 390);
}

TEST(ParagraphDeletionAndMove, AStaleBlockChangesNothing)
{
    const auto pdf = test::paragraphPage();
    const TextBlock block = blockStartingWith(blocksOf(*EngineDocument::open(pdf)), "The quick brown fox");
    const int second = block.objects().back().objectIndex;
    // The second line moved a little since the analysis.
    const auto stale = changed(pdf, [&](EnginePage& p) {
        // A shift of 0.05 points upwards is too small to see, yet it must be enough for the block
        // to count as out of date.
        FPDFPageObj_Transform(FPDFPage_GetObject(p.handle(), second), 1, 0, 0, 1, 0, 0.05);
    });
    const auto objectsOf = [](const std::vector<uint8_t>& bytes) {
        return EngineDocument::open(bytes)->page(0)->textObjects();
    };
    // Read from the changed bytes, not from the first PDF: a refused edit must leave the shifted
    // line shifted.
    const auto expected = objectsOf(stale);

    auto deleting = EngineDocument::open(stale);
    EXPECT_EQ(errorOf([&] { deleteParagraph(*deleting, block, 0); }), EngineError::editFailed(kPageChanged));
    EXPECT_EQ(objectsOf(deleting->data()), expected);

    // The first line passes the check but does not move either.
    auto moving = EngineDocument::open(stale);
    EXPECT_EQ(errorOf([&] { moveParagraph(*moving, block, 0, 10, 10); }), EngineError::editFailed(kPageChanged));
    EXPECT_EQ(objectsOf(moving->data()), expected);

    // The block is stale here too, but a page that does not exist is reported as such.
    EXPECT_EQ(errorOf([&] { moveParagraph(*moving, block, 2, 10, 10); }), EngineError::pageOutOfRange(2));
}

// What addText returned, beside what a reader of the saved file finds, so that the two can be
// compared.
struct Added {
    Rect frame;
    std::vector<TextObject> objects;  // of the saved page
    std::vector<uint8_t> saved;
};
// Adds text at x 100 with its first baseline at y 500, in 12 point LiberationSans; the expected
// matrices below rest on these numbers.
Added addTo(const std::vector<uint8_t>& pdf, const std::string& text, bool useFontLeading = true,
            double lineHeight = 0)
{
    auto doc = EngineDocument::open(pdf);
    Added a;
    a.frame = addText(*doc, text, 0, installed("LiberationSans", 12), RGBA{200, 0, 0, 255}, lineHeight, 100, 500,
                           useFontLeading);
    a.saved = doc->data();
    a.objects = EngineDocument::open(a.saved)->page(0)->textObjects();
    return a;
}

TEST(TextAddition, WritesOneObjectPerLineOnTheBaselines)
{
    const auto pdf = test::makeOnePagePdf("BT /F1 12 Tf 72 700 Td (Already here) Tj ET");
    // With the font's leading, lines lie 15 points apart (500, 485, 470); without it, the given
    // line height counts, and 0 puts both lines on 500. A blank line makes no object but still
    // takes its step, so "three" lands on 470. The literal holding \x01 is split because the hex
    // escape would otherwise swallow the "c" after it.
    const struct {
        const char* name;
        std::string text;
        bool useFontLeading;
        double lineHeight;
        std::vector<std::pair<std::string, double>> lines;  // text and baseline of each new object
    } cases[] = {
        {"three lines", "one\ntwo\nthree", true, 0, {{"one", 500}, {"two", 485}, {"three", 470}}},
        {"blank middle line", "one\n  \nthree", true, 0, {{"one", 500}, {"three", 470}}},
        {"line height", "one\ntwo", false, 20, {{"one", 500}, {"two", 480}}},
        {"no line height", "one\ntwo", false, 0, {{"one", 500}, {"two", 500}}},
        {"CR LF is one break", "one\r\ntwo\rthree\u2028four", true, 0,
         {{"one", 500}, {"two", 485}, {"three", 470}, {"four", 455}}},
        {"tab and control characters", "a\tb\x01" "c", true, 0, {{"a bc", 500}}},
        {"spaces are written", "  padded  ", true, 0, {{"  padded  ", 500}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Added a = addTo(pdf, c.text, c.useFontLeading, c.lineHeight);
        // One object more than the new lines: the text that was already there, which stays first
        // in the drawing order.
        ASSERT_EQ(a.objects.size(), c.lines.size() + 1);
        EXPECT_EQ(a.objects[0].text, "Already here");
        Rect union_ = Rect::null();
        for (size_t i = 0; i < c.lines.size(); ++i) {
            const TextObject& o = a.objects[i + 1];
            // Spaces at the ends are left out on both sides, since reading a page's text may add
            // or drop them. Whether they were really written is checked in the content stream
            // below.
            EXPECT_EQ(Unicode::trimmingSpacesAndTabs(o.text), Unicode::trimmingSpacesAndTabs(c.lines[i].first));
            EXPECT_EQ(o.matrix, (Matrix{1, 0, 0, 1, 100, c.lines[i].second}));
            EXPECT_EQ(o.fillColor, (RGBA{200, 0, 0, 255}));
            EXPECT_EQ(o.cleanFontName(), "LiberationSans");
            EXPECT_TRUE(o.isEmbedded);
            union_ = union_.united(o.bounds);
        }
        // The returned frame is compared with the union of the bounds read back from the saved
        // objects.
        EXPECT_NEAR(a.frame.minX(), union_.minX(), 0.5);
        EXPECT_NEAR(a.frame.maxY(), union_.maxY(), 0.5);
        EXPECT_NEAR(a.frame.minY(), union_.minY(), 0.5);
    }
    // Leading and trailing spaces are written (LiberationSans draws a space with glyph 3).
    const auto padded = addTo(pdf, "  padded  ");
    // Each glyph is four hex digits, so two spaces are 00030003: directly after "<" they open the
    // string, directly before ">" they close it.
    EXPECT_NE(test::inflatedPdfText(padded.saved).find("<00030003"), std::string::npos);
    EXPECT_NE(test::inflatedPdfText(padded.saved).find("00030003>"), std::string::npos);
}

TEST(TextAddition, NothingToWriteChangesNothing)
{
    const std::string content = "BT /F1 12 Tf 72 700 Td (Already here) Tj ET";
    const auto pdf = test::makeOnePagePdf(content);
    for (const std::string text : {"", "   ", " \n\t\n ", "\x01\x02"}) {
        auto doc = EngineDocument::open(pdf);
        EXPECT_EQ(addText(*doc, text, 0, installed("LiberationSans", 12), RGBA::black(), 0, 100, 500, true), Rect());
        EXPECT_EQ(doc->page(0)->objectCount(), 1);
        // The page keeps its own content stream, not one that PDFium wrote.
        const std::string saved = test::inflatedPdfText(doc->data());
        EXPECT_NE(saved.find(content), std::string::npos);
        // The page's own content places its text with Td, so a Tm would show that the stream had
        // been generated anew.
        EXPECT_EQ(saved.find(" Tm "), std::string::npos);
    }
}

TEST(TextAddition, Failures)
{
    auto doc = EngineDocument::open(test::makeOnePagePdf(""));
    Font broken = installed("LiberationSans", 12);
    // Both the file and the PostScript name lead nowhere, so the font cannot be found by either of
    // them.
    broken.file = "/nonexistent/font.ttf";
    broken.postScriptName = "NoSuchFont";
    EXPECT_EQ(errorOf([&] { addText(*doc, "text", 0, broken, RGBA::black(), 0, 72, 700, true); }),
              EngineError::editFailed("That font can't be embedded."));
    // The font is a good one this time, which leaves the page index as the sole reason to fail:
    // the document has just page 0.
    EXPECT_EQ(errorOf([&] { addText(*doc, "text", 1, installed("LiberationSans", 12), RGBA::black(), 0, 72, 700,
                                         true); }),
              EngineError::pageOutOfRange(1));
}

}  // namespace
}  // namespace tolva

namespace tolva {
namespace {

// Distances, widths and positions from the caller are checked before they reach the page: a NaN or
// an infinity would be written into the content as a number no reader takes.
TEST(ParagraphEdits, NumbersThatAreNotFiniteAreRefusedAndChangeNothing)
{
    const auto pdf = test::paragraphPage();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const EngineError refused = EngineError::editFailed(ParagraphEdits::kNotANumber);
    // Runs one edit on a fresh document, expects the refusal, and compares the saved page's text
    // objects with those from before. A new document per call keeps one edit from hiding the
    // effect of another.
    const auto unchanged = [&](const std::function<void(EngineDocument&, const TextBlock&)>& edit) {
        auto doc = EngineDocument::open(pdf);
        const TextBlock block = test::blockStartingWith(test::blocksOf(*doc), "The quick brown fox");
        const auto before = doc->page(0)->textObjects();
        EXPECT_EQ(test::errorOf([&] { edit(*doc, block); }), refused);
        EXPECT_EQ(EngineDocument::open(doc->data())->page(0)->textObjects(), before);
    };
    for (double bad : {nan, inf, -inf}) {
        SCOPED_TRACE(bad);
        unchanged([&](EngineDocument& d, const TextBlock& b) { replaceParagraph(d, b, 0, {{"new", 0}}, bad, {}); });
        // The line advance comes with the block rather than as an argument, so a copy of the block
        // carries the bad value in.
        unchanged([&](EngineDocument& d, const TextBlock& b) {
            TextBlock broken = b;
            broken.lineAdvance = bad;
            replaceParagraph(d, broken, 0, {{"new", 0}}, std::nullopt, {});
        });
        // The two distances are tried one at a time, each beside a valid 10, so a check that looks
        // at one of them would not pass.
        unchanged([&](EngineDocument& d, const TextBlock& b) { moveParagraph(d, b, 0, bad, 10); });
        unchanged([&](EngineDocument& d, const TextBlock& b) { moveParagraph(d, b, 0, 10, bad); });
        unchanged([&](EngineDocument& d, const TextBlock&) {
            addText(d, "text", 0, test::installed("LiberationSans", 12), RGBA::black(), 0, bad, 700, true);
        });
        // Here the bad number is the line height, with the font's leading turned off so that the
        // line height is the value in use.
        unchanged([&](EngineDocument& d, const TextBlock&) {
            addText(d, "text", 0, test::installed("LiberationSans", 12), RGBA::black(), bad, 72, 700, false);
        });
    }
    // A width must be positive as well.
    unchanged([&](EngineDocument& d, const TextBlock& b) { replaceParagraph(d, b, 0, {{"new", 0}}, -5.0, {}); });
}

}  // namespace
}  // namespace tolva
