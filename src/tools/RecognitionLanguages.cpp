/*
 * Picks the "+"-joined language list that recognition runs with. current() gathers the stored
 * setting, the installed language data and the system's languages and passes them to resolve(),
 * which filters the setting and falls back to defaults() when nothing is left.
 */
#include "tools/RecognitionLanguages.h"

#include <algorithm>

#include <QLocale>
#include <QSettings>

#include "tools/TesseractRecognizer.h"

namespace tolva::RecognitionLanguages {
namespace {

bool contains(const std::vector<std::string>& list, const std::string& name)
{
    return std::find(list.begin(), list.end(), name) != list.end();
}

}  // namespace

std::string tesseractName(const QString& localeName)
{
    const QLocale locale(localeName);
    // QLocale turns a name it cannot parse into the C locale, so unknown names end here as well.
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
        return {};
    if (locale.language() == QLocale::Chinese) {
        // Tesseract tells Chinese apart by script where the ISO code does not, so script or
        // territory decides.
        const bool isTraditional = locale.script() == QLocale::TraditionalHanScript ||
                                   locale.territory() == QLocale::Taiwan || locale.territory() == QLocale::HongKong ||
                                   locale.territory() == QLocale::Macao;
        return isTraditional ? "chi_tra" : "chi_sim";
    }
    return QLocale::languageToCode(locale.language(), QLocale::ISO639Part2T).toStdString();
}

std::string defaults(const std::vector<std::string>& installed, const QStringList& uiLanguages)
{
    std::vector<std::string> chosen;
    for (const QString& name : uiLanguages) {
        const std::string language = tesseractName(name);
        if (!language.empty() && contains(installed, language) && !contains(chosen, language))
            chosen.push_back(language);
    }
    // English keeps an earlier place if the user's languages gave it one: "en-US", "de-DE" with
    // both installed gives "eng+deu".
    if (!contains(chosen, "eng"))
        chosen.push_back("eng");
    std::string joined;
    for (const std::string& language : chosen)
        joined += (joined.empty() ? "" : "+") + language;
    return joined;
}

std::string resolve(const QString& stored, const std::vector<std::string>& installed, const QStringList& uiLanguages)
{
    std::string kept;
    for (const QString& part : stored.split(u'+', Qt::SkipEmptyParts)) {
        const std::string language = part.trimmed().toStdString();
        // The plus signs on both sides make this a search for whole names, so "chi_tra" is not
        // taken for a repeat of "chi_tra_vert".
        if (contains(installed, language) && ("+" + kept + "+").find("+" + language + "+") == std::string::npos)
            kept += (kept.empty() ? "" : "+") + language;
    }
    return kept.empty() ? defaults(installed, uiLanguages) : kept;
}

std::string current()
{
    const QString stored = QSettings().value(kSettingKey).toString();
    return resolve(stored, TesseractRecognizer::installedLanguages(), QLocale::system().uiLanguages());
}

}  // namespace tolva::RecognitionLanguages
