#pragma once

#include <optional>

#include <QPalette>

#include "preferences/DesktopColorScheme.h"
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
// light and dark are our own palettes (Qt 6.4 has no way to force a colour scheme). System follows
// the desktop: its own palette, or ours when the desktop asks for dark or light and its palette is
// the other (and again whenever the desktop changes its mind, while the setting is system). With no
// value, the stored "appearance" decides ("light", "dark"; anything else, or nothing, is system).
// Needs a QGuiApplication; without one it does nothing. A style set later replaces the palette, so
// the application sets its style first.
void applyAppearance(std::optional<AppAppearance> appearance = std::nullopt);
void applyAppearance(std::optional<AppAppearance> appearance, const Settings& settings);
// With the desktop's scheme given instead of asked for.
void applyAppearance(std::optional<AppAppearance> appearance, const Settings& settings, DesktopColorScheme desktop);

// The palettes behind light and dark.
QPalette lightPalette();
QPalette darkPalette();

}  // namespace tolva
