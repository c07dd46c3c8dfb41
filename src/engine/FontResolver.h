#pragma once

// Picks an installed font that looks like the font of a piece of text and can draw a given text: the
// text's own font, a fixed metric-compatible stand-in for common office and TeX fonts, the name with
// its commas made dashes, then a sans, serif or monospaced family by keywords with bold and italic
// as the style asks, and last the font the system offers for the text itself.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Font.h"
#include "engine/FontService.h"
#include "engine/TextStyle.h"

namespace tolva::FontResolver {

// Font name -> PostScript name of the installed font that stands in for it.
const std::map<std::string, std::string>& substitutes();

// The PostScript names the keyword fallback starts from.
inline constexpr std::string_view kMonospacedBase = "LiberationMono";
inline constexpr std::string_view kSerifBase = "LiberationSerif";
inline constexpr std::string_view kSansBase = "LiberationSans";

// The font for text in `style`, at the style's size (at least 1). Absent only when no usable font is
// installed at all. Makes no PDFium call and takes no engine lock. When the keyword family's base font
// is not installed, the configuration's choice for the generic family ("sans-serif", "serif",
// "monospace") stands in.
std::optional<Font> font(const TextStyle& style, std::string_view text,
                         FontService& service = FontService::shared());

// Whether the font has a glyph for every character of `text` that is not whitespace.
bool covers(const Font& font, std::string_view text, FontService& service = FontService::shared());

// The font as one sfnt file, from its tables; none when they make no file.
std::optional<std::vector<uint8_t>> sfntData(const Font& font);

}  // namespace tolva::FontResolver
