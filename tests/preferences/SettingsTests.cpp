/*
 * Checks the settings store on real ini files in a temporary folder. Values are written through
 * typed setters and read back by a second store, read from hand-written text, or left out so that
 * the defaults show. The file holds only text, so the getter decides the type of a value. Writes
 * are announced by a signal, and the author name used for markup falls back to the user's full
 * name.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "preferences/AuthorName.h"
#include "preferences/Settings.h"
#include "support/GuiApplication.h"
#include "support/TestFiles.h"

namespace tolva {
namespace {

QString iniPath(const test::TempDir& dir, const char* name = "settings.ini")
{
    return QString::fromStdString((dir / name).string());
}

// Replaces the whole file and closes it on return, so it has to run before the Settings that is to
// read the text.
void writeText(const QString& path, const char* text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

TEST(Settings, TypedValuesReadBackAsWrittenAlsoThroughAFreshStore)
{
    test::TempDir dir;
    const QString path = iniPath(dir);
    {
        Settings settings(path);
        settings.setBoolean(Settings::askEnabledKey, false);
        settings.setBoolean(Settings::showWelcomeAtLaunchKey, true);
        settings.setTextList(Settings::languagesKey, {"de"});
        // The ini format separates list items with commas, so the comma inside the first item must
        // be kept apart from the one between the items: two items, not three.
        settings.setTextList("two", {"a,b", "c"});
        settings.setTextList("none", {});
        settings.setText(Settings::authorNameKey, "Ann, Lee");
        // The opposite case: a plain text with a comma must not come back as a list or lose what
        // follows the comma.
        settings.setText("looksLikeAList", "a, b");
        settings.setNumber(Settings::organizerThumbWidthKey, 180);
    }
    // The first store is gone by now, so these values come from the file.
    Settings fresh(path);
    EXPECT_EQ(fresh.boolean(Settings::askEnabledKey), false);
    EXPECT_FALSE(fresh.askEnabled());
    EXPECT_EQ(fresh.boolean(Settings::showWelcomeAtLaunchKey), true);
    EXPECT_EQ(fresh.languages(), QStringList{"de"});
    EXPECT_EQ(fresh.textList("two"), (QStringList{"a,b", "c"}));
    EXPECT_EQ(fresh.textList("none"), QStringList());
    EXPECT_EQ(fresh.authorName(), "Ann, Lee");
    EXPECT_EQ(fresh.text("looksLikeAList"), "a, b");
    EXPECT_EQ(fresh.number(Settings::organizerThumbWidthKey), 180.0);
}

// What another run of the application left in the file: the ini format keeps no types, so a false
// is the word "false" and a one-item list a plain text.
TEST(Settings, UntypedFileReadsByTheKeysType)
{
    test::TempDir dir;
    const QString path = iniPath(dir);
    writeText(path,
              "[General]\naskEnabled=false\nshowWelcomeAtLaunch=0\nredactClearsMetadata=maybe\n"
              "AppleLanguages=de\ntwo=\"a,b\", c\nnone=@Invalid()\nauthorName=\"Ann, Lee\"\n"
              "defaultZoom=fitPage\npageLayout=TwoUp\nappearance=dark\norganizerThumbWidth=180\n");
    Settings settings(path);
    // The default of this key and of the next is true, so false can only have come from the file,
    // once as a word and once as 0.
    EXPECT_FALSE(settings.askEnabled());
    EXPECT_FALSE(settings.showWelcomeAtLaunch());
    // A word that is neither true nor false gives no value, rather than counting as false.
    EXPECT_EQ(settings.boolean(Settings::redactClearsMetadataKey), std::nullopt);
    EXPECT_EQ(settings.languages(), QStringList{"de"});
    EXPECT_EQ(settings.textList("two"), (QStringList{"a,b", "c"}));
    EXPECT_EQ(settings.textList("none"), QStringList());
    EXPECT_EQ(settings.authorName(), "Ann, Lee");
    EXPECT_EQ(settings.defaultZoom(), DefaultZoom::fitPage);
    EXPECT_EQ(settings.pageLayout(), PageLayout::continuous);  // letter case matters
    EXPECT_EQ(settings.appearance(), AppAppearance::dark);
    EXPECT_EQ(settings.number(Settings::organizerThumbWidthKey), 180.0);
}

TEST(Settings, AbsentKeysGiveTheDefaults)
{
    test::TempDir dir;
    Settings settings(iniPath(dir));
    // Defaults come from the named getters and are not written to the store: the key is absent
    // although showWelcomeAtLaunch() answers true. The generic getters tell absence by nullopt, as
    // the next line does for the ink whose named getter says "yellow".
    EXPECT_FALSE(settings.contains(Settings::showWelcomeAtLaunchKey));
    EXPECT_EQ(settings.text(Settings::defaultInkKey), std::nullopt);
    EXPECT_EQ(settings.defaultZoom(), DefaultZoom::comfortable);
    EXPECT_EQ(settings.pageLayout(), PageLayout::continuous);
    EXPECT_TRUE(settings.showWelcomeAtLaunch());
    EXPECT_EQ(settings.appearance(), AppAppearance::system);
    EXPECT_EQ(settings.authorName(), "");
    EXPECT_EQ(settings.defaultInk(), "yellow");
    EXPECT_TRUE(settings.askEnabled());
    EXPECT_EQ(settings.languages(), std::nullopt);
}

TEST(Settings, EveryWriteIsAnnouncedAlsoOfTheSameValue)
{
    test::TempDir dir;
    Settings settings(iniPath(dir));
    QStringList written;
    // The signal carries the key and not the value, so a listener has to read the store to learn
    // what is there now.
    QObject::connect(&settings, &Settings::valueChanged, [&](const QString& key) { written << key; });
    settings.setText(Settings::appearanceKey, "dark");
    settings.setText(Settings::appearanceKey, "dark");
    settings.setBoolean(Settings::askEnabledKey, false);
    settings.remove(Settings::askEnabledKey);
    // Removing a key is announced like a write, which is why askEnabled appears twice.
    EXPECT_EQ(written, (QStringList{"appearance", "appearance", "askEnabled", "askEnabled"}));
    EXPECT_TRUE(settings.askEnabled());  // removed: the default again
}

TEST(Settings, AuthorNameIsTrimmedOfSpacesAndTabsOrTheUsersFullName)
{
    test::TempDir dir;
    Settings settings(iniPath(dir));
    // If the full name were empty, the rows that fall back to it could not be told from a name
    // trimmed down to nothing.
    ASSERT_FALSE(fullUserName().isEmpty());
    // A name of nothing but spaces and tabs counts as absent. Trimming works on the ends alone, so
    // the space within "Ada Lovelace" stays.
    const struct {
        std::optional<QString> stored;
        QString expected;
    } cases[] = {
        {std::nullopt, fullUserName()},
        {"", fullUserName()},
        {" \t \t", fullUserName()},
        {"\t Ada Lovelace  ", "Ada Lovelace"},
        {"Ada", "Ada"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.value_or("(absent)").toStdString());
        if (c.stored)
            settings.setText(Settings::authorNameKey, *c.stored);
        else
            settings.remove(Settings::authorNameKey);
        EXPECT_EQ(markupAuthorName(settings), c.expected);
    }
}

}  // namespace
}  // namespace tolva
