#pragma once

#include <optional>

#include "engine/Geometry.h"
#include "engine/RGBA.h"

namespace tolva {

// The look of one page object, kept across a content regeneration.
struct ObjectStyle {
    int type = 0;  // PDFium's page object type: 1 text, 2 path, 3 image, 4 shading, 5 form
    Rect bounds;
    std::optional<RGBA> fill;    // absent for a pattern fill or when PDFium gives none
    std::optional<RGBA> stroke;  // likewise for the stroke
    friend bool operator==(const ObjectStyle&, const ObjectStyle&) = default;
};

}  // namespace tolva
