#include "signatures/SignatureStore.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUuid>

#include "pdf/PDFDocument.h"
#include "pdf/PDFPage.h"
#include "session/AtomicFile.h"

namespace tolva {
namespace {

constexpr mode_t folderMode = 0700;
constexpr mode_t fileMode = 0600;

// When the file came to be: its birth time where the file system records one, else its last change
// (signature files are written once and never changed). The earliest date there is when neither can
// be read, so that such a file sorts before every dated one.
QDateTime creationDate(const QString& path)
{
    const QFileInfo info(path);
    QDateTime date = info.birthTime();
    if (!date.isValid())
        date = info.lastModified();
    return date.isValid() ? date : QDateTime::fromMSecsSinceEpoch(std::numeric_limits<qint64>::min() / 2);
}

// The id a file name carries: a UUID in canonical 8-4-4-4-12 form, either letter case, before ".pdf".
std::optional<QUuid> idOfFileName(const QString& name)
{
    const QString base = name.chopped(4);
    if (base.size() != 36)
        return std::nullopt;
    const QUuid id = QUuid::fromString(base);
    if (id.isNull() && base != QStringLiteral("00000000-0000-0000-0000-000000000000"))
        return std::nullopt;
    return id;
}

// Page 0 of the file; none when it does not read as a PDF with a page.
std::shared_ptr<PDFPage> firstPage(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    const auto document = PDFDocument::fromData(file.readAll());
    // The page keeps what it draws from alive after its document object is gone.
    return document && document->pageCount() > 0 ? document->page(0) : nullptr;
}

bool sameIds(const std::vector<Signature>& a, const std::vector<Signature>& b)
{
    return std::ranges::equal(a, b);
}

}  // namespace

QString SignatureStoreError::message() const
{
    switch (kind) {
    case Kind::folder:
        return QCoreApplication::translate("SignatureStore", "The signature folder could not be created: %1")
            .arg(QString::fromLocal8Bit(std::strerror(code)));
    case Kind::write:
        return QCoreApplication::translate("SignatureStore", "The signature could not be saved: %1")
            .arg(QString::fromLocal8Bit(std::strerror(code)));
    case Kind::unreadable:
        return QCoreApplication::translate("SignatureStore", "The signature could not be saved.");
    }
    return {};
}

SignatureStore& SignatureStore::shared()
{
    // Never released: views may still observe it while the process ends.
    static SignatureStore* store = new SignatureStore();
    return *store;
}

QString SignatureStore::defaultFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("Signatures"));
}

SignatureStore::SignatureStore(std::optional<QString> folder, QObject* parent)
    : QObject(parent), folder_(folder ? *folder : defaultFolder())
{
    reload();
}

SignatureStore::~SignatureStore() = default;

QString SignatureStore::fileName(const QUuid& id)
{
    return id.toString(QUuid::WithoutBraces).toUpper() + QStringLiteral(".pdf");
}

int SignatureStore::makeFolder() const
{
    errno = 0;
    if (!QDir().mkpath(folder_))
        return errno ? errno : EACCES;
    // Ours alone, also when it was there before with wider rights.
    if (::chmod(QFile::encodeName(folder_).constData(), folderMode) != 0)
        return errno;
    return 0;
}

SignatureStore::Added SignatureStore::add(const QByteArray& pdfBytes)
{
    if (const int error = makeFolder())
        return {std::nullopt, SignatureStoreError{SignatureStoreError::Kind::folder, error}};
    const QString path = QDir(folder_).filePath(fileName(QUuid::createUuid()));
    if (const int error = writeNewFileAtomically(path, pdfBytes, fileMode))
        return {std::nullopt, SignatureStoreError{SignatureStoreError::Kind::write, error}};
    reload();
    const auto it = std::ranges::find_if(signatures_, [&](const Signature& s) { return s.filePath == path; });
    if (it != signatures_.end())
        return {*it, std::nullopt};
    // A file no rebuild would ever list only takes room, and keeps a copy of whatever it holds.
    QFile::remove(path);
    return {std::nullopt, SignatureStoreError{SignatureStoreError::Kind::unreadable, 0}};
}

void SignatureStore::deleteSignature(const Signature& signature)
{
    QFile::remove(signature.filePath);
    reload();
}

bool SignatureStore::isOlder(const QString& firstPath, const QString& secondPath)
{
    return creationDate(firstPath) < creationDate(secondPath);
}

void SignatureStore::reload()
{
    (void)makeFolder();
    const QDir dir(folder_);
    // Hidden files too; in name order, which settles equal dates.
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    struct Entry {
        QString path;
        QString name;
        QDateTime created;
        size_t listed;  // settles equal dates
    };
    std::vector<Entry> entries;
    for (const QString& name : names) {
        if (QFileInfo(name).suffix() != QLatin1String("pdf") || !name.endsWith(QLatin1String(".pdf")))
            continue;
        const QString path = dir.filePath(name);
        entries.push_back({path, name, creationDate(path), entries.size()});
    }
    std::ranges::sort(entries, [](const Entry& a, const Entry& b) {
        return a.created != b.created ? a.created < b.created : a.listed < b.listed;
    });

    std::vector<Signature> list;
    for (const Entry& entry : entries) {
        const auto id = idOfFileName(entry.name);
        if (!id)
            continue;
        auto page = firstPage(entry.path);
        if (!page)
            continue;
        list.push_back(Signature{*id, entry.path, std::move(page)});
    }
    const bool changed = !sameIds(list, signatures_);
    signatures_ = std::move(list);
    if (changed)
        emit signaturesChanged();
}

}  // namespace tolva
