#pragma once

#include <cmath>
#include <cstddef>
#include <string>

#include "engine/Geometry.h"
#include "engine/RGBA.h"

namespace tolva {

// One text object of a page as the engine reads it. A plain value: it names its object only by
// objectIndex, which is valid until the page's object list changes.
struct TextObject {
    int objectIndex = 0;      // position among all page objects, not among text objects only
    std::string text;         // UTF-8
    Rect bounds;              // page space
    Matrix matrix;
    double fontSize = 0;      // before the matrix
    std::string fontName;     // base name, subset prefix included
    std::string familyName;
    bool isEmbedded = false;
    int weight = 400;
    bool isItalic = false;
    RGBA fillColor = RGBA::black();
    int renderMode = 0;

    // The visible text size in points.
    double effectiveSize() const { return std::hypot(matrix.c, matrix.d) * fontSize; }
    Point origin() const { return {matrix.e, matrix.f}; }
    bool isUpright() const
    {
        return std::abs(matrix.b) < 0.001 && std::abs(matrix.c) < 0.001 && matrix.a > 0 && matrix.d > 0;
    }
    std::string cleanFontName() const { return removingSubsetPrefix(fontName); }
    bool hasSubsetPrefix() const { return cleanFontName() != fontName; }

    // "ABCDEF+Name" -> "Name"; anything else comes back unchanged.
    static std::string removingSubsetPrefix(const std::string& name);

    friend bool operator==(const TextObject&, const TextObject&) = default;
};

}  // namespace tolva

template <>
struct std::hash<tolva::TextObject> {
    size_t operator()(const tolva::TextObject& t) const noexcept;
};
