#pragma once

#include "engine/Geometry.h"

namespace tolva {

// How a page box is shown: turned clockwise by the page's rotation, its top-left corner at the
// origin of the display, x to the right and y downwards, some display units per point. Renderers and
// page views map between page space and the display with it, so that both agree at every rotation.
struct PDFPageGeometry {
    Rect box;          // page space
    int rotation = 0;  // 0, 90, 180 or 270 (clockwise)

    bool isSideways() const { return rotation == 90 || rotation == 270; }
    // The box's size as shown, in points.
    Size displaySize() const
    {
        return isSideways() ? Size{box.height(), box.width()} : Size{box.width(), box.height()};
    }

    // Page space to the display, `sx` display units per point across the display and `sy` down it.
    Matrix toDisplay(double sx, double sy) const
    {
        switch (rotation) {
        case 90:
            return {0, sy, sx, 0, -box.minY() * sx, -box.minX() * sy};
        case 180:
            return {-sx, 0, 0, sy, box.maxX() * sx, -box.minY() * sy};
        case 270:
            return {0, -sy, -sx, 0, box.maxY() * sx, box.maxX() * sy};
        default:
            return {sx, 0, 0, -sy, -box.minX() * sx, box.maxY() * sy};
        }
    }
    Matrix toDisplay(double scale) const { return toDisplay(scale, scale); }
    // The display back to page space.
    Matrix fromDisplay(double scale) const { return toDisplay(scale).inverted(); }

    friend bool operator==(const PDFPageGeometry&, const PDFPageGeometry&) = default;
};

}  // namespace tolva
