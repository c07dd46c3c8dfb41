/*
 * Splits a page's text into lines once, in the constructor, and answers questions about points and
 * ranges from that table; nothing changes it afterwards. Points take one of two routes:
 * characterAt wants a character box within a tolerance and may find none, while caretPlace takes
 * the nearest line however far away it is. wordAt and lineAt build on the first, range on the
 * second. Positions stay character indexes throughout; word alone hands ICU UTF-16 units and maps
 * the boundaries it gets back to characters.
 */
#include "pdf/PDFTextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace tolva {
namespace {

bool isLineBreak(QChar c)
{
    return c == u'\r' || c == u'\n';
}

// How far the point is from the rectangle, across and along.
std::pair<double, double> distances(const Rect& r, const Point& p)
{
    // At most one of the outer terms is positive, and inside the span the 0.0 wins. For a span of
    // 10 to 20, x = 23 gives max(-13, 0, 3) = 3 and x = 15 gives 0.
    const double dx = std::max({r.minX() - p.x, 0.0, p.x - r.maxX()});
    const double dy = std::max({r.minY() - p.y, 0.0, p.y - r.maxY()});
    return {dx, dy};
}

}  // namespace

PDFTextLayout::PDFTextLayout(QString string, std::vector<int> unitOfCharacter, std::vector<Rect> boxes,
                             const std::vector<int>& lineEnds)
    : string_(std::move(string)), unitOfCharacter_(std::move(unitOfCharacter)), boxes_(std::move(boxes))
{
    // A map that does not fit the text leaves a layout without characters rather than a wrong one.
    if (unitOfCharacter_.size() != boxes_.size() + 1 || unitOfCharacter_.back() != string_.size()) {
        boxes_.clear();
        unitOfCharacter_.assign(1, 0);
        string_.clear();
        return;
    }
    Line line;
    // Closes the line that runs from line.firstCharacter up to but not including `end`. The caller
    // moves firstCharacter on afterwards. Empty lines are dropped here, so the second half of a CR
    // LF pair adds none: in "ab\r\ncd" the lines are characters 0 to 1 and 4 to 5.
    auto flush = [&](int end) {
        line.characterCount = end - line.firstCharacter;
        line.bounds = Rect::null();
        for (int c = line.firstCharacter; c < end; ++c) {
            if (!boxes_[size_t(c)].isNull())
                line.bounds = line.bounds.united(boxes_[size_t(c)]);
        }
        if (line.characterCount > 0 && !line.bounds.isNull())
            lines_.push_back(line);
    };
    auto lineEnd = lineEnds.begin();
    for (int c = 0; c < characterCount(); ++c) {
        if (isLineBreak(string_.at(unitOfCharacter_[size_t(c)]))) {
            flush(c);
            line.firstCharacter = c + 1;
            continue;
        }
        // Both sequences ascend, so one pass is enough. An entry that names a line break is never
        // compared, because the branch above continues first; this loop then steps over it.
        while (lineEnd != lineEnds.end() && *lineEnd < c)
            ++lineEnd;
        if (lineEnd != lineEnds.end() && *lineEnd == c) {
            // A hyphen that ends its line, and the next line's first word straight after it.
            flush(c + 1);
            line.firstCharacter = c + 1;
        }
    }
    // The last line has no break after it to close it.
    flush(characterCount());
}

Rect PDFTextLayout::characterBounds(int character) const
{
    if (character < 0 || character >= characterCount())
        return Rect::null();
    return boxes_[size_t(character)];
}

int PDFTextLayout::characterAt(const Point& point, double tolerance) const
{
    int best = -1;
    // Boxes may overlap: the nearest box wins, and among boxes that contain the point the one whose
    // middle is closest.
    double bestDistance = std::numeric_limits<double>::infinity();
    double bestMiddle = bestDistance;
    for (const Line& line : lines_) {
        // A line whose grown bounds miss the point is skipped whole, which spares measuring its
        // characters.
        if (!line.bounds.insetBy(-tolerance, -tolerance).contains(point))
            continue;
        for (int c = line.firstCharacter; c < line.firstCharacter + line.characterCount; ++c) {
            const Rect& box = boxes_[size_t(c)];
            if (box.isNull())
                continue;
            const auto [dx, dy] = distances(box, point);
            const double distance = std::hypot(dx, dy);
            const double middle = std::hypot(point.x - box.midX(), point.y - box.midY());
            // The distance is measured straight, not per axis: with a tolerance of 1.5, a point
            // 1.2 to the side of a corner and 1.2 above it is about 1.7 away and does not count.
            if (distance > tolerance)
                continue;
            // Boxes that contain the point all have distance 0, so the middle decides between
            // them. For boxes spanning 0 to 10 and 8 to 20 at the same height, a point at x = 9
            // level with their middles is 4 from the first middle and 5 from the second, and the
            // first wins.
            if (distance < bestDistance || (distance == bestDistance && middle < bestMiddle)) {
                best = c;
                bestDistance = distance;
                bestMiddle = middle;
            }
        }
    }
    return best;
}

