#pragma once

#include <memory>

#include <fpdfview.h>

namespace tolva {

class PDFPage;
class PDFiumDocument;

// Something that lives with a page (its annotations, say) and must follow it when the page moves
// into another document: the page's dictionary, annotations included in the same order, is then
// copied into that document under new object numbers.
class PDFPageCompanion {
public:
    virtual ~PDFPageCompanion() = default;
    // The page moves from `from` to its copy `to` in the document `toStore`. Called with the engine
    // lock held, while both handles are open and the page is still in its old document.
    virtual void pageMoved(PDFPage& page, FPDF_PAGE from, FPDF_PAGE to,
                           const std::shared_ptr<PDFiumDocument>& toStore) = 0;
};

}  // namespace tolva
