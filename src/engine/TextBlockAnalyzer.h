#pragma once

// The paragraph analysis: turns the text objects of one page into lines and the lines into
// paragraph blocks with styled runs. Pure computation on values: no PDFium call, no lock, no state.

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/TextBlock.h"
#include "engine/TextLine.h"
#include "engine/TextObject.h"
#include "engine/TextStyle.h"

namespace tolva::TextBlockAnalyzer {

// The page's paragraphs: blocks of the upright objects in reading order (columns one after the
// other), then one block per rotated, skewed or mirrored object in page order; ids are the
// positions in the list.
std::vector<TextBlock> blocks(const std::vector<TextObject>& objects);

// --- Lines ---

// Whether an object takes part: text that is not only whitespace and newlines, or exactly one space.
bool takesPart(const TextObject& object);
// Upright objects into lines: sorted top to bottom (0.01 tolerance), grouped by baseline against each
// group's first object, each group split at wide gaps. Lines come out in group order, unsorted.
std::vector<TextLine> groupLines(const std::vector<TextObject>& uprightObjects);
// One baseline group into lines from left to right, split where the gap after an object is wide.
std::vector<TextLine> splitAtGaps(std::vector<TextObject> group);
// A line from a non-empty run of objects in x order; its column edge is left at 0.
TextLine makeLine(std::vector<TextObject> run);
// The lines of the upright objects among `objects`, in line order, with their column edges.
std::vector<TextLine> lines(const std::vector<TextObject>& objects);
// A line's text with a space inferred wherever the gap between two objects is wide enough.
std::string lineText(const TextLine& line);
// Whether line `a` stopped early enough before its column edge to have held the first word of `b`.
bool endsEarly(const TextLine& a, const TextLine& b);
// The style of the line's object with the most characters (the first of equals).
TextStyle dominantStyle(const TextLine& line);

// A list item's label: a bullet, or a short number or letter followed by "." or ")".
bool isListLabel(std::string_view text);

// A section's number as a contents page sets it before the title: "1", "2.3.1", "A.1", "IV".
bool isSectionNumber(std::string_view text);

// A contents line's dot leader and page number at the end of a text: `begin` is where the leader's
// first dot is, `numberBegin` where the number is (byte offsets), `numberEnd` where it ends.
struct Leader {
    size_t begin = 0;
    size_t numberBegin = 0;
    size_t numberEnd = 0;
    friend bool operator==(const Leader&, const Leader&) = default;
};
// The leader of a text that ends in at least three dots ("." or "…", spaces between them allowed)
// and then one page number (digits, roman numerals, or a label such as "A-3"); none otherwise.
std::optional<Leader> findLeader(std::string_view text);

// --- Blocks ---

// Blocks in reading order: a block comes after those above it in its column, and after those in
// the columns to its left unless a block between them reaches across both (a heading over the
// whole width ends the columns above it); otherwise in the order given. Pages of more than
// kMaxOrderedBlocks blocks keep the order given.
inline constexpr size_t kMaxOrderedBlocks = 200;
std::vector<TextBlock> readingOrder(std::vector<TextBlock> blocks);
// Sorted lines grouped into paragraph blocks, in the order in which each block's first line comes.
std::vector<TextBlock> paragraphs(const std::vector<TextLine>& sortedLines);
// Whether `b` continues a block whose last line is `a`, given the block's reference advance and lines.
bool continues(const TextLine& a, const TextLine& b, std::optional<double> referenceAdvance,
               const std::vector<TextLine>& blockLines);
// The alignment the lines of one block agree on.
TextAlignment alignment(const std::vector<TextLine>& lines);
// One block from its lines: styled runs, frame, line advance and alignment.
TextBlock makeBlock(std::vector<TextLine> lines, int id);
// Where in the block's text (TextBlock::text) each of its lines begins, line separators and joined
// hyphens accounted for; just {0} for a block that the analysis would not have made of its lines.
std::vector<size_t> lineStarts(const TextBlock& block);
// Adds text in a style: the style is found or appended, and the text joins the last run when that
// run has the same style (also for empty text).
void appendRun(const std::string& text, const TextStyle& style, std::vector<TextStyle>& styles,
               std::vector<StyledText>& runs);

// A stable merge sort that stays well defined when `less` is not transitive (positions compared
// within a tolerance): it only ever moves elements between two buffers, whatever `less` answers.
// Elements that `less` never separates keep their order.
template <class T, class Less>
void stableSort(std::vector<T>& items, Less less)
{
    const size_t n = items.size();
    if (n < 2)
        return;
    std::vector<T> from = std::move(items);
    std::vector<T> to(n);
    for (size_t width = 1; width < n; width *= 2) {
        for (size_t lo = 0; lo < n; lo += 2 * width) {
            const size_t mid = std::min(lo + width, n);
            const size_t hi = std::min(lo + 2 * width, n);
            size_t i = lo, j = mid, k = lo;
            while (i < mid && j < hi)
                to[k++] = less(from[j], from[i]) ? std::move(from[j++]) : std::move(from[i++]);
            while (i < mid)
                to[k++] = std::move(from[i++]);
            while (j < hi)
                to[k++] = std::move(from[j++]);
        }
        std::swap(from, to);
    }
    items = std::move(from);
}

}  // namespace tolva::TextBlockAnalyzer
