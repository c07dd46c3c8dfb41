#pragma once

#include <fpdfview.h>

#include "pdfium/EngineLock.h"

namespace tolva {

// A loaded PDFium page that its owner closes, under the engine lock, when it lets go.
class PDFiumPage {
public:
    explicit PDFiumPage(FPDF_PAGE handle) : handle_(handle) {}
    ~PDFiumPage();
    PDFiumPage(const PDFiumPage&) = delete;
    PDFiumPage& operator=(const PDFiumPage&) = delete;

    // Lock held by the caller for every use of the handle; a checked build stops a caller without it.
    FPDF_PAGE handle(std::source_location where = std::source_location::current()) const
    {
        EngineLock::assertHeldForHandle(where);
        return handle_;
    }

private:
    FPDF_PAGE handle_;
};

}  // namespace tolva
