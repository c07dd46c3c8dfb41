#pragma once

// The recognised-text layer of a scanned page and the test whether a page looks scanned. Text
// recognition itself happens above the engine; it hands back lines, and each line becomes one
// invisible text object laid over the words it was read from, so the page looks the same but its
// text can be found and selected.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/EngineDocument.h"
#include "engine/EnginePage.h"
#include "engine/Geometry.h"
#include "engine/PixelImage.h"

namespace tolva {

// One line of recognised text. `bounds` is in points with its origin at the lower left of the page
// as it is drawn (its visible box), the line's baseline running from the bounds' origin at `angle`
// (radians, counter-clockwise; 0 for a level line).
struct RecognizedLine {
    std::string text;
    Rect bounds;
    double angle = 0;
    friend bool operator==(const RecognizedLine&, const RecognizedLine&) = default;
};

// The 27 characters outside Latin-1 that PDF's WinAnsiEncoding can show (its codes 0x80 to 0x9F).
const std::set<char32_t>& winAnsiExtras();

// Whether the text has a character that the standard Helvetica cannot show: one above U+00FF that
// is not in winAnsiExtras.
bool needsSystemFont(std::string_view text);

// The key under which the layer's standard Helvetica is kept in the document's loaded fonts.
inline constexpr const char* kRecognizedTextStandardFontKey = "Helvetica (standard)";

// Writes each line (trimmed; blank ones and boxes not over 1 point wide and high are skipped) as
// one invisible text object in Helvetica, or in an installed font that shows it when Helvetica
// cannot: its size 0.86 of the box's height, stretched to the box's width, turned by the line's
// angle, its baseline 0.2 of the height above the box's bottom. The page is rewritten when a line
// was written, and text already on it keeps its place. The number of lines written. Throws
// pageOutOfRange, or editFailed when the page cannot be rewritten (the page is then as it was).
int addRecognizedText(EngineDocument& document, const std::vector<RecognizedLine>& lines, int pageIndex);

// Whether the page looks like a scan: fewer than 20 characters of text (white space at the ends not
// counted) and at least one image object. Throws pageOutOfRange.
bool pageLooksScanned(EngineDocument& document, int pageIndex);

// A page drawn in gray for text recognition, with the scale that was really used.
struct RecognitionImage {
    PixelImage image;     // gray, top row first
    double scaleX = 1;    // pixels per point, across
    double scaleY = 1;    // pixels per point, down
    Size pageSize;        // the visible box in points, unturned
    int rotation = 0;     // 0, 90, 180 or 270: the page is drawn turned clockwise by this, as shown

    // A point given as fractions of the image's width from its left and of its height from its
    // bottom, in the page's terms of RecognizedLine (points from the unturned visible box's lower
    // left).
    Point pagePointAt(double across, double up) const
    {
        const double w = pageSize.width, h = pageSize.height;
        switch (rotation) {
        case 90:
            return {w * (1 - up), h * across};
        case 180:
            return {w * (1 - across), h * (1 - up)};
        case 270:
            return {w * up, h * (1 - across)};
        default:
            return {w * across, h * up};
        }
    }
    // A point of the image (pixels from the top left) in the same terms.
    Point pagePoint(double x, double y) const
    {
        return pagePointAt(x / std::max(image.width, 1), 1 - y / std::max(image.height, 1));
    }
    // The direction of the image's rows (left to right) in the page: 0 unturned, pi/2 for a page
    // shown turned a quarter clockwise (radians, counter-clockwise).
    double rowAngle() const;
};

// The page drawn in gray at `dpi` as it is shown: its content turned clockwise by `rotation`
// degrees (a multiple of 90; the rotation of the page that an upright copy was made from), its own
// rotation not counted, so that the recogniser reads the lines the way a reader does. Annotations
// included, on white. A page whose long side would exceed `maxSide` pixels is drawn smaller, so
// that a poster-sized page is still read. None for a page of no size.
std::optional<RecognitionImage> renderForRecognition(const EnginePage& page, double dpi = 300,
                                                     int maxSide = 10'000, int rotation = 0);

}  // namespace tolva
