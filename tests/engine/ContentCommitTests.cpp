#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <regex>

#include <fpdf_edit.h>

#include "engine/ContentCommit.h"
#include "engine/EngineDocument.h"
#include "engine/EnginePage.h"
#include "engine/LayoutRepair.h"
#include "engine/PageTransaction.h"
#include "pdfium/EngineLock.h"
#include "support/EditChecks.h"
#include "support/PdfBuilder.h"
#include "support/TestFiles.h"

namespace tolva {
namespace {

using test::largestDrift;

// The object the edits in these tests remove: a rectangle apart from everything else.
const Rect kEditedBox(450, 60, 100, 60);
const std::string kEditedRectangle = "0.1 0.6 0.1 rg 450 60 100 60 re f\n";

// A justified paragraph set with Tw and Tc, a TJ-kerned line, and the rectangle. PDFium's rewrite
// writes neither Tw nor Tc, so without repair the characters of the text move.
const std::string kJustifiedContent =
    "BT /F1 11 Tf 1.8 Tw 0.3 Tc 72 700 Td (The quick brown fox jumps over) Tj\n"
    "0 -14 Td 0.9 Tw (the lazy dog and keeps running far) Tj\n"
    "0 -14 Td 2.6 Tw (away into the quiet green hills) Tj ET\n"
    "BT /F2 12 Tf 0.4 Tc 72 640 Td [(W) 120 (A) -80 (V) 60 (E) 200 (S of kerned) -300 (text)] TJ ET\n" +
    kEditedRectangle;

// The index of the page object whose bounds are `box` (to within a point); -1 when there is none.
int objectAt(const EnginePage& page, const Rect& box)
{
    EngineLock lock;
    const int count = FPDFPage_CountObjects(page.handle());
    for (int i = 0; i < count; ++i) {
        FPDF_PAGEOBJECT object = FPDFPage_GetObject(page.handle(), i);
        float l = 0, b = 0, r = 0, t = 0;
        FPDFPageObj_GetBounds(object, &l, &b, &r, &t);
        if (std::abs(l - box.minX()) < 1 && std::abs(b - box.minY()) < 1 && std::abs(r - box.maxX()) < 1 &&
            std::abs(t - box.maxY()) < 1)
            return i;
    }
    return -1;
}

// Removes the page object whose bounds are `box` in an edit of the page.
void removeObjectAt(PageTransaction& edit, const Rect& box)
{
    const int index = objectAt(edit.page(), box);
    ASSERT_GE(index, 0) << "no object at the edited box";
    ASSERT_TRUE(edit.objects().remove(FPDFPage_GetObject(edit.page().handle(), index), index));
}

// An edit in the engine's order: snapshot, change, commit, and (unless told not to) the repair.
// Returns the saved bytes.
std::vector<uint8_t> removeRectangle(const std::vector<uint8_t>& pdf, bool repair)
{
    auto doc = EngineDocument::open(pdf);
    {
        PageTransaction edit(*doc, 0, repair ? PageTransaction::Repair::keepsOtherText : PageTransaction::Repair::none);
        removeObjectAt(edit, kEditedBox);
        edit.commit();
    }
    return doc->data();
}

OriginSnapshot originsOf(const std::vector<uint8_t>& pdf)
{
    return EngineDocument::open(pdf)->page(0)->characterOrigins();
}

TEST(ContentCommit, RepairKeepsEveryCharacterWhereItWas)
{
    const auto pdf = test::makeOnePagePdf(kJustifiedContent);
    const OriginSnapshot before = originsOf(pdf);
    ASSERT_EQ(before.size(), 4u);
    for (const auto& entry : before)
        ASSERT_GE(entry.origins.size(), 10u);

    // The control: the rewrite alone moves characters, which is what the repair is for.
    EXPECT_GT(largestDrift(before, originsOf(removeRectangle(pdf, false))), 1.0);

    const auto repaired = removeRectangle(pdf, true);
    EXPECT_LE(largestDrift(before, originsOf(repaired)), LayoutRepair::kMovedDistance);
    // The rectangle really is gone.
    EXPECT_EQ(EngineDocument::open(repaired)->page(0)->objectCount(), 4);
}

TEST(ContentCommit, RepairSkipsObjectsItCannotMatchAndTheEditedOnes)
{
    const auto pdf = test::makeOnePagePdf(kJustifiedContent);
    auto doc = EngineDocument::open(pdf);
    PageTransaction edit(*doc, 0);
    const OriginSnapshot snapshot = edit.snapshot();
    removeObjectAt(edit, kEditedBox);
    // The caller replaced the first line (objects 0): it is left out, and the rest are repaired.
    edit.commit({snapshot[0].objectIndex});
    const OriginSnapshot after = doc->page(0)->characterOrigins();
    ASSERT_EQ(after.size(), 4u);
    EXPECT_GT(largestDrift({snapshot[0]}, {after[0]}), 1.0);
    EXPECT_LE(largestDrift({snapshot.begin() + 1, snapshot.end()}, {after.begin() + 1, after.end()}),
              LayoutRepair::kMovedDistance);
}

TEST(ContentCommit, SingularTextMatrixIsLeftAloneAndNothingNonFiniteIsWritten)
{
    // The first object's text matrix has no inverse; the second is ordinary and still repaired.
    const auto pdf = test::makeOnePagePdf(
        "BT /F1 12 Tf 2 Tw 0.5 Tc 1 0 0 0 72 600 Tm (A B C D) Tj ET\n"
        "BT /F1 12 Tf 2 Tw 0.5 Tc 72 500 Td (E F G H) Tj ET\n" +
        kEditedRectangle);
    const OriginSnapshot before = originsOf(pdf);
    ASSERT_EQ(before.size(), 2u);
    const auto saved = removeRectangle(pdf, true);
    // No number written into the page is "nan" or "inf" in any spelling.
    const std::regex nonFinite(R"((^|[\s\[\]])[-+]?(nan|inf))", std::regex::icase);
    EXPECT_FALSE(std::regex_search(test::inflatedPdfText(saved), nonFinite));
    const OriginSnapshot after = originsOf(saved);
    ASSERT_EQ(after.size(), 2u);
    EXPECT_LE(largestDrift({before[1]}, {after[1]}), LayoutRepair::kMovedDistance);
}

TEST(ContentCommit, CmykColoursSurviveTheRewrite)
{
    const auto pdf = test::makeOnePagePdf(
        "0.1 0.7 0.2 0.05 k 100 100 60 40 re f\n"
        "1 0 0 0 K 4 w 200 100 60 40 re S\n"
        "0 0.5 1 0 k 0.5 0 0 0.2 K BT /F1 14 Tf 2 Tr 72 300 Td (CMYK text) Tj ET\n"
        "0 0 0 0.3 k 72 200 m 172 200 l 172 260 l h f\n" +
        kEditedRectangle);
    std::vector<std::optional<ObjectStyle>> before;
    {
        auto doc = EngineDocument::open(pdf);
        EngineLock lock;
        before = doc->page(0)->objectStyles();
    }
    ASSERT_EQ(before.size(), 5u);
    before.pop_back();  // the rectangle the edit removes

    const auto saved = removeRectangle(pdf, true);
    auto doc = EngineDocument::open(saved);
    EngineLock lock;
    const auto after = doc->page(0)->objectStyles();
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) {
        ASSERT_TRUE(before[i] && after[i]);
        EXPECT_EQ(before[i]->fill.has_value(), after[i]->fill.has_value()) << i;
        EXPECT_EQ(before[i]->stroke.has_value(), after[i]->stroke.has_value()) << i;
        EXPECT_FALSE(colorsDiffer(before[i]->fill, after[i]->fill)) << i;
        EXPECT_FALSE(colorsDiffer(before[i]->stroke, after[i]->stroke)) << i;
    }
    // They stay CMYK in the file rather than come back as RGB approximations.
    const std::string text = test::inflatedPdfText(saved);
    EXPECT_NE(text.find(" k "), std::string::npos);
    EXPECT_NE(text.find("1 0 0 0 K "), std::string::npos);
}

TEST(ContentCommit, ColoursThatCameBackChangedAreSetAgain)
{
    const auto pdf = test::makeOnePagePdf("0 0 1 rg 100 100 60 40 re f\n"
                                          "BT /F1 14 Tf 72 300 Td (Plain text) Tj ET\n" +
                                          kEditedRectangle);
    auto doc = EngineDocument::open(pdf);
    EngineLock lock;
    auto page = doc->page(0);
    const OriginSnapshot snapshot = page->characterOrigins();
    {
        const int index = objectAt(*page, kEditedBox);
        FPDF_PAGEOBJECT rectangle = FPDFPage_GetObject(page->handle(), index);
        ASSERT_TRUE(FPDFPage_RemoveObject(page->handle(), rectangle));
        FPDFPageObj_Destroy(rectangle);
    }
    ContentCommit::SavedStyles saved = ContentCommit::commit(*page);
    ASSERT_EQ(saved.size(), 2u);

    // Nothing moved and no colour changed: nothing to set again.
    EXPECT_EQ(ContentCommit::reapplyColors(*doc->page(0), saved), 0);
    ContentCommit::restoreLayout(*doc, 0, LayoutRepair::beforeList(snapshot), saved);

    // A colour that differs from the recorded one is put back.
    saved[0]->fill = RGBA{200, 30, 40, 255};
    saved[1]->fill = RGBA{10, 120, 10, 255};
    ContentCommit::restoreLayout(*doc, 0, LayoutRepair::beforeList(snapshot), saved);
    auto reopened = EngineDocument::open(doc->data());
    const auto styles = reopened->page(0)->objectStyles();
    ASSERT_EQ(styles.size(), 2u);
    EXPECT_EQ(styles[0]->fill, (RGBA{200, 30, 40, 255}));
    EXPECT_EQ(styles[1]->fill, (RGBA{10, 120, 10, 255}));
}

TEST(ContentCommit, RepairOfAPageThatIsNotThereFails)
{
    auto doc = EngineDocument::open(test::makeOnePagePdf("BT /F1 12 Tf 72 700 Td (x) Tj ET"));
    EngineLock lock;
    EXPECT_EQ(test::errorOf([&] { ContentCommit::restoreLayout(*doc, 3, {}, {}); }), EngineError::pageOutOfRange(3));
    EXPECT_EQ(test::errorOf([&] { PageTransaction edit(*doc, 3); }), EngineError::pageOutOfRange(3));
}

// A page with an axial shading drawn by sh, a coloured tiling pattern (fill, stroke and text), a
// radial shading pattern, an uncoloured tiling pattern in a pattern colour space, a separation
// colour, a paragraph, and the rectangle to remove.
std::vector<uint8_t> paintedPage()
{
    test::PdfBuilder b;
    const int tiles = b.addStream(
        "/Type /Pattern /PatternType 1 /PaintType 1 /TilingType 1 /BBox [0 0 12 12] /XStep 12 /YStep 12 "
        "/Resources << >>",
        "1 0.5 0 rg 0 0 6 6 re f 0 0.3 0.9 rg 6 6 6 6 re f");
    const int radial = b.add(
        "<< /Type /Pattern /PatternType 2 /Shading << /ShadingType 3 /ColorSpace /DeviceRGB "
        "/Coords [150 425 0 150 425 100] /Function << /FunctionType 2 /Domain [0 1] /C0 [1 1 0] /C1 [0 0.5 0] "
        "/N 1 >> /Extend [true true] >> >>");
    const int stripes = b.addStream(
        "/Type /Pattern /PatternType 1 /PaintType 2 /TilingType 1 /BBox [0 0 10 10] /XStep 10 /YStep 10 "
        "/Resources << >>",
        "0 0 5 10 re f");
    const std::string resources =
        "<< /Font << /F1 << /Type /Font /Subtype /Type1 /BaseFont /Helvetica >> >>"
        " /Shading << /Sh1 << /ShadingType 2 /ColorSpace /DeviceRGB /Coords [50 0 250 0]"
        " /Function << /FunctionType 2 /Domain [0 1] /C0 [1 0 0] /C1 [0 0 1] /N 1 >> /Extend [true true] >> >>"
        " /Pattern << /P1 " + std::to_string(tiles) + " 0 R /P2 " + std::to_string(radial) + " 0 R /P3 " +
        std::to_string(stripes) + " 0 R >>"
        " /ColorSpace << /CSp [/Pattern /DeviceRGB] /Spot [/Separation /Spot /DeviceCMYK"
        " << /FunctionType 2 /Domain [0 1] /C0 [0 0 0 0] /C1 [0 1 1 0] /N 1 >>] >> >>";
    const std::string content =
        "q 50 550 200 150 re W n /Sh1 sh Q\n"
        "/Pattern cs /P1 scn 300 550 200 150 re f\n"
        "/Pattern cs /P2 scn 50 350 200 150 re f\n"
        "/CSp cs 0 0.6 0 /P3 scn 300 350 200 150 re f\n"
        "/Pattern CS /P1 SCN 8 w 60 260 120 60 re S\n"
        "/Spot cs 0.8 scn 220 260 100 60 re f\n"
        "BT /F1 12 Tf 72 200 Td (A paragraph of text that stays where it is.) Tj\n"
        "0 -14 Td (It has a second line as well.) Tj ET\n"
        "BT /Pattern cs /P1 scn /F1 40 Tf 360 240 Td (Tiles) Tj ET\n" +
        kEditedRectangle;
    return test::makePdf(b, {{content, 612, 792, resources, {}}});
}

EngineImage renderPage(const std::vector<uint8_t>& pdf)
{
    auto image = EngineDocument::open(pdf)->page(0)->render(1.0);
    EXPECT_TRUE(image.has_value());
    return image.value_or(EngineImage{});
}

// The number of pixels that differ between two renders outside `box` (page space, with a pixel of
// antialiasing around it), and the largest difference of a component.
std::pair<int, int> differenceOutside(const EngineImage& before, const EngineImage& after, const Rect& box)
{
    const Rect excluded = box.insetBy(-2, -2);
    int differing = 0;
    int worst = 0;
    for (int y = 0; y < before.height; ++y) {
        for (int x = 0; x < before.width; ++x) {
            if (excluded.contains(Point{x + 0.5, before.height - (y + 0.5)}))
                continue;
            const RGBA p = before.pixel(x, y), q = after.pixel(x, y);
            const int d = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b),
                                    std::abs(p.a - q.a)});
            worst = std::max(worst, d);
            if (d > 0)
                ++differing;
        }
    }
    return {differing, worst};
}

