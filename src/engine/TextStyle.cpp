#include "engine/TextStyle.h"

namespace tolva {
namespace {

bool containsAsciiCaseInsensitive(std::string_view haystack, std::string_view needle)
{
    const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
    if (needle.size() > haystack.size())
        return false;
    for (size_t i = 0; i + needle.size() <= haystack.size(); ++i) {
        size_t k = 0;
        while (k < needle.size() && lower(haystack[i + k]) == lower(needle[k]))
            ++k;
        if (k == needle.size())
            return true;
    }
    return false;
}

}  // namespace

bool TextStyle::isBold() const
{
    return weight > 599 || containsAsciiCaseInsensitive(cleanFontName(), "bold");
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
    for (TextAlignment a : {TextAlignment::left, TextAlignment::right, TextAlignment::center, TextAlignment::justified}) {
        if (rawValue(a) == raw)
            return a;
    }
    return std::nullopt;
}

}  // namespace tolva

size_t std::hash<tolva::TextStyle>::operator()(const tolva::TextStyle& s) const noexcept
{
    size_t h = std::hash<std::string>{}(s.fontName);
    auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    mix(std::hash<std::string>{}(s.familyName));
    mix(std::hash<double>{}(s.size));
    mix(std::hash<tolva::RGBA>{}(s.color));
    mix(std::hash<int>{}(s.weight));
    mix(s.isItalic);
    mix(std::hash<int>{}(s.renderMode));
    return h;
}
