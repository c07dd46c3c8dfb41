#pragma once

#include <memory>
#include <vector>

#include <QPointer>
#include <QStackedWidget>
#include <QString>

class QListView;

namespace tolva {

class DocumentSession;
class EmptyState;
class PDFAnnotation;
class PDFDocument;
class PDFPage;

// Every annotation of the document that a person made or can read, in page order: a coloured dot,
// the annotation's title and its page. A click goes to the annotation on its page; the context menu
// deletes it (one undo step). Links, form widgets and pop-ups are not listed; a document without
// others shows "No Annotations". Every recorded change of the document makes the list afresh, from
// the top.
//
// Main thread only.
class AnnotationList : public QStackedWidget {
    Q_OBJECT

public:
    struct Entry {
        std::shared_ptr<PDFAnnotation> annotation;
        std::shared_ptr<PDFPage> page;
        int pageIndex = 0;
        QString title;
    };

    // The entries of the document, in page order and each page's annotation order. The title is
    // the annotation's contents as they stand; for text markup without contents, the page text
    // under it, trimmed; else its type, or "Annotation" without one.
    static std::vector<Entry> entries(const PDFDocument& document);

    explicit AnnotationList(DocumentSession& session, QWidget* parent = nullptr);
    ~AnnotationList() override;

    const std::vector<Entry>& shownEntries() const { return entries_; }
    QListView* list() const { return list_; }
    EmptyState* emptyState() const { return empty_; }
    // The context menu's "Delete" for the row.
    void deleteEntry(int row);

private:
    class Model;
    class Delegate;

    // Reads the entries afresh and shows the list or the empty state.
    void rebuild();

    QPointer<DocumentSession> session_;
    std::vector<Entry> entries_;
    QListView* list_ = nullptr;
    Model* model_ = nullptr;
    EmptyState* empty_ = nullptr;
};

}  // namespace tolva
