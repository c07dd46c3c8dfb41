#pragma once

#include <map>

#include <QPointer>
#include <QWidget>

#include "session/SidebarPane.h"
#include "window/sidebar/PageCommands.h"

class QAbstractButton;

namespace tolva {

class DocumentSession;
class ThumbnailCache;

// The left column of a document window: a picker of three panes at the top (the pages, the contents
// and the annotations, shown as symbols) over the pane that the session's `sidebarPane` names. While
// the search field holds text, even a single space, the search results take the pane's place and
// the picker goes; clearing the field brings the pane back. The pane lives in the session, so it
// survives the search; the page list comes back with nothing selected.
//
// Main thread only.
class Sidebar : public QWidget {
    Q_OBJECT

public:
    // The column's width: at least, at first and at most.
    static constexpr int minimumColumnWidth = 150;
    static constexpr int idealColumnWidth = 190;
    static constexpr int maximumColumnWidth = 320;

    // What the sidebar shows.
    enum class Content { thumbnails, outline, annotations, searchResults };

    Sidebar(DocumentSession& session, PageCommands::Panels panels = {}, ThumbnailCache* cache = nullptr,
            QWidget* parent = nullptr);
    ~Sidebar() override;

    Content content() const { return content_; }
    // The view of the content (a ThumbnailList, OutlineList, AnnotationList or SearchResultsList).
    QWidget* contentView() const { return view_; }
    // The picker; out of sight while the search results show.
    QWidget* picker() const { return picker_; }
    QAbstractButton* paneButton(SidebarPane pane) const;

    QSize sizeHint() const override;

private:
    // Shows what the search text and the pane call for.
    void showContent();

    QPointer<DocumentSession> session_;
    PageCommands::Panels panels_;
    ThumbnailCache* cache_;
    QWidget* bar_ = nullptr;
    QWidget* picker_ = nullptr;
    std::map<SidebarPane, QAbstractButton*> buttons_;
    QWidget* view_ = nullptr;
    Content content_ = Content::thumbnails;
    bool hasContent_ = false;
};

}  // namespace tolva
