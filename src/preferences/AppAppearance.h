#pragma once

#include <optional>

#include <QPalette>

#include "preferences/TextEnum.h"

namespace tolva {

class Settings;

// The application's light or dark look; stored under "appearance".
enum class AppAppearance { system, light, dark };

template <>
struct TextEnumTraits<AppAppearance> {
    static constexpr const char* context = "AppAppearance";
    static constexpr std::array<TextEnumCase<AppAppearance>, 3> cases{{
        {AppAppearance::system, "system", QT_TRANSLATE_NOOP("AppAppearance", "Match System")},
        {AppAppearance::light, "light", QT_TRANSLATE_NOOP("AppAppearance", "Light")},
        {AppAppearance::dark, "dark", QT_TRANSLATE_NOOP("AppAppearance", "Dark")},
    }};
};

// Sets the application-wide palette, so every window, open or opened later, takes it at once:
// light and dark are our own palettes (Qt 6.4 has no way to force a colour scheme), system puts back
// the desktop's own. With no value, the stored "appearance" decides ("light", "dark"; anything
// else, or nothing, is system). Needs a QGuiApplication; without one it does nothing. A style set
// later replaces the palette, so the application sets its style first.
void applyAppearance(std::optional<AppAppearance> appearance, const Settings& settings);
void applyAppearance(std::optional<AppAppearance> appearance = std::nullopt);

// The palettes behind light and dark.
QPalette lightPalette();
QPalette darkPalette();

}  // namespace tolva
