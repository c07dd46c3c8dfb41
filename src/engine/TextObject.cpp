/*
 * Settles a font's weight from its name and flags, strips subset tags from font names, and hashes
 * text objects. The weight lookup strips the tag first, then lets a heavy word win over a regular
 * one, a regular word over the ForceBold flag, and that flag over the reported weight.
 */
#include "engine/TextObject.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>

namespace tolva {
namespace {

bool containsAny(const std::string& lowered, std::initializer_list<const char*> words)
{
    return std::ranges::any_of(words, [&](const char* w) { return lowered.find(w) != std::string::npos; });
}

}  // namespace

int TextObject::weightFromNameAndFlags(const std::string& fontName, int flags, int reportedWeight)
{
    // The tag goes before lowercasing, because it is recognised by its capitals; left in, its
    // letters could match a word below.
    std::string name = removingSubsetPrefix(fontName);
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (containsAny(name, {"bold", "black", "heavy", "demi", "fett"}))
        return std::max(reportedWeight, 700);
    // A lighter reported weight survives: "light" with 300 stays 300, with 792 it becomes 400.
    if (containsAny(name, {"regular", "-regu", "roman", "book", "light", "thin", "medium", "normal", "plain"}))
        return std::min(reportedWeight, 400);
    constexpr int kForceBold = 1 << 18;
    // A negative value such as -1 has this bit set too, so the sign is tested first.
    if (flags > 0 && (flags & kForceBold) != 0)
        return std::max(reportedWeight, 700);
    return reportedWeight;
}

std::string TextObject::removingSubsetPrefix(const std::string& name)
{
    const size_t plus = name.find('+');
    // With nothing after the plus, "ABCDEF+" comes back whole, not as an empty name.
    if (plus == std::string::npos || plus == 0 || plus + 1 >= name.size())
        return name;
    if (plus != 6)
        return name;
    for (size_t i = 0; i < plus; ++i) {
        if (name[i] < 'A' || name[i] > 'Z')
            return name;
    }
    return name.substr(plus + 1);
}

}  // namespace tolva

size_t std::hash<tolva::TextObject>::operator()(const tolva::TextObject& t) const noexcept
{
    size_t h = 0;
    auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    // Adding 0.0 makes -0.0 (common in matrices) hash like 0.0, which it equals.
    auto mixDouble = [&mix](double v) { mix(std::hash<double>{}(v + 0.0)); };
    mix(std::hash<int>{}(t.objectIndex));
    mix(std::hash<std::string>{}(t.text));
    mixDouble(t.bounds.origin.x);
    mixDouble(t.bounds.origin.y);
    mixDouble(t.bounds.size.width);
    mixDouble(t.bounds.size.height);
    for (double v : {t.matrix.a, t.matrix.b, t.matrix.c, t.matrix.d, t.matrix.e, t.matrix.f})
        mixDouble(v);
    mixDouble(t.fontSize);
    mix(std::hash<std::string>{}(t.fontName));
    mix(std::hash<std::string>{}(t.familyName));
    mix(t.isEmbedded);
    mix(std::hash<int>{}(t.weight));
    mix(t.isItalic);
    mix(std::hash<tolva::RGBA>{}(t.fillColor));
    mix(std::hash<int>{}(t.renderMode));
    // No advance end hashes like 0, and textStart alone stands for the inner tab; equality tells
    // such objects apart.
    mixDouble(t.advanceEnd.value_or(0));
    mixDouble(t.innerTab ? t.innerTab->textStart : 0);
    return h;
}
