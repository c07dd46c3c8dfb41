#include <gtest/gtest.h>

#include "support/TestFiles.h"

namespace tolva {
namespace {

// The library we link exports our own entry points beside PDFium's published ones.
TEST(PdfiumLibrary, ExportsOurEntryPoints)
{
    const auto r = test::runProcess({"llvm-nm-19", "-D", "--defined-only", TOLVA_PDFIUM_LIBRARY});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    for (const char* name : {"FPDFPageObj_GetRenderedFillPattern", "FPDFPageObj_GetRenderedStrokePattern",
                             "FPDFText_SetPositions", "FPDF_LoadMemDocument64"}) {
        EXPECT_NE(r.output.find(std::string(" T ") + name + "\n"), std::string::npos) << name;
    }
    // Nothing of PDFium's internals leaks out.
    EXPECT_EQ(r.output.find("CPDF_"), std::string::npos);
}

}  // namespace
}  // namespace tolva
