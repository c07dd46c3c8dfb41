#pragma once

// Kerning of re-set text from the font program a PDF font embeds: HarfBuzz reads the program's own
// tables (a TrueType or OpenType `kern` table, GPOS pair positioning, CFF-flavoured OpenType alike)
// and says how much the advance between two glyphs of a word grows or shrinks. Fonts whose program
// HarfBuzz cannot read (bare CFF, Type 1), fonts that are not embedded, and glyphs the text cannot
// be matched to in the program add nothing: their text keeps the PDF font's own widths.
//
// Only positions change: every character stays the glyph the PDF font draws for it (no ligatures,
// no substitutions), so the text is written and read back character for character.

#include <memory>
#include <string_view>
#include <vector>

#include <fpdfview.h>

namespace tolva::FontShaping {

// A font program ready for kerning, shared by every font that embeds the same bytes. Made once per
// program and kept (a handful of the latest), so that measuring the words of an edit reads no font
// data again.
class Face;

// The face of `font`'s embedded program; null when the font embeds none or HarfBuzz cannot read
// it. Engine lock held by the caller.
std::shared_ptr<const Face> faceOf(FPDF_FONT font);

// How far (points, along the line) the text moves after each Unicode scalar of `text` set in
// `font` at `size`, beyond the scalar's own width: negative pulls the next scalar closer. One entry
// per scalar, the last always 0; empty when nothing in the text is kerned. A scalar the program
// maps to no glyph, or to a glyph whose advance is not the PDF font's width for it (the PDF font
// draws another glyph), is kerned with neither neighbour. Engine lock held by the caller.
std::vector<double> kerning(const Face& face, FPDF_FONT font, std::u32string_view text, double size);

// How many faces are kept.
inline constexpr size_t kKeptFaces = 16;

}  // namespace tolva::FontShaping
