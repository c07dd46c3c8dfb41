/*
 * Finds the name to put on markup: the stored author name if anything is left after trimming, else
 * the account's full name, its login name, and last the USER variable.
 */
#include "preferences/AuthorName.h"

#include <pwd.h>
#include <unistd.h>

#include <vector>

#include "preferences/Settings.h"

namespace tolva {
namespace {

QString trimmedOfSpacesAndTabs(const QString& text)
{
    qsizetype first = 0;
    qsizetype end = text.size();
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    // A text of blanks alone moves first up to end, so the result is empty and the account's name
    // is used.
    while (first < end && blank(text[first]))
        ++first;
    while (end > first && blank(text[end - 1]))
        --end;
    return text.mid(first, end - first);
}

}  // namespace

QString markupAuthorName(const Settings& settings)
{
    const QString name = trimmedOfSpacesAndTabs(settings.authorName());
    return name.isEmpty() ? fullUserName() : name;
}

QString markupAuthorName()
{
    return markupAuthorName(Settings::shared());
}

QString fullUserName()
{
    // The strings in entry point into this buffer, so it must outlive their use below.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // An unknown user is no error: the call returns 0 and leaves found null.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found) {
        // GECOS is "Full Name,Room,Work phone,Home phone,Other"; only the first field is the name.
        const QString gecos = QString::fromLocal8Bit(found->pw_gecos ? found->pw_gecos : "");
        const QString name = gecos.section(u',', 0, 0).trimmed();
        if (!name.isEmpty())
            return name;
        if (found->pw_name && *found->pw_name)
            return QString::fromLocal8Bit(found->pw_name);
    }
    return qEnvironmentVariable("USER");
}

}  // namespace tolva
