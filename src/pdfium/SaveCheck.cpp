#include "pdfium/SaveCheck.h"

#include <fpdf_tolva_doc.h>

namespace tolva {

bool saveHoldsDocument(FPDF_DOCUMENT document, int pageCount, const void* bytes, size_t size,
                       const char* password)
{
    FPDF_DOCUMENT copy = FPDF_LoadMemDocument64(bytes, size, password);
    if (!copy)
        return false;
    // The page count as any reader takes it: from the saved tree as it stands.
    bool holds = FPDF_GetPageCount(copy) == pageCount;
    // Asked without parsing any content: a save must not get slower with the page count more than
    // it has to.
    for (int i = 0; holds && i < pageCount; ++i) {
        if (FPDFTolva_PageLoads(document, i) && !FPDFTolva_PageLoads(copy, i))
            holds = false;
    }
    FPDF_CloseDocument(copy);
    return holds;
}

}  // namespace tolva
