/*
 * Gives typed access to an ini file through QSettings. Readers first check that the key exists,
 * then convert the value and return none if it does not fit; the named getters at the end put a
 * default in place of none. Setters and remove change the store and then go through wrote, which
 * saves the file and tells listeners.
 */
#include "preferences/Settings.h"

#include <QSettings>
#include <QStandardPaths>

namespace tolva {

Settings& Settings::shared()
{
    // Lives for the whole process: readers keep asking it until the very end.
    static Settings* settings = new Settings(
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Tolva/Tolva.ini"));
    return *settings;
}

Settings::Settings(const QString& filePath, QObject* parent)
    : QObject(parent), store_(std::make_unique<QSettings>(filePath, QSettings::IniFormat))
{
}

// Defined here, where QSettings is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
Settings::~Settings() = default;

bool Settings::contains(const QString& key) const
{
    return store_->contains(key);
}

std::optional<QString> Settings::text(const QString& key) const
{
    if (!store_->contains(key))
        return std::nullopt;
    const QVariant value = store_->value(key);
    // A list written here and read back in the same process is still a list; a text is never one.
    if (value.typeId() == QMetaType::QStringList)
        return std::nullopt;
    if (!value.isValid() || !value.canConvert<QString>())
        return std::nullopt;
    return value.toString();
}

std::optional<bool> Settings::boolean(const QString& key) const
{
    if (!store_->contains(key))
        return std::nullopt;
    const QVariant value = store_->value(key);
    // A value set in this process is still a Boolean; one read from the file is text and is
    // compared below. QVariant's own conversion would take a text such as "maybe" for true,
    // whereas here it gives none.
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    const QString text = value.toString().trimmed();
    if (text.compare(u"true", Qt::CaseInsensitive) == 0 || text == u"1")
        return true;
    if (text.compare(u"false", Qt::CaseInsensitive) == 0 || text == u"0")
        return false;
    return std::nullopt;
}

std::optional<QStringList> Settings::textList(const QString& key) const
{
    if (!store_->contains(key))
        return std::nullopt;
    const QVariant value = store_->value(key);
    // An empty list is written as "@Invalid()" and reads back as no value; a one-item list reads
    // back as a plain text.
    if (!value.isValid())
        return QStringList();
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList();
    // A stored "fr" becomes the list {"fr"}.
    if (value.canConvert<QString>())
        return QStringList{value.toString()};
    return std::nullopt;
}

std::optional<double> Settings::number(const QString& key) const
{
    if (!store_->contains(key))
        return std::nullopt;
    bool ok = false;
    const double value = store_->value(key).toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

void Settings::setText(const QString& key, const QString& value)
{
    store_->setValue(key, value);
    wrote(key);
}

void Settings::setBoolean(const QString& key, bool value)
{
    store_->setValue(key, value);
    wrote(key);
}

void Settings::setTextList(const QString& key, const QStringList& value)
{
    store_->setValue(key, value);
    wrote(key);
}

void Settings::setNumber(const QString& key, double value)
{
    store_->setValue(key, value);
    wrote(key);
}

void Settings::remove(const QString& key)
{
    store_->remove(key);
    wrote(key);
}

// Saves before it signals, so a listener that opens the file finds the new value. Directly
// connected slots run before the setter returns; as equal values signal too, a slot that writes
// the same key again unconditionally would recurse without end.
void Settings::wrote(const QString& key)
{
    store_->sync();
    emit valueChanged(key);
}

DefaultZoom Settings::defaultZoom() const
{
    // An absent key becomes an empty text, which names no case, so it takes the same path to the
    // default as an unknown name or one in the wrong case, such as "FitWidth".
    return fromRawValue<DefaultZoom>(text(defaultZoomKey).value_or(QString())).value_or(DefaultZoom::comfortable);
}

PageLayout Settings::pageLayout() const
{
    return fromRawValue<PageLayout>(text(pageLayoutKey).value_or(QString())).value_or(PageLayout::continuous);
}

bool Settings::showWelcomeAtLaunch() const
{
    // The default also covers a stored text that is not a readable Boolean.
    return boolean(showWelcomeAtLaunchKey).value_or(true);
}

AppAppearance Settings::appearance() const
{
    return fromRawValue<AppAppearance>(text(appearanceKey).value_or(QString())).value_or(AppAppearance::system);
}

QString Settings::authorName() const
{
    return text(authorNameKey).value_or(QString());
}

QString Settings::defaultInk() const
{
    return text(defaultInkKey).value_or(QStringLiteral("yellow"));
}

bool Settings::askEnabled() const
{
    return boolean(askEnabledKey).value_or(true);
}

std::optional<QStringList> Settings::languages() const
{
    return textList(languagesKey);
}

}  // namespace tolva
