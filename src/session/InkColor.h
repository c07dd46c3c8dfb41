/*
 * Gives each markup ink a stored text value, a translatable label and a drawing colour. The table
 * and the switch are separate, so a new ink needs an entry in both and a larger array size.
 */
#pragma once

#include <QColor>

#include "preferences/TextEnum.h"

namespace tolva {

// The colours of new markup; the setting "defaultInk" holds a case's text value.
enum class InkColor { yellow, green, blue, pink, purple, red, black };

template <>
struct TextEnumTraits<InkColor> {
    // Must equal the context in the marks below, since Qt files and looks up translations by
    // context.
    static constexpr const char* context = "InkColor";
    static constexpr std::array<TextEnumCase<InkColor>, 7> cases{{
        {InkColor::yellow, "yellow", QT_TRANSLATE_NOOP("InkColor", "Yellow")},
        {InkColor::green, "green", QT_TRANSLATE_NOOP("InkColor", "Green")},
        {InkColor::blue, "blue", QT_TRANSLATE_NOOP("InkColor", "Blue")},
        {InkColor::pink, "pink", QT_TRANSLATE_NOOP("InkColor", "Pink")},
        {InkColor::purple, "purple", QT_TRANSLATE_NOOP("InkColor", "Purple")},
        {InkColor::red, "red", QT_TRANSLATE_NOOP("InkColor", "Red")},
        {InkColor::black, "black", QT_TRANSLATE_NOOP("InkColor", "Black")},
    }};
};

// The ink's opaque sRGB colour.
inline QColor color(InkColor ink)
{
    // Without a default label, compilers that check enum switches can report an ink that has no
    // colour.
    switch (ink) {
    case InkColor::yellow: return QColor::fromRgbF(1.0f, 0.85f, 0.2f);
    case InkColor::green: return QColor::fromRgbF(0.42f, 0.82f, 0.45f);
    case InkColor::blue: return QColor::fromRgbF(0.35f, 0.62f, 1.0f);
    case InkColor::pink: return QColor::fromRgbF(1.0f, 0.48f, 0.68f);
    case InkColor::purple: return QColor::fromRgbF(0.66f, 0.5f, 0.98f);
    case InkColor::red: return QColor::fromRgbF(0.9f, 0.22f, 0.2f);
    case InkColor::black: return QColor::fromRgbF(0.12f, 0.12f, 0.14f);
    }
    // Reached for a value outside the enumerators; gives an invalid QColor.
    return {};
}

}  // namespace tolva
