/*
 * Turns locale names, from the settings or the environment, into one of the supported language
 * codes, and installs the translation catalogues for it. A preference is parsed into language,
 * script and region, reduced to a code and compared with the catalogues found in the resources;
 * "en" stands in when nothing fits. loadTranslations ties this together: it resolves the language,
 * drops the translators of its previous run, installs the new ones and records the result for
 * current. The two pieces of state, the current language and the list of loaded translators, are
 * statics inside accessor functions. The relaunch sequence at the end is independent of both.
 */
#include "preferences/AppLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>

#include <vector>

#include "preferences/Settings.h"

namespace tolva::AppLanguage {
namespace {

// Where the build puts our catalogues: in the program's resources.
constexpr const char* catalogueFolder = ":/i18n";

QString& currentLanguage()
{
    static QString language = QString::fromLatin1(fallback);
    return language;
}

// A preference reduced to what matching looks at: the language in lower case, the script
// ("Hans") and the region ("TW") when it names them.
struct Preference {
    QString language;
    QString script;
    QString region;
};

// Normalises case, so that "DE-at" and "de_AT.UTF-8" both give language "de" and region "AT", and
// the comparisons in match can be exact. "zh_Hant_TW" gives "zh", "Hant" and "TW".
std::optional<Preference> parsePreference(QString text)
{
    // "de_DE.UTF-8@euro": the encoding and the modifier say nothing about the language.
    text = text.section(u'.', 0, 0).section(u'@', 0, 0).trimmed();
    // Tested after the encoding is cut off, so "C.UTF-8" is rejected too.
    if (text.isEmpty() || text == u"C" || text == u"POSIX")
        return std::nullopt;
    const QStringList parts = text.split(QRegularExpression(QStringLiteral("[-_]")), Qt::SkipEmptyParts);
    // A text of separators alone, such as "_", is not empty but leaves no parts; without this test
    // parts[0] would be out of range.
    if (parts.isEmpty())
        return std::nullopt;
    Preference preference{parts[0].toLower(), {}, {}};
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString& part = parts[i];
        // The length tells the parts apart: four characters are a script, two or three a region
        // ("419" in "es-419"). A script counts only before the region, so the "1996" of
        // "de-DE-1996" is ignored.
        if (part.size() == 4 && preference.script.isEmpty() && preference.region.isEmpty())
            preference.script = part.left(1).toUpper() + part.mid(1).toLower();
        else if ((part.size() == 2 || part.size() == 3) && preference.region.isEmpty())
            preference.region = part.toUpper();
    }
    return preference;
}

// The supported code a preference asks for; empty for a language we do not know at all.
QString codeFor(const Preference& preference)
{
    // Chinese is the one language split by script. A named script outranks the region, so
    // "zh-Hans-TW" stays "zh-Hans"; without one the region decides, and a missing or unlisted
    // region means simplified.
    if (preference.language == u"zh") {
        if (preference.script == u"Hant")
            return QStringLiteral("zh-Hant");
        if (preference.script == u"Hans")
            return QStringLiteral("zh-Hans");
        static const QStringList traditionalRegions{QStringLiteral("TW"), QStringLiteral("HK"), QStringLiteral("MO")};
        return traditionalRegions.contains(preference.region) ? QStringLiteral("zh-Hant") : QStringLiteral("zh-Hans");
    }
    // Passed on without a check: "sv" comes back as "sv", and match drops it unless a candidate
    // has that name.
    return preference.language;
}

// The catalogue suffix of a code: the locale names under which the catalogues are known.
QString catalogueLocale(const QString& code)
{
    if (code == u"zh-Hans")
        return QStringLiteral("zh_CN");
    if (code == u"zh-Hant")
        return QStringLiteral("zh_TW");
    // Works on a copy because replace changes the string in place; "pt-BR" would give "pt_BR",
    // while "de" stays as it is.
    return QString(code).replace(u'-', u'_');
}

QStringList shippedCatalogues()
{
    QStringList codes;
    for (const QString& code : supportedCodes())
        if (QFileInfo::exists(QString::fromLatin1(catalogueFolder) + u'/' + catalogueName(code)))
            codes.append(code);
    return codes;
}

// The catalogues loaded by the last loadTranslations, which the next one replaces.
std::vector<QTranslator*>& loaded()
{
    static std::vector<QTranslator*> translators;
    return translators;
}

// The application is the parent, but a translator that fails to load or install is deleted here,
// and an installed one is deleted by the next loadTranslations. Only installed translators enter
// the list, so that cleanup meets no stale pointer.
bool install(const QString& folder, const QString& fileName)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(fileName, folder) && QCoreApplication::installTranslator(translator)) {
        loaded().push_back(translator);
        return true;
    }
    delete translator;
    return false;
}

}  // namespace

const QStringList& supportedCodes()
{
    static const QStringList codes{QStringLiteral("de"),      QStringLiteral("en"),     QStringLiteral("es"),
                                   QStringLiteral("fr"),      QStringLiteral("ja"),     QStringLiteral("ko"),
                                   QStringLiteral("zh-Hans"), QStringLiteral("zh-Hant")};
    return codes;
}

QStringList available()
{
    return available(shippedCatalogues());
}

// Walks the supported codes rather than the argument, which fixes the order and drops unknown and
// repeated codes: {"fr", "xx", "de"} gives {"de", "fr"}.
QStringList available(const QStringList& shipped)
{
    QStringList codes;
    for (const QString& code : supportedCodes())
        if (shipped.contains(code))
            codes.append(code);
    return codes;
}

