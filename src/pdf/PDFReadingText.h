#pragma once

#include <vector>

#include <QString>
#include <QStringList>

#include "engine/Geometry.h"
#include "pdf/PDFSelection.h"

namespace tolva {

class PDFPage;

// A page's text read line by line along each line's own baseline, whatever its angle: a line set at
// 90°, upside down or slanted reads as it is written, also when its glyphs are placed one by one (as
// Qt, cairo and many printer drivers write them), which the page text (PDFPage::Text) then reads as
// scattered letters and line breaks. Searches that must not miss a word (redaction) read the page
// this way as well as through the page text.
//
// Characters are grouped by the direction of their baseline, then by baseline, then ordered along
// it; a space goes between two characters that stand apart by more than a word space, a line break
// between lines and where a line breaks off (a gap wider than a few characters, such as a column
// gutter). Characters that PDFium made up (its own spaces and line breaks) are left out.
//
// A value, computed afresh by `of`; the page's text is read once for it.
class PDFReadingText {
public:
    PDFReadingText() = default;
    // The page read so; empty for a page without text.
    static PDFReadingText of(const PDFPage& page);

    const QString& string() const { return string_; }
    // For each UTF-16 unit of `string`, the character of the page text (an index of PDFPage::Text)
    // it comes from; -1 for a space or a line break put in by the reading.
    const std::vector<int>& characterOfUnit() const { return characterOfUnit_; }

    // The page characters of a UTF-16 range of `string`, ascending, each once.
    std::vector<int> characters(int location, int length) const;
    // Those characters as a selection on `page` (the page this was read from); empty for none.
    PDFSelection selection(const std::shared_ptr<PDFPage>& page, int location, int length) const;

    // The tight boxes (the glyphs' ink) of characters of the page text, in page space; the null
    // rectangle for a character without one. Reads the page's text afresh.
    static std::vector<Rect> inkBoxes(const PDFPage& page, const std::vector<int>& characters);

    // Every whole word (a stretch between white space of `string`) with a character that the
    // redaction marks (page space) cover as redaction judges it (glyphIsCovered), in reading order,
    // each once: after a redaction, the words of which something stayed that should have gone.
    QStringList wordsCovered(const std::vector<Rect>& marks) const;
    // The characters the marks cover, in reading order, with one space where the reading has white
    // space between two of them: before a redaction, what it is going to remove.
    QString textCovered(const std::vector<Rect>& marks) const;

private:
    QString string_;
    std::vector<int> characterOfUnit_;
    std::vector<Rect> boxOfUnit_;  // the tight box of the unit's character; null for what the reading put in
};

}  // namespace tolva
