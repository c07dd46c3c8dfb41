#pragma once

// Line layout of edited text: styled runs become lines broken at spaces (never inside a word), with
// hard line breaks honoured, and each line becomes positioned runs of text, aligned or justified
// between the paragraph's starts and its right edge, one baseline per line advance down. Widths are
// the fonts' advance widths, and within a word the kerning its font's own program sets between its
// letters (never across a space or a change of style); each word and space stretch is measured
// once, and the kerning measured is the kerning written.
//
// Carriage returns, line and paragraph separators and the other line-break characters end lines and
// are never written as glyphs (CR LF is one break); a tab is a space.

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <fpdfview.h>

#include "engine/Geometry.h"
#include "engine/TextStyle.h"

namespace tolva::LineLayout {

// One word, or one stretch of spaces, of a laid line.
struct Piece {
    std::string text;  // the word, or one " " per space or tab of the source
    int style = 0;     // index into the layout's styles
    double width = 0;  // advance width in points, kerning included
    bool isSpace = false;
    // How far the text moves after each Unicode scalar of a word beyond its width (kerning); empty
    // when nothing is kerned.
    std::vector<double> kerns = {};
    friend bool operator==(const Piece&, const Piece&) = default;
};

// One line of a laid-out paragraph. A line never starts with a space piece.
struct LaidLine {
    std::vector<Piece> pieces;
    bool endsHard = false;  // ended by a line break in the text
    friend bool operator==(const LaidLine&, const LaidLine&) = default;
};

// A stretch of one line in one style at one position: it becomes one text object.
struct PlacedRun {
    std::string text;
    int style = 0;
    Matrix matrix;  // the text matrix
    // The kerning after each Unicode scalar of the text (points along the line), to be written as
    // the characters' positions; empty when nothing is kerned.
    std::vector<double> kerns = {};
    friend bool operator==(const PlacedRun&, const PlacedRun&) = default;
};

// Where and how the lines of a paragraph go.
struct Placement {
    double x0 = 0;             // start of the first line
    double x1 = 0;             // start of the other lines
    double right = 0;          // the right edge R
    TextAlignment alignment = TextAlignment::left;
    double lineAdvance = 0;    // baseline to baseline
    double firstBaseline = 0;
    bool isUpright = true;
    // For a paragraph that is not upright: the directions of its lines and the origin of its first line.
    Point unitX{1, 0};
    Point unitY{0, 1};
    Point anchor;
    // Where the text after each line break starts, in order (a listing's lines keep their own
    // indents); a line after a break beyond these starts at x1. Left-aligned upright text only.
    std::vector<double> breakStarts;
};

// The advance width of `text` in a PDFium font at `size`: the sum of the glyph widths of its Unicode
// scalars (a scalar the font cannot measure adds nothing). Engine lock held by the caller.
double pieceWidth(std::string_view text, FPDF_FONT font, double size);

// The width of a line's pieces without its trailing spaces.
double lineWidth(const std::vector<Piece>& pieces);

// How the layout measures text: whether a style can be drawn at all, and the width of a text in it.
struct Measure {
    std::function<bool(int style)> hasFont;
    std::function<double(std::string_view text, int style)> width;
    // The width of one space of a spaceless style; 0.28 × size when unset.
    std::function<double(int style)> spacelessWidth;
    // The kerning after each scalar of a word in a style (see FontShaping::kerning); none when unset.
    std::function<std::vector<double>(std::string_view word, int style)> kerning;
};

// The width a space of a font without a space glyph is set at: in a monospaced font (a listing's)
// the advance of its other glyphs, else 0.28 × size. Monospaced means that at least two of
// `characters`, which the font draws, advance alike and none differs. Engine lock held by the caller.
double spacelessWidth(FPDF_FONT font, double size, std::u32string_view characters);

// The runs broken into lines: the first line may take `firstWidth`, the others `otherWidth`. Runs
// whose style has no font, or is not in `styles`, are left out. Spaces of a style in `spaceless` are
// estimated by measure.spacelessWidth each. Never empty.
std::vector<LaidLine> layOutLines(const std::vector<StyledText>& runs, const std::vector<TextStyle>& styles,
                                  const Measure& measure, const std::set<int>& spaceless, double firstWidth,
                                  double otherWidth);
// The same, measuring with PDFium fonts by style, kerned from their embedded programs. Engine lock
// held by the caller.
std::vector<LaidLine> layOutLines(const std::vector<StyledText>& runs, const std::vector<TextStyle>& styles,
                                  const std::map<int, FPDF_FONT>& fonts, const std::set<int>& spaceless,
                                  double firstWidth, double otherWidth);

// The placed runs of every laid line, in order. Spaces of `spaceless` styles are never written: the
// word after them starts a run of its own. A justified line (not the last, not ending hard) spreads
// its spare width over its spaces, each word its own run. For a paragraph that is not upright, lines
// do not wrap and its right edge means nothing, so right, centred and justified lines align to the
// end of its widest new line instead.
std::vector<std::vector<PlacedRun>> placeLines(const std::vector<LaidLine>& lines, const Placement& placement,
                                               const std::set<int>& spaceless);

// Where each piece of each laid line starts along its line (x for upright text), as placeLines
// sets them: aligned, a justified line's spaces stretched.
std::vector<std::vector<double>> pieceStarts(const std::vector<LaidLine>& lines, const Placement& placement);

}  // namespace tolva::LineLayout
