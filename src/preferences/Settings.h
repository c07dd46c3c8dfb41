#pragma once

#include <memory>
#include <optional>

#include <QObject>
#include <QString>
#include <QStringList>

#include "preferences/AppAppearance.h"
#include "preferences/DefaultZoom.h"
#include "preferences/PageLayout.h"

class QSettings;

namespace tolva {

// The application's per-user settings: a handful of text, Boolean and text-list values under fixed
// keys, kept in an ini file in the XDG configuration folder. Nothing caches them: readers ask by key
// when they need a value, so a change made in one window reaches every other at its next read, and
// `valueChanged` tells views bound to a key at once.
//
// The ini file keeps no types: a stored false comes back as the text "false" and a one-item list as
// a plain text once the file is read afresh. The typed readers below therefore decide the type by
// key, never by what the file hands back. A key that was never written reads as absent; the store
// holds no defaults, every reader applies its own (the typed readers apply the documented ones).
//
// Main thread only.
class Settings : public QObject {
    Q_OBJECT

public:
    // Keys and their defaults.
    static constexpr const char* defaultZoomKey = "defaultZoom";                  // comfortable
    static constexpr const char* pageLayoutKey = "pageLayout";                    // continuous
    static constexpr const char* showWelcomeAtLaunchKey = "showWelcomeAtLaunch";  // true
    static constexpr const char* appearanceKey = "appearance";                    // system
    static constexpr const char* authorNameKey = "authorName";                    // empty: the user's full name
    static constexpr const char* defaultInkKey = "defaultInk";                    // yellow
    static constexpr const char* askEnabledKey = "askEnabled";                    // true
    // Ask's language-model server (read by the assistant, see ModelServerSettings).
    static constexpr const char* askServerAddressKey = "askServerAddress";  // empty: the usual local ports
    static constexpr const char* askServerKindKey = "askServerKind";        // "auto", "openai" or "ollama"
    static constexpr const char* askModelKey = "askModel";                  // empty: the server's first model
    static constexpr const char* askContextSizeKey = "askContextSize";      // 8192 tokens
    static constexpr const char* languagesKey = "AppleLanguages";                 // absent: follow the system
    // Owned by the views that edit them.
    static constexpr const char* redactClearsMetadataKey = "redactClearsMetadata";  // true
    static constexpr const char* organizerThumbWidthKey = "organizerThumbWidth";    // 150

    // The application's own settings, made on first use.
    static Settings& shared();
    // Settings kept in the ini file at `filePath` (tests and tools).
    explicit Settings(const QString& filePath, QObject* parent = nullptr);
    ~Settings() override;

    bool contains(const QString& key) const;
    // The stored value read as the type asked for; none when the key is absent or its value cannot
    // be read as that type (a Boolean is "true" or "false", also "1" or "0").
    std::optional<QString> text(const QString& key) const;
    std::optional<bool> boolean(const QString& key) const;
    std::optional<QStringList> textList(const QString& key) const;
    std::optional<double> number(const QString& key) const;

    // Every write is on disk when it returns and emits `valueChanged`, also when the value was the
    // same already.
    void setText(const QString& key, const QString& value);
    void setBoolean(const QString& key, bool value);
    void setTextList(const QString& key, const QStringList& value);
    void setNumber(const QString& key, double value);
    void remove(const QString& key);

    // The keys of the preferences with their defaults applied; a stored text that names no case
    // gives the default case.
    DefaultZoom defaultZoom() const;
    PageLayout pageLayout() const;
    bool showWelcomeAtLaunch() const;
    AppAppearance appearance() const;
    QString authorName() const;
    // The text value of an InkColor as stored; the session parses it ("yellow" when absent).
    QString defaultInk() const;
    bool askEnabled() const;
    // The language override, most preferred first; none to follow the system.
    std::optional<QStringList> languages() const;

signals:
    void valueChanged(const QString& key);

private:
    void wrote(const QString& key);

    std::unique_ptr<QSettings> store_;
};

}  // namespace tolva
