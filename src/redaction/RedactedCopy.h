#pragma once

#include <cstdint>
#include <exception>
#include <span>
#include <string>

#include <QString>
#include <QStringList>

namespace tolva {

class DocumentSession;
class PDFDocument;
struct AppliedRedactions;

// The copy of a window's document that is handed on once its marks are applied: the whole document
// as it now stands, written afresh (never the file's earlier bytes with changes appended), so that
// no earlier version of what the marks covered travels with it.
//
// The copy is written beside its target and read back from the disk before it takes the target's
// place, and checked as the command-line redaction checks its result: no text left under the marks
// of a redacted page, none of the texts the marks covered in the texts the document keeps beside
// its pages (bookmarks, annotations, form values, details, attachments, alternate texts), and a save
// that holds nothing but what the document reaches. A copy that fails is left nowhere, and an
// existing file at the target stays as it was.
//
// Main thread only (the document's bytes are taken there).
namespace RedactedCopy {

// Why no copy was written, in a sentence for the user.
class Failure : public std::exception {
public:
    explicit Failure(QString message) : message_(std::move(message)), utf8_(message_.toStdString()) {}
    const QString& message() const { return message_; }
    const char* what() const noexcept override { return utf8_.c_str(); }

private:
    QString message_;
    std::string utf8_;
};

// Writes the session's document to `path` as described above, checked against what the last apply
// removed. Throws Failure.
void write(DocumentSession& session, const AppliedRedactions& applied, const QString& path);

// What the check finds still in the bytes of a copy of `document`: one text per finding, for the
// user; empty when nothing of what `applied` removed is left.
QStringList remains(std::span<const uint8_t> bytes, const PDFDocument& document, const AppliedRedactions& applied);

// Findings in a few words: the first three joined by ", ", and how many more there are ("“Jane Doe”
// on page 2, “Jane Doe” in an annotation, “jd.csv” in the attached file “jd.csv” and 4 more");
// empty for none.
QString summary(const QStringList& found);

}  // namespace RedactedCopy
}  // namespace tolva
