/*
 * Checks how paragraphs of a page are found, edited and undone through the session's
 * TextEditController, and how it learns which letters the document's fonts can show. Most tests
 * take a paragraph from the controller's list, hand it back with a change, then look at the page's
 * text, the undo history and the session's revision together. An edit makes the controller read
 * the paragraphs again, so tests copy a paragraph they still need afterwards. Letters are gathered
 * on another thread and announced by a signal, so those tests run the event loop until it arrives.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QThread>
#include <QThreadPool>

#include "canvas/CanvasFixture.h"
#include "canvas/TextEditController.h"
#include "engine/ParagraphEdits.h"
#include "pdf/PDFPage.h"
#include "pdf/PDFPageEditCycle.h"
#include "support/EditChecks.h"
#include "support/EditFixtures.h"
#include "support/EventLoop.h"

namespace tolva {
namespace {

using test::waitFor;

using test::SessionFixture;

// Opens a new document on each call, so a second call yields an equal page that belongs to another
// document.
std::shared_ptr<PDFDocument> paragraphDocument()
{
    return test::openDocument(test::paragraphPage());
}

// The pointer leads into the list passed in and is good only while that list stands; copy the
// block to use it after an edit. A miss records a test failure and gives null.
const TextBlock* startingWith(const std::vector<TextBlock>& blocks, const std::string& start)
{
    for (const TextBlock& block : blocks)
        if (block.text().rfind(start, 0) == 0)
            return &block;
    ADD_FAILURE() << "no paragraph starts with " << start;
    return nullptr;
}

// Where the page draws the first character of `text`, in page space.
Rect boundsOf(const PDFPage& page, const QString& text)
{
    // Takes the first occurrence, so the text sought should be unique on the page. Text that is
    // not there gives the null rectangle.
    const int at = int(page.string().indexOf(text));
    return at < 0 ? Rect::null() : page.characterBounds(at);
}

TEST(TextEditController, FindsParagraphsOncePerPageAndHitsThemWithinThreePoints)
{
    SessionFixture f(paragraphDocument());
    auto& controller = f.session().controller<TextEditController>();
    const auto page = f.session().pdf().page(0);
    const auto& blocks = controller.blocks(page);
    const TextBlock* fox = startingWith(blocks, "The quick brown fox");
    ASSERT_TRUE(fox);
    // Kept: the same list comes back.
    EXPECT_EQ(&controller.blocks(page), &blocks);

    const Rect frame = fox->frame;
    // Two points outside the frame still hits and four no longer does, which brackets the limit of
    // three from both sides.
    const struct {
        Point point;
        bool hits;
    } cases[] = {
        {{frame.midX(), frame.midY()}, true},
        {{frame.minX() - 2, frame.midY()}, true},
        {{frame.midX(), frame.maxY() + 2}, true},
        {{frame.minX() - 4, frame.midY()}, false},
        {{frame.midX(), frame.minY() - 4}, false},
    };
    for (const auto& c : cases) {
        const auto hit = controller.block(c.point, page);
        // A hit on some other paragraph counts as a miss here, so the texts are compared and not
        // just whether anything was found.
        EXPECT_EQ(hit.has_value() && hit->text() == fox->text(), c.hits) << c.point.x << ", " << c.point.y;
    }
    // Far from every paragraph, nothing; and a page without text has none.
    EXPECT_FALSE(controller.block({500, 300}, page));
    EXPECT_TRUE(controller.blocks(PDFPage::blank(Rect(0, 0, 612, 792))).empty());
}

TEST(TextEditController, NewTextTakesTheMostUsedStyleOfTheNearestParagraph)
{
    SessionFixture f(paragraphDocument());
    auto& controller = f.session().controller<TextEditController>();
    const auto page = f.session().pdf().page(0);
    // Just below the fox paragraph: its embedded 12-point font, not the heading's Helvetica.
    const auto below = controller.style({80, 670}, page);
    ASSERT_TRUE(below);
    EXPECT_EQ(below->cleanFontName(), "LiberationSans");
    // The size tells the paragraphs apart as well as the font does: the style must come whole from
    // one paragraph.
    EXPECT_DOUBLE_EQ(below->size, 12);
    // Inside the heading's frame the distance is 0.
    const auto heading = controller.style({100, 745}, page);
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->fontName, "Helvetica");
    // With no paragraph on the page there is no nearest one, and the answer is empty rather than
    // some default style.
    EXPECT_FALSE(controller.style({100, 100}, PDFPage::blank(Rect(0, 0, 612, 792))));
}

TEST(TextEditController, ReplacesAParagraphInPlaceAndUndoBringsBackTheVeryPage)
{
    // The edit rewrites the page's content, so a turned page is tried too: its rotation must
    // survive both the edit and the undo.
    for (const int rotation : {0, 90}) {
        SCOPED_TRACE(rotation);
        SessionFixture f(paragraphDocument());
        auto& session = f.session();
        auto& controller = session.controller<TextEditController>();
        const auto page = session.pdf().page(0);
        page->setRotation(rotation);
        const QString before = page->string();
        const Rect heading = boundsOf(*page, QStringLiteral("A heading"));
        const Rect footer = boundsOf(*page, QStringLiteral("Page footer"));
        // A copy, because the edit makes the controller read its list anew.
        const TextBlock fox = *startingWith(controller.blocks(page), "The quick brown fox");

        // Each run pairs its text with an index into the paragraph's own styles; 0 is the first.
        const EditOutcome outcome =
            controller.replaceParagraph(fox, page, {{"The quick red fox jumps over the lazy dog.", 0}});
        EXPECT_GE(outcome.lineCount, 1);
        // Compares the page object itself, not its content: whoever held the page before the edit
        // must still hold the document's page after it.
        EXPECT_EQ(session.pdf().page(0), page);
        EXPECT_EQ(page->rotation(), rotation);
        EXPECT_TRUE(page->string().contains(QStringLiteral("quick red fox"))) << page->string().toStdString();
        EXPECT_FALSE(page->string().contains(QStringLiteral("brown")));
        // The rest of the page stays where it was.
        const Rect headingAfter = boundsOf(*page, QStringLiteral("A heading"));
        const Rect footerAfter = boundsOf(*page, QStringLiteral("Page footer"));
        // Only the paragraph may be laid out anew; heading and footer are measured before and
        // after to catch a shift of their neighbours.
        EXPECT_NEAR(headingAfter.minX(), heading.minX(), 0.01);
        EXPECT_NEAR(headingAfter.minY(), heading.minY(), 0.01);
        EXPECT_NEAR(footerAfter.minX(), footer.minX(), 0.01);
        EXPECT_NEAR(footerAfter.minY(), footer.minY(), 0.01);
        EXPECT_EQ(f.undo.undoActionName(), "Edit Text");
        EXPECT_EQ(session.revision(), 1);
        // The paragraphs are read again: the edited one is there.
        EXPECT_TRUE(startingWith(controller.blocks(page), "The quick red fox"));

        // Undo must restore the text within the same page object, and the paragraph list has to
        // follow it back as well.
        f.undo.undo();
        EXPECT_EQ(session.pdf().page(0), page);
        EXPECT_EQ(page->string(), before);
        EXPECT_EQ(page->rotation(), rotation);
        EXPECT_TRUE(startingWith(controller.blocks(page), "The quick brown fox"));
    }
}

TEST(TextEditController, DeletesMovesAndAddsTextEachAsOneStep)
{
    SessionFixture f(paragraphDocument());
    auto& session = f.session();
    auto& controller = session.controller<TextEditController>();
    const auto page = session.pdf().page(0);

    // The list is asked for again before each edit, since a paragraph found earlier may no longer
    // match the page after the last one.
    controller.deleteParagraph(*startingWith(controller.blocks(page), "The quick brown fox"), page);
    EXPECT_FALSE(page->string().contains(QStringLiteral("quick")));
    EXPECT_EQ(f.undo.undoActionName(), "Delete Paragraph");

    // Measured after the deletion, so the difference below comes from the move alone.
    const Rect heading = boundsOf(*page, QStringLiteral("A heading"));
    controller.moveParagraph(*startingWith(controller.blocks(page), "A heading"), page, 10, -20);
    const Rect moved = boundsOf(*page, QStringLiteral("A heading"));
    // Page space has y growing upwards: 10 and -20 move the heading right and down.
    EXPECT_NEAR(moved.minX() - heading.minX(), 10, 0.5);
    EXPECT_NEAR(moved.minY() - heading.minY(), -20, 0.5);
    EXPECT_EQ(f.undo.undoActionName(), "Move Paragraph");

    // Two lines in one call are still a single undo step.
    controller.addText(page, "Added words\nand a second line", test::installed("LiberationSans", 12), RGBA::black(),
                       {72, 300});
    EXPECT_TRUE(page->string().contains(QStringLiteral("Added words")));
    EXPECT_EQ(f.undo.undoActionName(), "Add Text");
    // Three edits, three revisions: none of them counts twice.
    EXPECT_EQ(session.revision(), 3);

    // Undone from the last to the first, so the deleted paragraph comes back at the end and the
    // added text is gone.
    for (int i = 0; i < 3; ++i)
        f.undo.undo();
    EXPECT_TRUE(page->string().contains(QStringLiteral("quick brown fox")));
    EXPECT_FALSE(page->string().contains(QStringLiteral("Added")));
}

TEST(TextEditController, ARefusedEditLeavesTheDocumentTheUndoHistoryAndTheParagraphsAsTheyWere)
{
    SessionFixture f(paragraphDocument());
    auto& session = f.session();
    auto& controller = session.controller<TextEditController>();
    const auto page = session.pdf().page(0);
    // The reference is for checking that the same list is kept, and the copy below for checking
    // that its content is unchanged.
    const auto& blocks = controller.blocks(page);
    const std::vector<TextBlock> analysed = blocks;
    const QString before = page->string();
    const uint64_t pageRevision = page->revision();

    // A paragraph that no longer matches its page: its objects are elsewhere now.
    TextBlock stale = *startingWith(blocks, "The quick brown fox");
    // Only the copy is altered. Indexes shifted by 40 no longer point at the paragraph's objects,
    // so the edit has to notice the mismatch before it changes anything.
    for (TextLine& line : stale.lines)
        for (TextObject& object : line.objects)
            object.objectIndex += 40;
    const EngineError error = test::errorOf([&] { controller.replaceParagraph(stale, page, {{"Other words", 0}}); });
    EXPECT_EQ(error.text(), ParagraphEdits::kPageChanged);
    EXPECT_THROW(controller.deleteParagraph(stale, page), EngineError);
    EXPECT_THROW(controller.moveParagraph(stale, page, 5, 5), EngineError);

    // A refusal must leave no trace at all: not in the text, nor in either revision, nor as an
    // empty undo step.
    EXPECT_EQ(page->string(), before);
    EXPECT_EQ(page->revision(), pageRevision);
    EXPECT_EQ(session.revision(), 0);
    EXPECT_FALSE(f.undo.canUndo());
    EXPECT_EQ(&controller.blocks(page), &blocks);
    EXPECT_EQ(controller.blocks(page), analysed);

    // A page that is not in the document cannot be read back into it.
    const auto stranger = paragraphDocument()->page(0);
    // The paragraph does match this page, so the edit gets past the check above and fails only at
    // reading back, which is why a different error is expected.
    const TextBlock strangerFox = *startingWith(controller.blocks(stranger), "The quick brown fox");
    EXPECT_EQ(test::errorOf([&] { controller.deleteParagraph(strangerFox, stranger); }).text(),
              TextEditController::kReadBackFailed);
    EXPECT_EQ(session.revision(), 0);
}

TEST(TextEditController, GathersTheDocumentsLettersOffTheMainThreadOncePerRevision)
{
    // The paragraph page and two more pages.
    const auto pdf = paragraphDocument();
    // Puts both pages of the second document in at index 1, after the paragraph page, which makes
    // three pages in all.
    pdf->insertPages(*test::textDocument({{"Second page"}, {"Third page"}}), {0, 1}, 1);
    SessionFixture f(pdf);
    auto& session = f.session();
    auto& controller = session.controller<TextEditController>();
    // Counts the signals, so that the waits below can tell the first reading's end from the
    // second's.
    int arrived = 0;
    QObject::connect(&controller, &TextEditController::coverageChanged, [&] { ++arrived; });

    // Asking does not wait: nothing is known yet, and the answer comes later.
    EXPECT_TRUE(controller.documentCoverage().empty());
    // An empty answer alone would not say whether the document has no letters or is still being
    // read; this does.
    EXPECT_FALSE(controller.hasCurrentCoverage());
    ASSERT_TRUE(waitFor([&] { return arrived == 1; }, 20000));
    ASSERT_TRUE(controller.hasCurrentCoverage());
    const auto& coverage = controller.documentCoverage();
    // Keyed as the paragraphs name their fonts.
    const auto page = session.pdf().page(0);
    const TextBlock fox = *startingWith(controller.blocks(page), "The quick brown fox");
    const std::string font = fox.styles.at(0).fontName;
    ASSERT_TRUE(coverage.count(font)) << font;
    // The paragraph has a q in "quick" but nowhere a capital Z, so the set holds what the font is
    // seen to draw and no more.
    EXPECT_TRUE(coverage.at(font).count(U'q'));
    EXPECT_FALSE(coverage.at(font).count(U'Z'));
    controller.documentCoverage();
    // Asking again at the same revision starts no new reading. The three pages were each read
    // once.
    EXPECT_EQ(controller.coverageReadings(), 1);
    EXPECT_EQ(controller.coveragePagesRead(), 3);

    // After a change, the next question reads the document again; until then the old answer holds.
    controller.replaceParagraph(fox, page, {{"Zebras quietly cross.", 0}});
    // The edit makes the answer out of date but does not throw it away, and it starts no reading
    // by itself; the question below does.
    EXPECT_FALSE(controller.hasCurrentCoverage());
    EXPECT_FALSE(controller.documentCoverage().empty());
    controller.documentCoverage();
    EXPECT_EQ(controller.coverageReadings(), 2);
    ASSERT_TRUE(waitFor([&] { return arrived == 2; }, 20000));
    EXPECT_TRUE(controller.hasCurrentCoverage());
    // Only the page that changed was read again, and its new letters are known.
    EXPECT_EQ(controller.coveragePagesRead(), 4);
    // The total went from 3 to 4, so the two inserted pages were taken over from the first
    // reading.
    const auto& after = controller.documentCoverage();
    // Looks through every font, since the new Z may be drawn with another font than the one the
    // paragraph had.
    EXPECT_TRUE(std::any_of(after.begin(), after.end(), [](const auto& entry) { return entry.second.count(U'Z'); }));
}

TEST(TextEditController, AReadingOfTheLettersUnderWayEndsWithTheWindow)
{
    {
        // Long enough that the reading is meant to be still going when the braces close and the
        // session is destroyed.
        SessionFixture f(test::openDocument(test::longDocument(300)));
        auto& controller = f.session().controller<TextEditController>();
        controller.documentCoverage();
        EXPECT_EQ(controller.coverageReadings(), 1);
    }
    // The reading holds pages of a document whose window has gone: it stops at the next page and
    // lets them go on its own thread.
    EXPECT_TRUE(QThreadPool::globalInstance()->waitForDone(20000));
}

TEST(TextEditController, MissingLettersAreThoseTheParagraphsEmbeddedFontsDoNotShow)
{
    SessionFixture f(test::openDocument(test::subsetParagraphPage()));
    auto& session = f.session();
    auto& controller = session.controller<TextEditController>();
    const auto page = session.pdf().page(0);
    const TextBlock subset = *startingWith(controller.blocks(page), "Subset fonts");
    const TextBlock heading = *startingWith(controller.blocks(page), "Heading in Helvetica");
    ASSERT_EQ(subset.styles.size(), 1u);

    // Missing letters come once each, in the order typed: "Zoë hold ß" and a second "Zoë" give Z,
    // ë and ß. Spaces, tabs and line breaks are never reported. An e with a combining accent
    // counts as one character and is missing as a whole, though the plain e is there.
    const struct {
        std::string typed;
        QStringList missing;
    } cases[] = {
        {"Subset fonts hold only", {}},
        {"Zoë hold ß\nZoë", {"Z", "ë", "ß"}},
        {"  \n\t ", {}},
        {"e\u0301 the e\u0301", {"e\u0301"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(controller.missingCharacters({{c.typed, 0}}, subset, page), c.missing) << c.typed;
    // A style out of the paragraph's list, and a font that is not embedded, report nothing.
    EXPECT_TRUE(controller.missingCharacters({{"ß", 7}}, subset, page).isEmpty());
    // The same letters are missing from the embedded subset above, so the empty answer here comes
    // from the heading's font and not from the text.
    EXPECT_TRUE(controller.missingCharacters({{"ßZ", 0}}, heading, page).isEmpty());
}

}  // namespace
}  // namespace tolva
