#pragma once

#include <functional>
#include <optional>

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace tolva {

class Settings;

// The language Tolva speaks: the system's choice, or one the user picked in the settings window,
// kept under "AppleLanguages" in the settings as a one-entry list. The language of a process is fixed
// when it starts (the catalogues are loaded before the first widget is made), so a new choice takes
// effect at the next start; the settings window offers to relaunch at once.
//
// Codes are the supported ones below ("zh-Hans" and "zh-Hant" for the two written forms of
// Chinese); the system's preferences are locale names as the environment gives them ("de_DE.UTF-8",
// "zh_TW", "pt-BR") and are matched to a code, never parsed beyond that.
//
// Main thread only.
namespace AppLanguage {

// Every language Tolva has texts for, in the order the settings window lists them.
const QStringList& supportedCodes();
// The language of Tolva's own texts, used when nothing else matches.
inline constexpr const char* fallback = "en";

// The supported codes whose catalogue is built into the program, in the supported order.
QStringList available();
// The same for a given set of catalogue codes (in any order).
QStringList available(const QStringList& shipped);

// The name of a language in that language ("Deutsch", "日本語"); for a code without one of our own,
// the name Qt's locale data gives it in its own language, else the code.
QString displayName(const QString& code);

// The available languages that serve the preferences, best first: a preference matches a code of
// its language ("en-GB" → "en", "de_AT.UTF-8" → "de"), Chinese by its script or else its region
// ("zh-TW", "zh-HK", "zh_Hant" → "zh-Hant"; "zh-CN", "zh" → "zh-Hans"). "C" and "POSIX" match
// nothing.
QStringList match(const QStringList& candidates, const QStringList& preferences);
// The available language that best serves a code; the code itself when none does.
QString bestMatch(const QString& code);
// The available language that best serves the preferences; "en" when none does.
QString preferred(const QStringList& preferences);
// The same among the given candidates.
QString preferred(const QStringList& preferences, const QStringList& candidates);

// The user's preferred languages as the environment tells them: the list in LANGUAGE (separated by
// colons), then the locale of messages, LC_ALL, else LC_MESSAGES, else LANG.
QStringList systemPreferences(const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
// The language the system would give Tolva without an override.
QString system(const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

// The language the user picked: the best match of the first entry under "AppleLanguages"; none when
// the key is absent or holds nothing. (The settings file keeps no types, so a one-entry list and a
// plain text read the same.)
std::optional<QString> override(const Settings& settings);
// Stores the pick as a one-entry list, or removes the key (none: follow the system).
void setOverride(const std::optional<QString>& code, Settings& settings);

// The language the running program was started in ("en" until the catalogues are loaded).
QString current();

// Loads the catalogues of the language to use, the override's else the system's, ours and Qt's
// own (its dialogs' buttons), into the application; gives that language, which `current` gives from
// then on. Needs the QCoreApplication and runs before any widget is made; a later call replaces the
// catalogues of the earlier one.
QString loadTranslations(const Settings& settings,
                         const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

// The name of a language's catalogue ("tolva_zh_CN.qm" for "zh-Hans") and of Qt's ("qtbase_zh_CN.qm").
QString catalogueName(const QString& code);
QString qtCatalogueName(const QString& code);

// How the relaunch goes: settle the windows (the questions about unsaved changes: false when the
// user cancelled), start the new instance (false when it did not start), then close them and quit.
struct RelaunchSteps {
    std::function<bool()> settleWindows;
    std::function<bool()> startNewInstance;
    std::function<void()> closeWindowsAndQuit;
};
enum class RelaunchOutcome { relaunched, cancelled, notStarted };
// Runs the steps in order and stops at the first that fails: a cancelled question starts nothing,
// and a new instance that did not start leaves this one running as it was.
RelaunchOutcome relaunch(const RelaunchSteps& steps);

}  // namespace AppLanguage
}  // namespace tolva
