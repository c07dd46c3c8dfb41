#include "redaction/RedactedCopy.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "engine/EngineDocument.h"
#include "engine/EngineError.h"
#include "pdf/PDFDocument.h"
#include "pdf/PDFPage.h"
#include "pdf/PDFReadingText.h"
#include "redaction/RedactionRun.h"
#include "redaction/RedactionTraces.h"
#include "session/DocumentFileError.h"
#include "session/DocumentSession.h"

namespace tolva::RedactedCopy {
namespace {


// The findings a message names; more would not fit on a line.
constexpr qsizetype kNamedFindings = 3;

std::span<const uint8_t> bytesOf(const QByteArray& bytes)
{
    return {reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size())};
}

}  // namespace

QStringList remains(std::span<const uint8_t> bytes, const PDFDocument& document, const AppliedRedactions& applied)
{
    // Read as the apply's own verification reads a redacted page: along each line's baseline, the
    // whole words the marks still cover; and in the engine, the texts beside the pages.
    std::shared_ptr<EngineDocument> copy;
    try {
        copy = EngineDocument::open(bytes);
    } catch (const EngineError&) {}
    const std::shared_ptr<PDFDocument> reread = PDFDocument::fromData(
        QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())));
    if (!copy || !reread)
        return {QCoreApplication::translate("RedactedCopy", "a copy that couldn’t be read again")};
    QStringList found;
    for (const AppliedRedactions::Page& page : applied.pages) {
        // A page that left the document since is in no copy of it.
        const int index = document.indexOf(page.page);
        if (index == PDFDocument::notFound)
            continue;
        const std::shared_ptr<PDFPage> written = reread->page(index);
        if (!written) {
            found << QCoreApplication::translate("RedactedCopy", "page %1, which couldn’t be read").arg(index + 1);
            continue;
        }
        for (const QString& word : PDFReadingText::of(*written).wordsCovered(page.marks))
            found << RedactionTraces::onPage(word, index);
    }
    QStringList words;
    for (const std::string& text : applied.markedText)
        words << QString::fromStdString(text);
    found << RedactionTraces::find(*copy, words);
    return found;
}

QString summary(const QStringList& found)
{
    QString shown = found.mid(0, kNamedFindings).join(QStringLiteral(", "));
    // How many more there are, so that three never pass for all of them.
    if (found.size() > kNamedFindings)
        shown = QCoreApplication::translate("RedactedCopy", "%1 and %n more", nullptr,
                                            int(found.size() - kNamedFindings))
                    .arg(shown);
    return shown;
}

void write(DocumentSession& session, const AppliedRedactions& applied, const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    // Always the whole document, written afresh; only the clean save reaches no object that the
    // document no longer uses, such as a page's content from before the marks were applied.
    const std::optional<PDFDocument::SavedData> saved = session.pdf().savedData();
    if (!saved || saved->bytes.isEmpty())
        throw Failure(DocumentFileError(DocumentFileError::Kind::unserializable, name).message());
    if (!saved->isClean)
        throw Failure(QCoreApplication::translate("RedactedCopy", "The redacted copy wasn’t saved: the document couldn’t be written without earlier "
                         "versions of its content."));

    QStringList found;
    bool unreadable = false;
    const auto check = [&](const QString& written) {
        // What is on the disk, not what was meant to be.
        QFile file(written);
        if (!file.open(QIODevice::ReadOnly)) {
            unreadable = true;
            return false;
        }
        const QByteArray back = file.readAll();
        if (back != saved->bytes) {
            unreadable = true;
            return false;
        }
        found = remains(bytesOf(back), session.pdf(), applied);
        return found.isEmpty();
    };
    bool written = false;
    try {
        written = PDFFileDocument::write(saved->bytes, path, check);
    } catch (const DocumentFileError& error) {
        throw Failure(error.message());
    }
    if (written)
        return;
    if (unreadable)
        throw Failure(DocumentFileError(DocumentFileError::Kind::writeFailed, name).message());
    throw Failure(QCoreApplication::translate("RedactedCopy", "The redacted copy wasn’t saved because Tolva still found %1.").arg(summary(found)));
}

}  // namespace tolva::RedactedCopy
