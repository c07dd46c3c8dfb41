#pragma once

// Pages for the paragraph edits, their corpus test and benchmark: text in embedded fonts next to
// text set with word and character spacing (which a content rewrite loses and the repair restores),
// in a PDFium-made subset font, rotated, and a small folder of such documents.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/RGBA.h"

namespace tolva::test {

// One line of text that PDFium writes into a page in an installed font, embedded and subset when
// the document is saved.
struct WrittenLine {
    std::string text;
    Matrix matrix;            // the text matrix: (1 0 0 1 x baseline) for upright text
    double size = 12;
    std::string postScriptName = "LiberationSans";
    RGBA color = RGBA::black();
};
// `pdf` with the lines added to page `pageIndex` (its content rewritten by PDFium), saved in full.
std::vector<uint8_t> withWrittenLines(const std::vector<uint8_t>& pdf, const std::vector<WrittenLine>& lines,
                                      int pageIndex = 0);

// The content of the paragraph page: a heading set with Tw and Tc in Helvetica (/F1), the two-line
// paragraph "The quick brown fox jumps over" / "the lazy dog by the river." in an embedded TrueType
// font (/F4) at x 72, baselines 700 and 686, size 12, a TJ-kerned line in Times (/F2), a footer
// with word spacing, and a grey rule.
std::vector<uint8_t> paragraphPage();
inline constexpr double kParagraphX = 72;
inline constexpr double kParagraphBaseline = 700;
inline constexpr double kParagraphAdvance = 14;

// A page whose two-line paragraph is in a true subset of LiberationSans that PDFium made, beside a
// heading in Helvetica: "Subset fonts hold only" / "the glyphs they show." at x 72, baselines 600
// and 586, size 12.
std::vector<uint8_t> subsetParagraphPage();

// A typical page of a report: a heading and five justified paragraphs of five to seven lines in
// an embedded serif font, page numbers and a rule.
std::vector<uint8_t> typicalPage();

// A dense page of `objectCount` text objects, one word each, in three columns of standard-font lines.
std::vector<uint8_t> densePage(int objectCount);

// A document of `pageCount` pages, each a heading in Helvetica and 48 lines of text in an embedded
// Liberation Serif (one font object for all pages, its file compressed, as real documents have it).
std::vector<uint8_t> longDocument(int pageCount);

// A small folder of generated documents for the corpus test: each of the pages above, rotated
// text, several pages with columns, a page without text, a page with a crop box, a locked
// document (when qpdf is installed) and a file that is no PDF.
void writeGeneratedCorpus(const std::filesystem::path& folder);

}  // namespace tolva::test
