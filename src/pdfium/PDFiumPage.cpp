/*
 * Closes a non-null page under the engine lock, which a null handle never takes.
 */
#include "pdfium/PDFiumPage.h"

#include "pdfium/EngineLock.h"

namespace tolva {

PDFiumPage::~PDFiumPage()
{
    if (!handle_)
        return;
    EngineLock lock;
    FPDF_ClosePage(handle_);
}

}  // namespace tolva
