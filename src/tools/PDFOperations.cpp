#include "tools/PDFOperations.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <span>

#include <QCoreApplication>

#include "engine/DocumentTexts.h"
#include "engine/EngineDocument.h"
#include "engine/EngineError.h"
#include "engine/Redaction.h"
#include "pdf/PDFDocument.h"
#include "pdf/PDFPage.h"
#include "pdf/PDFPageEditCycle.h"
#include "pdf/PDFReadingText.h"
#include "redaction/BesidePages.h"
#include "redaction/RedactionTraces.h"
#include "tools/OCRService.h"
#include "tools/TextRecognizer.h"

namespace tolva::PDFOperations {
namespace {

// Pages recognised in one batch: the one-page copies of a batch are held in memory together, so a
// long scan does not hold all of them at once.
constexpr int kRecognitionBatch = 32;

std::span<const uint8_t> span(const QByteArray& bytes)
{
    return {reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size())};
}

QByteArray qbytes(const std::vector<uint8_t>& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

// The file as a platform document, or the failure that names it.
std::shared_ptr<PDFDocument> open(const File& file)
{
    PDFDocument::OpenResult opened = PDFDocument::open(file.bytes);
    if (opened.document)
        return std::move(opened.document);
    switch (*opened.failure) {
    case PDFDocument::OpenFailure::passwordRequired:
    case PDFDocument::OpenFailure::badPassword:
        throw Failure::locked(file.name);
    case PDFDocument::OpenFailure::notPDF:
    case PDFDocument::OpenFailure::damaged:
    case PDFDocument::OpenFailure::tooSlow:
    case PDFDocument::OpenFailure::unchecked:
        break;
    }
    throw Failure::unreadable(file.name);
}

// The file in the engine; the engine's failure to open it becomes the failure that names it.
std::shared_ptr<EngineDocument> openInEngine(const File& file)
{
    try {
        return EngineDocument::open(span(file.bytes));
    } catch (const EngineError& error) {
        switch (error.kind()) {
        case EngineError::Kind::passwordRequired:
        case EngineError::Kind::badPassword:
            throw Failure::locked(file.name);
        case EngineError::Kind::cannotOpen:
            throw Failure::unreadable(file.name);
        default:
            throw;
        }
    }
}

QByteArray bytesOf(const PDFDocument& document)
{
    std::optional<QByteArray> bytes = document.data();
    if (!bytes || bytes->isEmpty())
        throw Failure::empty();
    return std::move(*bytes);
}

// Spaces and tabs and the other space separators, but not line breaks.
bool isBlank(QChar c)
{
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

QStringView trimBlanks(QStringView text)
{
    qsizetype from = 0, to = text.size();
    while (from < to && isBlank(text[from]))
        ++from;
    while (to > from && isBlank(text[to - 1]))
        --to;
    return text.mid(from, to - from);
}

// Decimal digits with an optional leading plus sign; none for anything else or a number too large.
std::optional<long long> decimal(QStringView text)
{
    if (text.startsWith(u'+'))
        text = text.mid(1);
    if (text.isEmpty())
        return std::nullopt;
    long long value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        if (value > (std::numeric_limits<long long>::max() - 9) / 10)
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

// The file's bytes with the information entries and the XMP metadata stream gone, as the framework
// writes them. Clearing is what was asked, so a file that cannot be written so is a failure, not the
// old bytes handed out as if cleared.
QByteArray withoutMetadata(const QByteArray& bytes)
{
    const std::shared_ptr<PDFDocument> document = PDFDocument::fromData(bytes);
    if (!document)
        throw EngineError::saveFailed();
    document->setAttributes({});
    std::optional<QByteArray> cleared = document->data();
    if (!cleared || cleared->isEmpty())
        throw EngineError::saveFailed();
    return std::move(*cleared);
}

}  // namespace

Failure::Failure(Kind kind, QString detail, QStringList remained, int pageCount)
    : kind_(kind),
      detail_(std::move(detail)),
      remained_(std::move(remained)),
      pageCount_(pageCount),
      what_(errorDescription().toStdString())
{}

QString Failure::errorDescription() const
{
    switch (kind_) {
    case Kind::unreadable:
        return QCoreApplication::translate("PDFOperations", "\u201C%1\u201D isn\u2019t a PDF Tolva can read.").arg(detail_);
    case Kind::badRange:
        return QCoreApplication::translate(
                   "PDFOperations", "\u201C%1\u201D isn't a page range Tolva understands. Try something like 1-3, 5.")
            .arg(detail_);
    case Kind::pastTheEnd:
        return QCoreApplication::translate("PDFOperations",
                                           "\u201C%1\u201D goes past the last page: the document has %n pages.", nullptr,
                                           pageCount_)
            .arg(detail_);
    case Kind::notVerified: {
        QString shown = remained_.mid(0, 3).join(QStringLiteral(", "));
        // How many more there are, so that three lines never pass for all of them.
        if (remained_.size() > 3) {
            const int more = int(remained_.size()) - 3;
            shown = QCoreApplication::translate("PDFOperations", "%1 and %n more", nullptr, more).arg(shown);
        }
        return QCoreApplication::translate("PDFOperations", "Redaction couldn't be verified; text remained: %1")
            .arg(shown);
    }
    case Kind::empty:
        return QCoreApplication::translate("PDFOperations", "There were no pages to work with.");
    case Kind::locked:
        return QCoreApplication::translate("PDFOperations", "\u201C%1\u201D is locked with a password.").arg(detail_);
    }
    return {};
}

std::set<int> pageIndexes(const QString& text, int pageCount)
{
    const auto fail = [&] { return Failure::badRange(text); };
    // A page that is not there, in a document that has pages: say how many it has.
    const auto past = [&] { return pageCount > 0 ? Failure::pastTheEnd(text, pageCount) : Failure::badRange(text); };
    std::set<int> indexes;
    for (const QStringView rawPiece : QStringView(text).split(u',', Qt::SkipEmptyParts)) {
        const QStringView piece = trimBlanks(rawPiece);
        if (piece.isEmpty())
            continue;
        const QList<QStringView> parts = piece.split(u'-');
        if (parts.size() == 1) {
            const std::optional<long long> n = decimal(trimBlanks(parts[0]));
            if (!n || *n < 1)
                throw fail();
            if (*n > pageCount)
                throw past();
            indexes.insert(int(*n - 1));
        } else if (parts.size() == 2) {
            const QStringView first = trimBlanks(parts[0]);
            const QStringView last = trimBlanks(parts[1]);
            const std::optional<long long> a = first.isEmpty() ? std::optional<long long>(1) : decimal(first);
            const std::optional<long long> b = last.isEmpty() ? std::optional<long long>(pageCount) : decimal(last);
            if (!a || !b || *a < 1 || (!last.isEmpty() && *a > *b))
                throw fail();
            if (*a > pageCount || *b > pageCount)
                throw past();
            for (long long n = *a; n <= *b; ++n)
                indexes.insert(int(n - 1));
        } else {
            throw fail();
        }
    }
    if (indexes.empty())
        throw fail();
    return indexes;
}

QByteArray extractPages(const File& file, const QString& pages)
{
    const std::shared_ptr<PDFDocument> source = open(file);
    const std::set<int> indexes = pageIndexes(pages, source->pageCount());
    const std::shared_ptr<PDFDocument> extracted = PDFDocument::create();
    if (!extracted || !extracted->insertPages(*source, std::vector<int>(indexes.begin(), indexes.end()), 0))
        throw Failure::empty();
    return bytesOf(*extracted);
}

QByteArray merge(const std::vector<File>& files, const Progress& progress)
{
    // Every file is opened before any page is copied, so that one that does not open fails the
    // merge at once, and the progress knows the pages there are.
    std::vector<std::shared_ptr<PDFDocument>> sources;
    int total = 0;
    for (const File& file : files) {
        sources.push_back(open(file));
        total += sources.back()->pageCount();
    }
    const std::shared_ptr<PDFDocument> merged = PDFDocument::create();
    if (!merged)
        throw Failure::empty();
    for (std::shared_ptr<PDFDocument>& source : sources) {
        std::vector<int> indexes(size_t(source->pageCount()));
        for (size_t i = 0; i < indexes.size(); ++i)
            indexes[i] = int(i);
        if (!merged->insertPages(*source, indexes, merged->pageCount()))
            throw Failure::empty();
        source.reset();  // its pages are copied: let its memory go before the next file's pages come
        if (progress)
            progress(merged->pageCount(), total);
    }
    if (merged->pageCount() == 0)
        throw Failure::empty();
    return bytesOf(*merged);
}

QByteArray compress(const File& file, const CompressionSettings& settings, const Progress& progress)
{
    const std::shared_ptr<EngineDocument> document = openInEngine(file);
    const int pageCount = document->pageCount();
    const QByteArray saved = qbytes(compressedData(*document, settings, progress).bytes);
    // The framework writes it once more, clean of what no page shows any more; its reading it back
    // is also the check that the new bytes hold every page before they are handed out.
    const std::shared_ptr<PDFDocument> written = PDFDocument::fromData(saved);
    if (!written || written->pageCount() != pageCount)
        throw EngineError::saveFailed();
    const QByteArray clean = written->data().value_or(saved);
    return clean.size() < file.bytes.size() ? clean : file.bytes;
}

QByteArray makeSearchable(const File& file, TextRecognizer& recognizer, const SearchableOptions& options)
{
    const std::shared_ptr<PDFDocument> document = open(file);
    const std::set<int> scanned = OCRService::scannedPages(span(file.bytes), std::numeric_limits<int>::max());
    const std::vector<int> pages(scanned.begin(), scanned.end());
    const int total = int(pages.size());
    if (options.progress)
        options.progress(0, total);

    for (int first = 0; first < total; first += kRecognitionBatch) {
        const int count = std::min(kRecognitionBatch, total - first);
        std::vector<std::shared_ptr<PDFPage>> originals;
        std::vector<std::vector<uint8_t>> copies;
        OCRService::BatchOptions batch;
        for (int k = 0; k < count; ++k) {
            originals.push_back(document->page(pages[size_t(first + k)]));
            batch.rotations.push_back(originals.back() ? originals.back()->rotation() : 0);
            // An empty copy fails in the engine, which says so.
            std::optional<std::vector<uint8_t>> copy;
            if (originals.back())
                copy = PDFPageEditCycle::uprightBytes(*originals.back());
            copies.push_back(std::move(copy).value_or(std::vector<uint8_t>()));
        }
        batch.workers = options.workers;
        if (options.progress)
            batch.progress = [&](int done, int) { options.progress(first + done, total); };
        OCRService::BatchResult result = OCRService::recognizePages(copies, recognizer, batch);
        if (result.failure)
            throw RecognitionError(*result.failure);
        for (int k = 0; k < count; ++k) {
            const std::optional<RecognizedPage>& recognized = result.pages[size_t(k)];
            // The page keeps its rotation, annotations and form fields and takes the text layer; a
            // page that cannot take it fails the run rather than come out unsearchable unsaid.
            if (originals[size_t(k)] && recognized && recognized->lineCount >= 1 &&
                !PDFPageEditCycle::putBack(*originals[size_t(k)], recognized->bytes))
                throw EngineError::saveFailed();
        }
    }
    return bytesOf(*document);
}

Redacted redact(const File& file, const QString& phrase, const std::set<RedactionPattern>& patterns, bool clearMetadata)
{
    const std::shared_ptr<PDFDocument> document = open(file);
    const std::vector<RedactionPattern::Match> matches = RedactionPattern::findMatches(phrase, patterns, *document);
    std::vector<PDFSelection> selections;
    for (const RedactionPattern::Match& match : matches)
        selections.push_back(match.selection);
    const std::map<int, std::vector<Rect>> marks = RedactionPattern::rectsByPage(selections, *document);

    // What was found on the pages, and what the phrase and the patterns find beside them (a name
    // in a bookmark, an address in an attached file): taken out of the texts beside the pages, and
    // looked for there again afterwards.
    QStringList words;
    const auto addWord = [&](const QString& text) {
        const QString word = text.simplified();
        if (!word.isEmpty() && !words.contains(word, Qt::CaseInsensitive))
            words << word;
    };
    for (const RedactionPattern::Match& match : matches)
        addWord(match.text);
    const int foundOnPages = int(words.size());
    {
        const std::shared_ptr<EngineDocument> engine = openInEngine(file);
        for (const QString& match : BesidePages::matchesIn(textsBesidePages(*engine), phrase, patterns))
            addWord(match);
    }
    if (marks.empty() && words.isEmpty())
        return {clearMetadata ? withoutMetadata(file.bytes) : file.bytes, {}, 0};

    Redacted result;
    result.matches = int(matches.size()) + int(words.size()) - foundOnPages;
    QByteArray redacted;
    {
        const std::shared_ptr<EngineDocument> engine = openInEngine(file);
        // Page by page, so that what could not be removed names its page.
        for (const auto& [index, rects] : marks) {
            RedactionReport page = applyRedactions(*engine, std::map<int, std::vector<Rect>>{{index, rects}}, RGBA::black());
            for (std::string& leftover : page.leftovers)
                leftover = RedactionTraces::engineLeftover(leftover, index).toStdString();
            result.report = result.report.adding(page);
        }
        redacted = qbytes(engine->data(EngineDocument::SaveMode::full));
    }
    // The details first (what goes whole is not cleaned), then beside the pages; written afresh,
    // with nothing the document no longer uses (an attached file taken out, a page's content from
    // before).
    const std::shared_ptr<PDFDocument> written = PDFDocument::fromData(redacted);
    if (!written)
        throw EngineError::saveFailed();
    if (clearMetadata)
        written->setAttributes({});
    for (const QString& sentence : BesidePages::clean(*written, words).cleaned)
        result.report.cleaned.push_back(sentence.toStdString());
    const std::optional<PDFDocument::SavedData> saved = written->savedData();
    if (!saved || saved->bytes.isEmpty())
        throw EngineError::saveFailed();
    result.bytes = saved->bytes;
    if (!saved->isClean)
        result.report.leftovers.push_back(
            QCoreApplication::translate("PDFOperations", "a file that couldn't be written without earlier versions "
                                                         "of what was removed")
                .toStdString());

    // The saved file read again, as anyone else will read it, and searched afresh: whatever the
    // phrase or a pattern finds there now stayed, on a page or beside the pages, whether or not it
    // was marked, and so does a word of which the marks still cover a letter.
    const std::shared_ptr<EngineDocument> reopened = EngineDocument::open(span(result.bytes));
    const std::shared_ptr<PDFDocument> reread = PDFDocument::fromData(result.bytes);
    if (!reread)
        throw EngineError::saveFailed();
    const auto addLeftover = [&](const QString& text) {
        const std::string leftover = text.toStdString();
        if (std::find(result.report.leftovers.begin(), result.report.leftovers.end(), leftover) ==
            result.report.leftovers.end())
            result.report.leftovers.push_back(leftover);
    };
    for (const auto& [index, rects] : marks) {
        if (const std::shared_ptr<PDFPage> page = reread->page(index)) {
            for (const QString& word : PDFReadingText::of(*page).wordsCovered(rects))
                addLeftover(RedactionTraces::onPage(word, index));
        }
    }
    for (const RedactionPattern::Match& match : RedactionPattern::findMatches(phrase, patterns, *reread)) {
        const std::vector<std::shared_ptr<PDFPage>> pages = match.selection.pages();
        addLeftover(RedactionTraces::onPage(match.text, pages.empty() ? 0 : reread->indexOf(pages.front())));
    }
    const std::vector<DocumentText> beside = textsBesidePages(*reopened);
    QStringList sought = words;
    for (const QString& match : BesidePages::matchesIn(beside, phrase, patterns))
        if (!sought.contains(match, Qt::CaseInsensitive))
            sought << match;
    for (const QString& trace : RedactionTraces::find(beside, sought))
        addLeftover(trace);
    if (!result.report.isClean()) {
        QStringList remained;
        for (const std::string& text : result.report.leftovers)
            remained << QString::fromStdString(text);
        throw Failure::notVerified(remained);
    }
    return result;
}

}  // namespace tolva::PDFOperations