RGBA pixelAt(const EngineImage& image, double x, double y)
{
    return image.pixel(int(x), int(image.height - y));
}

TEST(ContentCommit, ShadingsAndPatternsSurviveAnUnrelatedEdit)
{
    const auto pdf = paintedPage();
    const auto saved = removeRectangle(pdf, true);

    const EngineImage before = renderPage(pdf);
    const EngineImage after = renderPage(saved);
    ASSERT_EQ(before.width, 612);
    ASSERT_EQ(before.height, 792);
    ASSERT_EQ(after.width, before.width);
    ASSERT_EQ(after.height, before.height);

    // The fixture paints what it claims: the gradient runs from red to blue, and the edited
    // rectangle is gone afterwards.
    EXPECT_GT(pixelAt(before, 55, 600).r, 200);
    EXPECT_GT(pixelAt(before, 245, 600).b, 200);
    EXPECT_EQ(pixelAt(before, 500, 90), (RGBA{26, 153, 26, 255}));
    EXPECT_EQ(pixelAt(after, 500, 90), (RGBA{255, 255, 255, 255}));

    const auto [differing, worst] = differenceOutside(before, after, kEditedBox);
    EXPECT_EQ(differing, 0) << "largest difference " << worst;

    // The rewrite refers to the resources the page already had instead of adding names.
    const std::string text = test::inflatedPdfText(saved);
    for (const char* op : {"/Sh1 sh", "/P1 scn", "/P2 scn", "/CSp cs", "/P3 scn", "/P1 SCN", "/Spot cs"})
        EXPECT_NE(text.find(op), std::string::npos) << op;
    EXPECT_EQ(text.find("/FXS"), std::string::npos);
    EXPECT_EQ(text.find("/FXP"), std::string::npos);
    EXPECT_EQ(text.find("/FXC"), std::string::npos);
}

