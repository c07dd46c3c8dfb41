#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QColor>
#include <QString>

#include "engine/Geometry.h"

namespace tolva {

class PDFPage;

// A stretch of text on one or more pages: character ranges of the pages' text, in order. A value:
// copies are independent, and two selections are equal when they cover the same characters of the
// same page objects in the same order and have the same colour.
class PDFSelection {
public:
    struct Range {
        std::shared_ptr<PDFPage> page;
        int firstCharacter = 0;  // character index in the page's text (not a UTF-16 offset)
        int characterCount = 0;
        friend bool operator==(const Range&, const Range&) = default;
    };

    PDFSelection() = default;
    PDFSelection(std::shared_ptr<PDFPage> page, int firstCharacter, int characterCount);

    bool isEmpty() const { return ranges_.empty(); }
    const std::vector<Range>& ranges() const { return ranges_; }

    // The pages the selection touches, in order of first appearance.
    std::vector<std::shared_ptr<PDFPage>> pages() const;
    // The selected text as it is copied: without the hyphens that only broke a word at a line end
    // (PDFPage::Text::wordBreakHyphens); the parts on different pages are joined by a line break.
    QString string() const;
    // The union of the selected characters' loose boxes on `page`, in page space (PDF user space,
    // independent of the page's rotation); the null rectangle when the selection has nothing there.
    // Line breaks that the text extraction inserted have no box and do not count.
    Rect bounds(const PDFPage& page) const;
    // The UTF-16 range (location, length) of the selection's first range on `page`, if any.
    std::optional<std::pair<int, int>> textRange(const PDFPage& page) const;

    // One selection per text line, in order; lines are split at the line breaks of the page text,
    // which are not part of any line, and after a hyphen that ends a line; lines made only of white
    // space are left out.
    std::vector<PDFSelection> selectionsByLine() const;

    // Adds another selection's ranges after this one's (touching or overlapping ranges on the same
    // page merge).
    void add(const PDFSelection& other);

    // The colour in which a page view highlights the selection; none for the view's own colour.
    const std::optional<QColor>& color() const { return color_; }
    void setColor(const QColor& color) { color_ = color; }

    friend bool operator==(const PDFSelection&, const PDFSelection&) = default;

private:
    void append(const Range& range);

    std::vector<Range> ranges_;
    std::optional<QColor> color_;
};

}  // namespace tolva
