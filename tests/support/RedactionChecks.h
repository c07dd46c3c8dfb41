#pragma once

// What the redaction tests and benchmark ask of a page and of saved bytes: where a word is (as a
// mark would cover it), the characters of a page with their origins, and whether any trace of a
// text is left anywhere in a file.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace tolva::test {

// One mark per occurrence of `word` on the page: the union of its characters' boxes grown by half
// a point across and a point up and down, as marking a text selection does.
std::vector<Rect> wordMarks(const std::vector<uint8_t>& pdf, const std::string& word, int pageIndex = 0);

// One mark per word of the page (a stretch of characters between white space), in reading order,
// grown as wordMarks grows them.
std::vector<Rect> everyWordMark(const std::vector<uint8_t>& pdf, int pageIndex = 0);

// A character of a page with its origin, in text-page order (characters the text page makes up
// left out).
struct PageGlyph {
    char32_t character = 0;
    Point origin;
};
std::vector<PageGlyph> pageGlyphs(const std::vector<uint8_t>& pdf, int pageIndex = 0);

// The page's glyphs without those of the first occurrence of each of `words`.
std::vector<PageGlyph> withoutWords(const std::vector<PageGlyph>& glyphs, const std::vector<std::string>& words);

// The largest distance between the origins of the visible glyphs of two lists with the same
// characters in the same order; infinite when the characters differ. White space is left out: the
// text page merges a space that starts an object into the one before it.
double largestGlyphDrift(const std::vector<PageGlyph>& before, const std::vector<PageGlyph>& after);

// Where a text still shows in a saved file, if anywhere: as it stands or as hex (either case) in
// the bytes with every stream inflated, the same in qpdf's reading of the file (every stream
// decoded, no object streams; when qpdf is at hand), in the strings of a text block of that reading
// joined, in the text of any text object of any page, or in what pdftotext reads. Empty when there
// is no trace.
std::string traceOf(const std::vector<uint8_t>& pdf, const std::string& text);

// pdftotext's reading of the file, in its own layout.
std::string pdftotextOf(const std::vector<uint8_t>& pdf);

}  // namespace tolva::test
