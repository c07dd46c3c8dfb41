#pragma once

// Whole-file operations: PDF bytes in, new PDF bytes out, with no window, session or undo. Merge
// several files, extract pages by a page-range text, reduce the file size, make scanned pages
// searchable, and redact a phrase and personal data. The command-line tool runs them; they run on
// any thread and keep nothing between calls.
//
// A file is handed in with its name, so that a failure can say which file it could not read.

#include <exception>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "engine/ImageRecompression.h"
#include "engine/RedactionReport.h"
#include "redaction/RedactionPattern.h"

namespace tolva {

class TextRecognizer;

namespace PDFOperations {

// What an operation could not do, with the text the user is told.
class Failure : public std::exception {
public:
    enum class Kind {
        unreadable,   // a file that is not a PDF Tolva can read; `detail` is its name
        badRange,     // a page-range text that does not parse; `detail` is the whole text
        pastTheEnd,   // a page-range text naming a page after the last; `detail` is the whole text
        notVerified,  // redaction left text behind; `remained` lists it
        empty,        // nothing to write
        locked,       // a PDF locked with a password; `detail` is its name
    };

    static Failure unreadable(const QString& name) { return Failure(Kind::unreadable, name, {}); }
    static Failure badRange(const QString& text) { return Failure(Kind::badRange, text, {}); }
    static Failure pastTheEnd(const QString& text, int pageCount)
    {
        return Failure(Kind::pastTheEnd, text, {}, pageCount);
    }
    static Failure notVerified(const QStringList& remained) { return Failure(Kind::notVerified, {}, remained); }
    static Failure empty() { return Failure(Kind::empty, {}, {}); }
    static Failure locked(const QString& name) { return Failure(Kind::locked, name, {}); }

    Kind kind() const { return kind_; }
    const QString& detail() const { return detail_; }
    const QStringList& remained() const { return remained_; }
    // The document's pages, for pastTheEnd.
    int pageCount() const { return pageCount_; }

    // The localised description.
    QString errorDescription() const;
    const char* what() const noexcept override { return what_.c_str(); }

private:
    Failure(Kind kind, QString detail, QStringList remained, int pageCount = 0);

    Kind kind_;
    QString detail_;
    QStringList remained_;
    int pageCount_ = 0;
    std::string what_;
};

// A PDF handed in: its file name (shown in messages) and its bytes.
struct File {
    QString name;
    QByteArray bytes;
};

// Called with (pages done, pages) as the work goes on, from the thread that does it.
using Progress = std::function<void(int done, int total)>;

// The 0-based indexes that a page-range text such as "1-3, 5" names in a document of `pageCount`
// pages: pieces split at commas, each trimmed of spaces and tabs (not line breaks), a piece a page
// number or a range "a-b" whose either end may be left out. Throws pastTheEnd with the whole text
// for a page after the last of a document that has pages, badRange for anything else: page 0, a
// range that runs backwards, no page at all.
std::set<int> pageIndexes(const QString& text, int pageCount);

// A new PDF with the pages that the range text names, in ascending order, each with its content,
// annotations, links among them and rotation. Throws unreadable, locked, badRange, pastTheEnd or
// empty.
QByteArray extractPages(const File& file, const QString& pages);

// One PDF with every page of every file in their order. Throws unreadable or locked naming the first
// file that does not open, or empty when there is no page at all.
QByteArray merge(const std::vector<File>& files, const Progress& progress = {});

// The file with its oversized images recompressed under `settings`, when that makes it strictly
// smaller; else the very bytes handed in. Throws unreadable, locked or the engine's errors.
QByteArray compress(const File& file, const CompressionSettings& settings, const Progress& progress = {});

struct SearchableOptions {
    // Pages recognised at once; 0 for as many as the machine has cores (at most 8).
    int workers = 0;
    Progress progress;
};

// The file with each page that looks scanned given an invisible layer of the text `recognizer`
// reads on it; other pages stay as they are. Throws unreadable, locked, empty, or the first
// recognition failure (RecognitionError, EngineError).
QByteArray makeSearchable(const File& file, TextRecognizer& recognizer, const SearchableOptions& options = {});

struct Redacted {
    QByteArray bytes;
    // Its `cleaned` lists the places beside the pages that were cleaned.
    RedactionReport report;
    // The selections the phrase and the patterns found on the pages, and the other texts they
    // found only beside the pages (0: nothing matched, nothing was removed).
    int matches = 0;
};

// The file with every occurrence of the phrase (trimmed; case-insensitive, accents kept) and every
// match of the patterns removed from its pages and painted black, and taken out of the texts beside
// the pages too (BesidePages: bookmark titles, annotations, form fields, the details, structure
// texts, named destinations, attached files, link targets), and with `clearMetadata` its
// information entries and XMP metadata gone. The result is written afresh and read again: text
// still under a mark, what the engine itself could not remove, a match of the phrase or a pattern
// anywhere on the pages or beside them, and a removed word still beside them, fail the run with
// notVerified. Nothing found gives the input back (its metadata cleared when asked). Throws
// unreadable, locked, notVerified, or the engine's errors (saveFailed when the result cannot be
// written).
Redacted redact(const File& file, const QString& phrase, const std::set<RedactionPattern>& patterns,
                bool clearMetadata);

}  // namespace PDFOperations
}  // namespace tolva
