#pragma once

#include <memory>
#include <vector>

#include <QPointer>
#include <QStackedWidget>

#include "window/sidebar/OutlineItem.h"

class QTreeView;

namespace tolva {

class DocumentSession;
class EmptyState;

// The document's outline as a tree in the sidebar: one row per entry with its label (as the file
// writes it, at most two lines) and, when it leads to a page, that page's number; entries with
// children expand. A click goes to the entry's place. A document without an outline shows "No
// Contents". Rows start collapsed each time the list is made; page numbers follow the pages as they
// move.
//
// Main thread only.
class OutlineList : public QStackedWidget {
    Q_OBJECT

public:
    explicit OutlineList(DocumentSession& session, QWidget* parent = nullptr);
    ~OutlineList() override;

    const std::vector<OutlineItem>& items() const { return items_; }
    // None while the document has no outline.
    QTreeView* tree() const { return tree_; }
    EmptyState* emptyState() const { return empty_; }

private:
    class Model;
    class Delegate;

    QPointer<DocumentSession> session_;
    std::vector<OutlineItem> items_;
    QTreeView* tree_ = nullptr;
    Model* model_ = nullptr;
    EmptyState* empty_ = nullptr;
};

}  // namespace tolva
