#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include <QColor>
#include <QString>

namespace tolva {

class DocumentSession;
class PDFPage;
class PDFSelection;

// The search of a window's document as the user types into the search field: after a pause it finds
// every occurrence of `searchText`, ignoring case and accents (matches may lie inside words), keeps
// them in document order as `searchResults`, shows them on the page view and reveals the first;
// Find Next and Find Previous step through them and wrap around.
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

private:
    // What a search does once it has its hits.
    enum class Then { revealFirst, keepPlace };

    void schedule(Then then);
    void search(const QString& query, Then then);
    // Drops the hits that name a page no longer in the document, or one of `rewritten`.
    void dropStaleHits(const std::vector<std::shared_ptr<PDFPage>>& rewritten);

    DocumentSession& session_;
    // Whether a search is pending, and what it will do.
    bool isPending_ = false;
    Then pendingThen_ = Then::revealFirst;
};

}  // namespace tolva
