#include <gtest/gtest.h>

#include "pdf/PDFPage.h"
#include "session/DocumentSearch.h"
#include "session/PageEdits.h"
#include "session/SessionFixture.h"

namespace tolva {
namespace {

using namespace std::chrono_literals;

// A session whose search goes through the whole document in one step unless a test says otherwise:
// how many pages a step takes otherwise depends on the machine's speed.
struct SessionFixture : test::SessionFixture {
    explicit SessionFixture(std::shared_ptr<PDFDocument> pdf) : test::SessionFixture(std::move(pdf))
    {
        session().controller<DocumentSearch>().setStepTime(std::chrono::hours(1));
    }
};

// Three pages, the word in several spellings, inside words too.
std::shared_ptr<PDFDocument> cafeDocument()
{
    return test::textDocument(
        {{"A cafe on the corner", "no match here"}, {"The CAFE opened late"}, {"Caf\xe9 au lait", "the cafeteria"}});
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
    const std::vector<std::pair<int, QString>> expected = {{0, "cafe"}, {1, "CAFE"}, {2, "Caf\u00e9"}, {2, "cafe"}};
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
    for (const QString& text : {QString("c"), QString("  c"), QString("e\u0301"), QString(" \n ")}) {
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

// Six pages with the word on the second, fourth and fifth.
std::shared_ptr<PDFDocument> longDocument()
{
    return test::textDocument(
        {{"nothing"}, {"a cafe"}, {"nothing"}, {"the cafe"}, {"cafe again"}, {"nothing at the end"}});
}

TEST(DocumentSearch, ALongSearchShowsHowFarItGotAndItsHitsAsItFindsThem)
{
    SessionFixture fixture(longDocument());
    auto& session = fixture.session();
    searchOf(session).setStepTime(0ms);  // a page a step
    std::vector<std::optional<SearchProgress>> progress;
    std::vector<size_t> published;
    std::optional<SearchProgress> progressAtFirstReveal;
    QObject::connect(&session, &DocumentSession::searchProgressChanged,
                     [&] { progress.push_back(session.searchProgress()); });
    QObject::connect(&session, &DocumentSession::searchResultsChanged,
                     [&] { published.push_back(session.searchResults().size()); });
    QObject::connect(&session, &DocumentSession::searchResultIndexChanged, [&] {
        if (session.searchResultIndex() == 0 && !progressAtFirstReveal)
            progressAtFirstReveal = session.searchProgress();
    });
    session.setSearchText("cafe");
    fixture.clock->advance(179ms);
    EXPECT_TRUE(progress.empty());
    fixture.clock->advance(1ms);
    const std::vector<std::optional<SearchProgress>> steps = {SearchProgress{1, 6}, SearchProgress{2, 6},
                                                              SearchProgress{3, 6}, SearchProgress{4, 6},
                                                              SearchProgress{5, 6}, std::nullopt};
    EXPECT_EQ(progress, steps);
    EXPECT_EQ(published, (std::vector<size_t>{1, 2, 3}));
    EXPECT_EQ(progressAtFirstReveal, (SearchProgress{1, 6}));  // revealed while the search went on
    EXPECT_EQ(fixture.canvas.shownSelection, session.searchResults()[0]);
    EXPECT_EQ(fixture.clock->pendingCount(), 0);

    // New text stops the search at once; its own starts after the pause.
    progress.clear();
    QObject::connect(&session, &DocumentSession::searchProgressChanged, [&] {
        if (session.searchProgress() == SearchProgress{3, 6})
            session.setSearchText("the cafe");
    });
    session.setSearchText("nothing");
    fixture.clock->advance(180ms);
    EXPECT_EQ(progress, (std::vector<std::optional<SearchProgress>>{SearchProgress{1, 6}, SearchProgress{2, 6},
                                                                    SearchProgress{3, 6}, std::nullopt}));
    EXPECT_EQ(session.searchResults().size(), 2u);  // of "nothing" so far: the second search waits
    fixture.clock->advance(180ms);
    EXPECT_EQ(hitsOf(session), (std::vector<std::pair<int, QString>>{{3, "the cafe"}}));
}

TEST(DocumentSearch, FindNextBeforeTheFirstHitGoesToTheFirst)
{
    SessionFixture fixture(longDocument());
    auto& session = fixture.session();
    auto& search = searchOf(session);
    search.setStepTime(0ms);
    session.setSearchText("nothing");
    fixture.clock->advance(180ms);
    ASSERT_EQ(session.searchResults().size(), 3u);

    // Return during the pause does not step through the hits of the text before.
    session.setSearchText("cafe");
    search.nextSearchResult();
    EXPECT_EQ(session.searchResultIndex(), 0);
    // Nor while the search has found nothing yet; past the last hit found so far, it waits for the next.
    std::vector<int> revealed;
    QObject::connect(&session, &DocumentSession::searchProgressChanged, [&] {
        if (session.searchProgress() == SearchProgress{1, 6} || session.searchProgress() == SearchProgress{2, 6})
            search.nextSearchResult();
    });
    QObject::connect(&session, &DocumentSession::searchResultIndexChanged, [&] {
        if (session.searchResultIndex())
            revealed.push_back(*session.searchResultIndex());
    });
    fixture.clock->advance(180ms);
    EXPECT_EQ(revealed, (std::vector<int>{0, 1}));
    EXPECT_EQ(fixture.canvas.shownSelection, session.searchResults()[1]);
    EXPECT_EQ(hitsOf(session).at(1).first, 3);

    // Past the last hit when the search ends: round to the first.
    session.setSearchText("again");
    search.setStepTime(std::chrono::hours(1));
    fixture.clock->advance(180ms);
    ASSERT_EQ(session.searchResults().size(), 1u);
    search.nextSearchResult();
    EXPECT_EQ(session.searchResultIndex(), 0);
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
