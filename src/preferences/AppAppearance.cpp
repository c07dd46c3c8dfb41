/*
 * Turns an appearance choice into the palette the whole application uses. The three
 * applyAppearance overloads form a chain: the shortest supplies the shared settings, the next
 * registers a desktop watcher once and asks for the desktop's scheme, and the longest picks a
 * palette and sets it. The watcher's callback enters at the longest one, so a desktop change skips
 * the registration. Both fixed palettes are colour tables that pass through one builder, which
 * keeps their roles in step.
 */
#include "preferences/AppAppearance.h"

#include <QGuiApplication>

#include "preferences/Settings.h"

namespace tolva {
namespace {

// One colour per palette role, plus three for the disabled state. The tables below name these
// fields in designated initializers, which must follow the declaration order, so reordering here
// means reordering both tables. A field left out of a table would become an invalid QColor.
struct Colors {
    QColor window, windowText, base, alternateBase, toolTipBase, toolTipText, placeholderText, text, button,
        buttonText, brightText, light, midlight, mid, dark, shadow, highlight, highlightedText, link, linkVisited,
        disabledText, disabledHighlight, disabledHighlightedText;
};

// setColor without a group writes the active, inactive and disabled groups together, so an
// inactive window looks the same as an active one.
QPalette paletteOf(const Colors& c)
{
    QPalette p;
    p.setColor(QPalette::Window, c.window);
    p.setColor(QPalette::WindowText, c.windowText);
    p.setColor(QPalette::Base, c.base);
    p.setColor(QPalette::AlternateBase, c.alternateBase);
    p.setColor(QPalette::ToolTipBase, c.toolTipBase);
    p.setColor(QPalette::ToolTipText, c.toolTipText);
    p.setColor(QPalette::PlaceholderText, c.placeholderText);
    p.setColor(QPalette::Text, c.text);
    p.setColor(QPalette::Button, c.button);
    p.setColor(QPalette::ButtonText, c.buttonText);
    p.setColor(QPalette::BrightText, c.brightText);
    p.setColor(QPalette::Light, c.light);
    p.setColor(QPalette::Midlight, c.midlight);
    p.setColor(QPalette::Mid, c.mid);
    p.setColor(QPalette::Dark, c.dark);
    p.setColor(QPalette::Shadow, c.shadow);
    p.setColor(QPalette::Highlight, c.highlight);
    p.setColor(QPalette::HighlightedText, c.highlightedText);
    p.setColor(QPalette::Link, c.link);
    p.setColor(QPalette::LinkVisited, c.linkVisited);
    // The disabled overrides must come after the calls above, which would otherwise overwrite them
    // with the normal colours.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText})
        p.setColor(QPalette::Disabled, role, c.disabledText);
    p.setColor(QPalette::Disabled, QPalette::Highlight, c.disabledHighlight);
    p.setColor(QPalette::Disabled, QPalette::HighlightedText, c.disabledHighlightedText);
    return p;
}

}  // namespace

QPalette lightPalette()
{
    return paletteOf({
        .window = QColor(0xec, 0xec, 0xec),
        .windowText = QColor(0x1d, 0x1d, 0x1f),
        .base = QColor(0xff, 0xff, 0xff),
        .alternateBase = QColor(0xf4, 0xf4, 0xf5),
        .toolTipBase = QColor(0xfb, 0xfb, 0xfb),
        .toolTipText = QColor(0x1d, 0x1d, 0x1f),
        .placeholderText = QColor(0x8e, 0x8e, 0x93),
        .text = QColor(0x1d, 0x1d, 0x1f),
        .button = QColor(0xf7, 0xf7, 0xf7),
        .buttonText = QColor(0x1d, 0x1d, 0x1f),
        .brightText = QColor(0xd7, 0x26, 0x1e),
        .light = QColor(0xff, 0xff, 0xff),
        .midlight = QColor(0xe2, 0xe2, 0xe4),
        .mid = QColor(0xb9, 0xb9, 0xbd),
        .dark = QColor(0x9c, 0x9c, 0xa0),
        .shadow = QColor(0x6e, 0x6e, 0x73),
        .highlight = QColor(0x0a, 0x64, 0xd6),
        .highlightedText = QColor(0xff, 0xff, 0xff),
        .link = QColor(0x0a, 0x5c, 0xc8),
        .linkVisited = QColor(0x6e, 0x3c, 0xb4),
        .disabledText = QColor(0xa1, 0xa1, 0xa6),
        .disabledHighlight = QColor(0xc7, 0xc7, 0xcc),
        .disabledHighlightedText = QColor(0xf2, 0xf2, 0xf2),
    });
}

// The window colour has a lightness of about 43 of 255, against 236 in the light palette, so the
// two fall on opposite sides of the 128 used to tell dark from light.
QPalette darkPalette()
{
    return paletteOf({
        .window = QColor(0x2a, 0x2a, 0x2d),
        .windowText = QColor(0xe9, 0xe9, 0xeb),
        .base = QColor(0x1e, 0x1e, 0x20),
        .alternateBase = QColor(0x26, 0x26, 0x29),
        .toolTipBase = QColor(0x3a, 0x3a, 0x3d),
        .toolTipText = QColor(0xf2, 0xf2, 0xf4),
        .placeholderText = QColor(0x8e, 0x8e, 0x93),
        .text = QColor(0xe9, 0xe9, 0xeb),
        .button = QColor(0x3a, 0x3a, 0x3d),
        .buttonText = QColor(0xe9, 0xe9, 0xeb),
        .brightText = QColor(0xff, 0x6b, 0x61),
        .light = QColor(0x50, 0x50, 0x54),
        .midlight = QColor(0x43, 0x43, 0x46),
        .mid = QColor(0x30, 0x30, 0x33),
        .dark = QColor(0x1a, 0x1a, 0x1c),
        .shadow = QColor(0x00, 0x00, 0x00),
        .highlight = QColor(0x2f, 0x7d, 0xe1),
        .highlightedText = QColor(0xff, 0xff, 0xff),
        .link = QColor(0x6c, 0xb4, 0xff),
        .linkVisited = QColor(0xc0, 0x9c, 0xff),
        .disabledText = QColor(0x7c, 0x7c, 0x80),
        .disabledHighlight = QColor(0x48, 0x48, 0x4c),
        .disabledHighlightedText = QColor(0xa0, 0xa0, 0xa4),
    });
}

void applyAppearance(std::optional<AppAppearance> appearance, const Settings& settings, DesktopColorScheme desktop)
{
    // The cast also yields null when there is no application object at all.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    switch (appearance.value_or(settings.appearance())) {
    case AppAppearance::light:
        QGuiApplication::setPalette(lightPalette());
        break;
    case AppAppearance::dark:
        QGuiApplication::setPalette(darkPalette());
        break;
    case AppAppearance::system: {
        // A palette that sets no role resolves every role from the platform's own palette.
        QGuiApplication::setPalette(QPalette());
        // Read only after the reset above: with our dark palette still set, this would measure our
        // own window colour, not the platform's.
        const bool isDark = QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
        // With no preference, or when the platform's palette already agrees with the desktop,
        // neither branch runs and the platform's palette stays.
        if (desktop == DesktopColorScheme::dark && !isDark)
            QGuiApplication::setPalette(darkPalette());
        else if (desktop == DesktopColorScheme::light && isDark)
            QGuiApplication::setPalette(lightPalette());
        break;
    }
    }
}

void applyAppearance(std::optional<AppAppearance> appearance, const Settings& settings)
{
    // Returning before the static below keeps a call made too early from using up the single
    // registration.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    // The first time the appearance is applied, start following the desktop's changes: they
    // matter while the stored appearance is system.
    static const bool isWatching = [] {
        // The callback reads the shared settings afresh, since the caller's settings object may be
        // gone by the time it runs.
        watchDesktopColorScheme([] {
            if (Settings::shared().appearance() == AppAppearance::system)
                applyAppearance(AppAppearance::system, Settings::shared(), desktopColorScheme());
        });
        return true;
    }();
    (void)isWatching;
    // The desktop is asked only for system; light and dark ignore the scheme, so noPreference
    // merely fills the argument.
    const AppAppearance chosen = appearance.value_or(settings.appearance());
    applyAppearance(chosen, settings,
                    chosen == AppAppearance::system ? desktopColorScheme() : DesktopColorScheme::noPreference);
}

void applyAppearance(std::optional<AppAppearance> appearance)
{
    applyAppearance(appearance, Settings::shared());
}

}  // namespace tolva
