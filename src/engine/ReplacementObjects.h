#pragma once

// The objects that stand in for what redaction cut: a text object holding one run of kept
// characters exactly where they were; failing that, a picture of the kept characters cut out of a
// rendering of the old object; and for an image, a copy with the marked areas painted black. Also
// the rendering of one page object on its own, and painting rectangles into such a rendering.
// Nothing here changes the page: each maker hands back a free object (or nothing), which the
// caller inserts after the object it replaces.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

#include <fpdfview.h>

#include "engine/EngineDocument.h"
#include "engine/EnginePage.h"
#include "engine/Geometry.h"
#include "engine/LayoutRepair.h"

namespace tolva {

// One character of a text object as the text page reports it, in page space.
struct Glyph {
    static constexpr uint32_t kNoCode = 0xFFFFFFFF;

    char32_t character = 0;
    Point origin;
    Rect box;  // (left, bottom, width, height)
    // The font's character code it comes from (the characters of a ligature share one), kNoCode
    // when unknown.
    uint32_t code = kNoCode;
    // Whether the font says which character its code is; the text page guesses otherwise.
    bool isMapped = true;
    friend bool operator==(const Glyph&, const Glyph&) = default;
};

// Where a page object sits: on the page itself, or inside groups (form objects), each drawing the
// next. The objects made to replace it belong in the same place, in its own space.
struct ObjectPlace {
    std::vector<FPDF_PAGEOBJECT> groups;  // the form objects around it, outermost first; none on the page
    Matrix toPage;                        // from the space of the group that holds it to page space
};

struct BitmapDeleter {
    void operator()(FPDF_BITMAP bitmap) const;
};
// A PDFium bitmap of ours, destroyed under the lock.
using OwnedBitmap = std::unique_ptr<std::remove_pointer_t<FPDF_BITMAP>, BitmapDeleter>;

struct PageObjectDeleter {
    void operator()(FPDF_PAGEOBJECT object) const;
};
// A page object on no page, destroyed under the lock unless released to a page or an edit.
using OwnedPageObject = std::unique_ptr<std::remove_pointer_t<FPDF_PAGEOBJECT>, PageObjectDeleter>;

// A new text object for a run of kept characters, with the origins its characters were written at
// (whitespace the font cannot write is left out; the gap stays).
struct RebuiltText {
    OwnedPageObject object;
    OriginList origins;
};

namespace ReplacementObjects {

// How far (points) a rebuilt character may land from where it was; a run that would move further is
// rasterised instead.
inline constexpr double kMaxGlyphShift = 0.05;
// Rasterised text: pixels per point, the margin around the run's boxes, and how far around each
// removed character the picture is cut out (points).
inline constexpr double kTextScale = 4;
inline constexpr double kRunMargin = 1;
inline constexpr double kCutOutGrowth = 0.5;
// The range of pixels per point at which an image with transparency is drawn anew.
inline constexpr double kMinImageScale = 1;
inline constexpr double kMaxImageScale = 300.0 / 72;
// The most pixels a rendering of one object may have.
inline constexpr double kMaxRenderPixels = 39'999'999;
// The most pixels an image may have to be cleared in its own pixels.
inline constexpr double kMaxImagePixels = double(1 << 28);
// Opaque black in PDFium's bitmap colour (0xAARRGGBB), and fully transparent.
inline constexpr uint32_t kOpaqueBlack = 0xFF000000;
inline constexpr uint32_t kTransparent = 0;

struct PixelSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

// Columns [left, right) and rows [top, bottom), rows counted from the top.
struct PixelSpan {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const PixelSpan&, const PixelSpan&) = default;
};

// The pixel size of `area` drawn at `scale` (each side rounded up); none when the numbers are not
// finite, a side is below 1 pixel or the whole is over kMaxRenderPixels.
std::optional<PixelSize> renderPixelSize(const Rect& area, double scale);

// The pixels of a rendering of `area` at `scale` (of `size`) that `rect` touches, rounded outwards
// and kept inside the rendering; none when they meet in no area.
std::optional<PixelSpan> spanInRendering(const Rect& rect, const Rect& area, double scale, PixelSize size);

// The pixels of an image of `size` drawn with `imageMatrix` (the unit square onto the page) that
// the mark touches, rounded outwards and kept inside the image; none when the mark misses it or
// the matrix cannot be inverted.
std::optional<PixelSpan> spanInImage(const Rect& mark, const Matrix& imageMatrix, PixelSize size);

// The pixels of an image of `size` drawn with `imageMatrix` that the mark touches, one span per
// row: spanInImage for an image drawn upright or turned by quarter turns, and for one drawn at
// another angle or slanted, in each row only the pixels whose square meets the mark, so that the
// black does not spread beyond it.
std::vector<PixelSpan> spansInImage(const Rect& mark, const Matrix& imageMatrix, PixelSize size);

// The scale at which an image with transparency of `pixelWidth` pixels (0 taken as 1) shown
// `shownWidth` points wide is drawn anew: its own resolution, kept between kMinImageScale and
// kMaxImageScale.
double transparentImageScale(unsigned pixelWidth, double shownWidth);

}  // namespace ReplacementObjects

// A new text object in the old object's font, size, matrix, colours and render mode holding the
// run's characters at their origins (in page space, put into the object's own space by `place`);
// the matrix is moved to the run's first glyph. The characters
// are written with the codes they came from, so that every glyph is the very one it was (ligatures
// and fonts without a Unicode encoding included); characters without a known code are written
// through the font's encoding. Nothing when the object has no font, its paint is a pattern, or a
// character's code has no character in the font or the font cannot write the character (a mapping
// test, not a width test): such a run is rasterised instead. Lock held inside.
std::optional<RebuiltText> rebuildTextObject(EngineDocument& document, FPDF_PAGEOBJECT textObject,
                                             std::span<const Glyph> run, const ObjectPlace& place = {});

// An image of the text object over the union of the run's boxes (grown by kRunMargin) at kTextScale,
// with the covered characters' boxes (grown by kCutOutGrowth) cut out transparent, placed for the
// object's `place`. Boxes are in page space. Nothing when the area is empty or too large, or the
// rendering fails.
OwnedPageObject rasterizeTextRun(EngineDocument& document, EnginePage& page, FPDF_PAGEOBJECT textObject,
                                 std::span<const Rect> runBoxes, std::span<const Rect> coveredBoxes,
                                 const ObjectPlace& place = {});

// A copy of the image with every mark (in page space) painted opaque black, in its own pixels when
// it is opaque, drawn anew over its bounds when it has transparency; placed for the image's `place`.
// Nothing when no mark meets the image or the copy cannot be made.
OwnedPageObject clearImageUnderMarks(EngineDocument& document, EnginePage& page, FPDF_PAGEOBJECT image,
                                     std::span<const Rect> marks, const ObjectPlace& place = {});

// The object drawn alone (every other object of the page hidden meanwhile, and inside the groups of
// `groups` every object but the next group or the object) over `area` at `scale`, on transparent
// pixels, the area's top-left corner on the first pixel. A rotated page is drawn unrotated and its
// rotation put back. Nothing when renderPixelSize refuses the area.
OwnedBitmap renderObjectAlone(EnginePage& page, FPDF_PAGEOBJECT object, const Rect& area, double scale,
                              std::span<const FPDF_PAGEOBJECT> groups = {});

// Fills the pixels of each rectangle (see spanInRendering) in a rendering of `area` at `scale` with
// `argb`.
void clearRectsInBitmap(std::span<const Rect> rects, FPDF_BITMAP bitmap, const Rect& area, double scale,
                        uint32_t argb);

}  // namespace tolva
