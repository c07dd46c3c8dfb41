#pragma once

#include <cmath>
#include <cstddef>
#include <optional>
#include <string>

#include "engine/Geometry.h"
#include "engine/RGBA.h"

namespace tolva {

// A short label that an object sets before its text with a wide gap, as pdfTeX writes a contents
// line's section number and title into one object: the label is the object's text up to byte
// `labelEnd`, its ink ends at `labelRight`, and the text after the gap starts at `textStart` (page
// space x of its first character's origin).
struct InnerTab {
    size_t labelEnd = 0;
    double labelRight = 0;
    double textStart = 0;
    friend bool operator==(const InnerTab&, const InnerTab&) = default;
};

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
    // Where the advance of the object's last visible character ends (page space x): the right edge
    // of the text as it was set, which the glyphs' ink may stop short of. None when unknown.
    std::optional<double> advanceEnd;
    // The label set apart from the rest of the object's text by a wide gap, if any.
    std::optional<InnerTab> innerTab;

    // The visible text size in points.
    double effectiveSize() const { return std::hypot(matrix.c, matrix.d) * fontSize; }
    Point origin() const { return {matrix.e, matrix.f}; }
    bool isUpright() const
    {
        return std::abs(matrix.b) < 0.001 && std::abs(matrix.c) < 0.001 && matrix.a > 0 && matrix.d > 0;
    }
    std::string cleanFontName() const { return removingSubsetPrefix(fontName); }
    bool hasSubsetPrefix() const { return cleanFontName() != fontName; }
    // Where the text as set ends on the right: its advance end when known, else its right edge.
    double setRight() const { return advanceEnd.value_or(bounds.maxX()); }

    // The weight of a font as its name and descriptor flags tell it, the weight PDFium reports only
    // when they say nothing: that is derived from the stem width, and regular fonts come out heavy
    // (a regular Times subset at 792). A name with a heavy word (Bold, Black, Heavy, Demi) is at
    // least 700; one with a regular word (Regular, Roman, Book, Light, Medium...) at most 400; the
    // ForceBold flag makes a font that names no weight at least 700.
    static int weightFromNameAndFlags(const std::string& fontName, int flags, int reportedWeight);

    // "ABCDEF+Name" -> "Name"; anything else comes back unchanged.
    static std::string removingSubsetPrefix(const std::string& name);

    friend bool operator==(const TextObject&, const TextObject&) = default;
};

}  // namespace tolva

template <>
struct std::hash<tolva::TextObject> {
    size_t operator()(const tolva::TextObject& t) const noexcept;
};
