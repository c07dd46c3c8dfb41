#include "session/DocumentSearch.h"

#include <algorithm>
#include <memory>

#include <QPointer>
#include <QTextBoundaryFinder>

#include "pdf/PDFDocument.h"
#include "pdf/PDFPage.h"
#include "pdf/PDFSelection.h"
#include "session/DocumentSession.h"
#include "session/SessionCanvas.h"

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
    schedule(isPending_ && pendingThen_ == Then::revealFirst ? Then::revealFirst : Then::keepPlace);
}

void DocumentSearch::schedule(Then then)
{
    if (const auto& pending = session_.searchTask())
        pending->cancel();
    isPending_ = false;
    const QString query = session_.searchText().trimmed();
    if (graphemeCount(query) < 2) {
        session_.setSearchTask(nullptr);
        session_.setSearchResults({});
        session_.setSearchResultIndex(std::nullopt);
        if (auto* canvas = session_.canvas())
            canvas->setHighlightedSelections({});
        return;
    }
    // The task finds itself through this box, so that one whose cancellation came too late (its
    // timer had fired already) sees that it is no longer the session's and does nothing.
    const auto self = std::make_shared<std::weak_ptr<SessionClock::Task>>();
    const auto task = session_.clock().schedule(pause, [session = QPointer<DocumentSession>(&session_), self, query, then] {
        if (!session)
            return;
        const auto current = self->lock();
        if (!current || current->isCancelled() || session->searchTask() != current)
            return;
        session->controller<DocumentSearch>().search(query, then);
    });
    *self = task;
    session_.setSearchTask(task);
    isPending_ = true;
    pendingThen_ = then;
}

void DocumentSearch::search(const QString& query, Then then)
{
    isPending_ = false;
    std::vector<PDFSelection> hits =
        session_.pdf().find(query, PDFDocument::FindOptions{.caseInsensitive = true, .diacriticInsensitive = true});
    const QColor color = hitColor();
    for (auto& hit : hits)
        hit.setColor(color);

    std::optional<int> index;
    if (then == Then::revealFirst) {
        if (!hits.empty())
            index = 0;
    } else if (const auto revealed = session_.searchResultIndex();
               revealed && *revealed < int(session_.searchResults().size())) {
        const auto same = std::find(hits.begin(), hits.end(), session_.searchResults()[size_t(*revealed)]);
        if (same != hits.end())
            index = int(same - hits.begin());
    }
    session_.setSearchResults(hits);
    session_.setSearchResultIndex(index);
    if (auto* canvas = session_.canvas())
        canvas->setHighlightedSelections(hits);
    if (then == Then::revealFirst && !hits.empty())
        revealSelection(hits.front());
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
    const auto& results = session_.searchResults();
    if (results.empty())
        return;
    const int count = int(results.size());
    const int index = (std::clamp(session_.searchResultIndex().value_or(-1), -1, count - 1) + 1) % count;
    session_.setSearchResultIndex(index);
    revealSelection(session_.searchResults()[size_t(index)]);
}

void DocumentSearch::previousSearchResult()
{
    const auto& results = session_.searchResults();
    if (results.empty())
        return;
    const int count = int(results.size());
    const int index = (std::clamp(session_.searchResultIndex().value_or(0), 0, count) - 1 + count) % count;
    session_.setSearchResultIndex(index);
    revealSelection(session_.searchResults()[size_t(index)]);
}

}  // namespace tolva
