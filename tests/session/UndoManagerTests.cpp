#include <gtest/gtest.h>

#include <functional>

#include <QCoreApplication>

#include "session/UndoManager.h"
#include "support/GuiApplication.h"

namespace tolva {
namespace {

// A counter changed through the undo manager the way the session changes a document: every change
// registers its inverse, which is a change of its own.
struct Counter {
    UndoManager& undo;
    int value = 0;

    void add(int amount, const QString& name)
    {
        value += amount;
        undo.registerUndo([this, amount, name] { add(-amount, "inverse of " + name); });
        undo.setActionName(name);
    }
};

void endOfEvent()
{
    QCoreApplication::processEvents();
}

TEST(UndoManager, EveryRegistrationOfOneEventIsOneStep)
{
    test::guiApplication();
    UndoManager undo;
    Counter counter{undo};
    counter.add(1, "Highlight");
    counter.add(2, "Highlight");
    counter.add(4, "Highlight");
    endOfEvent();
    counter.add(10, "Move");
    endOfEvent();
    EXPECT_EQ(undo.undoActionName(), "Move");

    undo.undo();
    EXPECT_EQ(counter.value, 7);
    undo.undo();
    EXPECT_EQ(counter.value, 0);  // all three of the first event at once
    EXPECT_FALSE(undo.canUndo());
    undo.redo();
    EXPECT_EQ(counter.value, 7);
    undo.redo();
    EXPECT_EQ(counter.value, 17);
    EXPECT_FALSE(undo.canRedo());
}

TEST(UndoManager, StepsKeepTheirNamesThroughUndoAndRedo)
{
    test::guiApplication();
    UndoManager undo;
    Counter counter{undo};
    EXPECT_EQ(undo.undoMenuItemTitle(), "Undo");
    counter.add(1, "Highlight");
    EXPECT_EQ(undo.undoMenuItemTitle(), "Undo Highlight");  // before the event ends, too
    endOfEvent();
    undo.undo();
    EXPECT_EQ(undo.redoMenuItemTitle(), "Redo Highlight");
    EXPECT_EQ(undo.undoMenuItemTitle(), "Undo");
    undo.redo();
    EXPECT_EQ(undo.undoMenuItemTitle(), "Undo Highlight");
    EXPECT_EQ(undo.redoMenuItemTitle(), "Redo");
}

TEST(UndoManager, ExplicitGroupsSpanEventsAndEmptyGroupsAreDropped)
{
    test::guiApplication();
    UndoManager undo;
    Counter counter{undo};
    counter.add(100, "Move");
    endOfEvent();

    // A run over many pages: one step although its changes come in several events.
    undo.beginGroup();
    counter.add(1, "page");
    endOfEvent();
    counter.add(2, "page");
    endOfEvent();
    EXPECT_EQ(undo.groupingLevel(), 2);
    undo.undo();  // refused while the run's group is open
    EXPECT_EQ(counter.value, 103);
    undo.setActionName("Recognize Text");
    undo.endGroup();
    endOfEvent();
    EXPECT_EQ(undo.groupingLevel(), 0);

    // Nothing registered: no step.
    undo.beginGroup();
    undo.beginGroup();
    undo.endGroup();
    undo.endGroup();
    endOfEvent();

    EXPECT_EQ(undo.undoActionName(), "Recognize Text");
    undo.undo();
    EXPECT_EQ(counter.value, 100);
    EXPECT_EQ(undo.undoActionName(), "Move");
}

TEST(UndoManager, ANewChangeAfterUndoDropsTheRedoSteps)
{
    test::guiApplication();
    UndoManager undo;
    Counter counter{undo};
    counter.add(1, "Move");
    endOfEvent();
    undo.undo();
    ASSERT_TRUE(undo.canRedo());
    counter.add(5, "Change Color");
    endOfEvent();
    EXPECT_FALSE(undo.canRedo());
    EXPECT_EQ(counter.value, 5);
}

TEST(UndoManager, EditedUntilBackAtTheSavedStep)
{
    test::guiApplication();
    UndoManager undo;
    Counter counter{undo};
    std::vector<bool> heard;
    QObject::connect(&undo, &UndoManager::editedChanged, [&](bool edited) { heard.push_back(edited); });
    EXPECT_FALSE(undo.isEdited());

    counter.add(1, "Move");
    EXPECT_TRUE(undo.isEdited());
    endOfEvent();
    undo.markSaved();
    EXPECT_FALSE(undo.isEdited());
    counter.add(2, "Move");
    endOfEvent();
    EXPECT_TRUE(undo.isEdited());
    undo.undo();
    EXPECT_FALSE(undo.isEdited());  // back at what was saved
    undo.undo();
    EXPECT_TRUE(undo.isEdited());
    undo.redo();
    EXPECT_FALSE(undo.isEdited());

    // A change without an undo step stays until the next save, whatever undo does.
    undo.markEditedWithoutUndo();
    undo.redo();
    undo.undo();
    EXPECT_TRUE(undo.isEdited());
    undo.markSaved();
    EXPECT_FALSE(undo.isEdited());

    // Undone past the saved step and changed anew: the saved state is out of reach.
    undo.undo();
    counter.add(7, "Move");
    endOfEvent();
    undo.undo();
    EXPECT_TRUE(undo.isEdited());
    EXPECT_EQ(heard, (std::vector<bool>{true, false, true, false, true, false, true, false, true}));
}

TEST(UndoManager, StepsBesideTheDocumentLeaveItAsSaved)
{
    test::guiApplication();
    UndoManager undo;
    Counter counter{undo};
    // Marks, say: undone and redone like any change, but not part of the document.
    int marks = 0;
    std::function<void(int)> mark = [&](int amount) {
        marks += amount;
        undo.registerUndo([&, amount] { mark(-amount); }, UndoManager::Change::besideDocument);
        undo.setActionName("Mark");
    };
    std::vector<bool> heard;
    QObject::connect(&undo, &UndoManager::editedChanged, [&](bool edited) { heard.push_back(edited); });

    mark(1);
    endOfEvent();
    EXPECT_FALSE(undo.isEdited());
    EXPECT_EQ(undo.undoActionName(), "Mark");
    undo.undo();
    undo.redo();
    EXPECT_EQ(marks, 1);
    EXPECT_FALSE(undo.isEdited());

    // A document change in the same event as a mark makes the whole step one of the document.
    counter.add(1, "Move");
    mark(1);
    endOfEvent();
    EXPECT_TRUE(undo.isEdited());
    undo.markSaved();
    mark(1);
    endOfEvent();
    EXPECT_FALSE(undo.isEdited());
    undo.undo();  // the last mark
    EXPECT_FALSE(undo.isEdited());
    undo.undo();  // the move and its mark: away from what was saved
    EXPECT_TRUE(undo.isEdited());
    EXPECT_EQ(counter.value, 0);
    undo.redo();
    EXPECT_FALSE(undo.isEdited());
    undo.redo();
    EXPECT_FALSE(undo.isEdited());
    EXPECT_EQ(marks, 3);
    EXPECT_EQ(heard, (std::vector<bool>{true, false, true, false}));
}

}  // namespace
}  // namespace tolva
