#pragma once

#include <functional>

namespace tolva {

// What the desktop asks applications for: a dark or a light look, or no preference. Qt 6.4 learns
// it only on some desktops (through a platform theme that may not be installed); the desktop portal
// tells on all that have one (the "color-scheme" of "org.freedesktop.appearance").
enum class DesktopColorScheme { noPreference, dark, light };

// Asks the desktop portal on the session bus; noPreference without a bus, portal or answer in time.
DesktopColorScheme desktopColorScheme();

// Calls `changed` on the main thread whenever the desktop's colour scheme changes, for the life of
// the process. Does nothing without a session bus.
void watchDesktopColorScheme(std::function<void()> changed);

}  // namespace tolva
