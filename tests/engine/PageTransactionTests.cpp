#include <gtest/gtest.h>

#include <stdexcept>

#include <fpdf_edit.h>

#include "engine/EngineDocument.h"
#include "engine/EnginePage.h"
#include "engine/PageTransaction.h"
#include "pdfium/EngineLock.h"
#include "support/EditChecks.h"
#include "support/PdfBuilder.h"

namespace tolva {
namespace {

using test::largestDrift;

// A justified line whose spacing a rewrite loses, a rectangle, and a kerned line.
const std::string kContent = "BT /F1 11 Tf 1.8 Tw 0.3 Tc 72 700 Td (The quick brown fox jumps over) Tj ET\n"
                             "0 0 1 rg 100 100 50 50 re f\n"
                             "BT /F2 12 Tf 72 600 Td [(W) 120 (A) -80 (V) 60 (E) 200 (S)] TJ ET\n";

// The page's objects by type and position, in order.
std::vector<std::pair<int, Rect>> objectsOf(EngineDocument& document)
{
    std::vector<std::pair<int, Rect>> out;
    const auto page = document.page(0);
    EngineLock lock;
    for (int i = 0; i < FPDFPage_CountObjects(page->handle()); ++i) {
        FPDF_PAGEOBJECT object = FPDFPage_GetObject(page->handle(), i);
        float l = 0, b = 0, r = 0, t = 0;
        FPDFPageObj_GetBounds(object, &l, &b, &r, &t);
        out.emplace_back(FPDFPageObj_GetType(object), Rect::fromEdges(l, b, r, t));
    }
    return out;
}

// Each failure before the commit leaves the page's objects as they were, whatever the edit had
// changed by then: a throw of its own, a commit of objects PDFium refuses.
TEST(PageTransaction, AnEditThatFailsBeforeItsCommitLeavesThePageAsItWas)
{
    const auto pdf = test::makeOnePagePdf(kContent);
    const auto original = objectsOf(*EngineDocument::open(pdf));
    auto doc = EngineDocument::open(pdf);
    EXPECT_THROW(
        {
            PageTransaction edit(*doc, 0);
            EXPECT_TRUE(EngineLock::isHeld());
            FPDF_PAGE page = edit.page().handle();
            ASSERT_TRUE(edit.objects().remove(FPDFPage_GetObject(page, 1), 1));
            edit.objects().translate(FPDFPage_GetObject(page, 1), 40, -20);
            FPDF_FONT font = FPDFText_LoadStandardFont(doc->handle(), "Helvetica");
            FPDF_PAGEOBJECT added = edit.objects().createText(doc->handle(), font, 12);
            ASSERT_TRUE(PageEdit::setText(added, "added"));
            ASSERT_TRUE(edit.objects().insert(added, 0));
            FPDFFont_Close(font);
            throw std::runtime_error("the edit gives up");
        },
        std::runtime_error);
    EXPECT_FALSE(EngineLock::isHeld()) << "the lock ends with the transaction";
    EXPECT_EQ(objectsOf(*doc), original);
    EXPECT_EQ(objectsOf(*EngineDocument::open(doc->data())), original);
}

// A committed edit keeps every character of the text it left alone where it was, and the
// characters of the objects it says it changed are not held to their old places.
TEST(PageTransaction, CommitKeepsTheTextTheEditLeftAlone)
{
    const auto pdf = test::makeOnePagePdf(kContent);
    auto doc = EngineDocument::open(pdf);
    OriginSnapshot before;
    {
        PageTransaction edit(*doc, 0);
        before = edit.snapshot();
        ASSERT_EQ(before.size(), 2u);
        FPDF_PAGE page = edit.page().handle();
        edit.objects().translate(FPDFPage_GetObject(page, 2), 0, -100);
        edit.commit({before[1].objectIndex});
    }
    const OriginSnapshot after = EngineDocument::open(doc->data())->page(0)->characterOrigins();
    ASSERT_EQ(after.size(), 2u);
    EXPECT_LE(largestDrift({before[0]}, {after[0]}), LayoutRepair::kMovedDistance);
    EXPECT_NEAR(after[1].origins.front().y, before[1].origins.front().y - 100, 0.01);

    // Without the repair the rewrite alone moves the justified line: what the repair is for.
    auto unrepaired = EngineDocument::open(pdf);
    {
        PageTransaction edit(*unrepaired, 0, PageTransaction::Repair::none);
        edit.objects().translate(FPDFPage_GetObject(edit.page().handle(), 2), 0, -100);
        edit.commit();
    }
    const OriginSnapshot moved = EngineDocument::open(unrepaired->data())->page(0)->characterOrigins();
    EXPECT_GT(largestDrift({before[0]}, {moved[0]}), 1.0);
}

}  // namespace
}  // namespace tolva
