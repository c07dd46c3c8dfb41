#include "session/DocumentSearch.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <memory>

#include <QPointer>
#include <QTextBoundaryFinder>

#include "pdf/PDFDocument.h"
#include "pdf/PDFPage.h"
#include "pdf/PDFSelection.h"
#include "pdf/PDFTextSearch.h"
#include "session/DocumentSession.h"
#include "session/SessionCanvas.h"
#include "session/TextReadAhead.h"

namespace tolva {
namespace {

// Characters as the user sees them: a letter with a combining accent is one.
int graphemeCount(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

// Asked of every hit after every page edit (a compression replaces every page): the page's own
// document, not a walk through the document's pages.
bool isInDocument(const PDFSelection& selection, const PDFDocument& pdf)
{
    return std::all_of(selection.ranges().begin(), selection.ranges().end(),
                       [&](const PDFSelection::Range& r) { return r.page && r.page->document().get() == &pdf; });
}

}  // namespace

QColor DocumentSearch::hitColor()
{
    QColor color(Qt::yellow);
    color.setAlphaF(0.55f);
    return color;
}

void DocumentSearch::runSearch()
{
    schedule(Then::revealFirst);
}

void DocumentSearch::pagesChanged(const std::vector<std::shared_ptr<PDFPage>>& rewritten)
{
    dropStaleHits(rewritten);
    if (session_.searchText().isEmpty())
        return;
    // Text the user has just typed is still searched for as typed: its first hit is revealed.
    schedule(isAwaitingFirstHit() ? Then::revealFirst : Then::keepPlace);
}

bool DocumentSearch::isAwaitingFirstHit() const
{
    if (isPending_)
        return pendingThen_ == Then::revealFirst;
    return run_ && run_->then == Then::revealFirst && run_->hits.empty();
}

void DocumentSearch::schedule(Then then)
{
    if (const auto& pending = session_.searchTask())
        pending->cancel();
    ++generation_;
    isPending_ = false;
    endRun();
    const QString query = session_.searchText().trimmed();
    if (graphemeCount(query) < 2) {
        session_.setSearchTask(nullptr);
        session_.setSearchResults({});
        session_.setSearchResultIndex(std::nullopt);
        if (auto* canvas = session_.canvas())
            canvas->setHighlightedSelections({});
        return;
    }
    isPending_ = true;
    pendingThen_ = then;
    pendingQuery_ = query;
    scheduleStep(pause, &DocumentSearch::begin);
}

void DocumentSearch::scheduleStep(std::chrono::milliseconds delay, void (DocumentSearch::*step)())
{
    // The task finds itself through this box, so that one whose cancellation came too late (its
    // timer had fired already) sees that it is no longer the session's and does nothing.
    const auto self = std::make_shared<std::weak_ptr<SessionClock::Task>>();
    const auto task = session_.clock().schedule(delay, [session = QPointer<DocumentSession>(&session_), self, step] {
        if (!session)
            return;
        const auto current = self->lock();
        if (!current || current->isCancelled() || session->searchTask() != current)
            return;
        (session->controller<DocumentSearch>().*step)();
    });
    *self = task;
    session_.setSearchTask(task);
}

void DocumentSearch::begin()
{
    isPending_ = false;
    run_ = Run{.query = pendingQuery_,
               .then = pendingThen_,
               .search = std::make_shared<const PDFTextSearch>(
                   pendingQuery_, PDFDocument::FindOptions{.caseInsensitive = true, .diacriticInsensitive = true})};
    // Pages whose text is not read yet (they came or changed since) are read ahead of the search.
    session_.controller<TextReadAhead>().start();
    searchSomePages();
}

void DocumentSearch::searchSomePages()
{
    Run& run = *run_;
    const auto started = std::chrono::steady_clock::now();
    const size_t before = run.hits.size();
    if (!run.hasPages) {
        if (auto pages = PDFTextSearch::pagesWithoutWaiting(session_.pdf())) {
            run.pages = std::move(*pages);
            run.pageCount = int(run.pages.size());
            run.hasPages = true;
        }
    }
    // A step searches pages whose text is read already for as long as its time allows, and reads
    // the text of pages itself only for the shorter reading time and only when no other thread
    // works on documents: reading one page may take long enough for a key to wait, and meanwhile
    // the text is read ahead in the background.
    for (int searched = 0; run.hasPages && run.nextPage < run.pageCount; ++searched) {
        const auto& page = run.pages[size_t(run.nextPage)];
        if (searched > 0) {
            const auto limit = page->hasText() ? stepTime_ : readingTime_;
            if (std::chrono::steady_clock::now() - started >= limit)
                break;
        }
        auto found = run.search->findWithoutWaiting(page);
        if (!found)
            break;
        ++run.nextPage;
        std::move(found->begin(), found->end(), std::back_inserter(run.hits));
    }
    const QColor color = hitColor();
    for (size_t i = before; i < run.hits.size(); ++i)
        run.hits[i].setColor(color);

    if (run.hasPages && run.nextPage >= run.pageCount)
        return finish();
    const uint64_t generation = generation_;
    if (run.then == Then::revealFirst && (!run.hasPublished || run.hits.size() > before)) {
        if (!publish(run))
            return;
    }
    if (run_->hasPages)
        session_.setSearchProgress(SearchProgress{run_->nextPage, run_->pageCount});
    // Also when the engine was busy: the search goes on as soon as the event loop had its turn.
    if (generation == generation_)
        scheduleStep(std::chrono::milliseconds(0), &DocumentSearch::searchSomePages);
}

bool DocumentSearch::publish(Run& run)
{
    // Whoever hears of a change may type new text, which starts another search: this one then stops.
    const uint64_t generation = generation_;
    // The first publication replaces the hits of the text before, and the place among them.
    std::optional<int> index = run.hasPublished ? session_.searchResultIndex() : std::nullopt;
    run.hasPublished = true;
    std::optional<int> reveal;
    if (!index && !run.hits.empty())
        reveal = 0;
    else if (index && run.advancesWhenFound && *index + 1 < int(run.hits.size()))
        reveal = *index + 1;
    if (reveal) {
        index = reveal;
        run.advancesWhenFound = false;
    }
    const std::vector<PDFSelection> hits = run.hits;
    session_.setSearchResults(hits);
    if (generation != generation_)
        return false;
    session_.setSearchResultIndex(index);
    if (generation != generation_)
        return false;
    if (auto* canvas = session_.canvas())
        canvas->setHighlightedSelections(hits);
    if (reveal)
        revealSelection(hits[size_t(*reveal)]);
    return generation == generation_;
}

void DocumentSearch::finish()
{
    Run run = std::move(*run_);
    endRun();
    const uint64_t generation = generation_;
    if (run.then == Then::revealFirst) {
        // Find Next past the last hit found while searching: there was none after it, so it wraps.
        if (publish(run) && run.advancesWhenFound && !run.hits.empty()) {
            session_.setSearchResultIndex(0);
            revealSelection(run.hits.front());
        }
        return;
    }
    std::optional<int> index;
    if (const auto revealed = session_.searchResultIndex();
        revealed && *revealed < int(session_.searchResults().size())) {
        const auto same = std::find(run.hits.begin(), run.hits.end(), session_.searchResults()[size_t(*revealed)]);
        if (same != run.hits.end())
            index = int(same - run.hits.begin());
    }
    session_.setSearchResults(run.hits);
    if (generation != generation_)
        return;
    session_.setSearchResultIndex(index);
    if (generation != generation_)
        return;
    if (auto* canvas = session_.canvas())
        canvas->setHighlightedSelections(run.hits);
}

void DocumentSearch::endRun()
{
    run_.reset();
    session_.setSearchProgress(std::nullopt);
}

void DocumentSearch::dropStaleHits(const std::vector<std::shared_ptr<PDFPage>>& rewritten)
{
    const auto& results = session_.searchResults();
    const PDFDocument& pdf = session_.pdf();
    const auto isCurrent = [&](const PDFSelection& s) {
        return isInDocument(s, pdf) && std::none_of(s.ranges().begin(), s.ranges().end(), [&](const auto& r) {
                   return std::find(rewritten.begin(), rewritten.end(), r.page) != rewritten.end();
               });
    };
    if (std::all_of(results.begin(), results.end(), isCurrent))
        return;
    const std::optional<int> revealed = session_.searchResultIndex();
    std::vector<PDFSelection> kept;
    std::optional<int> index;
    for (size_t i = 0; i < results.size(); ++i) {
        if (!isCurrent(results[i]))
            continue;
        if (revealed && size_t(*revealed) == i)
            index = int(kept.size());
        kept.push_back(results[i]);
    }
    session_.setSearchResults(kept);
    session_.setSearchResultIndex(index);
    if (auto* canvas = session_.canvas())
        canvas->setHighlightedSelections(std::move(kept));
}

void DocumentSearch::revealSelection(const PDFSelection& selection)
{
    if (selection.isEmpty() || !isInDocument(selection, session_.pdf()))
        return;
    if (auto* canvas = session_.canvas()) {
        canvas->setCurrentSelection(selection, true);
        canvas->goToSelection(selection);
    }
}

void DocumentSearch::nextSearchResult()
{
    // The search reveals its first hit as soon as it finds it.
    if (isAwaitingFirstHit())
        return;
    const auto& results = session_.searchResults();
    if (results.empty())
        return;
    const int count = int(results.size());
    if (run_ && run_->then == Then::revealFirst && session_.searchResultIndex() == count - 1) {
        run_->advancesWhenFound = true;
        return;
    }
    const int index = (std::clamp(session_.searchResultIndex().value_or(-1), -1, count - 1) + 1) % count;
    session_.setSearchResultIndex(index);
    revealSelection(session_.searchResults()[size_t(index)]);
}

void DocumentSearch::previousSearchResult()
{
    if (isAwaitingFirstHit())
        return;
    const auto& results = session_.searchResults();
    if (results.empty())
        return;
    const int count = int(results.size());
    const int index = (std::clamp(session_.searchResultIndex().value_or(0), 0, count) - 1 + count) % count;
    session_.setSearchResultIndex(index);
    revealSelection(session_.searchResults()[size_t(index)]);
}

}  // namespace tolva
