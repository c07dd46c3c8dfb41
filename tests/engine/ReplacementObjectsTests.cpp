/*
 * Pins down how page rectangles become pixels, how a text object is rebuilt from glyphs and how
 * one object is drawn alone. The geometry tests are plain arithmetic on rectangles and matrices,
 * while the text and rendering tests get their page and object from oneLine. Page y grows upwards
 * and pixel rows count downwards, so the expected spans are flipped in y. An area or mark without
 * usable pixels gives an empty optional.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <fpdf_edit.h>

#include "engine/EngineDocument.h"
#include "engine/EnginePage.h"
#include "engine/ReplacementObjects.h"
#include "pdfium/EngineLock.h"
#include "support/PdfBuilder.h"

namespace tolva {
namespace {

using namespace ReplacementObjects;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(ReplacementObjects, RenderingSizesAreCheckedBeforeTheyBecomePixels)
{
    // Each side is multiplied by the scale and rounded up, so no edge is cut off: 10.1 * 4 = 40.4
    // gives 41. A side of 9999 pixels passes and 2500.25 * 4 = 10001 does not. Huge and NaN values
    // have to be refused while still doubles, as converting them to an integer is undefined.
    const struct {
        const char* name;
        Rect area;
        double scale;
        std::optional<PixelSize> size;
    } cases[] = {
        {"rounded up", Rect(0, 0, 10.1, 2.01), 4, PixelSize{41, 9}},
        {"under a pixel", Rect(0, 0, 0.2, 10), 4, PixelSize{1, 40}},
        {"no width", Rect(0, 0, 0, 10), 4, std::nullopt},
        {"at the limit", Rect(0, 0, 2499.75, 1000), 4, PixelSize{9999, 4000}},
        {"over the limit", Rect(0, 0, 2500.25, 1000), 4, std::nullopt},
        {"from a hostile file", Rect(0, 0, 1e30, 1e30), 4, std::nullopt},
        {"not a number", Rect(0, 0, kNaN, 10), 4, std::nullopt},
        {"infinite", Rect(0, 0, kInf, 10), 4, std::nullopt},
        {"scale not a number", Rect(0, 0, 10, 10), kNaN, std::nullopt},
        {"scale zero", Rect(0, 0, 10, 10), 0, std::nullopt},
        {"null", Rect::null(), 4, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(renderPixelSize(c.area, c.scale), c.size) << c.name;
}

TEST(ReplacementObjects, PaintedPixelsAreRoundedOutwardsAndKeptInside)
{
    const Rect area(100, 200, 50, 25);  // 200 x 100 pixels at 4 per point
    const PixelSize size{200, 100};
    // Spans are left, top, right, bottom, the last two exclusive, with rows counted from the
    // area's top at y = 225. The first case gives (110 - 100) * 4 = 40 to 80 across and (225 -
    // 215) * 4 = 40 to (225 - 210) * 4 = 60 down. A rectangle that starts at x = 150 begins at
    // pixel 200, the exclusive end, and holds nothing.
    const struct {
        const char* name;
        Rect rect;
        std::optional<PixelSpan> span;
    } cases[] = {
        {"inside", Rect(110, 210, 10, 5), PixelSpan{40, 40, 80, 60}},
        {"a fraction of a pixel rounds out", Rect(110.1, 210.1, 0.05, 0.05), PixelSpan{40, 59, 41, 60}},
        {"reaching beyond the area", Rect(90, 190, 20, 20), PixelSpan{0, 60, 40, 100}},
        {"the whole area and more", Rect(0, 0, 1000, 1000), PixelSpan{0, 0, 200, 100}},
        {"outside", Rect(0, 0, 10, 10), std::nullopt},
        {"touching an edge", Rect(150, 200, 10, 10), std::nullopt},
        {"not a number", Rect(kNaN, 210, 10, 10), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(spanInRendering(c.rect, area, 4, size), c.span) << c.name;
}

TEST(ReplacementObjects, MarksMapIntoAnImagesOwnPixels)
{
    const PixelSize size{100, 80};
    const Matrix shown{200, 0, 0, 160, 100, 400};  // 2 x 2 points a pixel
    // The image covers x 100 to 300 and y 400 to 560. Across, (150 - 100) / 2 = 25 to 50; down
    // from the top, (560 - 490) / 2 = 35 to (560 - 450) / 2 = 55.
    EXPECT_EQ(spanInImage(Rect(150, 450, 50, 40), shown, size), (PixelSpan{25, 35, 50, 55}));
    EXPECT_EQ(spanInImage(Rect(299.4, 559.4, 5, 5), shown, size), (PixelSpan{99, 0, 100, 1}));
    EXPECT_EQ(spanInImage(Rect(0, 0, 50, 50), shown, size), std::nullopt);
    // Turned a quarter: the image's x runs up the page.
    const Matrix turned{0, 200, -160, 0, 500, 400};
    // Page y 400 to 500 is half of the 200 points along the image's x, so 50 columns; page x 340
    // to 500 takes in its whole height.
    EXPECT_EQ(spanInImage(Rect(340, 400, 160, 100), turned, size), (PixelSpan{0, 0, 50, 80}));
    // A matrix that flattens the image to a point, or holds a NaN, has no inverse to lead back to
    // pixels.
    EXPECT_EQ(spanInImage(Rect(0, 0, 1000, 1000), Matrix{0, 0, 0, 0, 10, 10}, size), std::nullopt);
    EXPECT_EQ(spanInImage(Rect(0, 0, 1000, 1000), Matrix{kNaN, 0, 0, 1, 0, 0}, size), std::nullopt);
}

TEST(ReplacementObjects, AMarkOverATiltedImageBlackensOnlyThePixelsItMeets)
{
    const PixelSize size{40, 40};
    // Upright and turned images keep the rectangle of spanInImage.
    const Matrix shown{200, 0, 0, 160, 100, 400};
    EXPECT_EQ(spansInImage(Rect(150, 450, 50, 40), shown, size), std::vector<PixelSpan>{*spanInImage(Rect(150, 450, 50, 40), shown, size)});
    // An image of 40 x 40 pixels turned by 30 degrees, each pixel 2 points a side.
    const double angle = M_PI / 6, side = 80;
    const Matrix tilted{side * std::cos(angle), side * std::sin(angle), -side * std::sin(angle), side * std::cos(angle), 300, 300};
    const Rect mark(290, 320, 30, 20);
    const auto at = [&](double x, double y) {  // a point of pixel (x, y) on the page, x and y in pixels
        return tilted.apply(Point{x / size.width, 1 - y / size.height});
    };
    std::vector<std::vector<bool>> painted(size.height, std::vector<bool>(size.width));
    int count = 0;
    for (const PixelSpan& span : spansInImage(mark, tilted, size)) {
        // One span per row lets each row have its own left and right end along the slanted edge.
        ASSERT_EQ(span.bottom, span.top + 1);
        for (int x = span.left; x < span.right; ++x) {
            painted[span.top][x] = true;
            ++count;
        }
    }
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            // A pixel whose centre the mark holds is black; one of which no point lies in the mark is not.
            if (mark.contains(at(x + 0.5, y + 0.5)))
                EXPECT_TRUE(painted[y][x]) << x << "," << y;
            bool meets = false;
            // Samples are a twentieth of a pixel, 0.1 points, apart. The mark is grown by 0.05
            // points to allow for a corner of it that falls between them.
            for (int i = 0; i <= 20 && !meets; ++i)
                for (int k = 0; k <= 20 && !meets; ++k)
                    meets = mark.insetBy(-0.05, -0.05).contains(at(x + k / 20.0, y + i / 20.0));
            if (!meets)
                EXPECT_FALSE(painted[y][x]) << x << "," << y;
        }
    }
    // The rectangle around the tilted mark would have blackened far more.
    const PixelSpan around = *spanInImage(mark, tilted, size);
    EXPECT_LT(count, (around.right - around.left) * (around.bottom - around.top) * 3 / 4);
}

TEST(ReplacementObjects, ATransparentImageIsDrawnAtItsOwnResolutionWithinLimits)
{
    // The first number over the second, held between 1 and 300 / 72: 1000 / 100 = 10 comes down to
    // about 4.17, 50 / 100 = 0.5 goes up to 1, and 3 stays.
    EXPECT_DOUBLE_EQ(transparentImageScale(1000, 100), 300.0 / 72);
    EXPECT_DOUBLE_EQ(transparentImageScale(50, 100), 1);
    EXPECT_DOUBLE_EQ(transparentImageScale(300, 100), 3);
    EXPECT_DOUBLE_EQ(transparentImageScale(0, 100), 1);
    EXPECT_DOUBLE_EQ(transparentImageScale(400, 0.5), 300.0 / 72);
    EXPECT_DOUBLE_EQ(transparentImageScale(400, kNaN), 300.0 / 72);
}

// The first text object of a one-line page and its characters as the text page reports them.
struct OneLine {
    std::shared_ptr<EngineDocument> document;
    std::shared_ptr<EnginePage> page;
    // Owned by the page and not freed here, so it is valid only while the page is loaded.
    FPDF_PAGEOBJECT object = nullptr;
};

OneLine oneLine(const std::string& content)
{
    OneLine line;
    line.document = EngineDocument::open(test::makeOnePagePdf(content));
    line.page = line.document->page(0);
    EngineLock lock;
    line.object = FPDFPage_GetObject(line.page->handle(), 0);
    return line;
}

TEST(ReplacementObjects, ARunOfOneGlyphIsRebuiltAtItsOriginWithoutPositions)
{
    OneLine line = oneLine("BT /F1 12 Tf 72 700 Td (Ab) Tj ET");
    // The A is 0.667 * 12 = 8.004 points wide in Helvetica, so the b starts at 80.004. 98 is its
    // code, and true says the code maps to the character.
    const Glyph b{U'b', {80.004, 700}, Rect(80.5, 700, 5, 8), 98, true};
    std::optional<RebuiltText> rebuilt = rebuildTextObject(*line.document, line.object, std::span(&b, 1));
    ASSERT_TRUE(rebuilt);
    EngineLock lock;
    FS_MATRIX m{};
    FPDFPageObj_GetMatrix(rebuilt->object.get(), &m);
    // A single glyph has no spacing to write, so the object's matrix alone has to carry the
    // origin.
    EXPECT_FLOAT_EQ(m.e, 80.004f);
    EXPECT_FLOAT_EQ(m.f, 700);
    EXPECT_EQ(rebuilt->origins, OriginList{b.origin});
}

TEST(ReplacementObjects, CharactersWithoutCodesAreWrittenOnlyWhenTheFontMapsThem)
{
    OneLine line = oneLine("BT /F1 12 Tf 72 700 Td (Ab) Tj ET");
    const Glyph plain[] = {{U'A', {72, 700}, Rect(72, 700, 8, 9)}, {U'b', {80, 700}, Rect(80, 700, 6, 9)}};
    EXPECT_TRUE(rebuildTextObject(*line.document, line.object, plain));
    // Helvetica's standard encoding has no Greek: writing it would draw some other glyph.
    const Glyph greek[] = {{U'A', {72, 700}, Rect(72, 700, 8, 9)}, {U'\u03B2', {80, 700}, Rect(80, 700, 6, 9)}};
    EXPECT_FALSE(rebuildTextObject(*line.document, line.object, greek));
    // A glyph whose code says nothing of its character cannot be written either.
    const Glyph unmapped[] = {{U'A', {72, 700}, Rect(72, 700, 8, 9), 65, false}};
    EXPECT_FALSE(rebuildTextObject(*line.document, line.object, unmapped));
    // Two characters on one origin came from one code: without the code they would pile up.
    const Glyph piled[] = {{U'f', {72, 700}, Rect(72, 700, 8, 9)}, {U'i', {72, 700}, Rect(72, 700, 8, 9)}};
    EXPECT_FALSE(rebuildTextObject(*line.document, line.object, piled));
}

TEST(ReplacementObjects, CharactersOffOneBaselineAreNotRebuilt)
{
    // Positions run along the baseline only: characters set apart up or down (vertical writing)
    // would land elsewhere.
    OneLine line = oneLine("BT /F1 12 Tf 72 700 Td (Ab) Tj ET");
    // Both pairs have codes that map, so the refusal below can only come from the b's place, 12
    // points under the baseline.
    const Glyph level[] = {{U'A', {72, 700}, Rect(72, 700, 8, 9), 65, true}, {U'b', {80, 700}, Rect(80, 700, 6, 9), 98, true}};
    EXPECT_TRUE(rebuildTextObject(*line.document, line.object, level));
    const Glyph apart[] = {{U'A', {72, 700}, Rect(72, 700, 8, 9), 65, true}, {U'b', {72, 688}, Rect(72, 688, 6, 9), 98, true}};
    EXPECT_FALSE(rebuildTextObject(*line.document, line.object, apart));
}

TEST(ReplacementObjects, RenderingAnObjectAloneLeavesThePageAsItWas)
{
    OneLine line = oneLine("1 0 0 rg 0 0 612 792 re f 0 g BT /F1 12 Tf 72 700 Td (Ab) Tj ET");
    EngineLock lock;
    FPDF_PAGEOBJECT text = FPDFPage_GetObject(line.page->handle(), 1);
    // If a quarter turn of the page reached the rendering, width and height would swap; the bitmap
    // must stay 20 * 4 = 80 by 15 * 4 = 60.
    FPDFPage_SetRotation(line.page->handle(), 3);
    const OwnedBitmap bitmap = renderObjectAlone(*line.page, text, Rect(70, 695, 20, 15), 4);
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(FPDFBitmap_GetWidth(bitmap.get()), 80);
    EXPECT_EQ(FPDFBitmap_GetHeight(bitmap.get()), 60);
    // Only the text was drawn: the red page behind it was not.
    const auto* pixels = static_cast<const uint8_t*>(FPDFBitmap_GetBuffer(bitmap.get()));
    int opaque = 0, red = 0;
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 80; ++x) {
            // Rows are a stride apart, which may exceed 80 * 4 bytes. Within a pixel the order is
            // blue, green, red, alpha.
            const uint8_t* p = pixels + size_t(y) * size_t(FPDFBitmap_GetStride(bitmap.get())) + size_t(x) * 4;
            opaque += p[3] == 255 ? 1 : 0;
            red += p[2] > 200 && p[1] < 50 ? 1 : 0;
        }
    }
    EXPECT_GT(opaque, 100);
    EXPECT_EQ(red, 0);
    // Rotation and the background object's active flag must be as before, or a later rendering of
    // this page would come out turned or without its background.
    EXPECT_EQ(FPDFPage_GetRotation(line.page->handle()), 3);
    FPDF_BOOL active = 0;
    FPDFPageObj_GetIsActive(FPDFPage_GetObject(line.page->handle(), 0), &active);
    EXPECT_TRUE(active);
    EXPECT_FALSE(renderObjectAlone(*line.page, text, Rect(0, 0, 1e6, 1e6), 4));
}

}  // namespace
}  // namespace tolva
