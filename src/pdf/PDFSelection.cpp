/*
 * Keeps a selection as a list of character ranges, each on one page, in the order they were added.
 * Ranges count characters of the page text, while strings count UTF-16 units, so text is reached
 * through the page text's `units` conversion. The methods that read a selection go through this
 * list, and those that build one leave out empty ranges and null pages, which lets the readers use
 * a range's page without a test.
 */
#include "pdf/PDFSelection.h"

#include <algorithm>

#include "pdf/PDFPage.h"

namespace tolva {

PDFSelection::PDFSelection(std::shared_ptr<PDFPage> page, int firstCharacter, int characterCount)
{
    if (page && characterCount > 0 && firstCharacter >= 0)
        ranges_.push_back({std::move(page), firstCharacter, characterCount});
}

// Pages come in the order the ranges first name them, which need not be their order in a document.
std::vector<std::shared_ptr<PDFPage>> PDFSelection::pages() const
{
    std::vector<std::shared_ptr<PDFPage>> result;
    for (const Range& r : ranges_) {
        if (std::find(result.begin(), result.end(), r.page) == result.end())
            result.push_back(r.page);
    }
    return result;
}

QString PDFSelection::string() const
{
    QString out;
    const PDFPage* previous = nullptr;
    for (const Range& r : ranges_) {
        const auto text = r.page->text();
        // Only a change of page puts in a line break; two ranges on one page are joined with
        // nothing between them.
        if (previous && previous != r.page.get())
            out.append(u'\n');
        const auto [location, length] = text->units(r.firstCharacter, r.characterCount);
        QString piece = text->string.mid(location, length);
        // A hyphen that only broke a word at a line end is no part of the word.
        const auto& hyphens = text->wordBreakHyphens;
        // The binary searches need the hyphen indexes in ascending order; they pick those inside
        // the half-open range.
        const auto first = std::lower_bound(hyphens.begin(), hyphens.end(), r.firstCharacter);
        const auto last = std::lower_bound(first, hyphens.end(), r.firstCharacter + r.characterCount);
        // Removal runs from the back so that earlier offsets stay valid. With the piece starting
        // at unit 100 and hyphens at 105 and 110, offset 10 goes first, then 5.
        for (auto it = std::make_reverse_iterator(last); it != std::make_reverse_iterator(first); ++it) {
            const auto [unit, units] = text->units(*it, 1);
            piece.remove(unit - location, units);
        }
        out.append(piece);
        previous = r.page.get();
    }
    return out;
}

// The null rectangle when no selected character on this page has a box.
Rect PDFSelection::bounds(const PDFPage& page) const
{
    Rect result = Rect::null();
    for (const Range& r : ranges_) {
        if (r.page.get() != &page)
            continue;
        for (int c = r.firstCharacter; c < r.firstCharacter + r.characterCount; ++c) {
            const Rect box = page.characterBounds(c);
            if (!box.isNull())
                result = result.united(box);
        }
    }
    return result;
}

// Answers for the first range on the page alone, in UTF-16 units; later ranges there are not
// included.
std::optional<std::pair<int, int>> PDFSelection::textRange(const PDFPage& page) const
{
    for (const Range& r : ranges_) {
        if (r.page.get() == &page)
            return page.text()->units(r.firstCharacter, r.characterCount);
    }
    return std::nullopt;
}

std::vector<PDFSelection> PDFSelection::selectionsByLine() const
{
    std::vector<PDFSelection> lines;
    for (const Range& r : ranges_) {
        const auto text = r.page->text();
        const int end = std::min(r.firstCharacter + r.characterCount, text->characterCount());
        int start = r.firstCharacter;
        // Ends a line before `stop`. It reads `start` by reference, so callers move `start` on
        // after each call; stretches that are empty or only white space add no line.
        auto flush = [&](int stop) {
            bool visible = false;
            for (int c = start; c < stop && !visible; ++c) {
                const auto [u, n] = text->units(c, 1);
                for (int k = u; k < u + n && !visible; ++k)
                    visible = !text->string.at(k).isSpace();
            }
            if (visible) {
                PDFSelection line(r.page, start, stop - start);
                line.color_ = color_;
                lines.push_back(std::move(line));
            }
        };
        for (int c = r.firstCharacter; c < end; ++c) {
            const QChar ch = text->string.at(text->unitOfCharacter(c));
            if (ch == u'\r' || ch == u'\n') {
                flush(c);
                start = c + 1;
            } else if (std::binary_search(text->lineEndHyphens.begin(), text->lineEndHyphens.end(), c)) {
                // The hyphen ends its line; the next line goes on without a line break.
                flush(c + 1);
                start = c + 1;
            }
        }
        flush(end);
    }
    return lines;
}

void PDFSelection::append(const Range& range)
{
    if (range.characterCount <= 0 || !range.page)
        return;
    if (!ranges_.empty()) {
        Range& last = ranges_.back();
        const int lastEnd = last.firstCharacter + last.characterCount;
        // Merges ranges that overlap or touch: 5 to 8 and then 8 to 10 become five characters from
        // 5. Only the last range is compared, so the order of adding decides what merges.
        if (last.page == range.page && range.firstCharacter <= lastEnd &&
            range.firstCharacter + range.characterCount >= last.firstCharacter) {
            const int first = std::min(last.firstCharacter, range.firstCharacter);
            const int end = std::max(lastEnd, range.firstCharacter + range.characterCount);
            last.firstCharacter = first;
            last.characterCount = end - first;
            return;
        }
    }
    ranges_.push_back(range);
}

void PDFSelection::add(const PDFSelection& other)
{
    for (const Range& r : other.ranges_)
        append(r);
}

}  // namespace tolva
