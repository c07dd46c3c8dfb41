#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "engine/RGBA.h"
#include "engine/TextObject.h"

namespace tolva {

// The look of a piece of text.
struct TextStyle {
    std::string fontName;    // as read, subset prefix included
    std::string familyName;
    double size = 0;         // effective point size rounded to one decimal
    RGBA color = RGBA::black();
    int weight = 400;
    bool isItalic = false;
    int renderMode = 0;
    // How far the text sits above its line's baseline (below when negative), in points: a footnote
    // mark or an exponent. Set by the paragraph analysis, which knows the line; 0 for an object alone.
    double rise = 0;

    TextStyle() = default;
    TextStyle(std::string fontName, std::string familyName, double size, RGBA color, int weight, bool isItalic,
              int renderMode)
        : fontName(std::move(fontName)), familyName(std::move(familyName)), size(size), color(color),
          weight(weight), isItalic(isItalic), renderMode(renderMode)
    {
    }
    // The style of one text object: its effective size rounded half away from zero to one decimal.
    explicit TextStyle(const TextObject& object)
        : TextStyle(object.fontName, object.familyName, roundedSize(object.effectiveSize()), object.fillColor,
                    object.weight, object.isItalic, object.renderMode)
    {
    }

    static double roundedSize(double effectiveSize) { return std::round(effectiveSize * 10) / 10; }

    std::string cleanFontName() const { return TextObject::removingSubsetPrefix(fontName); }
    // The same look on the line's own baseline.
    TextStyle withoutRise() const
    {
        TextStyle style = *this;
        style.rise = 0;
        return style;
    }
    // Heavy by weight, or "bold" in the name in any ASCII case (a Turkish locale must not change that).
    bool isBold() const;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// One run of text in one style: `style` indexes the owning block's list of styles.
struct StyledText {
    std::string text;
    int style = 0;
    friend bool operator==(const StyledText&, const StyledText&) = default;
};

enum class TextAlignment { left, right, center, justified };

std::string_view rawValue(TextAlignment alignment);
// Exactly "left", "right", "center" or "justified"; nothing for any other text.
std::optional<TextAlignment> textAlignmentFromRawValue(std::string_view raw);

}  // namespace tolva

template <>
struct std::hash<tolva::TextStyle> {
    size_t operator()(const tolva::TextStyle& s) const noexcept;
};
template <>
struct std::hash<tolva::StyledText> {
    size_t operator()(const tolva::StyledText& s) const noexcept
    {
        return std::hash<std::string>{}(s.text) * 31 + std::hash<int>{}(s.style);
    }
};
