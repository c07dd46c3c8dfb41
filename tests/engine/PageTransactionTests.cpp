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

// Origins read beside the text objects (as the analysis of a paragraph reads them) are the
// snapshot, without a reading of its own; origins that do not list the page's text objects (read
// from another page, or before objects came or went) are not taken, and the page is read instead.
TEST(PageTransaction, OriginsReadWithTheTextObjectsServeAsTheSnapshotWhenTheyListThePagesObjects)
{
    const auto pdf = test::makeOnePagePdf(kContent);
    OriginSnapshot known;
    const auto objects = EngineDocument::open(pdf)->page(0)->textObjects(known);
    ASSERT_EQ(objects.size(), 2u);
    const OriginSnapshot own = EngineDocument::open(pdf)->page(0)->characterOrigins();
    ASSERT_EQ(known, own);

    OriginSnapshot shifted = own;
    shifted[1].objectIndex = 1;
    OriginSnapshot fewer = own;
    fewer.pop_back();
    OriginSnapshot more = own;
    more.push_back({3, {{1, 2}, {3, 4}}});
    const struct {
        const char* what;
        const OriginSnapshot* given;
        const OriginSnapshot& expected;
    } cases[] = {{"none", nullptr, own},
                 {"matching", &known, known},
                 {"another index", &shifted, own},
                 {"one missing", &fewer, own},
                 {"one too many", &more, own}};
    for (const auto& c : cases) {
        auto doc = EngineDocument::open(pdf);
        PageTransaction edit(*doc, 0, PageTransaction::Repair::keepsOtherText, c.given);
        EXPECT_EQ(edit.snapshot(), c.expected) << c.what;
    }

    // The edit with the origins given keeps the text it left alone where it was.
    auto doc = EngineDocument::open(pdf);
    {
        PageTransaction edit(*doc, 0, PageTransaction::Repair::keepsOtherText, &known);
        edit.objects().translate(FPDFPage_GetObject(edit.page().handle(), 2), 0, -100);
        edit.commit({known[1].objectIndex});
    }
    const OriginSnapshot after = EngineDocument::open(doc->data())->page(0)->characterOrigins();
    ASSERT_EQ(after.size(), 2u);
    EXPECT_LE(largestDrift({own[0]}, {after[0]}), LayoutRepair::kMovedDistance);
}

}  // namespace
}  // namespace tolva