int PDFTextLayout::nearestLine(const Point& point) const
{
    int best = -1;
    // Lines level with the point come first (the nearest of them across); then the nearest of all.
    bool bestIsLevel = false;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < lines_.size(); ++i) {
        const auto [dx, dy] = distances(lines_[i].bounds, point);
        const bool level = dy == 0;
        const double distance = level ? dx : std::hypot(dx, dy);
        if ((level && !bestIsLevel) || (level == bestIsLevel && distance < bestDistance)) {
            best = int(i);
            bestIsLevel = level;
            bestDistance = distance;
        }
    }
    return best;
}

int PDFTextLayout::caretPlace(const Point& point) const
{
    const int index = nearestLine(point);
    if (index < 0)
        return 0;
    const Line& line = lines_[size_t(index)];
    // Height no longer matters once the line is chosen. With boxes 0 to 10 and 10 to 20 for
    // characters 5 and 6, x = 12 gives place 6 and x = 17 gives place 7, the line's end.
    for (int c = line.firstCharacter; c < line.firstCharacter + line.characterCount; ++c) {
        const Rect& box = boxes_[size_t(c)];
        if (!box.isNull() && point.x < box.midX())
            return c;
    }
    return line.firstCharacter + line.characterCount;
}

PDFTextLayout::Range PDFTextLayout::range(const Point& from, const Point& to) const
{
    const int a = caretPlace(from);
    const int b = caretPlace(to);
    // Dragging backwards gives the same range: places 9 and 4 become first 4, count 5.
    return {std::min(a, b), std::abs(b - a)};
}

PDFTextLayout::Range PDFTextLayout::word(int character) const
{
    if (character < 0 || character >= characterCount())
        return {};
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> words(icu::BreakIterator::createWordInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status) || !words)
        return {character, 1};
    // This constructor aliases string_'s buffer instead of copying it, so the text must stay
    // unchanged while the iterator works on it.
    const icu::UnicodeString text(false, reinterpret_cast<const UChar*>(string_.utf16()), int32_t(string_.size()));
    words->setText(text);
    const int unit = unitOfCharacter_[size_t(character)];
    // preceding() looks strictly before its offset, so a unit that already starts a word must be
    // kept or the previous word would be taken. In "to be", unit 3 is a boundary and stays, while
    // unit 4 goes back to 3.
    const int32_t start = words->isBoundary(unit) ? unit : words->preceding(unit);
    int32_t end = words->following(unit);
    if (end == icu::BreakIterator::DONE)
        end = int32_t(string_.size());
    // Back from UTF-16 units to characters: the first character at or after each boundary.
    auto characterOfUnit = [&](int32_t u) {
        return int(std::lower_bound(unitOfCharacter_.begin(), unitOfCharacter_.end(), u) - unitOfCharacter_.begin());
    };
    // Taking the minimum here and the maximum below keeps the asked character inside the result,
    // with a count of at least 1, wherever the boundaries fall.
    const int first = std::min(characterOfUnit(std::max(start, 0)), character);
    const int last = std::max(characterOfUnit(end), character + 1);
    return {first, last - first};
}

PDFTextLayout::Range PDFTextLayout::line(int character) const
{
    for (const Line& line : lines_) {
        if (character >= line.firstCharacter && character < line.firstCharacter + line.characterCount)
            return {line.firstCharacter, line.characterCount};
    }
    return {};
}

std::optional<PDFTextLayout::Range> PDFTextLayout::wordAt(const Point& point, double tolerance) const
{
    const int c = characterAt(point, tolerance);
    if (c < 0)
        return std::nullopt;
    return word(c);
}

std::optional<PDFTextLayout::Range> PDFTextLayout::lineAt(const Point& point, double tolerance) const
{
    const int c = characterAt(point, tolerance);
    if (c >= 0)
        return line(c);
    // The point may lie in a wide gap between two characters, too far from either box but still
    // within the line's bounds. Here the first matching line in text order wins.
    for (const Line& line : lines_) {
        if (line.bounds.insetBy(-tolerance, -tolerance).contains(point))
            return Range{line.firstCharacter, line.characterCount};
    }
    return std::nullopt;
}

std::vector<Rect> PDFTextLayout::rects(Range range) const
{
    std::vector<Rect> result;
    const int end = range.first + std::max(range.count, 0);
    for (const Line& line : lines_) {
        // Clamping to the line keeps the box indexes valid for any range and splits it by line.
        // With lines of characters 0 to 4 and 6 to 9, the range {3, 5} gives one rectangle for 3
        // to 4 and one for 6 to 7.
        const int first = std::max(range.first, line.firstCharacter);
        const int stop = std::min(end, line.firstCharacter + line.characterCount);
        Rect r = Rect::null();
        for (int c = first; c < stop; ++c) {
            if (!boxes_[size_t(c)].isNull())
                r = r.united(boxes_[size_t(c)]);
        }
        if (!r.isNull())
            result.push_back(r);
    }
    return result;
}

}  // namespace tolva
