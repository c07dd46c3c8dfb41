#pragma once

#include <QPointer>
#include <QStackedWidget>

class QLabel;
class QListView;

namespace tolva {

class DocumentSession;
class EmptyState;

// The hits of the window's search, in the sidebar while the search field holds text: a header with
// their count ("3 matches") and one row per hit with its page and a snippet of the text around it,
// the hit in bold. The row of the session's current hit is selected; choosing a row makes it the
// current hit and shows it on the page, so Find Next goes on from there. Without hits (also while
// the query is too short to search) it shows the search's empty state for the text typed; while a
// new search is pending the previous hits stay.
//
// Main thread only.
class SearchResultsList : public QStackedWidget {
    Q_OBJECT

public:
    explicit SearchResultsList(DocumentSession& session, QWidget* parent = nullptr);
    ~SearchResultsList() override;

    QListView* list() const { return list_; }
    QLabel* header() const { return header_; }
    EmptyState* emptyState() const { return empty_; }
    // The header's text for a count of hits.
    static QString headerText(int count);

private:
    class Model;
    class Delegate;

    void resultsChanged();
    void indexChanged();
    void showEmptyState();

    QPointer<DocumentSession> session_;
    QWidget* results_ = nullptr;
    QLabel* header_ = nullptr;
    QListView* list_ = nullptr;
    Model* model_ = nullptr;
    EmptyState* empty_ = nullptr;
    bool isFollowingSession_ = false;
};

}  // namespace tolva
