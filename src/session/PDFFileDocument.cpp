/*
 * Moves PDF documents between disk and memory and reports failures as DocumentFileError. Reading
 * goes from readBytes through an opener to fromOpened, which wraps the document or translates the
 * failure. Both ways of saving serialize first, reopen the bytes to compare page counts, and only
 * then write atomically. saveClean also demands a clean save and compares the written file with
 * the intended bytes before its caller's check sees them.
 */
#include "session/PDFFileDocument.h"

#include <cerrno>
#include <cstring>

#include <QFile>
#include <QFileInfo>

#include "engine/Geometry.h"
#include "pdf/PDFOpenProbe.h"
#include "pdf/PDFPage.h"
#include "session/AtomicFile.h"
#include "session/DocumentFileError.h"

namespace tolva {
namespace {

using Kind = DocumentFileError::Kind;

DocumentFileError writeError(int error, const QString& path)
{
    const QFileInfo info(path);
    const QString file = info.fileName();
    // Just the last folder name, for the message: "/home/docs/a.pdf" gives "docs", and a file
    // directly under the root gives an empty name.
    const QString folder = QFileInfo(info.absolutePath()).fileName();
    switch (error) {
    case EACCES:
    case EPERM:
        return {Kind::writePermission, file, folder};
    case EROFS:
        return {Kind::readOnlyVolume, file, folder};
    case ENOSPC:
    case EDQUOT:
        return {Kind::noSpace, file, folder};
    case ENOENT:
    case ENOTDIR:
        // Both codes are reported as a missing folder, not as a missing file.
        return {Kind::noSuchFolder, file, folder};
    default:
        return {Kind::writeFailed, file, folder, QString::fromLocal8Bit(std::strerror(error))};
    }
}

}  // namespace

PDFFileDocument::PDFFileDocument(std::shared_ptr<PDFDocument> pdf, QString filePath)
    : pdf_(std::move(pdf)), filePath_(std::move(filePath))
{
}

PDFFileDocument::PDFFileDocument() : pdf_(PDFDocument::create())
{
    // A new document starts with one blank page and an empty file path.
    pdf_->insertPage(PDFPage::blank(Rect{0, 0, 612, 792}), 0);
}

PDFFileDocument::PDFFileDocument(std::shared_ptr<PDFDocument> pdf) : pdf_(std::move(pdf)) {}

std::shared_ptr<PDFFileDocument> PDFFileDocument::read(const QString& path, const Opener& opener)
{
    // Reading comes first, so a missing or unreadable file is reported before any opener runs.
    const QByteArray bytes = readBytes(path);
    return fromOpened(path, opener ? opener(bytes) : PDFOpenProbe().open(bytes));
}

QByteArray PDFFileDocument::readBytes(const QString& path)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    if (!info.exists())
        throw DocumentFileError(Kind::noSuchFile, name);
    // A folder (or a device, a pipe) has no regular contents to read.
    if (!info.isFile())
        throw DocumentFileError(Kind::notPDF, name);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw DocumentFileError(file.error() == QFileDevice::PermissionsError ? Kind::readPermission : Kind::notPDF,
                                name);
    }
    QByteArray bytes = file.readAll();
    // readAll returns what it got even when reading breaks off, so the error state is what reveals
    // a partial read.
    if (file.error() != QFileDevice::NoError)
        throw DocumentFileError(Kind::notPDF, name);
    return bytes;
}

std::shared_ptr<PDFFileDocument> PDFFileDocument::fromOpened(const QString& path, const PDFDocument::OpenResult& opened)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    // Stored as an absolute path, so a later change of the working directory does not alter which
    // file is meant.
    if (opened.document)
        return std::shared_ptr<PDFFileDocument>(new PDFFileDocument(opened.document, info.absoluteFilePath()));
    // A result with neither document nor failure counts as not a PDF, and shares the throw after
    // the switch.
    switch (opened.failure.value_or(PDFDocument::OpenFailure::notPDF)) {
    case PDFDocument::OpenFailure::passwordRequired:
    case PDFDocument::OpenFailure::badPassword:
        throw DocumentFileError(Kind::locked, name);
    case PDFDocument::OpenFailure::damaged:
        throw DocumentFileError(Kind::damaged, name);
    case PDFDocument::OpenFailure::tooSlow:
        throw DocumentFileError(Kind::tooSlow, name);
    case PDFDocument::OpenFailure::unchecked:
        throw DocumentFileError(Kind::unchecked, name);
    case PDFDocument::OpenFailure::notPDF:
        break;
    }
    throw DocumentFileError(Kind::notPDF, name);
}