// Type 3 text, two different fonts that share a name and type, and inline images (one in a colour
// space named in the resources): each was lost or garbled by a plain rewrite.
std::vector<uint8_t> unusualPage()
{
    test::PdfBuilder b;
    const int square = b.addStream("", "1000 0 0 0 1000 1000 d1 0 0 1000 1000 re f");
    const int wedge = b.addStream("", "1000 0 0 0 1000 1000 d1 0 0 m 1000 0 l 0 1000 l h f");
    const int type3 = b.add("<< /Type /Font /Subtype /Type3 /FontBBox [0 0 1000 1000] "
                            "/FontMatrix [0.001 0 0 0.001 0 0] /CharProcs << /sq " + std::to_string(square) +
                            " 0 R /wd " + std::to_string(wedge) + " 0 R >> /Encoding << /Type /Encoding "
                            "/Differences [97 /sq /wd] >> /FirstChar 97 /LastChar 98 /Widths [1000 1000] "
                            "/Resources << >> >>");
    const int plain = b.add("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
    const int recoded = b.add("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica "
                              "/Encoding << /Type /Encoding /BaseEncoding /WinAnsiEncoding /Differences [65 /W] >> >>");
    const std::string resources = "<< /Font << /T3 " + std::to_string(type3) + " 0 R /F1 " + std::to_string(plain) +
                                  " 0 R /F9 " + std::to_string(recoded) +
                                  " 0 R >> /ColorSpace << /Idx [/Indexed /DeviceRGB 1 <FF00FF00FFFF>] >> >>";
    const std::string content =
        "0 0 0.6 rg BT /T3 40 Tf 72 650 Td (abab) Tj ET\n"
        "0 g BT /F1 30 Tf 72 560 Td (AAA) Tj ET\n"
        "BT /F9 30 Tf 72 500 Td (AAA) Tj ET\n"
        "q 120 0 0 60 300 600 cm BI /W 2 /H 2 /CS /RGB /BPC 8 /F /AHx ID FF000000FF000000FFFFFF00> EI Q\n"
        "q 120 0 0 60 300 450 cm BI /W 2 /H 1 /CS /Idx /BPC 8 /F /AHx ID 0001> EI Q\n" +
        kEditedRectangle;
    return test::makePdf(b, {{content, 612, 792, resources, {}}});
}

TEST(ContentCommit, Type3TextSameNamedFontsAndInlineImagesSurviveAnUnrelatedEdit)
{
    const auto pdf = unusualPage();
    const auto saved = removeRectangle(pdf, true);
    const EngineImage before = renderPage(pdf);
    const EngineImage after = renderPage(saved);
    ASSERT_EQ(after.width, before.width);
    ASSERT_EQ(after.height, before.height);

    // What the fixture paints: a Type 3 square, the inline images' red and magenta corners.
    EXPECT_EQ(pixelAt(before, 90, 670), (RGBA{0, 0, 153, 255}));
    EXPECT_EQ(pixelAt(before, 305, 655), (RGBA{255, 0, 0, 255}));
    EXPECT_EQ(pixelAt(before, 305, 480), (RGBA{255, 0, 255, 255}));

    const auto [differing, worst] = differenceOutside(before, after, kEditedBox);
    EXPECT_EQ(differing, 0) << "largest difference " << worst;
    const std::string text = EngineDocument::open(pdf)->page(0)->text();
    EXPECT_NE(text.find("AAA"), std::string::npos);
    EXPECT_NE(text.find("WWW"), std::string::npos);
    EXPECT_EQ(EngineDocument::open(saved)->page(0)->text(), text);
}

}  // namespace
}  // namespace tolva

