#pragma once

#include <memory>

#include <fpdf_doc.h>

#include "pdf/PDFOutline.h"
#include "pdf/internal/PDFActionReader.h"

namespace tolva {

class PDFDocument;

// Reads a document's outline (its bookmarks) into PDFOutline nodes: siblings in order, children
// after, each bookmark read at most once and the whole within PDFOutline's depth and node limits, so
// that a crafted outline (a loop, a very deep chain) cannot hang or exhaust the reader. For the
// framework's own use, with the engine lock held.
class PDFOutlineReader {
public:
    // `document` is the framework document the destinations lead into; `handle` its PDFium document.
    PDFOutlineReader(std::weak_ptr<const PDFDocument> document, FPDF_DOCUMENT handle);

    // The outline's label-less root; none when the document has no entries.
    std::shared_ptr<PDFOutline> read() const;

private:
    // One entry: label, whether it is shown open, destination and action.
    std::shared_ptr<PDFOutline> node(FPDF_BOOKMARK bookmark) const;

    PDFActionReader actions_;
    std::weak_ptr<const PDFDocument> document_;
    FPDF_DOCUMENT handle_;
};

}  // namespace tolva
