#pragma once

// The installed fonts, as the engine sees them: found by exact PostScript name, varied by bold and
// italic within a family, chosen to show a given text, asked which characters they have, and read as
// sfnt tables for embedding. fontconfig lists and ranks the fonts (FONTCONFIG_FILE chooses the
// configuration, as for every fontconfig program); FreeType reads them.
//
// Only scalable sfnt faces (TrueType or OpenType files) are offered, since only those can be embedded
// as they are; TrueType ("glyf") outlines are preferred to CFF ones when both exist under one name.
// The service has a mutex of its own around fontconfig and FreeType and never takes the engine lock,
// so it may be used from any thread, with or without the engine lock held.

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Font.h"
#include "engine/Geometry.h"
#include "engine/SfntTable.h"

namespace tolva {

class FontService {
public:
    // The process-wide service, set up on first use from the fontconfig configuration in force.
    static FontService& shared();

    // A service over the configuration in the given fonts.conf file.
    explicit FontService(const std::string& configFile);
    ~FontService();
    FontService(const FontService&) = delete;
    FontService& operator=(const FontService&) = delete;

    // The face whose PostScript name is exactly `postScriptName` (case and all), at `size`.
    std::optional<Font> font(std::string_view postScriptName, double size);
    // A face of the same family and width with bold and/or italic added to the font's own traits; none
    // when the family has no such face. Traits not asked for stay as the font has them.
    std::optional<Font> withTraits(const Font& font, bool bold, bool italic);
    // The configuration's first choice for a family name, generic ones ("sans-serif", "serif",
    // "monospace") included; none when no usable face is installed at all.
    std::optional<Font> preferred(std::string_view family, double size);
    // The face that best shows the characters of `text` in the configuration's order of preference
    // near `font` (same family, weight and slant first): the first that has all of them, else the one
    // that has most of those `font` lacks, else `font` itself. The result has the font's size.
    Font fallback(const Font& font, std::u32string_view text);

    // Whether the font maps the character to a glyph.
    bool hasGlyph(const Font& font, char32_t character);
    // Whether the font maps every character of `text` to a glyph.
    bool hasGlyphs(const Font& font, std::u32string_view text);
    // The font's tables in the order of its table directory; none when the face cannot be read.
    std::optional<std::vector<SfntTable>> tables(const Font& font);

    // The outline of the font's glyph for `character` at `size` points, unhinted, origin on the
    // baseline, y upwards, with its advance; none when the face cannot be read. A character the font
    // lacks gives the outline of its missing glyph.
    struct GlyphOutline {
        enum class Step { moveTo, lineTo, quadTo, cubicTo };
        // Each step takes its points in turn: one for a move or line, two for a quadratic curve (the
        // control point, then the end), three for a cubic one.
        std::vector<Step> steps;
        std::vector<Point> points;
        double advance = 0;
    };
    std::optional<GlyphOutline> glyphOutline(const Font& font, char32_t character, double size);

    // Every usable face (for diagnostics and tests), in a stable order, at size 12.
    std::vector<Font> installedFonts();

private:
    FontService();
    struct Impl;
    std::mutex mutex_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace tolva
