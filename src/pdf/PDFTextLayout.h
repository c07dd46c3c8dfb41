#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <QString>

#include "engine/Geometry.h"

namespace tolva {

// Where the characters of one page's text are, for choosing text with the pointer: the lines, the
// character under a point, the caret place nearest to a point, words and lines around a character,
// and the rectangles that show a range. Built once from the page text and its character boxes
// (page space); a value that any thread may read, with no PDFium behind it.
//
// Positions are character indexes of the page text (not UTF-16 units). A caret place is a boundary
// between characters, 0 ... characterCount.
class PDFTextLayout {
public:
    struct Line {
        int firstCharacter = 0;
        int characterCount = 0;
        Rect bounds;  // the union of the line's character boxes
    };
    // A range of characters.
    struct Range {
        int first = 0;
        int count = 0;
        friend bool operator==(const Range&, const Range&) = default;
    };

    PDFTextLayout() = default;
    // `string` is the page text, `unitOfCharacter` its character-to-UTF-16 map (one more entry than
    // there are characters) and `boxes` the box of each character (the null rectangle for line
    // breaks and characters without one). `lineEnds` are characters after which a line ends
    // though no line break follows (PDFium's line-end hyphens), in ascending order.
    PDFTextLayout(QString string, std::vector<int> unitOfCharacter, std::vector<Rect> boxes,
                  const std::vector<int>& lineEnds = {});

    int characterCount() const { return int(boxes_.size()); }
    Rect characterBounds(int character) const;
    // The lines of the text, split at its line breaks and after its line ends; lines without any
    // box are left out.
    const std::vector<Line>& lines() const { return lines_; }

    // The character whose box, grown by `tolerance` points, contains the point; -1 when none does.
    int characterAt(const Point& point, double tolerance = 0) const;
    // The caret place nearest to the point: on the nearest line, before the first character whose
    // middle lies beyond the point, else at the line's end. 0 for a page without text.
    int caretPlace(const Point& point) const;
    // The characters between the caret places nearest to the two points, in text order.
    Range range(const Point& from, const Point& to) const;

    // The word around the character (Unicode word boundaries; a run of spaces or a punctuation mark
    // counts as one); empty for an index outside the text.
    Range word(int character) const;
    // The line of the character; empty when it is on none.
    Range line(int character) const;
    // The word or line under the point (within `tolerance` points of a character); none elsewhere.
    std::optional<Range> wordAt(const Point& point, double tolerance = 1.5) const;
    std::optional<Range> lineAt(const Point& point, double tolerance = 1.5) const;

    // One rectangle per line for the characters of the range (their boxes' union on that line).
    std::vector<Rect> rects(Range range) const;

private:
    // The index in lines_ of the line nearest to the point; -1 without lines.
    int nearestLine(const Point& point) const;

    QString string_;
    std::vector<int> unitOfCharacter_;
    std::vector<Rect> boxes_;
    std::vector<Line> lines_;
};

}  // namespace tolva
