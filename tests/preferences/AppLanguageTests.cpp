/*
 * Checks how the interface language is chosen, stored and put in force. Preferences come from an
 * override in the settings or from the environment, are matched against a list of language codes,
 * and fall back to English. The environment and the settings file are handed in by the tests, so
 * the language of the machine plays no part. The last test loads the real catalogues, which the
 * whole application shares.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "preferences/AppLanguage.h"
#include "preferences/Settings.h"
#include "support/GuiApplication.h"
#include "support/TestFiles.h"

namespace tolva {
namespace {

QString iniPath(const test::TempDir& dir)
{
    return QString::fromStdString((dir / "settings.ini").string());
}

// Opening for writing empties the file, so nothing of an earlier case stays in it, and the QFile
// closes as the function returns, so a Settings made afterwards sees the whole text. A failed
// ASSERT leaves only this function; the calling test goes on.
void writeText(const QString& path, const QByteArray& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

TEST(AppLanguage, PreferencesMatchTheLanguageOrTheChineseScript)
{
    const QStringList all = AppLanguage::supportedCodes();
    // A script named outright beats the region: zh-CN gives zh-Hans, yet zh-Hant-CN gives zh-Hant.
    // With neither script nor region, Chinese means zh-Hans. Letter case, the underscore, and what
    // follows a dot or an at sign make no difference, so de_AT.UTF-8@euro is plain de. C and POSIX
    // name no language and are passed over.
    const struct {
        QStringList preferences;
        QString expected;
    } cases[] = {
        {{"zh-CN"}, "zh-Hans"},
        {{"zh-TW"}, "zh-Hant"},
        {{"zh-HK"}, "zh-Hant"},
        {{"zh_MO.UTF-8"}, "zh-Hant"},
        {{"zh-Hant-CN"}, "zh-Hant"},
        {{"zh_SG"}, "zh-Hans"},
        {{"zh"}, "zh-Hans"},
        {{"en-GB"}, "en"},
        {{"de_AT.UTF-8@euro"}, "de"},
        {{"FR_ca"}, "fr"},
        {{"ko_KR.UTF-8"}, "ko"},
        // A language without texts gives way to the next preference, and then to English.
        {{"pt-BR", "es-MX"}, "es"},
        {{"pt-BR"}, "en"},
        {{"C.UTF-8", "ja"}, "ja"},
        {{"POSIX"}, "en"},
        {{}, "en"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AppLanguage::preferred(c.preferences, all), c.expected) << c.preferences.join(u',').toStdString();
    // Only what is shipped is offered, in the supported order whatever order it was found in.
    EXPECT_EQ(AppLanguage::available({"fr", "de", "en-GB", "zh-Hans", "en"}),
              (QStringList{"de", "en", "fr", "zh-Hans"}));
    // The choice is made among the codes of the second argument: ja is a supported language but is
    // not offered here, so de is next.
    EXPECT_EQ(AppLanguage::preferred({"ja", "de"}, AppLanguage::available({"de", "en"})), "de");
    // The result follows the order of the preferences and drops repeats: de-CH gives de, en gives
    // en, and the last de is there already.
    EXPECT_EQ(AppLanguage::match(all, {"de-CH", "en", "de"}), (QStringList{"de", "en"}));
}

TEST(AppLanguage, SystemPreferencesFollowTheEnvironmentInGettextsOrder)
{
    const auto environment = [](std::initializer_list<std::pair<const char*, const char*>> values) {
        QProcessEnvironment env;
        for (const auto& [name, value] : values)
            env.insert(QString::fromLatin1(name), QString::fromLatin1(value));
        return env;
    };
    EXPECT_EQ(AppLanguage::systemPreferences(environment({})), QStringList());
    // LANGUAGE is a colon-separated list that goes before the locale. Its empty parts are dropped,
    // so "de:fr::" adds two entries and LANG the third.
    EXPECT_EQ(AppLanguage::systemPreferences(environment({{"LANGUAGE", "de:fr::"}, {"LANG", "ja_JP.UTF-8"}})),
              (QStringList{"de", "fr", "ja_JP.UTF-8"}));
    // Among LC_ALL, LC_MESSAGES and LANG the first one that is set counts alone; the others are
    // not added as further preferences.
    EXPECT_EQ(AppLanguage::systemPreferences(
                  environment({{"LC_ALL", "ko_KR.UTF-8"}, {"LC_MESSAGES", "fr_FR"}, {"LANG", "de_DE"}})),
              QStringList{"ko_KR.UTF-8"});
    // Set but empty is the same as not set, so LC_MESSAGES is used here.
    EXPECT_EQ(
        AppLanguage::systemPreferences(environment({{"LC_ALL", ""}, {"LC_MESSAGES", "fr_FR"}, {"LANG", "de_DE"}})),
        QStringList{"fr_FR"});
    EXPECT_EQ(AppLanguage::system(environment({{"LANG", "C"}})), "en");
}

TEST(AppLanguage, OverrideReadsTheFirstEntryOfTheStoredKey)
{
    test::guiApplication();
    test::TempDir dir;
    const QString path = iniPath(dir);
    // What another run left in the file, which keeps no types: a one-entry list reads as a text.
    const struct {
        const char* name;
        QByteArray file;
        std::optional<QString> expected;
    } cases[] = {
        {"absent", "[General]\nappearance=dark\n", std::nullopt},
        {"a text", "[General]\nAppleLanguages=de\n", QString("de")},
        {"a list", "[General]\nAppleLanguages=ja, de\n", QString("ja")},
        {"an empty list", "[General]\nAppleLanguages=@Invalid()\n", std::nullopt},
        {"an empty text", "[General]\nAppleLanguages=\n", std::nullopt},
        // Nothing matches a language without texts: the code itself, as stored.
        {"unknown", "[General]\nAppleLanguages=pt-BR\n", QString("pt-BR")},
    };
    for (const auto& c : cases) {
        writeText(path, c.file);
        const Settings settings(path);
        EXPECT_EQ(AppLanguage::override(settings), c.expected) << c.name;
    }
}

TEST(AppLanguage, OverrideIsStoredAsOneEntryAndSurvivesARestart)
{
    test::guiApplication();
    test::TempDir dir;
    const QString path = iniPath(dir);
    {
        Settings settings(path);
        AppLanguage::setOverride(QString("fr"), settings);
        EXPECT_EQ(settings.languages(), QStringList{"fr"});
    }
    {
        // Read back from the file by a second store, as the next start reads it.
        Settings restarted(path);
        EXPECT_EQ(restarted.languages(), QStringList{"fr"});
        EXPECT_EQ(AppLanguage::override(restarted), "fr");
        // Clearing the override removes the key itself; the third store below finds no key, not an
        // empty entry.
        AppLanguage::setOverride(std::nullopt, restarted);
    }
    Settings again(path);
    EXPECT_FALSE(again.contains(Settings::languagesKey));
    EXPECT_EQ(AppLanguage::override(again), std::nullopt);
}

TEST(AppLanguage, NamesAreWrittenInTheirOwnLanguage)
{
    // The last row shows the end of the fallback: no language has the code qq, so the code serves
    // as its own name.
    const struct {
        const char* code;
        QString name;
    } cases[] = {
        {"de", "Deutsch"},
        {"en", "English"},
        {"es", "Español"},
        {"fr", "Français"},
        {"ja", "日本語"},
        {"ko", "한국어"},
        {"zh-Hans", "简体中文"},
        {"zh-Hant", "繁體中文"},
        // No entry of ours: Qt's name in that language, else the bare code.
        {"pt", "português"},
        {"qq", "qq"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AppLanguage::displayName(c.code), c.name) << c.code;
}

TEST(AppLanguage, RelaunchStopsAtTheFirstStepThatFails)
{
    QStringList ran;
    // The two answers are captured by value because the callbacks run after this lambda has
    // returned, when its parameters are gone. The list is captured by reference so that the three
    // callbacks write into the same one.
    const auto steps = [&ran](bool settle, bool start) {
        AppLanguage::RelaunchSteps s;
        s.settleWindows = [&ran, settle] {
            ran << "settle";
            return settle;
        };
        s.startNewInstance = [&ran, start] {
            ran << "start";
            return start;
        };
        s.closeWindowsAndQuit = [&ran] { ran << "quit"; };
        return s;
    };
    // The start step would succeed here, but it must not run once settling the windows was
    // refused.
    EXPECT_EQ(AppLanguage::relaunch(steps(false, true)), AppLanguage::RelaunchOutcome::cancelled);
    EXPECT_EQ(ran, QStringList{"settle"});
    ran.clear();
    // Quitting comes last and depends on the start, so a new instance that fails to start leaves
    // the running one open.
    EXPECT_EQ(AppLanguage::relaunch(steps(true, false)), AppLanguage::RelaunchOutcome::notStarted);
    EXPECT_EQ(ran, (QStringList{"settle", "start"}));
    ran.clear();
    EXPECT_EQ(AppLanguage::relaunch(steps(true, true)), AppLanguage::RelaunchOutcome::relaunched);
    EXPECT_EQ(ran, (QStringList{"settle", "start", "quit"}));
}

TEST(AppLanguage, LoadsTheCataloguesOfThePickedLanguageBuiltIntoTheProgram)
{
    test::guiApplication();
    test::TempDir dir;
    Settings settings(iniPath(dir));
    QProcessEnvironment english;
    english.insert("LANG", "en_GB.UTF-8");
    // Every supported language ships.
    EXPECT_EQ(AppLanguage::available(), AppLanguage::supportedCodes());
    // English is the sources' language; its catalogue gives the plural forms.
    EXPECT_EQ(AppLanguage::loadTranslations(settings, english), "en");
    EXPECT_EQ(AppLanguage::current(), "en");
    // With no catalogue loaded, Qt would just put the number into the source text and give "1
    // marks aren’t applied yet."
    EXPECT_EQ(QCoreApplication::translate("DocumentController", "%n marks aren’t applied yet.", nullptr, 1),
              "1 mark isn’t applied yet.");
    EXPECT_EQ(QCoreApplication::translate("DocumentController", "%n marks aren’t applied yet.", nullptr, 3),
              "3 marks aren’t applied yet.");

    // Picked in the settings, a language wins over the system's; Qt's own texts come along when the
    // system has them.
    AppLanguage::setOverride(QString("zh-Hant"), settings);
    EXPECT_EQ(AppLanguage::loadTranslations(settings, english), "zh-Hant");
    EXPECT_EQ(AppLanguage::current(), "zh-Hant");
    EXPECT_EQ(QCoreApplication::translate("Commands", "Open…"), "開啟…");
    // With the override gone the environment decides again: de_CH has no catalogue of its own but
    // matches de, which comes before fr.
    AppLanguage::setOverride(std::nullopt, settings);
    QProcessEnvironment german;
    german.insert("LANGUAGE", "de_CH:fr");
    EXPECT_EQ(AppLanguage::loadTranslations(settings, german), "de");
    EXPECT_EQ(QCoreApplication::translate("DocumentController", "%n marks aren’t applied yet.", nullptr, 2),
              "2 Markierungen sind noch nicht angewendet.");
    // Back to English: a later load replaces the catalogues of the earlier.
    EXPECT_EQ(AppLanguage::loadTranslations(settings, english), "en");
    EXPECT_EQ(QCoreApplication::translate("Commands", "Open…"), "Open…");
}

}  // namespace
}  // namespace tolva
