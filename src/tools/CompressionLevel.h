#pragma once

// The three presets of file-size reduction as people choose them, stored and exchanged by their
// text values "high", "balanced" and "smallest", with the engine's settings behind each.

#include "engine/ImageRecompression.h"
#include "preferences/TextEnum.h"

namespace tolva {

enum class CompressionLevel { high, balanced, smallest };

template <>
struct TextEnumTraits<CompressionLevel> {
    static constexpr const char* context = "CompressionLevel";
    static constexpr std::array<TextEnumCase<CompressionLevel>, 3> cases{{
        {CompressionLevel::high, "high", QT_TRANSLATE_NOOP("CompressionLevel", "High Quality")},
        {CompressionLevel::balanced, "balanced", QT_TRANSLATE_NOOP("CompressionLevel", "Balanced")},
        {CompressionLevel::smallest, "smallest", QT_TRANSLATE_NOOP("CompressionLevel", "Smallest")},
    }};
};

inline CompressionSettings compressionSettings(CompressionLevel level)
{
    switch (level) {
    case CompressionLevel::high:
        return CompressionSettings::highQuality;
    case CompressionLevel::balanced:
        return CompressionSettings::balanced;
    case CompressionLevel::smallest:
        return CompressionSettings::smallest;
    }
    return CompressionSettings::balanced;
}

}  // namespace tolva
