/*
 * Builds small PDFs with outlines and checks the tree that PDFOutline makes of them: labels,
 * nesting, destinations and actions. One well-formed document serves the reading test and the test
 * that edits pages under a destination; hand-numbered ones hold loops and extreme depth. Nodes and
 * pages are compared by pointer, so the tests also pin down that repeated lookups give the same
 * objects.
 */
#include <gtest/gtest.h>

#include "pdf/PDFDocument.h"
#include "pdf/PDFOutline.h"
#include "support/PdfBuilder.h"
#include "support/PdfTestHelpers.h"

namespace tolva {
namespace {

using test::ref;

// Three pages and an outline: "Chapter 1" -> page 0 at y 700; "Chapter 2" (a go-to action to page 2,
// open) with the child "Section 2.1" -> page 1 by a named destination; "Web" (a URI action).
std::shared_ptr<PDFDocument> outlinedDocument()
{
    test::PdfBuilder b;
    // The page tree's number is needed before its dictionary can be written, because each page
    // names it as /Parent.
    const int pages = b.reserve();
    int page[3];
    for (int i = 0; i < 3; ++i) {
        const int content = b.addStream("", "BT /F1 12 Tf 72 700 Td (page " + std::to_string(i) + ") Tj ET");
        page[i] = b.add("<< /Type /Page /Parent " + ref(pages) + " /MediaBox [0 0 612 792] /Contents " +
                        ref(content) + " /Resources " + test::standardFontResources() + " >>");
    }
    b.set(pages, "<< /Type /Pages /Kids [" + ref(page[0]) + " " + ref(page[1]) + " " + ref(page[2]) +
                     "] /Count 3 >>");
    const int outlines = b.reserve();
    // All entries are reserved first, since siblings, parent and child refer to each other in both
    // directions.
    const int c1 = b.reserve(), c2 = b.reserve(), s21 = b.reserve(), web = b.reserve();
    // /XYZ gives left 36, top 700 and zoom 0, which in PDF means keep the current zoom. The test
    // reads the first two back as x and y.
    b.set(c1, "<< /Title (Chapter 1) /Parent " + ref(outlines) + " /Next " + ref(c2) + " /Dest [" + ref(page[0]) +
                  " /XYZ 36 700 0] >>");
    // A positive /Count marks an entry as open and a negative one as closed, so this 1 is what
    // isOpen() rests on.
    b.set(c2, "<< /Title (Chapter 2) /Parent " + ref(outlines) + " /Prev " + ref(c1) + " /Next " + ref(web) +
                  " /First " + ref(s21) + " /Last " + ref(s21) + " /Count 1 /A << /S /GoTo /D [" + ref(page[2]) +
                  " /Fit] >> >>");
    // The destination is a string, not an array, so it leads nowhere until it is looked up in the
    // catalog's name tree.
    b.set(s21, "<< /Title (Section 2.1) /Parent " + ref(c2) + " /Dest (sec21) >>");
    b.set(web, "<< /Title (Web) /Parent " + ref(outlines) + " /Prev " + ref(c2) +
                   " /A << /S /URI /URI (https://example.com/x) >> >>");
    b.set(outlines, "<< /Type /Outlines /First " + ref(c1) + " /Last " + ref(web) + " /Count 3 >>");
    // The name tree lists keys and values in turn: sec21, then the array that leads to the middle
    // page.
    const int catalog = b.add("<< /Type /Catalog /Pages " + ref(pages) + " /Outlines " + ref(outlines) +
                              " /Names << /Dests << /Names [(sec21) [" + ref(page[1]) + " /Fit]] >> >> >>");
    return test::openDocument(b.build(catalog));
}

TEST(PDFOutline, ReadsLabelsDestinationsAndActionsWithIdentity)
{
    const auto doc = outlinedDocument();
    const auto root = doc->outlineRoot();
    ASSERT_TRUE(root);
    EXPECT_EQ(doc->outlineRoot(), root);
    ASSERT_EQ(root->numberOfChildren(), 3);
    const auto c1 = root->childAt(0), c2 = root->childAt(1), web = root->childAt(2);
    // One past the last child gives null, so a caller may probe an index without checking the
    // count first.
    EXPECT_FALSE(root->childAt(3));
    EXPECT_EQ(c1->label(), "Chapter 1");
    EXPECT_EQ(c1->parent(), root);
    ASSERT_TRUE(c1->destination());
    EXPECT_EQ(c1->destination()->page(), doc->page(0));
    EXPECT_EQ(c1->destination()->y, 700);
    EXPECT_EQ(c1->destination()->x, 36);

    EXPECT_EQ(c2->label(), "Chapter 2");
    EXPECT_TRUE(c2->isOpen());
    ASSERT_TRUE(c2->action());
    EXPECT_EQ(c2->action()->kind, PDFAction::Kind::goTo);
    EXPECT_EQ(c2->action()->destination->page(), doc->page(2));
    ASSERT_EQ(c2->numberOfChildren(), 1);
    EXPECT_EQ(c2->childAt(0)->label(), "Section 2.1");
    EXPECT_EQ(c2->childAt(0)->destination()->page(), doc->page(1)) << "named destinations resolve";
    // Reaching the section by a second path from the root must give the same node, not an equal
    // copy.
    EXPECT_EQ(c2->childAt(0), root->childAt(1)->childAt(0));

    EXPECT_EQ(web->label(), "Web");
    ASSERT_TRUE(web->action());
    EXPECT_EQ(web->action()->kind, PDFAction::Kind::uri);
    EXPECT_EQ(web->action()->uri, "https://example.com/x");
    EXPECT_FALSE(web->destination());
    EXPECT_EQ(web->numberOfChildren(), 0);
}

TEST(PDFOutline, DestinationsFollowPagesOutAndBack)
{
    const auto doc = outlinedDocument();
    // This copy is taken before any page moves, so the checks below show that a destination
    // follows the page itself and not an index.
    const auto dest = *doc->outlineRoot()->childAt(0)->destination();
    const auto page0 = doc->page(0);
    // Moving index 0 to 2 puts the page last, so the removal at index 2 below takes out this same
    // page.
    doc->movePage(0, 2);
    EXPECT_EQ(dest.page(), page0);
    doc->removePage(2);
    EXPECT_FALSE(dest.page()) << "a removed page is no destination";
    // The page0 pointer keeps the page alive while it is out of the document, which lets the same
    // object go back in.
    doc->insertPage(page0, 0);
    EXPECT_EQ(dest.page(), page0);
    // A replaced page leads to its replacement, and back after the swap is undone.
    const auto replacement = PDFPage::blank(Rect(0, 0, 612, 792));
    ASSERT_TRUE(doc->replacePage(page0, replacement));
    EXPECT_EQ(dest.page(), replacement);
    ASSERT_TRUE(doc->replacePage(replacement, page0));
    EXPECT_EQ(dest.page(), page0);
}

TEST(PDFOutline, NoOutlineGivesNoRoot)
{
    const auto doc = test::openDocument(test::makeOnePagePdf(""));
    EXPECT_FALSE(doc->outlineRoot());
    EXPECT_FALSE(PDFDocument::create()->outlineRoot());
}

// Crafted outlines: a sibling loop, an entry that is its own child, and a chain 5000 levels deep.
TEST(PDFOutline, LoopsAndDeepNestingEndTheReadingSafely)
{
    // The references are written by hand and rely on add() numbering objects from 1 in call order:
    // catalog 1, page tree 2, page 3, outline 4. Adding an object in between would shift them all.
    const std::string pageTree = "<< /Type /Pages /Kids [3 0 R] /Count 1 >>";
    const std::string page = "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] >>";
    {
        SCOPED_TRACE("sibling loop");
        test::PdfBuilder b;
        b.add("<< /Type /Catalog /Pages 2 0 R /Outlines 4 0 R >>");
        b.add(pageTree);
        b.add(page);
        b.add("<< /First 5 0 R /Last 6 0 R >>");
        // A is object 5 and B is object 6. A leads to B and B back to A, while A also names itself
        // as its first child.
        b.add("<< /Title (A) /Parent 4 0 R /Next 6 0 R /First 5 0 R >>");
        b.add("<< /Title (B) /Parent 4 0 R /Next 5 0 R /Dest [3 0 R /Fit] >>");
        const auto doc = test::openDocument(b.build(1));
        const auto root = doc->outlineRoot();
        ASSERT_TRUE(root);
        // The way back from B to A ends the list, leaving each entry in it once.
        ASSERT_EQ(root->numberOfChildren(), 2);
        EXPECT_EQ(root->childAt(0)->label(), "A");
        EXPECT_EQ(root->childAt(0)->numberOfChildren(), 0) << "A as its own child is read once";
        EXPECT_EQ(root->childAt(1)->destination()->page(), doc->page(0));
    }
    {
        SCOPED_TRACE("deep chain");
        test::PdfBuilder b;
        b.add("<< /Type /Catalog /Pages 2 0 R /Outlines 4 0 R >>");
        b.add(pageTree);
        b.add(page);
        const int depth = 5000;
        b.add("<< /First 5 0 R /Last 5 0 R >>");
        for (int i = 0; i < depth; ++i) {
            // Level i is object 5 + i and its parent is the object before it: L0 is object 5 under
            // the outline, object 4, and L4999 is object 5004, which has no child.
            const int self = 5 + i;
            std::string body = "<< /Title (L" + std::to_string(i) + ") /Parent " + ref(self - 1);
            if (i + 1 < depth)
                body += " /First " + ref(self + 1) + " /Last " + ref(self + 1);
            b.add(body + " >>");
        }
        const auto doc = test::openDocument(b.build(1));
        auto node = doc->outlineRoot();
        ASSERT_TRUE(node);
        int levels = 0;
        // Each step goes down one level below the root, so levels ends as the number of levels
        // that were kept.
        while (node->numberOfChildren() > 0) {
            node = node->childAt(0);
            ++levels;
        }
        // The chain has to be longer than kMaxDepth for this to show the cut; raising the limit
        // past 5000 calls for a deeper chain.
        EXPECT_EQ(levels, PDFOutline::kMaxDepth);
    }
}

}  // namespace
}  // namespace tolva
