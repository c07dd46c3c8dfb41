#pragma once

#include <cstddef>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/TextLine.h"
#include "engine/TextObject.h"
#include "engine/TextStyle.h"

namespace tolva {

// One paragraph of a page: its lines, and its text as styled runs over a per-block style list.
struct TextBlock {
    int id = 0;                        // position in the list of one analysis; meaningless across analyses
    std::vector<TextLine> lines;       // reading order, first line first
    Rect frame;                        // union of the lines' frames
    TextAlignment alignment = TextAlignment::left;
    double lineAdvance = 0;            // first baseline minus second; 1.2 x the line size for one line
    std::vector<TextStyle> styles;     // distinct styles in order of first use
    std::vector<StyledText> runs;      // the text, in order, as runs over `styles`

    // The objects of all lines, line after line.
    std::vector<TextObject> objects() const;
    // The page-object indexes of those objects.
    std::set<int> objectIndexes() const;
    // The texts of all runs concatenated.
    std::string text() const;
    // The first line's baseline; the top of the frame when there are no lines.
    double firstBaseline() const { return lines.empty() ? frame.maxY() : lines.front().baseline; }

    friend bool operator==(const TextBlock&, const TextBlock&) = default;
};

}  // namespace tolva

template <>
struct std::hash<tolva::TextBlock> {
    size_t operator()(const tolva::TextBlock& block) const noexcept;
};
