#include "canvas/TextEditController.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <span>

#include <QCoreApplication>
#include <QTextBoundaryFinder>
#include <QThreadPool>
#include <QTimer>

#include "engine/EnginePage.h"
#include "engine/FontCharacters.h"
#include "engine/ParagraphEdits.h"
#include "engine/TextBlockAnalyzer.h"
#include "engine/Utf.h"
#include "pdf/PDFBackgroundStep.h"
#include "pdf/PDFDocument.h"
#include "pdf/PDFPage.h"
#include "pdf/PDFPageEditCycle.h"
#include "session/DocumentSession.h"
#include "session/PageEdits.h"

namespace tolva {
namespace {

// A point this close outside a paragraph's frame still hits it.
constexpr double kHitSlop = 3;

// The page alone and upright, opened in the engine; none when either step fails.
std::shared_ptr<EngineDocument> openCopy(const PDFPage& page)
{
    const auto bytes = PDFPageEditCycle::uprightBytes(page);
    if (!bytes)
        return nullptr;
    try {
        return EngineDocument::open(*bytes);
    } catch (const EngineError&) {
        return nullptr;
    }
}

double distance(const Point& p, const Rect& frame)
{
    const double dx = std::max({frame.minX() - p.x, p.x - frame.maxX(), 0.0});
    const double dy = std::max({frame.minY() - p.y, p.y - frame.maxY(), 0.0});
    return std::hypot(dx, dy);
}

bool isWhitespace(const QString& cluster)
{
    for (const QChar c : cluster)
        if (!c.isSpace())
            return false;
    return true;
}

}  // namespace

struct TextEditController::CoverageReader {
    // Guards what follows; held for moments only, never while a page is read.
    std::mutex mutex;
    // What the pages read so far show (at this revision or before).
    CharactersByFont known;
    // Each page read, by identity, with its content's revision when it was read.
    struct Read {
        std::weak_ptr<PDFPage> page;
        uint64_t contentRevision = 0;
    };
    std::map<const PDFPage*, Read> read;
    int pagesRead = 0;
    // Set when the controller goes: a reading under way stops before its next page.
    std::atomic<bool> isAbandoned{false};

