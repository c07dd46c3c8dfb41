/*
 * Keeps no list of its own: each change reads the stored one, edits it and writes it back, and
 * changed() follows when the settings report the key, whoever wrote it.
 */
#include "window/RecentDocuments.h"

#include <QFileInfo>

#include "preferences/Settings.h"

namespace tolva {

RecentDocuments::RecentDocuments(Settings& settings, QObject* parent) : QObject(parent), settings_(settings)
{
    connect(&settings_, &Settings::valueChanged, this, [this](const QString& changedKey) {
        if (changedKey == QLatin1String(key))
            emit changed();
    });
}

QStringList RecentDocuments::stored() const
{
    QStringList paths = settings_.textList(QLatin1String(key)).value_or(QStringList());
    paths.removeAll(QString());
    return paths;
}

void RecentDocuments::store(const QStringList& paths)
{
    settings_.setTextList(QLatin1String(key), paths);
}

QStringList RecentDocuments::paths() const
{
    QStringList existing;
    for (const QString& path : stored())
        if (QFileInfo(path).isFile())
            existing.append(path);
    return existing;
}

void RecentDocuments::add(const QString& path)
{
    const QFileInfo info(path);
    // The canonical path is empty for a file that doesn't exist, so the absolute one stands in.
    // With links resolved, a file reached by two paths takes one entry.
    const QString canonical = info.canonicalFilePath().isEmpty() ? info.absoluteFilePath() : info.canonicalFilePath();
    QStringList paths = stored();
    paths.removeAll(canonical);
    paths.prepend(canonical);
    while (paths.size() > limit)
        paths.removeLast();
    store(paths);
}

void RecentDocuments::remove(const QString& path)
{
    QStringList paths = stored();
    // Compares with the text as stored, so pass a path as paths() gives it.
    if (paths.removeAll(path) > 0)
        store(paths);
}

void RecentDocuments::clear()
{
    store({});
}

}  // namespace tolva
