/*
 * Folds a line's objects, in order, and then its measures into one hash; each step depends on the
 * hash so far, so the same objects in another order normally hash differently.
 */
#include "engine/TextLine.h"

size_t std::hash<tolva::TextLine>::operator()(const tolva::TextLine& line) const noexcept
{
    size_t h = 0;
    auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    // Adding 0.0 makes -0.0 hash like 0.0, which it equals.
    auto mixDouble = [&mix](double v) { mix(std::hash<double>{}(v + 0.0)); };
    for (const tolva::TextObject& object : line.objects)
        mix(std::hash<tolva::TextObject>{}(object));
    mixDouble(line.baseline);
    mixDouble(line.frame.origin.x);
    mixDouble(line.frame.origin.y);
    mixDouble(line.frame.size.width);
    mixDouble(line.frame.size.height);
    mixDouble(line.size);
    mixDouble(line.columnRight);
    return h;
}
