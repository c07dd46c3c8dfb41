#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/Geometry.h"
#include "engine/TextObject.h"

namespace tolva {

// One line of a paragraph: a run of a page's text objects on one baseline.
struct TextLine {
    std::vector<TextObject> objects;  // ascending x origin; never empty when made by the analysis
    double baseline = 0;              // y origin of the object with the most characters (the first of equals)
    Rect frame;                       // union of the objects' bounds
    double size = 0;                  // the largest effective size among the objects, not rounded
    double columnRight = 0;           // right edge of the line's text column; 0 for a rotated object's line

    friend bool operator==(const TextLine&, const TextLine&) = default;
};

}  // namespace tolva

template <>
struct std::hash<tolva::TextLine> {
    size_t operator()(const tolva::TextLine& line) const noexcept;
};
