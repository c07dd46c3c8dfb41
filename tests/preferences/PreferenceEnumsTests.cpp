/*
 * Checks the preference enums as texts and the effect of one of them, the appearance, on the
 * application's palette. The stored text is parsed strictly, an appearance passed to the call goes
 * before it, and the desktop's colour scheme counts only while the outcome is to follow the
 * system. The palette belongs to the whole application, so the second test keeps the desktop's own
 * at the start and puts it back at the end.
 */
#include <gtest/gtest.h>

#include "preferences/AppAppearance.h"
#include "preferences/DefaultZoom.h"
#include "preferences/PageLayout.h"
#include "preferences/Settings.h"
#include "support/GuiApplication.h"
#include "support/TestFiles.h"
#include "support/TextEnumChecks.h"

namespace tolva {
namespace {

TEST(PreferenceEnums, TextValuesTitlesAndStrictParsing)
{
    // Each triple is a value, its stored text and its title. The last argument holds near misses:
    // other letter case, a stray space, a longer word, part of a title, or nothing at all.
    test::expectTextEnum<AppAppearance>({{AppAppearance::system, "system", "Match System"},
                                         {AppAppearance::light, "light", "Light"},
                                         {AppAppearance::dark, "dark", "Dark"}},
                                        {"Dark", "", " dark", "darkness"});
    test::expectTextEnum<PageLayout>({{PageLayout::continuous, "continuous", "Continuous scroll"},
                                      {PageLayout::twoUp, "twoUp", "Two pages side by side"},
                                      {PageLayout::single, "single", "One page at a time"}},
                                     {"twoup", "TwoUp", "single "});
    test::expectTextEnum<DefaultZoom>({{DefaultZoom::comfortable, "comfortable", "Fit width, up to 125%"},
                                       {DefaultZoom::fitWidth, "fitWidth", "Fit width"},
                                       {DefaultZoom::fitPage, "fitPage", "Whole page"},
                                       {DefaultZoom::actual, "actual", "Actual size"}},
                                      {"fitpage", "FitPage", "Actual"});
}

TEST(AppAppearance, StoredAppearanceSetsTheApplicationPalette)
{
    test::guiApplication();
    // Has to be taken before the first applyAppearance call, since the rows that fall back to the
    // desktop compare with it.
    const QPalette desktop = QGuiApplication::palette();
    // On a dark desktop the rows expecting its window colour could not be told from those
    // expecting the dark palette.
    ASSERT_GT(desktop.color(QPalette::Window).lightness(), 128);  // the offscreen platform's is light
    test::TempDir dir;
    Settings settings(QString::fromStdString((dir / "settings.ini").string()));

    using Scheme = DesktopColorScheme;
    // The text in the settings, the appearance passed to the call, the scheme the desktop asks
    // for, and the window colour that must follow. "Dark" does not parse and so acts as "system".
    // A desktop that asks for light gets its own palette, not lightPalette().
    const struct {
        std::optional<QString> stored;
        std::optional<AppAppearance> given;
        Scheme scheme;
        QColor window;
    } cases[] = {
        {"dark", std::nullopt, Scheme::noPreference, darkPalette().color(QPalette::Window)},
        {"light", std::nullopt, Scheme::dark, lightPalette().color(QPalette::Window)},
        {"Dark", std::nullopt, Scheme::noPreference, desktop.color(QPalette::Window)},  // case-sensitive
        {std::nullopt, std::nullopt, Scheme::noPreference, desktop.color(QPalette::Window)},
        {"light", AppAppearance::dark, Scheme::noPreference, darkPalette().color(QPalette::Window)},  // given wins
        {"dark", AppAppearance::system, Scheme::noPreference, desktop.color(QPalette::Window)},
        // Following a desktop that asks for dark while its palette is light.
        {"system", std::nullopt, Scheme::dark, darkPalette().color(QPalette::Window)},
        {"system", std::nullopt, Scheme::light, desktop.color(QPalette::Window)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.value_or("(absent)").toStdString());
        if (c.stored)
            settings.setText(Settings::appearanceKey, *c.stored);
        else
            settings.remove(Settings::appearanceKey);
        applyAppearance(AppAppearance::dark, settings, Scheme::noPreference);  // something to clear first
        applyAppearance(c.given, settings, c.scheme);
        EXPECT_EQ(QGuiApplication::palette().color(QPalette::Window), c.window);
    }
    // Back to the desktop's own palette, every role of it.
    applyAppearance(AppAppearance::system, settings, Scheme::noPreference);
    EXPECT_EQ(QGuiApplication::palette(), desktop);
    // Lightness runs from 0 to 255, so these bounds keep text and background more than 100 apart.
    EXPECT_LT(darkPalette().color(QPalette::Window).lightness(), 80);
    EXPECT_GT(darkPalette().color(QPalette::WindowText).lightness(), 180);
}

}  // namespace
}  // namespace tolva
