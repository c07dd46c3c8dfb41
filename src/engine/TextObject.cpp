#include "engine/TextObject.h"

namespace tolva {

std::string TextObject::removingSubsetPrefix(const std::string& name)
{
    const size_t plus = name.find('+');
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
    return h;
}
