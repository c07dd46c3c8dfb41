#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace tolva {

class Settings;

// The documents opened or saved lately, newest first, at most `limit`, kept in the settings (the
// XDG configuration folder) under "recentDocuments" so that every window's Open Recent menu and the
// welcome window list the same files. Paths are stored as the canonical paths of the files; a file
// that no longer exists is not offered (it stays stored, in case its disk comes back).
//
// Main thread only.
class RecentDocuments : public QObject {
    Q_OBJECT

public:
    static constexpr const char* key = "recentDocuments";
    static constexpr int limit = 10;

    explicit RecentDocuments(Settings& settings, QObject* parent = nullptr);

    // The stored paths that name existing files, newest first.
    QStringList paths() const;
    // Puts the file first (moving it up when it is listed already).
    void add(const QString& path);
    void remove(const QString& path);
    void clear();

signals:
    void changed();

private:
    QStringList stored() const;
    void store(const QStringList& paths);

    Settings& settings_;
};

}  // namespace tolva