    bool hasRead(const std::shared_ptr<PDFPage>& page) const
    {
        const auto found = read.find(page.get());
        return found != read.end() && found->second.page.lock() == page &&
               found->second.contentRevision == page->contentRevision();
    }
};

TextEditController::TextEditController(DocumentSession& session)
    : session_(session), reader_(std::make_shared<CoverageReader>())
{
    // A page whose content changed has other paragraphs; one that is only turned keeps them, since
    // the analysis always reads it upright.
    connect(&session, &DocumentSession::pageRewritten, this,
            [this](const std::shared_ptr<PDFPage>& page) { forget(page.get()); }, Qt::DirectConnection);
    connect(&session, &DocumentSession::pageReplaced, this,
            [this](const std::shared_ptr<PDFPage>& old, const std::shared_ptr<PDFPage>&) { forget(old.get()); },
            Qt::DirectConnection);
    // Going into edit mode, the fonts' letters are gathered ahead of the first edit (once the mode
    // is on screen); after a change, when an editor asks for them again.
    connect(&session, &DocumentSession::modeChanged, this, [this] {
        QTimer::singleShot(0, this, [this] {
            if (session_.mode() == WorkMode::edit)
                documentCoverage();
        });
    });
}

TextEditController::~TextEditController()
{
    reader_->isAbandoned = true;
}

const OriginSnapshot* TextEditController::knownOrigins(const std::shared_ptr<PDFPage>& page) const
{
    const bool isCurrent =
        page && lastCopy_ && lastCopy_->page == page && lastCopy_->contentRevision == page->contentRevision();
    return isCurrent ? &lastCopy_->origins : nullptr;
}

void TextEditController::forget(const PDFPage* page)
{
    cache_.erase(page);
    if (preview_ && preview_->page.get() == page)
        preview_.reset();
    if (lastCopy_ && lastCopy_->page.get() == page)
        lastCopy_.reset();
    if (pageCoverage_ && pageCoverage_->page.get() == page)
        pageCoverage_.reset();
}

// -- Questions of the page view -------------------------------------------------------------------

const std::vector<TextBlock>& TextEditController::blocks(const std::shared_ptr<PDFPage>& page)
{
    static const std::vector<TextBlock> none;
    if (!page)
        return none;
    if (const auto found = cache_.find(page.get()); found != cache_.end() && found->second.page == page)
        return found->second.blocks;
    // Taken before the copy: content that changes meanwhile leaves a copy that is no longer current.
    const uint64_t contentRevision = page->contentRevision();
    const auto copy = openCopy(*page);
    if (!copy)
        return none;
    std::vector<TextBlock> analysed;
    OriginSnapshot origins;
    try {
        analysed = TextBlockAnalyzer::blocks(copy->page(0)->textObjects(origins));
    } catch (const EngineError&) {
        return none;
    }
    lastCopy_ = Copy{page, contentRevision, copy, std::move(origins)};
    return cache_.insert_or_assign(page.get(), CachedPage{page, std::move(analysed)}).first->second.blocks;
}

std::optional<TextBlock> TextEditController::block(const Point& point, const std::shared_ptr<PDFPage>& page)
{
    for (const TextBlock& b : blocks(page))
        if (b.frame.insetBy(-kHitSlop, -kHitSlop).contains(point))
            return b;
    return std::nullopt;
}

std::optional<TextStyle> TextEditController::style(const Point& point, const std::shared_ptr<PDFPage>& page)
{
    const TextBlock* nearest = nullptr;
    double best = 0;
    for (const TextBlock& b : blocks(page)) {
        const double d = distance(point, b.frame);
        if (!nearest || d < best) {
            nearest = &b;
            best = d;
        }
    }
    if (!nearest || nearest->runs.empty())
        return std::nullopt;
    // Characters per style; of two styles with as many, the one listed first.
    std::map<int, size_t> lengths;
    for (const StyledText& run : nearest->runs)
        lengths[run.style] += utf32FromUtf8(run.text).size();
    int winner = -1;
    size_t most = 0;
    for (const auto& [index, length] : lengths) {
        if (winner < 0 || length > most) {
            winner = index;
            most = length;
        }
    }
    if (winner < 0 || size_t(winner) >= nearest->styles.size())
        return std::nullopt;
    return nearest->styles[size_t(winner)];
}

const CharactersByFont& TextEditController::pageCoverage(const std::shared_ptr<PDFPage>& page)
{
    if (pageCoverage_ && pageCoverage_->page == page)
        return pageCoverage_->coverage;
    // Read from the page itself: no copy of it is needed for what it shows.
    pageCoverage_ = PageCoverage{page, page->fontCharacters()};
    return pageCoverage_->coverage;
}

QStringList TextEditController::missingCharacters(const std::vector<StyledText>& runs, const TextBlock& block,
                                                  const std::shared_ptr<PDFPage>& page)
{
    // What is known now: the letters are gathered when an editor opens, not at every key.
    CharactersByFont known = knownCoverage();
    if (page)
        mergeFontCharacters(known, pageCoverage(page));
    const std::vector<TextObject> objects = block.objects();
    QStringList missing;
    for (const StyledText& run : runs) {
        if (run.style < 0 || size_t(run.style) >= block.styles.size())
            continue;
        const TextStyle& style = block.styles[size_t(run.style)];
        const auto decides =
            std::find_if(objects.begin(), objects.end(), [&](const TextObject& o) { return TextStyle(o) == style; });
        if (decides == objects.end() || !decides->isEmbedded)
            continue;
        static const std::set<char32_t> nothing;
        const auto entry = known.find(style.fontName);
        const std::set<char32_t>& holds = entry == known.end() ? nothing : entry->second;
        const QString text = QString::fromStdString(run.text);
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
        for (qsizetype start = 0, end = graphemes.toNextBoundary(); end > 0;
             start = end, end = graphemes.toNextBoundary()) {
            const QString cluster = text.mid(start, end - start);
            if (isWhitespace(cluster) || missing.contains(cluster))
                continue;
            const auto scalars = cluster.toUcs4();
            if (std::all_of(scalars.begin(), scalars.end(), [&](char32_t c) { return holds.count(c) > 0; }))
                continue;
            missing.push_back(cluster);
        }
    }
    return missing;
}

std::optional<ParagraphLayout> TextEditController::paragraphLayout(const TextBlock& block,
                                                                  const std::shared_ptr<PDFPage>& page,
                                                                  const std::vector<StyledText>& runs)
{
    if (!page)
        return std::nullopt;
    if (!preview_ || preview_->page != page || preview_->contentRevision != page->contentRevision() ||
        !(preview_->block == block)) {
        preview_ = Preview{page, page->contentRevision(), block, nullptr};
        // The copy the paragraph was read from, when it is still the page's.
        const bool isCurrent = lastCopy_ && lastCopy_->page == page && lastCopy_->contentRevision == page->contentRevision();
        if (const auto copy = isCurrent ? lastCopy_->document : openCopy(*page)) {
            try {
                preview_->preview = std::make_shared<ParagraphPreview>(copy->page(0), block);
            } catch (const EngineError&) {
                // The paragraph is not on the copy as analysed: nothing to lay out.
            }
        }
    }
    if (!preview_->preview)
        return std::nullopt;
    CharactersByFont coverage = knownCoverage();
    mergeFontCharacters(coverage, pageCoverage(page));
    try {
        return preview_->preview->layout(runs, coverage);
    } catch (const EngineError&) {
        return std::nullopt;
    }
}

// -- Edits ----------------------------------------------------------------------------------------

std::vector<uint8_t> TextEditController::singlePageData(const PDFPage& page)
{
    return PDFPageEditCycle::uprightBytes(page).value_or(std::vector<uint8_t>());
}

void TextEditController::rewrite(const std::shared_ptr<PDFPage>& page, const char* actionName,
                                 const std::function<void(EngineDocument&)>& edit)
{
    const PDFPageEditCycle::EngineEdit inCopy = [&](EngineDocument& copy) {
        edit(copy);
        return true;
    };
    const bool rewritten = page && PageEdits(session_).rewritePageInEngine(page, inCopy, actionName);
    if (!rewritten)
        throw EngineError::editFailed(kReadBackFailed);
}

EditOutcome TextEditController::replaceParagraph(const TextBlock& block, const std::shared_ptr<PDFPage>& page,
                                                 const std::vector<StyledText>& runs)
{
    EditOutcome outcome;
    // What the document is known to show, and all that this page shows, tell whether a paragraph's
    // own subset font can draw a new letter. The edit does not wait for pages not read yet.
    CharactersByFont coverage = knownCoverage();
    // What the page shows is read from the page itself (and kept from the editor's questions about
    // it): the copy need not be read once more.
    if (page)
        mergeFontCharacters(coverage, pageCoverage(page));
    // The origins read with the paragraph's page spare the edit a reading of its own.
    const OriginSnapshot* origins = knownOrigins(page);
    rewrite(page, QT_TRANSLATE_NOOP("UndoAction", "Edit Text"), [&](EngineDocument& copy) {
        outcome = tolva::replaceParagraph(copy, block, 0, runs, std::nullopt, coverage, origins);
    });
    return outcome;
}

void TextEditController::deleteParagraph(const TextBlock& block, const std::shared_ptr<PDFPage>& page)
{
    const OriginSnapshot* origins = knownOrigins(page);
    rewrite(page, QT_TRANSLATE_NOOP("UndoAction", "Delete Paragraph"),
            [&](EngineDocument& copy) { tolva::deleteParagraph(copy, block, 0, origins); });
}

void TextEditController::moveParagraph(const TextBlock& block, const std::shared_ptr<PDFPage>& page, double dx,
                                       double dy)
{
    const OriginSnapshot* origins = knownOrigins(page);
    rewrite(page, QT_TRANSLATE_NOOP("UndoAction", "Move Paragraph"),
            [&](EngineDocument& copy) { tolva::moveParagraph(copy, block, 0, dx, dy, origins); });
}

void TextEditController::addText(const std::shared_ptr<PDFPage>& page, const std::string& text, const Font& font,
                                 RGBA color, const Point& origin)
{
    rewrite(page, QT_TRANSLATE_NOOP("UndoAction", "Add Text"), [&](EngineDocument& copy) {
        tolva::addText(copy, text, 0, font, color, 0, origin.x, origin.y, true);
    });
}

// -- The document's characters per font ----------------------------------------------------------

bool TextEditController::hasCurrentCoverage() const
{
    return coverageRevision_ == session_.revision();
}

const CharactersByFont& TextEditController::documentCoverage()
{
    if (!hasCurrentCoverage() && gathering_ != session_.revision())
        startCoverage();
    return coverage_;
}

int TextEditController::coveragePagesRead() const
{
    const std::lock_guard hold(reader_->mutex);
    return reader_->pagesRead;
}

CharactersByFont TextEditController::knownCoverage() const
{
    const std::lock_guard hold(reader_->mutex);
    return reader_->known;
}

void TextEditController::startCoverage()
{
    const int revision = session_.revision();
    // The open document is read, not a copy of its bytes: the main thread only lists its pages,
    // from the one in view on (its neighbours most likely share the fonts edited next).
    const PDFDocument& pdf = session_.pdf();
    const int count = pdf.pageCount();
    const int first = std::clamp(session_.currentPageIndex(), 0, std::max(count - 1, 0));
    std::vector<std::shared_ptr<PDFPage>> pages;
    pages.reserve(size_t(count));
    for (int k = 0; k < count; ++k) {
        if (auto page = pdf.page((first + k) % count))
            pages.push_back(std::move(page));
    }
    gathering_ = revision;
    ++coverageReadings_;
    QThreadPool::globalInstance()->start([pages = std::move(pages), revision, reader = reader_,
                                          controller = QPointer<TextEditController>(this)] {
        for (const auto& page : pages) {
            if (reader->isAbandoned)
                return;
            {
                const std::lock_guard hold(reader->mutex);
                if (reader->hasRead(page))
                    continue;
            }
            // Taken before the reading: a page rewritten meanwhile is read again next time.
            const uint64_t contentRevision = page->contentRevision();
            CharactersByFont shown;
            {
                // One page at a time, after any other engine work that waits: an edit or a drawing
                // of the page view waits for one page at most.
                const PDFBackgroundStep step;
                shown = page->fontCharacters();
            }
            const std::lock_guard hold(reader->mutex);
            mergeFontCharacters(reader->known, shown);
            reader->read[page.get()] = {page, contentRevision};
            ++reader->pagesRead;
        }
        CharactersByFont coverage;
        {
            const std::lock_guard hold(reader->mutex);
            coverage = reader->known;
        }
        QCoreApplication* application = QCoreApplication::instance();
        if (!application)
            return;
        QMetaObject::invokeMethod(
            application,
            [controller, revision, coverage = std::move(coverage)]() mutable {
                if (controller)
                    controller->coverageArrived(revision, std::move(coverage));
            },
            Qt::QueuedConnection);
    });
}

void TextEditController::coverageArrived(int revision, CharactersByFont coverage)
{
    if (gathering_ == revision)
        gathering_.reset();
    // An older reading than the one held tells nothing new.
    if (revision < coverageRevision_)
        return;
    coverage_ = std::move(coverage);
    coverageRevision_ = revision;
    emit coverageChanged();
}

}  // namespace tolva
