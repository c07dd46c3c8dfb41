#pragma once

// Which languages text recognition reads. The setting "recognitionLanguages" holds Tesseract's
// language names joined with "+" ("deu+eng"); without it, or when none of its languages is
// installed, the installed languages of the user's own languages are read, and English.

#include <string>
#include <vector>

#include <QString>
#include <QStringList>

namespace tolva::RecognitionLanguages {

inline constexpr const char* kSettingKey = "recognitionLanguages";

// Tesseract's name for the language of a locale name ("de-DE" -> "deu", "zh-TW" -> "chi_tra");
// empty when there is none.
std::string tesseractName(const QString& localeName);

// The installed languages of `uiLanguages` in their order, then English, without repeats; English
// alone when nothing else matches (even when it is not installed, so that the failure to start
// names a language the user can install).
std::string defaults(const std::vector<std::string>& installed, const QStringList& uiLanguages);

// The stored choice less what is not installed; the defaults when nothing of it is left.
std::string resolve(const QString& stored, const std::vector<std::string>& installed, const QStringList& uiLanguages);

// The languages to read now: the setting, the system's languages and the installed language data.
std::string current();

}  // namespace tolva::RecognitionLanguages
