/*
 * Reads the links of a fixture's pages and checks their order, bounds and actions, then moves a
 * page under a destination already read.
 */
#include <gtest/gtest.h>

#include "pdf/PDFDocument.h"
#include "pdf/PDFPage.h"
#include "support/PageFixtures.h"
#include "support/PdfTestHelpers.h"

namespace tolva {
namespace {

TEST(PDFPageLinks, DestinationsAndActionsAsTheFileHasThem)
{
    const auto doc = test::openDocument(test::linkPdf());
    ASSERT_TRUE(doc);
    const auto links = doc->page(0)->links();
    ASSERT_EQ(links.size(), 4u);

    EXPECT_EQ(links[0].bounds, Rect(100, 300, 200, 30));
    EXPECT_EQ(links[0].action.kind, PDFAction::Kind::goTo);
    ASSERT_TRUE(links[0].action.destination);
    EXPECT_EQ(links[0].action.destination->page(), doc->page(2));
    EXPECT_EQ(links[0].action.destination->y, 500);

    EXPECT_EQ(links[1].action.kind, PDFAction::Kind::uri);
    EXPECT_EQ(links[1].action.uri, "https://example.org/tolva");
    EXPECT_EQ(links[2].action.kind, PDFAction::Kind::launch);
    // A file: address comes back unchanged; reading the links neither drops nor rewrites it.
    EXPECT_EQ(links[3].action.uri, "file:///etc/passwd");
    EXPECT_TRUE(doc->page(1)->links().empty());

    // A destination follows its page when pages move.
    ASSERT_TRUE(doc->movePage(2, 0));
    // The links were read before the move, so the old destination must find its page at index 0
    // instead of 2.
    EXPECT_EQ(links[0].action.destination->page(), doc->page(0));
}

}  // namespace
}  // namespace tolva
