#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <QColor>
#include <QString>

#include "pdf/PDFSelection.h"

namespace tolva {

class DocumentSession;
class PDFPage;
class PDFTextSearch;

// The search of a window's document as the user types into the search field: after a pause it finds
// every occurrence of `searchText`, ignoring case and accents (matches may lie inside words), keeps
// them in document order as `searchResults`, shows them on the page view and reveals the first;
// Find Next and Find Previous step through them and wrap around.
//
// A search goes a few pages at a time, each step on the session's clock, so that a long document
// keeps the window answering: `searchProgress` tells how far it got, the hits are shown as they are
// found and the first is revealed as soon as it is. The pages' text is read once and kept; the
// window reads it ahead in the background (TextReadAhead), and a step reads text itself only for a
// short while and only while no other thread works on documents (reading ahead, drawing a page):
// then the step ends and the search goes on at the next turn of the event loop, so that typing
// never waits for that work. Find Next before the first hit waits for it (and
// past the last hit found so far, for the next one) rather than stepping through the hits of the text
// before.
//
// The hits always name pages that are in the document: when pages are deleted, replaced, moved or
// turned, hits on pages that left (or whose content was written anew) are dropped at once and the
// search runs again after the pause.
// That second search keeps the user's place (the page view stays where it is, and the hit last
// revealed stays the current one when it is found again), because the user was editing, not
// searching.
//
// The session's controller: session.controller<DocumentSearch>(). Main thread only.
class DocumentSearch {
public:
    // How long typing must pause before a search runs.
    static constexpr std::chrono::milliseconds pause{180};
    // How long one step of a search may go on (it searches one page at least) before the event loop
    // gets its turn again.
    static constexpr std::chrono::milliseconds defaultStepTime{8};
    // How long a step may go on reading the text of pages itself (pages whose text is not read yet);
    // it reads one page at least.
    static constexpr std::chrono::milliseconds readingTime{5};

    explicit DocumentSearch(DocumentSession& session) : session_(session) {}

    // Searches for `searchText`, trimmed, after the pause; a newer call cancels a pending search.
    // A query of fewer than 2 characters clears the hits and the page view's highlights at once.
    void runSearch();
    // The document's pages changed; the content of `rewritten` was written anew, so that their hits
    // may name text that is gone.
    void pagesChanged(const std::vector<std::shared_ptr<PDFPage>>& rewritten = {});

    // Makes the selection the page view's text selection and scrolls to it; nothing when one of
    // its pages has left the document.
    void revealSelection(const PDFSelection& selection);
    // The hit after the one last revealed (the first after the last), revealed.
    void nextSearchResult();
    // The hit before the one last revealed (the last when none was, or before the first), revealed.
    void previousSearchResult();

    // The colour of every hit: the find highlight, yellow, translucent.
    static QColor hitColor();

    // How long one step may go on, reading pages' text too; tests take 0 to search a page a step, or
    // a long time to search all pages in one.
    void setStepTime(std::chrono::milliseconds time)
    {
        stepTime_ = time;
        readingTime_ = time;
    }

private:
    // What a search does once it has its hits: text the user typed shows them as they come and
    // reveals the first; a search again after an edit keeps the user's place and shows them at the end.
    enum class Then { revealFirst, keepPlace };
    // The search that runs.
    struct Run {
        QString query;
        Then then = Then::revealFirst;
        std::shared_ptr<const PDFTextSearch> search;
        // The document's pages, taken at the first step that finds the engine free.
        std::vector<std::shared_ptr<PDFPage>> pages;
        bool hasPages = false;
        int nextPage = 0;
        int pageCount = 0;
        std::vector<PDFSelection> hits;  // found so far
        bool hasPublished = false;
        bool advancesWhenFound = false;  // Find Next asked for the hit after the last one found so far
    };

    void schedule(Then then);
    // Runs `step` on the session's clock after `delay` as the session's search task, unless a newer
    // task replaced it.
    void scheduleStep(std::chrono::milliseconds delay, void (DocumentSearch::*step)());
    void begin();
    void searchSomePages();
    // Shows the run's hits; false when showing them started another search.
    bool publish(Run& run);
    void finish();
    void endRun();
    // Text typed was not searched yet, or its search has found no hit so far.
    bool isAwaitingFirstHit() const;
    // Drops the hits that name a page no longer in the document, or one of `rewritten`.
    void dropStaleHits(const std::vector<std::shared_ptr<PDFPage>>& rewritten);

    DocumentSession& session_;
    std::chrono::milliseconds stepTime_ = defaultStepTime;
    std::chrono::milliseconds readingTime_ = readingTime;
    // Whether a search is pending, and what it will do.
    bool isPending_ = false;
    Then pendingThen_ = Then::revealFirst;
    QString pendingQuery_;
    std::optional<Run> run_;
    // Counts the searches scheduled (and the ones cleared).
    uint64_t generation_ = 0;
};

}  // namespace tolva
