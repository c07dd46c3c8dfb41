#pragma once

#include <optional>

#include <QPointer>
#include <QVariantMap>
#include <QWidget>

namespace tolva {

class DocumentSession;
class InspectorSection;
class PDFDocument;
class PDFPage;

// The inspector's facts about the document and the page shown, while no annotation is selected:
// the page count, title, author, the program it was created with, its creation date, PDF version
// and encryption; for the current page its paper size and how many annotations it holds. Values
// come from the document and show as they stand; rows whose fact is missing are left out.
//
// It reads the document afresh whenever the document changes (the session's revision) or the
// current page does.
//
// Main thread only.
class DocumentInfo : public QWidget {
    Q_OBJECT

public:
    explicit DocumentInfo(DocumentSession& session, QWidget* parent = nullptr);

    InspectorSection* documentSection() const { return document_; }
    // Hidden while the document has no page at the current index.
    InspectorSection* pageSection() const { return page_; }

    // The program a document was made with, from its creator, else its producer: a browser by its
    // common name ("Chrome", "Safari", "Web browser"), anything else as it stands. None when the
    // first of the two that is a text is empty, or neither is.
    static std::optional<QString> createdWithName(const QVariantMap& attributes);
    // The paper size of a page of `width` by `height` points ("A4", "US Letter" …, either way
    // round, within 2 points), else its size in whole millimetres ("176 × 176 mm").
    static QString pageSizeName(double width, double height);
    // The annotations of a page that a person would count: all but links (form fields and pop-ups
    // count).
    static int annotationCount(const PDFPage& page);

public slots:
    // Reads the facts again.
    void refresh();

private:
    void fillDocument(const PDFDocument& document);
    void fillPage(const PDFDocument& document);

    QPointer<DocumentSession> session_;
    InspectorSection* document_ = nullptr;
    InspectorSection* page_ = nullptr;
};

}  // namespace tolva
