#pragma once

#include <memory>
#include <optional>

#include <fpdf_doc.h>

#include "pdf/PDFOutline.h"

namespace tolva {

class PDFDocument;

// Reads PDFium's destinations and actions (of outline entries and links) into the framework's
// values. For the framework's own use, with the engine lock held.
class PDFActionReader {
public:
    // `document` is the framework document the destinations lead into; `handle` its PDFium document.
    PDFActionReader(std::weak_ptr<const PDFDocument> document, FPDF_DOCUMENT handle);

    // None for a missing destination.
    std::optional<PDFDestination> destination(FPDF_DEST dest) const;
    PDFAction action(FPDF_ACTION action) const;

private:
    std::weak_ptr<const PDFDocument> document_;
    FPDF_DOCUMENT handle_;
};

}  // namespace tolva
