#pragma once

// The pure half of the repair that follows a content commit: which text object after the rewrite is
// which object before it, which characters moved, where they go back to, and which colours came back
// changed. No PDFium here, so every rule can be tried with plain numbers.

#include <cstddef>
#include <optional>
#include <set>
#include <vector>

#include "engine/ObjectStyle.h"
#include "engine/Geometry.h"
#include "engine/RGBA.h"

namespace tolva {

// The origins of one text object's characters in page space, in text-page order (generated
// characters left out). objectIndex counts all page objects.
struct ObjectOrigins {
    int objectIndex = 0;
    std::vector<Point> origins;
    friend bool operator==(const ObjectOrigins&, const ObjectOrigins&) = default;
};

// Every text object of a page in page-object order.
using OriginSnapshot = std::vector<ObjectOrigins>;

// One object's character origins, without its index: what a repair is handed for each object it
// should keep in place.
using OriginList = std::vector<Point>;

struct LayoutRepair {
    // A before list and a new text object are the same object when their first origins are closer.
    static constexpr double kSameObjectDistance = 4.0;
    // A character further than this from where it was has moved.
    static constexpr double kMovedDistance = 0.02;
    // Colour components further apart than this (of 255) differ.
    static constexpr int kColorTolerance = 2;
    // How far a style's box may be from its saved box and still be the same object.
    static constexpr double kTextStyleTolerance = 4.0;
    static constexpr double kOtherStyleTolerance = 1.0;

    // The before list of a repair: the snapshot's origin lists in order, less those of the objects
    // the edit replaced, moved or removed.
    static std::vector<OriginList> beforeList(const OriginSnapshot& snapshot, const std::set<int>& leftOut = {});

    // A before list and the after entry found for it.
    struct OriginMatch {
        size_t before = 0;
        size_t after = 0;
        bool isMoved = false;  // some character is more than kMovedDistance from its old origin
        friend bool operator==(const OriginMatch&, const OriginMatch&) = default;
    };
    // Pairs each before list of two or more origins with the first after entry, at or past a forward
    // cursor, that has as many origins and a first origin less than kSameObjectDistance away. A list
    // without a partner leaves the cursor where it was.
    static std::vector<OriginMatch> matchOrigins(const std::vector<OriginList>& before, const OriginSnapshot& after);

    // The horizontal distances of characters 1 ... n - 1 from character 0 in the object's own space
    // (what FPDFText_SetPositions takes), for an object drawn with `objectMatrix` whose characters
    // belong at `origins`. None for fewer than two origins, a singular or non-finite matrix, or an
    // offset that is not a finite 32-bit number.
    static std::optional<std::vector<float>> positionOffsets(const Matrix& objectMatrix, const OriginList& origins);

    // A saved style and the current style found for it.
    struct StyleMatch {
        size_t saved = 0;
        size_t current = 0;  // also the object index
        bool isFillChanged = false;
        bool isStrokeChanged = false;
        friend bool operator==(const StyleMatch&, const StyleMatch&) = default;
    };
    // Pairs each saved style with the first current style, at or past a forward cursor, of the same
    // type whose box is within the type's tolerance. Absent slots match nothing.
    static std::vector<StyleMatch> matchStyles(const std::vector<std::optional<ObjectStyle>>& saved,
                                               const std::vector<std::optional<ObjectStyle>>& current);
};

// Whether two colours differ by more than LayoutRepair::kColorTolerance in any component; false
// when either is absent (a pattern, or no colour to compare).
bool colorsDiffer(const std::optional<RGBA>& first, const std::optional<RGBA>& second);

}  // namespace tolva