QByteArray PDFFileDocument::snapshot(const QString&) const
{
    // Errors name the file the document came from, or nothing for a new document; the path
    // argument is ignored.
    const QString name = filePath_.isEmpty() ? QString() : QFileInfo(filePath_).fileName();
    const auto bytes = pdf_->data();
    if (!bytes || bytes->isEmpty())
        throw DocumentFileError(Kind::unserializable, name);
    // Bytes that do not open again, or open with pages missing, would replace a good file with a
    // broken one.
    const auto reopened = PDFDocument::fromData(*bytes);
    if (!reopened || reopened->pageCount() != pdf_->pageCount())
        throw DocumentFileError(Kind::unserializable, name);
    return *bytes;
}

void PDFFileDocument::write(const QByteArray& snapshot, const QString& path)
{
    if (const int error = writeFileAtomically(path, snapshot))
        throw writeError(error, path);
}

bool PDFFileDocument::write(const QByteArray& snapshot, const QString& path,
                            const std::function<bool(const QString& writtenPath)>& check)
{
    bool refused = false;
    const int error = writeFileAtomically(path, snapshot, [&](const QString& written) {
        // Remembers that the check said no, which the error code alone would not tell. An absent
        // check accepts.
        refused = check && !check(written);
        return !refused;
    });
    // Tested before the error code, so a refusal returns false and does not surface as a write
    // failure. If writing fails before the check runs, refused is still false and the error is
    // thrown.
    if (refused)
        return false;
    if (error)
        throw writeError(error, path);
    return true;
}

void PDFFileDocument::save(const QString& path) const
{
    // The snapshot is complete before write is entered, so a document that cannot be serialized
    // leaves the target untouched.
    write(snapshot(), path);
}

void PDFFileDocument::saveClean(const QString& path, const SaveCheck& check) const
{
    const QString name = QFileInfo(path).fileName();
    // One serialization serves the whole method: these same bytes are reopened, written, compared
    // and checked.
    const auto saved = pdf_->savedData();
    if (!saved || saved->bytes.isEmpty())
        throw DocumentFileError(Kind::unserializable, name);
    // A save that keeps objects the document no longer uses may keep what was redacted.
    if (!saved->isClean)
        throw DocumentFileError(Kind::notClean, name);
    const auto reopened = PDFDocument::fromData(saved->bytes);
    if (!reopened || reopened->pageCount() != pdf_->pageCount())
        throw DocumentFileError(Kind::unserializable, name);
    QString found;
    bool unreadable = false;
    const bool written = write(saved->bytes, path, [&](const QString& writtenPath) {
        // What is on the disk, not what was meant to be.
        QFile file(writtenPath);
        // A read that breaks off gives different bytes, so the comparison catches that too.
        if (!file.open(QIODevice::ReadOnly) || file.readAll() != saved->bytes) {
            unreadable = true;
            return false;
        }
        // The check returns what it still found, and empty text means the file passes. It gets the
        // bytes in memory, which by now are known to equal those on disk.
        found = check ? check(saved->bytes) : QString();
        return found.isEmpty();
    });
    if (written)
        return;
    // Tested first because found is still empty in this case: the check never ran.
    if (unreadable)
        throw DocumentFileError(Kind::writeFailed, name);
    // The check's text travels in the error, so the caller can tell what remained.
    throw DocumentFileError(Kind::stillHolds, name, {}, found);
}

}  // namespace tolva
