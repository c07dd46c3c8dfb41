#pragma once

#include <functional>
#include <memory>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "pdf/PDFDocument.h"

namespace tolva {

// The file document of a window: reads a PDF file into the in-memory PDFDocument that every edit of
// the window changes in place, and writes that document back. The document is the same object for
// the window's whole life; saving does not change it.
//
// Reading takes all of the file's bytes into memory, so that the document never reads the file
// again (a file changed or removed behind the application's back cannot corrupt it). Saving checks
// the bytes before anything is written and replaces the file only with a complete new one.
//
// Failures throw DocumentFileError with the sentence for the user. No thread requirement of its own:
// reading and writing may run anywhere, the snapshot is taken on the main thread.
class PDFFileDocument {
public:
    // Opens a file's bytes. Reading uses PDFOpenProbe unless told otherwise: the bytes are tried in
    // a process of their own first, so that a file which crashes the parser fails as damaged
    // instead of taking every window's work down with the application.
    using Opener = std::function<PDFDocument::OpenResult(const QByteArray& bytes)>;

    // The only content type read and written.
    static QStringList readableContentTypes() { return {QStringLiteral("application/pdf")}; }
    static QStringList writableContentTypes() { return readableContentTypes(); }

    // A new, untitled document: one empty page with the media box (0, 0, 612, 792).
    PDFFileDocument();
    // A window around a document made elsewhere (extracted pages, say); untitled.
    explicit PDFFileDocument(std::shared_ptr<PDFDocument> pdf);

    // Reads the file at `path`, through `opener` (none: PDFOpenProbe with the probe beside the
    // program). Throws DocumentFileError: noSuchFile, readPermission, notPDF (also a folder, or a
    // text file named .pdf), damaged, locked, tooSlow, unchecked.
    static std::shared_ptr<PDFFileDocument> read(const QString& path, const Opener& opener = {});
    // The two halves of `read`, for an opener that does not block: the file's bytes (throws
    // noSuchFile, readPermission, notPDF), then the document of the file at `path` as they were
    // opened (throws notPDF, damaged, locked, tooSlow, unchecked).
    static QByteArray readBytes(const QString& path);
    static std::shared_ptr<PDFFileDocument> fromOpened(const QString& path, const PDFDocument::OpenResult& opened);

    const std::shared_ptr<PDFDocument>& pdf() const { return pdf_; }
    // The file the document was read from; empty for a new one.
    const QString& filePath() const { return filePath_; }

    // The document's bytes, as a save writes them, whatever content type is asked for. Checked:
    // they open again with the same number of pages. Throws DocumentFileError unserializable.
    QByteArray snapshot(const QString& contentType = {}) const;
    // Writes snapshot bytes to `path` atomically (temporary file beside it, renamed over it when
    // complete); the old file stays as it was when anything fails. Throws DocumentFileError:
    // writePermission, readOnlyVolume, noSpace, noSuchFolder, writeFailed.
    static void write(const QByteArray& snapshot, const QString& path);
    // The same, with `check` run on the complete file before it replaces anything; false when the
    // check refused it (nothing replaced, nothing left behind).
    static bool write(const QByteArray& snapshot, const QString& path,
                      const std::function<bool(const QString& writtenPath)>& check);
    // snapshot() then write().
    void save(const QString& path) const;

    // What a save must pass once content was taken out of the document for good (redaction): the
    // file as written, read back, is handed to the check, which answers what it still found there
    // in a few words for the user ("“Jane Doe” on page 2"), or nothing.
    using SaveCheck = std::function<QString(const QByteArray& written)>;
    // save() for such a document: the whole document written afresh, never with earlier versions
    // of its objects (else nothing is written: notClean), and replacing the file only once `check`
    // passed what is on the disk (else stillHolds, nothing left behind). Throws DocumentFileError.
    void saveClean(const QString& path, const SaveCheck& check) const;

private:
    PDFFileDocument(std::shared_ptr<PDFDocument> pdf, QString filePath);

    std::shared_ptr<PDFDocument> pdf_;
    QString filePath_;
};

}  // namespace tolva
