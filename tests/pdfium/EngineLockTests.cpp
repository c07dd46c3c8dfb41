#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "pdfium/EngineLock.h"
#include "pdfium/PDFiumDocument.h"
#include "pdfium/PDFiumPage.h"
#include "support/PdfBuilder.h"

namespace tolva {
namespace {

TEST(EngineLock, KnowsWhetherThisThreadHoldsIt)
{
    EXPECT_FALSE(EngineLock::isHeld());
    {
        EngineLock outer;
        EXPECT_TRUE(EngineLock::isHeld());
        {
            EngineLock inner;
            EXPECT_TRUE(EngineLock::isHeld());
        }
        EXPECT_TRUE(EngineLock::isHeld()) << "the outer hold remains";
        bool heldElsewhere = true;
        std::thread([&] { heldElsewhere = EngineLock::isHeld(); }).join();
        EXPECT_FALSE(heldElsewhere);
    }
    EXPECT_FALSE(EngineLock::isHeld());
}

#if defined(TOLVA_LOCK_CHECKS) || !defined(NDEBUG)
void reliesOnTheLock()
{
    EngineLock::assertHeld();
}

TEST(EngineLockDeathTest, CodeThatNeedsTheLockStopsWithoutIt)
{
    {
        EngineLock lock;
        reliesOnTheLock();
    }
    EXPECT_DEATH(reliesOnTheLock(), "reliesOnTheLock.*runs without the engine lock");
}

void usesHandles(const PDFiumDocument& document, const PDFiumPage& page)
{
    (void)document.handle();
    (void)page.handle();
}

TEST(EngineLockDeathTest, AHandleTakenWithoutTheLockStopsTheCaller)
{
    const auto document = PDFiumDocument::open(test::makeOnePagePdf("")).document;
    ASSERT_TRUE(document);
    std::unique_ptr<PDFiumPage> page;
    {
        EngineLock lock;
        page = std::make_unique<PDFiumPage>(FPDF_LoadPage(document->handle(), 0));
        usesHandles(*document, *page);
    }
    EXPECT_DEATH((void)document->handle(), "AHandleTakenWithoutTheLock.*uses a PDFium handle without holding the engine lock");
    EXPECT_DEATH((void)page->handle(), "AHandleTakenWithoutTheLock.*uses a PDFium handle without holding the engine lock");
}
#endif

}  // namespace
}  // namespace tolva
