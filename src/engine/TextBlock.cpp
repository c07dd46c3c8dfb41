/*
 * Flattens a block's lines and runs into single lists and strings, and hashes a block over the
 * same fields that its equality compares.
 */
#include "engine/TextBlock.h"

namespace tolva {

std::vector<TextObject> TextBlock::objects() const
{
    std::vector<TextObject> all;
    for (const TextLine& line : lines)
        all.insert(all.end(), line.objects.begin(), line.objects.end());
    return all;
}

// An index that several objects share appears once, and the result is in ascending order, not
// reading order.
std::set<int> TextBlock::objectIndexes() const
{
    std::set<int> indexes;
    for (const TextLine& line : lines) {
        for (const TextObject& object : line.objects)
            indexes.insert(object.objectIndex);
    }
    return indexes;
}

std::string TextBlock::text() const
{
    std::string all;
    for (const StyledText& run : runs)
        all += run.text;
    return all;
}

}  // namespace tolva

size_t std::hash<tolva::TextBlock>::operator()(const tolva::TextBlock& block) const noexcept
{
    size_t h = std::hash<int>{}(block.id);
    auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    // Adding 0.0 turns -0.0 into 0.0: the two compare equal, so blocks that differ only in that
    // must hash alike.
    auto mixDouble = [&mix](double v) { mix(std::hash<double>{}(v + 0.0)); };
    for (const tolva::TextLine& line : block.lines)
        mix(std::hash<tolva::TextLine>{}(line));
    mixDouble(block.frame.origin.x);
    mixDouble(block.frame.origin.y);
    mixDouble(block.frame.size.width);
    mixDouble(block.frame.size.height);
    mix(std::hash<tolva::TextAlignment>{}(block.alignment));
    mixDouble(block.lineAdvance);
    for (const tolva::TextStyle& style : block.styles)
        mix(std::hash<tolva::TextStyle>{}(style));
    for (const tolva::StyledText& run : block.runs)
        mix(std::hash<tolva::StyledText>{}(run));
    return h;
}
