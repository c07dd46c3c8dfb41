/*
 * Checks the table of rectangles marked for redaction: how marks are added, removed, cleared and
 * carried along when pages change. Each test builds a document in a fixture, asks its session for
 * the model, changes marks and then reads back the table, the signal counts and the undo state.
 * Marks belong to page objects, so tests hold on to a page and look its marks up by it, even after
 * the page has moved. Changes made without closing the event group between them merge into one
 * undo step, so the order of those calls decides what a single undo takes back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "pdf/PDFPage.h"
#include "redaction/RedactionModel.h"
#include "session/PageEdits.h"
#include "session/SessionFixture.h"
#include "support/TextEnumChecks.h"

namespace tolva {
namespace {

using test::SessionFixture;
using Rects = std::vector<Rect>;

// Asks the session anew on each call; the first test pins that this yields one and the same model,
// which the other tests rely on when they keep the reference.
RedactionModel& modelOf(SessionFixture& fixture)
{
    return fixture.session().controller<RedactionModel>();
}

// Counts a signal of the model.
struct Heard {
    // A template so that one counter serves both marksChanged and toolChanged, whose member
    // pointers may differ in type.
    template <class Signal>
    Heard(RedactionModel& model, Signal signal)
    {
        // The lambda holds this object's address, so a Heard must stay where it was built while
        // the model can still signal. A copy would have a count of its own that no signal raises.
        QObject::connect(&model, signal, [this] { ++count; });
    }
    // Signals sent before construction are not counted, so tests build a Heard after their setup
    // changes.
    int count = 0;
};

// Ends the current event, so that the next change is an undo step of its own.
void nextEvent(SessionFixture& fixture)
{
    fixture.undo.closeEventGroup();
}

TEST(RedactionModel, StartsEmptyWithTheTextToolAndTheSameModelEveryTime)
{
    // The outer list holds the pages, the inner ones the lines of text on each page.
    SessionFixture fixture(test::textDocument({{"one"}}));
    RedactionModel& model = modelOf(fixture);
    EXPECT_EQ(&model, &modelOf(fixture));
    EXPECT_TRUE(model.marks().empty());
    EXPECT_EQ(model.tool(), RedactionModel::Tool::text);
    EXPECT_EQ(model.markCount(), 0);
    EXPECT_EQ(model.markedPages(), 0);
    using Tool = RedactionModel::Tool;
    test::expectTextEnum<Tool>({{Tool::area, "area", "Mark Area"}, {Tool::text, "text", "Mark Text"}});
}

TEST(RedactionModel, AddMarksKeepsOnlyNewRectanglesLargerThanOnePoint)
{
    // Every ordered comparison with NaN is false, so a filter that merely rejects sizes of one or
    // less would let it in; the "no number" case guards against that.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Rect a(10, 10, 50, 20);
    const Rect b(100, 100, 30, 12);
    // The limit is exclusive and holds for both sides: a width of 1 is dropped although the height
    // is 20, while 1.01 by 1.01 stays. A width of -20 counts as 20, and the rectangle is kept with
    // its negative size, not normalized.
    const struct {
        const char* what;
        Rects before;  // already on the page
        Rects added;
        Rects after;   // the page's rectangles afterwards
    } cases[] = {
        {"two new ones, in order", {}, {b, a}, {b, a}},
        {"one already there", {a}, {a, b}, {a, b}},
        {"the same one twice in one call", {}, {a, a}, {a}},
        {"one point wide", {}, {Rect(0, 0, 1, 20)}, {}},
        {"half a point tall", {}, {Rect(0, 0, 20, 0.5)}, {}},
        {"just over one point", {}, {Rect(0, 0, 1.01, 1.01)}, {Rect(0, 0, 1.01, 1.01)}},
        {"negative sizes count by their length", {}, {Rect(50, 50, -20, -20)}, {Rect(50, 50, -20, -20)}},
        {"no number", {}, {Rect(0, 0, nan, 20), Rect::null()}, {}},
        {"nothing", {a}, {}, {a}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new fixture for each case, so neither marks nor undo steps leak from one row into the
        // next.
        SessionFixture fixture(test::textDocument({{"one"}}));
        RedactionModel& model = modelOf(fixture);
        const auto page = fixture.session().pdf().page(0);
        model.addMarks(c.before, page);
        // Without this the setup marks and the marks under test would share one undo step, and the
        // undo below would remove both.
        nextEvent(fixture);
        const bool hadUndo = fixture.undo.canUndo();
        const int undoSteps = hadUndo ? 1 : 0;
        Heard changed(model, &RedactionModel::marksChanged);
        // Setup marks may already have refreshed the canvas, so only the difference from here on
        // is compared.
        const int refreshes = fixture.canvas.markRefreshes;

        model.addMarks(c.added, page);
        EXPECT_EQ(model.rects(*page), c.after);
        // Adding never drops a mark, so comparing sizes is enough to tell whether the call changed
        // anything.
        const bool changedAnything = c.after.size() != c.before.size();
        EXPECT_EQ(changed.count, changedAnything ? 1 : 0);
        EXPECT_EQ(fixture.canvas.markRefreshes - refreshes, changedAnything ? 1 : 0);
        EXPECT_EQ(fixture.session().revision(), 0);
        if (!changedAnything) {
            // Here the undo stack must look as it did before: a step only if the setup marks made
            // one.
            EXPECT_EQ(fixture.undo.canUndo(), undoSteps == 1);
            continue;
        }
        EXPECT_EQ(fixture.undo.undoActionName(), "Mark for Redaction");
        fixture.undo.undo();
        EXPECT_EQ(model.rects(*page), c.before) << "undo removes exactly what the call kept";
        EXPECT_EQ(fixture.undo.redoActionName(), "Mark for Redaction");
        fixture.undo.redo();
        EXPECT_EQ(model.rects(*page), c.after);
        EXPECT_EQ(fixture.session().revision(), 0) << "mark changes never count as document changes";
    }
}

TEST(RedactionModel, RemovingTakesEveryEqualRectangleAndTheEmptyPageGoes)
{
    SessionFixture fixture(test::textDocument({{"one"}, {"two"}}));
    RedactionModel& model = modelOf(fixture);
    const auto first = fixture.session().pdf().page(0);
    const auto second = fixture.session().pdf().page(1);
    const Rect a(10, 10, 50, 20), b(100, 100, 30, 12), c(200, 200, 30, 30);
    model.addMarks({a, b, c}, first);
    model.addMarks({a}, second);
    nextEvent(fixture);
    EXPECT_EQ(model.markCount(), 4);
    EXPECT_EQ(model.markedPages(), 2);

    // One rectangle is on the page and one is not; the unknown one is ignored and does not stop
    // the other from being removed.
    model.removeMark({b, Rect(1, 2, 3, 4)}, first);
    EXPECT_EQ(model.rects(*first), (Rects{a, c}));
    EXPECT_EQ(fixture.undo.undoActionName(), "Unmark");
    nextEvent(fixture);

    model.removeMark({a}, second);
    EXPECT_TRUE(model.rects(*second).empty());
    EXPECT_EQ(model.marks().size(), 1u) << "a page without marks loses its entry";
    EXPECT_EQ(model.markedPages(), 1);
    // Four marks less b on the first page and a on the second leaves a and c.
    EXPECT_EQ(model.markCount(), 2);

    fixture.undo.undo();
    EXPECT_EQ(model.rects(*second), Rects{a});
    EXPECT_EQ(model.markedPages(), 2);
    fixture.undo.undo();
    // Undo appends instead of restoring the old position, so a, b, c comes back as a, c, b.
    EXPECT_EQ(model.rects(*first), (Rects{a, c, b})) << "undo adds back the one removed (not the one never there)";

    // A page without marks, or no mark that is there: nothing at all, not even a notification.
    const auto blank = PDFPage::blank(Rect(0, 0, 100, 100));
    Heard changed(model, &RedactionModel::marksChanged);
    nextEvent(fixture);
    // After the two undos the step on top is the original marking, so a stray "Unmark" step would
    // show up as a changed name.
    const QString name = fixture.undo.undoActionName();
    model.removeMark({a}, blank);
    model.removeMark({Rect(1, 2, 3, 4)}, first);
    EXPECT_EQ(changed.count, 0);
    EXPECT_EQ(fixture.undo.undoActionName(), name);
    EXPECT_EQ(fixture.session().revision(), 0);
}

TEST(RedactionModel, MarkingASelectionMarksEachLineOnItsPageOnce)
{
    SessionFixture fixture(test::textDocument({{"alpha beta", "gamma"}, {"delta"}}));
    DocumentSession& session = fixture.session();
    RedactionModel& model = modelOf(fixture);
    const auto first = session.pdf().page(0);
    const auto second = session.pdf().page(1);
    // Everything from "beta" on the first page to "delta" on the second.
    PDFSelection selection(first, 6, first->text()->characterCount() - 6);
    selection.add(PDFSelection(second, 0, 5));
    const auto lines = selection.selectionsByLine();
    ASSERT_EQ(lines.size(), 3u);

    model.mark(selection);
    const Rect beta = lines[0].bounds(*first);
    ASSERT_FALSE(beta.isNull());
    const Rects onFirst = model.rects(*first);
    ASSERT_EQ(onFirst.size(), 2u);
    // The mark is the line's bounds grown by half a point at the left and right and by one point
    // at the top and bottom, hence width plus 1 and height plus 2.
    EXPECT_EQ(onFirst[0], Rect(beta.minX() - 0.5, beta.minY() - 1, beta.width() + 1, beta.height() + 2));
    EXPECT_EQ(model.rects(*second).size(), 1u);
    EXPECT_EQ(model.markedPages(), 2);
    EXPECT_EQ(fixture.undo.undoActionName(), "Mark for Redaction");
    nextEvent(fixture);

    // Marked again: nothing new, so no undo step either.
    fixture.undo.undo();
    EXPECT_EQ(model.markCount(), 0) << "both pages' marks were one event, so one undo step";
    fixture.undo.redo();
    nextEvent(fixture);
    model.mark(selection);
    EXPECT_EQ(model.markCount(), 3);
    EXPECT_FALSE(fixture.undo.canRedo());
    fixture.undo.undo();
    // A single undo empties the table, which shows that marking the same selection again added no
    // step on top.
    EXPECT_EQ(model.markCount(), 0);

    model.mark(PDFSelection());
    EXPECT_EQ(model.markCount(), 0);
}

TEST(RedactionModel, ClearingIsOneStepThatUndoRestoresWithTheSamePages)
{
    SessionFixture fixture(test::textDocument({{"one"}, {"two"}}));
    RedactionModel& model = modelOf(fixture);
    model.clearAll();
    EXPECT_FALSE(fixture.undo.canUndo()) << "clearing nothing registers nothing";

    const auto first = fixture.session().pdf().page(0);
    const auto second = fixture.session().pdf().page(1);
    model.addMarks({Rect(10, 10, 50, 20)}, first);
    model.addMarks({Rect(20, 20, 50, 20), Rect(30, 300, 40, 40)}, second);
    nextEvent(fixture);
    // A copy, not a reference, since the model's own table is about to be emptied.
    const RedactionModel::MarkTable before = model.marks();

    model.clearAll();
    EXPECT_TRUE(model.marks().empty());
    EXPECT_EQ(fixture.undo.undoActionName(), "Unmark");
    fixture.undo.undo();
    EXPECT_EQ(model.marks(), before);
    EXPECT_EQ(fixture.undo.redoActionName(), "Unmark");
    fixture.undo.redo();
    EXPECT_TRUE(model.marks().empty());
    // The second undo checks that redoing a clear registers its own way back, with the full table
    // again.
    fixture.undo.undo();
    EXPECT_EQ(model.marks(), before);
    EXPECT_EQ(fixture.session().revision(), 0);
    // Marks are not the document: marking, clearing and their undo leave nothing to save.
    EXPECT_FALSE(fixture.undo.isEdited());
}

TEST(RedactionModel, MarksFollowThePageObjectThroughPageEdits)
{
    SessionFixture fixture(test::textDocument({{"one"}, {"two"}, {"three"}}));
    DocumentSession& session = fixture.session();
    RedactionModel& model = modelOf(fixture);
    const auto second = session.pdf().page(1);
    const Rect mark(72, 700, 60, 20);
    model.addMarks({mark}, second);
    nextEvent(fixture);

    PageEdits(session).rotatePages({1}, 90);
    EXPECT_EQ(model.rects(*second), Rects{mark}) << "marks are in page space: turning keeps them";
    nextEvent(fixture);
    // The target counts positions before the move: 3 is the end of three pages, so the page lands
    // at index 2, the one deleted next.
    PageEdits(session).movePages({1}, 3);
    EXPECT_EQ(model.rects(*second), Rects{mark});
    nextEvent(fixture);
    PageEdits(session).deletePages({2});
    ASSERT_EQ(session.pdf().indexOf(second), PDFDocument::notFound);
    // The entry has to outlive the deletion, because undo puts the same page object back and its
    // marks must still be found.
    EXPECT_EQ(model.markCount(), 1) << "a deleted page keeps its marks";
    fixture.undo.undo();
    EXPECT_EQ(session.pdf().indexOf(second), 2);
    EXPECT_EQ(model.rects(*session.pdf().page(2)), Rects{mark});
}

TEST(RedactionModel, APageReplacementMovesTheMarksAndItsUndoMovesThemBack)
{
    SessionFixture fixture(test::textDocument({{"one"}, {"two"}}));
    DocumentSession& session = fixture.session();
    RedactionModel& model = modelOf(fixture);
    const auto first = session.pdf().page(0);
    const auto second = session.pdf().page(1);
    model.addMarks({Rect(1, 1, 10, 10)}, first);
    model.addMarks({Rect(72, 700, 60, 20), Rect(72, 600, 60, 20)}, second);
    nextEvent(fixture);
    const RedactionModel::MarkTable before = model.marks();

    const auto replacement = test::textDocument({{"TWO"}})->page(0);
    PageEdits(session).replacePage(second, replacement, "Edit Text");
    EXPECT_TRUE(model.rects(*second).empty());
    EXPECT_EQ(model.rects(*replacement), before[1].rects);
    // The replacement takes over the second entry in place, so the table's order stays the same
    // and undo can restore an equal table.
    EXPECT_EQ(model.marks()[1].page, replacement) << "the entry keeps its place";
    EXPECT_EQ(fixture.undo.undoActionName(), "Edit Text") << "the move has no undo step of its own";
    EXPECT_EQ(session.revision(), 1) << "only the replacement counts";

    fixture.undo.undo();
    EXPECT_EQ(model.marks(), before);
    fixture.undo.redo();
    EXPECT_EQ(model.rects(*replacement), before[1].rects);

    // A page without marks that is replaced moves nothing, and the marks of others stay.
    Heard changed(model, &RedactionModel::marksChanged);
    nextEvent(fixture);
    model.pageReplaced(PDFPage::blank(Rect(0, 0, 10, 10)), PDFPage::blank(Rect(0, 0, 10, 10)));
    // The signal is sent even though no entry matched; only the marks themselves stay untouched.
    EXPECT_EQ(changed.count, 1);
    EXPECT_EQ(model.markCount(), 3);
}

TEST(RedactionModel, WithoutUndoManagerOrCanvasChangesAreMadeAlone)
{
    SessionFixture fixture(test::textDocument({{"one"}}));
    // Passing false gives a session without undo manager and canvas, so the fixture's own ones
    // must see nothing of the four changes below.
    DocumentSession& session = fixture.session(false);
    RedactionModel& model = session.controller<RedactionModel>();
    const auto page = session.pdf().page(0);
    model.addMarks({Rect(1, 1, 10, 10)}, page);
    model.removeMark({Rect(1, 1, 10, 10)}, page);
    model.addMarks({Rect(2, 2, 10, 10)}, page);
    model.clearAll();
    EXPECT_TRUE(model.marks().empty());
    EXPECT_FALSE(fixture.undo.canUndo());
    EXPECT_EQ(fixture.canvas.markRefreshes, 0);
}

TEST(RedactionModel, SettingTheToolNotifiesOnlyOnAChange)
{
    SessionFixture fixture(test::textDocument({{"one"}}));
    RedactionModel& model = modelOf(fixture);
    Heard changed(model, &RedactionModel::toolChanged);
    // Text is the tool a new model starts with, so this sets what is already set.
    model.setTool(RedactionModel::Tool::text);
    EXPECT_EQ(changed.count, 0);
    model.setTool(RedactionModel::Tool::area);
    model.setTool(RedactionModel::Tool::area);
    EXPECT_EQ(changed.count, 1);
    EXPECT_EQ(model.tool(), RedactionModel::Tool::area);
}

TEST(RedactionModel, UndoAfterTheSessionEndsTouchesNothing)
{
    SessionFixture fixture(test::textDocument({{"one"}}));
    modelOf(fixture).addMarks({Rect(1, 1, 10, 10)}, fixture.session().pdf().page(0));
    fixture.closeSession();
    // The undo manager belongs to the fixture and outlives the session, so the step is still there
    // to run. Running it must not reach for the destroyed model, and it uses the step up.
    fixture.undo.undo();  // the model is gone with its session: the step runs into nothing
    EXPECT_FALSE(fixture.undo.canUndo());
}

}  // namespace
}  // namespace tolva