QString displayName(const QString& code)
{
    static const QHash<QString, QString> nativeNames{
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("ja"), QStringLiteral("日本語")},
        {QStringLiteral("ko"), QStringLiteral("한국어")},
        {QStringLiteral("zh-Hans"), QStringLiteral("简体中文")},
        {QStringLiteral("zh-Hant"), QStringLiteral("繁體中文")},
    };
    if (const auto it = nativeNames.constFind(code); it != nativeNames.constEnd())
        return *it;
    // QLocale turns anything it cannot read into the C locale, whose name would be a guess.
    const QLocale locale(code);
    if (locale.language() != QLocale::C && locale.language() != QLocale::AnyLanguage) {
        const QString name = locale.nativeLanguageName();
        if (!name.isEmpty())
            return name;
    }
    return code;
}

// The order of the result follows the preferences, not the candidates. With "de" and "zh-Hant" as
// candidates, {"de_AT.UTF-8", "zh_TW", "de"} gives {"de", "zh-Hant"}: "de-AT" and "zh-TW" are no
// candidates, their reduced codes are, and the last "de" is already there.
QStringList match(const QStringList& candidates, const QStringList& preferences)
{
    QStringList matches;
    for (const QString& text : preferences) {
        const auto preference = parsePreference(text);
        if (!preference)
            continue;
        // A candidate named exactly as asked wins over its language's.
        QString exact = preference->language;
        if (!preference->script.isEmpty())
            exact += u'-' + preference->script;
        if (!preference->region.isEmpty())
            exact += u'-' + preference->region;
        // For a plain "de" or "zh-Hant" both names are equal; the test against matches keeps the
        // code from being added twice.
        for (const QString& code : {exact, codeFor(*preference)})
            if (candidates.contains(code) && !matches.contains(code))
                matches.append(code);
    }
    return matches;
}

QString bestMatch(const QString& code)
{
    const QStringList matches = match(available(), {code});
    return matches.isEmpty() ? code : matches.first();
}

QString preferred(const QStringList& preferences)
{
    return preferred(preferences, available());
}

// The fallback is returned even when "en" is not among the candidates, so callers get a language
// in any case.
QString preferred(const QStringList& preferences, const QStringList& candidates)
{
    const QStringList matches = match(candidates, preferences);
    return matches.isEmpty() ? QString::fromLatin1(fallback) : matches.first();
}

QStringList systemPreferences(const QProcessEnvironment& environment)
{
    QStringList preferences = environment.value(QStringLiteral("LANGUAGE")).split(u':', Qt::SkipEmptyParts);
    // Only the first of these that is set and not empty counts. LANGUAGE "fr:de" with LANG
    // "es_ES.UTF-8" gives "fr", "de", "es_ES.UTF-8".
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString locale = environment.value(QString::fromLatin1(name));
        if (!locale.isEmpty()) {
            preferences.append(locale);
            break;
        }
    }
    return preferences;
}

QString system(const QProcessEnvironment& environment)
{
    return preferred(systemPreferences(environment));
}

std::optional<QString> override(const Settings& settings)
{
    const std::optional<QStringList> languages = settings.languages();
    // An absent key, an empty list and a blank first entry all mean that nothing was picked.
    // Entries after the first are not looked at.
    if (!languages || languages->isEmpty() || languages->first().trimmed().isEmpty())
        return std::nullopt;
    return bestMatch(languages->first().trimmed());
}

// Stores the code as given; matching it to an available language happens when override reads it.
// The loaded catalogues and current stay as they are.
void setOverride(const std::optional<QString>& code, Settings& settings)
{
    if (code)
        settings.setTextList(QString::fromLatin1(Settings::languagesKey), {*code});
    else
        settings.remove(QString::fromLatin1(Settings::languagesKey));
}

QString current()
{
    return currentLanguage();
}

QString loadTranslations(const Settings& settings, const QProcessEnvironment& environment)
{
    const std::optional<QString> chosen = override(settings);
    // override returns an unmatched code unchanged, so it goes through preferred once more: a
    // stored "sv" without a catalogue ends as "en", not as the system's language.
    const QString language = chosen ? preferred({*chosen}) : system(environment);
    for (QTranslator* translator : loaded()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    // The pointers have just been deleted; install appends to this list, so it has to be empty
    // first.
    loaded().clear();
    install(QString::fromLatin1(catalogueFolder), catalogueName(language));
    // Qt's own texts (the buttons of its dialogs, the context menus of its fields); English needs
    // none, and a machine without Qt's translations shows them in English.
    if (language != QLatin1String(fallback))
        install(QLibraryInfo::path(QLibraryInfo::TranslationsPath), qtCatalogueName(language));
    // Set whether or not the catalogues could be installed.
    currentLanguage() = language;
    return language;
}

QString catalogueName(const QString& code)
{
    return QStringLiteral("tolva_") + catalogueLocale(code) + QStringLiteral(".qm");
}

QString qtCatalogueName(const QString& code)
{
    return QStringLiteral("qtbase_") + catalogueLocale(code) + QStringLiteral(".qm");
}

// A missing step is treated by its role: without settleWindows there is nothing to ask and the
// sequence goes on, without startNewInstance it ends as notStarted, and a missing
// closeWindowsAndQuit is skipped.
RelaunchOutcome relaunch(const RelaunchSteps& steps)
{
    if (steps.settleWindows && !steps.settleWindows())
        return RelaunchOutcome::cancelled;
    if (!steps.startNewInstance || !steps.startNewInstance())
        return RelaunchOutcome::notStarted;
    if (steps.closeWindowsAndQuit)
        steps.closeWindowsAndQuit();
    return RelaunchOutcome::relaunched;
}

}  // namespace tolva::AppLanguage