namespace tolva {
namespace {

TEST(ContentCommit, CommitInADocumentWithABrokenPageEntryDoesNotAbort)
{
    // The page tree's second kid is no page. Rewriting page 0 checks every page for shared
    // resources, which must pass over the broken entry rather than stop the process.
    test::PdfBuilder b;
    const int catalog = b.reserve();
    const int pages = b.reserve();
    const int contents = b.addStream("", "BT /F1 12 Tf 72 700 Td (Hello) Tj ET\n" + kEditedRectangle);
    const int page = b.add("<< /Type /Page /Parent " + std::to_string(pages) +
                           " 0 R /MediaBox [0 0 612 792] /Resources " + test::standardFontResources() +
                           " /Contents " + std::to_string(contents) + " 0 R >>");
    const int bogus = b.add("<< /Type /Annot /Subtype /Text /Parent " + std::to_string(pages) + " 0 R >>");
    b.set(pages, "<< /Type /Pages /Kids [" + std::to_string(page) + " 0 R " + std::to_string(bogus) +
                     " 0 R] /Count 2 >>");
    b.set(catalog, "<< /Type /Catalog /Pages " + std::to_string(pages) + " 0 R >>");
    const auto saved = removeRectangle(b.build(catalog), true);
    EXPECT_EQ(EngineDocument::open(saved)->page(0)->objectCount(), 1);
}

}  // namespace
}  // namespace tolva
