/*
 * Decides whether a style counts as bold, converts alignments to and from their text, and hashes
 * styles.
 */
#include "engine/TextStyle.h"

#include "engine/Unicode.h"

namespace tolva {

bool TextStyle::isBold() const
{
    // A weight of 600 already counts. The subset tag is dropped first, so "ABBOLD+Times" does not
    // match by its tag.
    return weight > 599 || Unicode::containsAsciiCaseInsensitive(cleanFontName(), "bold");
}

std::string_view rawValue(TextAlignment alignment)
{
    switch (alignment) {
    case TextAlignment::left:
        return "left";
    case TextAlignment::right:
        return "right";
    case TextAlignment::center:
        return "center";
    case TextAlignment::justified:
        return "justified";
    }
    return "left";
}

std::optional<TextAlignment> textAlignmentFromRawValue(std::string_view raw)
{
    // Comparing against rawValue keeps both directions in step; an alignment missing from this
    // list would not be found.
    for (TextAlignment a : {TextAlignment::left, TextAlignment::right, TextAlignment::center, TextAlignment::justified}) {
        if (rawValue(a) == raw)
            return a;
    }
    return std::nullopt;
}

}  // namespace tolva

size_t std::hash<tolva::TextStyle>::operator()(const tolva::TextStyle& s) const noexcept
{
    // The rise is not mixed in: styles that differ only in it share a hash and are told apart by
    // equality.
    size_t h = std::hash<std::string>{}(s.fontName);
    auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    mix(std::hash<std::string>{}(s.familyName));
    // Adding 0.0 makes -0.0 hash like 0.0, which it equals.
    mix(std::hash<double>{}(s.size + 0.0));
    mix(std::hash<tolva::RGBA>{}(s.color));
    mix(std::hash<int>{}(s.weight));
    mix(s.isItalic);
    mix(std::hash<int>{}(s.renderMode));
    return h;
}
