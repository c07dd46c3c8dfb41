#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QString>
#include <QStringMatcher>

#include "pdf/FoldedText.h"
#include "pdf/PDFDocument.h"
#include "pdf/PDFPage.h"
#include "pdf/PDFSelection.h"

namespace tolva {

// A text sought page by page through the pages' text read once (PDFPage::text), as PDFDocument::find
// finds it: the text sought is folded once, and a page whose text is plain ASCII (nearly every page)
// is searched as it stands, without folding it. A search that must not wait (the main thread's)
// reads a page's text only when no other thread works on documents at that moment.
class PDFTextSearch {
public:
    PDFTextSearch(const QString& text, PDFDocument::FindOptions options);

    // The document's pages when no other thread works on documents at the moment; none otherwise.
    static std::optional<std::vector<std::shared_ptr<PDFPage>>> pagesWithoutWaiting(const PDFDocument& document);

    // Whether the text sought folds to nothing (it finds nothing).
    bool isEmpty() const { return query_.text.isEmpty(); }

    // The hits on the page, in order.
    std::vector<PDFSelection> find(const std::shared_ptr<PDFPage>& page) const;
    // The hits in the page's text read as `text`.
    std::vector<PDFSelection> find(const std::shared_ptr<PDFPage>& page, const PDFPage::Text& text) const;
    // The hits on the page when its text is read already or can be read at once; none when another
    // thread works on documents (reading or drawing a page) and reading would wait for it.
    std::optional<std::vector<PDFSelection>> findWithoutWaiting(const std::shared_ptr<PDFPage>& page) const;

private:
    PDFDocument::FindOptions options_;
    FoldedText query_;
    // For a text sought that is ASCII without white space: found in ASCII text as it stands.
    std::optional<QStringMatcher> plain_;
};

}  // namespace tolva
