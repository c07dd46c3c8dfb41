#include <gtest/gtest.h>

#include "pdf/PDFPage.h"
#include "session/DocumentSearch.h"
#include "session/PageEdits.h"
#include "session/SessionFixture.h"

namespace tolva {
namespace {

using namespace std::chrono_literals;
using test::SessionFixture;

// Three pages, the word in several spellings, inside words too.
std::shared_ptr<PDFDocument> cafeDocument()
{
    return test::textDocument({{"A cafe on the corner", "no match here"},
                               {"The CAFE opened late"},
                               {"Caf\xe9 au lait", "the cafeteria"}});
}

// The page index and the text of every hit.
std::vector<std::pair<int, QString>> hitsOf(const DocumentSession& session)
{
    std::vector<std::pair<int, QString>> hits;
    for (const auto& hit : session.searchResults())
        hits.emplace_back(session.pdf().indexOf(hit.pages().front()), hit.string());
    return hits;
}

DocumentSearch& searchOf(DocumentSession& session)
{
    return session.controller<DocumentSearch>();
}

TEST(DocumentSearch, FindsEveryHitInDocumentOrderIgnoringCaseAndAccentsAndRevealsTheFirst)
{
    SessionFixture fixture(cafeDocument());
    auto& session = fixture.session();
    session.setSearchText("  cafe\n");
    fixture.clock->advance(180ms);
    const std::vector<std::pair<int, QString>> expected = {
        {0, "cafe"}, {1, "CAFE"}, {2, "Caf\u00e9"}, {2, "cafe"}};
    EXPECT_EQ(hitsOf(session), expected);
    EXPECT_EQ(session.searchResultIndex(), 0);
    for (const auto& hit : session.searchResults())
        EXPECT_EQ(hit.color(), DocumentSearch::hitColor());
    EXPECT_NEAR(DocumentSearch::hitColor().alphaF(), 0.55, 0.001);
    EXPECT_EQ(fixture.canvas.highlights, session.searchResults());
    EXPECT_EQ(fixture.canvas.selection, session.searchResults()[0]);
    EXPECT_TRUE(fixture.canvas.selectionAnimated);
    EXPECT_EQ(fixture.canvas.shownSelection, session.searchResults()[0]);

    // Accents in the query find the plain spelling too.
    session.setSearchText("CAF\u00c9");
    fixture.clock->advance(180ms);
    EXPECT_EQ(hitsOf(session), expected);

    // No hit: an empty list and no index.
    session.setSearchText("espresso");
    fixture.clock->advance(180ms);
    EXPECT_TRUE(session.searchResults().empty());
    EXPECT_FALSE(session.searchResultIndex());
    EXPECT_TRUE(fixture.canvas.highlights.empty());
}

TEST(DocumentSearch, SearchesOnlyAfterAPauseInTyping)
{
    SessionFixture fixture(cafeDocument());
    auto& session = fixture.session();
    session.setSearchText("c");
    fixture.clock->advance(50ms);
    session.setSearchText("ca");
    fixture.clock->advance(50ms);
    session.setSearchText("caf");
    fixture.clock->advance(179ms);
    EXPECT_TRUE(session.searchResults().empty());
    EXPECT_EQ(fixture.clock->pendingCount(), 1);
    const int highlights = fixture.canvas.highlightChanges;
    fixture.clock->advance(1ms);
    EXPECT_EQ(session.searchResults().size(), 4u);
    EXPECT_EQ(fixture.canvas.highlightChanges, highlights + 1);  // one search

    // The same text again searches nothing.
    session.setSearchText("caf");
    EXPECT_EQ(fixture.clock->pendingCount(), 0);
}

TEST(DocumentSearch, AQueryOfOneCharacterClearsTheHitsAtOnce)
{
    for (const QString text : {QString("c"), QString("  c"), QString("e\u0301"), QString(" \n ")}) {
        SCOPED_TRACE(text.toStdString());
        SessionFixture fixture(cafeDocument());
        auto& session = fixture.session();
        session.setSearchText("cafe");
        fixture.clock->advance(180ms);
        ASSERT_FALSE(session.searchResults().empty());
        const auto ownSelection = fixture.canvas.selection;

        session.setSearchText(text);
        EXPECT_TRUE(session.searchResults().empty());
        EXPECT_FALSE(session.searchResultIndex());
        EXPECT_TRUE(fixture.canvas.highlights.empty());
        EXPECT_EQ(fixture.canvas.selection, ownSelection);  // the canvas's own selection stays
        EXPECT_EQ(fixture.clock->pendingCount(), 0);
    }
}

TEST(DocumentSearch, FindNextAndPreviousWrapAround)
{
    SessionFixture fixture(cafeDocument());
    auto& session = fixture.session();
    auto& search = searchOf(session);
    search.nextSearchResult();  // no hits: nothing
    EXPECT_FALSE(session.searchResultIndex());

    session.setSearchText("cafe");
    fixture.clock->advance(180ms);
    const auto& hits = session.searchResults();
    ASSERT_EQ(hits.size(), 4u);
    const struct {
        bool next;
        int index;
    } steps[] = {{false, 3}, {false, 2}, {true, 3}, {true, 0}, {true, 1}};
    for (const auto& step : steps) {
        step.next ? search.nextSearchResult() : search.previousSearchResult();
        EXPECT_EQ(session.searchResultIndex(), step.index);
        EXPECT_EQ(fixture.canvas.shownSelection, hits[size_t(step.index)]);
    }

    // With no hit revealed yet: next gives the first, previous the last.
    session.setSearchResultIndex(std::nullopt);
    search.nextSearchResult();
    EXPECT_EQ(session.searchResultIndex(), 0);
    session.setSearchResultIndex(std::nullopt);
    search.previousSearchResult();
    EXPECT_EQ(session.searchResultIndex(), 3);
}

TEST(DocumentSearch, HitsOnDeletedPagesGoAtOnceAndTheSearchRunsAgainWithoutMovingTheView)
{
    SessionFixture fixture(cafeDocument());
    auto& session = fixture.session();
    auto& search = searchOf(session);
    const auto& pdf = session.pdf();
    session.setSearchText("cafe");
    fixture.clock->advance(180ms);
    search.nextSearchResult();  // the hit on page 1
    const PDFSelection onPage1 = session.searchResults()[1];
    const PDFSelection onPage0 = session.searchResults()[0];
    fixture.canvas.shownSelection.reset();
    const auto shown = pdf.page(2);
    fixture.canvas.page = shown;

    PageEdits(session).deletePages({0});
    const std::vector<std::pair<int, QString>> left = {{0, "CAFE"}, {1, "Caf\u00e9"}, {1, "cafe"}};
    EXPECT_EQ(hitsOf(session), left);
    EXPECT_EQ(session.searchResultIndex(), 0);  // still the hit revealed
    EXPECT_EQ(fixture.canvas.highlights, session.searchResults());

    // A hit on a page that left is never revealed, whoever asks.
    search.revealSelection(onPage0);
    EXPECT_FALSE(fixture.canvas.shownSelection);

    fixture.clock->advance(180ms);
    EXPECT_EQ(hitsOf(session), left);
    EXPECT_EQ(session.searchResultIndex(), 0);
    EXPECT_EQ(session.searchResults()[0], onPage1);
    EXPECT_FALSE(fixture.canvas.shownSelection);
    EXPECT_EQ(fixture.canvas.page, shown);

    // Undo puts the page back; the search finds its hit again.
    fixture.undo.undo();
    fixture.clock->advance(180ms);
    EXPECT_EQ(session.searchResults().size(), 4u);
    EXPECT_EQ(session.searchResultIndex(), 1);
}

TEST(DocumentSearch, AfterAReplacementTheHitsAreOnTheNewPage)
{
    SessionFixture fixture(cafeDocument());
    auto& session = fixture.session();
    session.setSearchText("cafe");
    fixture.clock->advance(180ms);
    const auto old = session.pdf().page(1);
    const auto replacement = test::textDocument({{"The CAFE opened early"}})->page(0);
    fixture.canvas.page = session.pdf().page(0);
    PageEdits(session).replacePage(old, replacement, "Edit Text");
    EXPECT_EQ(session.searchResults().size(), 3u);  // the old page's hit is gone at once

    fixture.clock->advance(180ms);
    ASSERT_EQ(session.searchResults().size(), 4u);
    EXPECT_EQ(session.searchResults()[1].pages().front(), replacement);
    EXPECT_EQ(fixture.canvas.page, session.pdf().page(0));  // the view stayed where it was
}

TEST(DocumentSearch, TextTypedJustBeforeAnEditIsStillRevealed)
{
    SessionFixture fixture(cafeDocument());
    auto& session = fixture.session();
    session.setSearchText("cafe");
    fixture.clock->advance(100ms);
    PageEdits(session).rotatePages({2}, 90);
    fixture.clock->advance(180ms);
    ASSERT_EQ(session.searchResults().size(), 4u);
    EXPECT_EQ(fixture.canvas.shownSelection, session.searchResults()[0]);
}

TEST(DocumentSearch, APendingSearchOfAClosedWindowDoesNothing)
{
    SessionFixture fixture(cafeDocument());
    fixture.session().setSearchText("cafe");
    fixture.closeSession();
    fixture.clock->advance(180ms);
    EXPECT_FALSE(fixture.canvas.shownSelection);
    EXPECT_TRUE(fixture.canvas.highlights.empty());
}

}  // namespace
}  // namespace tolva
