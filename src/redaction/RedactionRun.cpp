#include "redaction/RedactionRun.h"

#include <algorithm>

#include <QCoreApplication>
#include <QString>

#include "engine/EngineDocument.h"
#include "engine/EngineError.h"
#include "engine/RGBA.h"
#include "engine/Redaction.h"
#include "pdf/PDFDocument.h"
#include "pdf/PDFPage.h"
#include "pdf/PDFPageEditCycle.h"
#include "pdf/PDFReadingText.h"
#include "redaction/BesidePages.h"
#include "redaction/RedactionTraces.h"
#include "session/DocumentSession.h"
#include "session/PageEdits.h"

namespace tolva {
namespace {

const char* const kApplyAction = QT_TRANSLATE_NOOP("UndoAction", "Apply Redactions");
const char* const kRemoveMetadataAction = QT_TRANSLATE_NOOP("UndoAction", "Remove Metadata");

std::span<const uint8_t> bytesOf(const QByteArray& bytes)
{
    return {reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size())};
}

QByteArray qbytes(std::span<const uint8_t> bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

void restoreDetails(DocumentSession& session, const PDFDocument::Details& kept)
{
    session.pdf().restoreDetails(kept);
    session.recordChange(kRemoveMetadataAction, [](DocumentSession& s) { RedactionRun::clearDetails(s); });
}

}  // namespace

RedactedPage redactPage(std::span<const uint8_t> onePagePdf, const std::vector<Rect>& marks)
{
    RedactedPage result;
    {
        const auto document = EngineDocument::open(onePagePdf);
        if (const auto before = PDFDocument::fromData(qbytes(onePagePdf)); before && before->page(0)) {
            const PDFReadingText reading = PDFReadingText::of(*before->page(0));
            for (const Rect& mark : marks) {
                const std::string text = reading.textCovered({mark}).simplified().toStdString();
                if (!text.empty() &&
                    std::find(result.markedText.begin(), result.markedText.end(), text) == result.markedText.end())
                    result.markedText.push_back(text);
            }
        }
        result.report = applyRedactions(*document, 0, marks, RGBA::black());
        result.bytes = document->data(EngineDocument::SaveMode::full);
    }
    // The saved bytes open in the engine, as the verification reads them, or the page fails.
    EngineDocument::open(result.bytes);
    if (const auto saved = PDFDocument::fromData(qbytes(result.bytes)); saved && saved->page(0)) {
        for (const QString& word : PDFReadingText::of(*saved->page(0)).wordsCovered(marks))
            result.stillUnder.push_back(word.toStdString());
    }
    return result;
}

RedactionRun::RedactionRun(DocumentSession& session, RedactionModel::PageRedactor redactor)
    : session_(session), redactor_(redactor ? std::move(redactor) : RedactionModel::PageRedactor(redactPage))
{
}

RedactionReport RedactionRun::run(const RedactionModel::MarkTable& snapshot, bool clearMetadata,
                                  const std::function<void()>& alsoRecord)
{
    report_ = {};
    rewritten_.clear();
    markedText_.clear();
    session_.recordChanges(kApplyAction, [&] {
        redactPages(snapshot);
        // Before the check, so that details about to go are not reported as found in them.
        if (clearMetadata)
            clearDetails(session_);
        cleanBesidePages();
        verifyDocument();
        if (alsoRecord)
            alsoRecord();
    });
    return report_;
}

AppliedRedactions RedactionRun::applied() const
{
    AppliedRedactions applied;
    for (const Rewritten& r : rewritten_)
        applied.pages.push_back({r.page, r.marks});
    applied.markedText = markedText_;
    return applied;
}

void RedactionRun::redactPages(const RedactionModel::MarkTable& snapshot)
{
    PDFDocument& pdf = session_.pdf();
    for (const auto& [page, marks] : snapshot) {
        if (marks.empty())
            continue;
        if (pdf.indexOf(page) == PDFDocument::notFound) {
            addLeftover(QCoreApplication::translate("RedactionModel", "A marked page is no longer in the document."));
            continue;
        }
        // The page as it is, whole, for undo: what goes from around its content cannot be put back
        // from bytes.
        const auto kept = page->copy();
        // An empty copy fails in the engine, which says so.
        const std::vector<uint8_t> copy = PDFPageEditCycle::uprightBytes(*page).value_or(std::vector<uint8_t>());
        RedactedPage redacted;
        try {
            redacted = redactor_(copy, marks);
        } catch (const EngineError& error) {
            addLeftover(error.errorDescription());
            continue;
        }
        const auto cleared = kept ? PDFPageEditCycle::putBackRedacted(*page, redacted.bytes, marks) : std::nullopt;
        if (!cleared) {
            // The page stays as it was, and the report must not look clean.
            addLeftover(QCoreApplication::translate("RedactionModel", "A redacted page couldn't be read back."));
            continue;
        }
        // The page stays in its place, turned as it was, with the links, bookmarks and form fields
        // that lead to it or live on it. When only what it draws changed, undo puts its content from
        // before back into this very page, whose annotations stay the ones that earlier steps of the
        // history change; else undo swaps the copy from before in. Redo brings the redacted page back.
        if (cleared->besideContent) {
            PageEdits(session_).recordRewrite(page, kApplyAction, [page, kept](DocumentSession& s) {
                PageEdits(s).replacePage(page, kept, kApplyAction);
            });
        } else {
            PageEdits(session_).recordRewrite(page, kApplyAction, [page, copy](DocumentSession& s) {
                PageEdits(s).restorePageContent(page, copy, kApplyAction);
            });
        }
        rewritten_.push_back({page, marks});

        RedactionReport counts = redacted.report;
        counts.leftovers.clear();
        report_ = report_.adding(counts);
        // What the engine could not remove (a grouped object, an image) is said once, with the page.
        const int index = pdf.indexOf(page);
        for (const std::string& leftover : redacted.report.leftovers)
            addNewLeftover(RedactionTraces::engineLeftover(leftover, index).toStdString());
        for (const std::string& word : redacted.stillUnder)
            addNewLeftover(RedactionTraces::onPage(QString::fromStdString(word), index).toStdString());
        for (const std::string& text : redacted.markedText)
            if (std::find(markedText_.begin(), markedText_.end(), text) == markedText_.end())
                markedText_.push_back(text);
    }
}

namespace {

// A change whose undo takes `back` and whose redo takes `forth` again, and so on.
void recordSwap(DocumentSession& session, std::function<void()> back, std::function<void()> forth)
{
    session.recordChange(kApplyAction, [back, forth](DocumentSession& s) {
        back();
        recordSwap(s, forth, back);
    });
}

}  // namespace

void RedactionRun::cleanBesidePages()
{
    // Nothing was redacted: nothing beside the pages goes either.
    if (rewritten_.empty() && markedText_.empty())
        return;
    QStringList words;
    for (const std::string& text : markedText_)
        words << QString::fromStdString(text);
    BesidePages::Cleaning cleaning = BesidePages::clean(session_.pdf(), words);
    if (cleaning.isEmpty())
        return;
    for (const QString& sentence : cleaning.cleaned)
        report_.cleaned.push_back(sentence.toStdString());
    recordSwap(session_, std::move(cleaning.undo), std::move(cleaning.redo));
}

void RedactionRun::verifyDocument()
{
    const std::optional<QByteArray> bytes = session_.pdf().data();
    std::shared_ptr<EngineDocument> document;
    std::shared_ptr<PDFDocument> reread;
    try {
        if (bytes && !bytes->isEmpty()) {
            document = EngineDocument::open(bytesOf(*bytes));
            reread = PDFDocument::fromData(*bytes);
        }
    } catch (const EngineError&) {
    }
    if (!document || !reread) {
        addLeftover(
            QCoreApplication::translate("RedactionModel", "The document couldn't be re-read for verification."));
        return;
    }
    PDFDocument& pdf = session_.pdf();
    for (const Rewritten& r : rewritten_) {
        const int index = pdf.indexOf(r.page);
        if (index == PDFDocument::notFound)
            continue;
        const std::shared_ptr<PDFPage> page = reread->page(index);
        if (!page) {
            addNewLeftover("(page " + std::to_string(index + 1) + " unreadable)");
            continue;
        }
        for (const QString& word : PDFReadingText::of(*page).wordsCovered(r.marks))
            addNewLeftover(RedactionTraces::onPage(word, index).toStdString());
    }
    QStringList words;
    for (const std::string& text : markedText_)
        words << QString::fromStdString(text);
    for (const QString& trace : RedactionTraces::find(*document, words))
        addNewLeftover(trace.toStdString());
}

void RedactionRun::clearDetails(DocumentSession& session)
{
    PDFDocument& pdf = session.pdf();
    const PDFDocument::Details kept = pdf.details();
    pdf.setAttributes({});
    session.recordChange(kRemoveMetadataAction, [kept](DocumentSession& s) { restoreDetails(s, kept); });
}

void RedactionRun::addLeftover(const std::string& text)
{
    report_.leftovers.push_back(text);
}

void RedactionRun::addLeftover(const QString& text)
{
    report_.leftovers.push_back(text.toStdString());
}

void RedactionRun::addNewLeftover(const std::string& text)
{
    // Texts that differ only in how their accents are composed are the same text.
    const QString candidate = QString::fromStdString(text).normalized(QString::NormalizationForm_C);
    for (const std::string& listed : report_.leftovers)
        if (QString::fromStdString(listed).normalized(QString::NormalizationForm_C) == candidate)
            return;
    report_.leftovers.push_back(text);
}

}  // namespace tolva
