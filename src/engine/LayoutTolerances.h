#pragma once

// How close is close enough when the page's text is read into lines and paragraphs, and when an
// edit decides how its text is set. Lengths in points; shares are of a font size. The values were
// tuned on office-suite exports, pdfTeX output and scans, and the paragraph tests pin them.

#include <algorithm>

namespace tolva::LayoutTolerances {

// Text objects whose baselines are this close are on one baseline when they are put in order.
inline constexpr double kSameObjectBaseline = 0.01;
// Lines whose baselines are this close are side by side: put in order left to right, and the
// neighbours (table cells, columns) of one another.
inline constexpr double kSameLineBaseline = 0.5;
// Objects whose baselines differ by more than this share of the larger size start a new line.
inline constexpr double kNewLineShare = 0.25;
// An origin that lies left of an object's ink by up to this share of its size is a glyph's side
// bearing, and counts as where the text as set begins.
inline constexpr double kSideBearingShare = 0.25;

// A gap between two objects on one baseline wider than this many sizes separates them into lines.
inline constexpr double kColumnGap = 1.0;
// After a list item's bullet or number, the gap to the item's text may be this many sizes wide.
inline constexpr double kLabelGap = 1.6;
// A contents entry's section number may stand this many sizes before its title (a tab).
inline constexpr double kSectionNumberGap = 3.0;
// A gap between two objects wider than this share of the smaller size is a space between words;
// a hyphen set as an object of its own that close to its word belongs to it.
inline constexpr double kWordGapShare = 0.15;

// Edges and centres within this share of the size, but never less than kMinAlignment, line up.
inline constexpr double kAlignmentShare = 0.15;
inline constexpr double kMinAlignment = 1.5;
constexpr double alignmentTolerance(double size) { return std::max(kAlignmentShare * size, kMinAlignment); }

// Lines of one paragraph: sizes within this share of each other, ...
inline constexpr double kSameSizeShare = 0.15;
// ... baselines between this many sizes apart ...
inline constexpr double kMinLineAdvance = 0.9;
inline constexpr double kMaxLineAdvance = 1.5;
// ... and as far apart as the paragraph's other lines, within this share (at least kMinAdvanceSlack).
inline constexpr double kAdvanceSlackShare = 0.12;
inline constexpr double kMinAdvanceSlack = 1.0;
// A first line in a size this much larger than the next (or bold over regular) is a heading.
inline constexpr double kHeadingSizeRatio = 1.05;
// Lines that start more than this many sizes apart are set differently, unless centred on one axis
// or ending at one right edge with the wider at most kRightAlignedWidthRatio times the narrower.
inline constexpr double kSameStartSizes = 4.0;
inline constexpr double kRightAlignedWidthRatio = 2.5;

// A line ends early (before the column's right edge) when the room left after it, less this share
// of its size, exceeds the next line's first word and this share of the size more.
inline constexpr double kEarlyEndMarginShare = 0.5;
inline constexpr double kEarlyEndSlackShare = 0.3;

// Lines stacked from one start that each take less than this share of the width of the text within
// kNearbyLineSizes sizes above and below them are an address's lines: paragraphs of their own.
inline constexpr double kStackedLineShare = 0.5;
inline constexpr double kNearbyLineSizes = 10;

// Lines in one column start within this many sizes of each other, in sizes within this share.
inline constexpr double kColumnStartSizes = 2.5;
inline constexpr double kColumnSizeShare = 0.2;

// A line shorter than this share of the way to the next cell's text on its baseline is short in its
// table cell: a label or a number, not a cell's text that wrapped.
inline constexpr double kShortCellShare = 0.6;

// A footnote mark or an exponent: at most this many characters, on a line at least this many times
// its size, its baseline at most this many of the line's sizes above (or below) the line's, starting
// at most this share of the line's size after an object of the line.
inline constexpr int kMaxScriptCharacters = 4;
inline constexpr double kScriptSizeRatio = 1.15;
inline constexpr double kMaxScriptRise = 0.6;
inline constexpr double kMaxScriptDrop = 0.35;
inline constexpr double kScriptGapShare = 0.3;
// An object whose baseline is off its line's by more than this share of the line's size is raised
// or lowered there.
inline constexpr double kScriptRiseShare = 0.05;

// The line advance of a paragraph of one line, in sizes.
inline constexpr double kSingleLineAdvance = 1.2;

}  // namespace tolva::LayoutTolerances
