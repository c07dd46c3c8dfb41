#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include <fpdfview.h>

#include "pdf/PDFPage.h"
#include "pdf/internal/PDFPageCompanion.h"

namespace tolva {

class PDFAnnotation;

// The annotation objects of one page, kept with the page as its companion. The page's /Annots
// decides which annotations the page has and in which order; this list hands out the same
// PDFAnnotation for the same dictionary every time, and re-links the objects to their copies when
// the page moves into another document. Used with the engine lock held.
class PDFPageAnnotations final : public PDFPageCompanion {
public:
    // The companion of `page`, made on first use.
    static PDFPageAnnotations& of(const PDFPage& page);

    // The annotations of `page`, whose content `handle` holds (loaded or not for good).
    std::vector<std::shared_ptr<PDFAnnotation>> annotations(const PDFPage& page, FPDF_PAGE handle);
    // At `index` in the page's annotations (-1: on top).
    bool add(PDFPage& page, const std::shared_ptr<PDFAnnotation>& annotation, int index = -1);
    bool remove(PDFPage& page, const std::shared_ptr<PDFAnnotation>& annotation);

    void pageMoved(PDFPage& page, FPDF_PAGE from, FPDF_PAGE to,
                   const std::shared_ptr<PDFiumDocument>& toStore) override;

private:
    static std::vector<uint32_t> objectNumbers(FPDF_PAGE page);

    // Annotation objects by the object number of their dictionary in the page's document.
    std::map<uint32_t, std::shared_ptr<PDFAnnotation>> byNumber_;
};

}  // namespace tolva
