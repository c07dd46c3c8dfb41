// The redaction bar and its Find & Mark popover: the count and the buttons follow the marks however
// they change, the hint follows the way of marking, and Mark All counts occurrences, marks each
// once and comes back off with one Undo.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "canvas/ToolHint.h"
#include "pdf/PDFPage.h"
#include "redaction/view/FindAndMark.h"
#include "redaction/view/RedactFixture.h"
#include "support/WidgetApplication.h"

namespace tolva {
namespace {

using std::chrono::milliseconds;
using test::RedactFixture;
using Tool = RedactionModel::Tool;

// Two pages: the secret four times, once in a phrase that runs over a line break.
std::shared_ptr<PDFDocument> secrets()
{
    return test::textDocument({
        {"Nightingale report", "The quarterly", "budget of Nightingale", "is final."},
        {"Nightingale and Nightingale"},
    });
}

struct BarState {
    QString count;
    bool clearShown;
    bool applyEnabled;
    friend bool operator==(const BarState&, const BarState&) = default;
    friend std::ostream& operator<<(std::ostream& out, const BarState& s)
    {
        return out << s.count.toStdString() << (s.clearShown ? ", Clear" : ", no Clear")
                   << (s.applyEnabled ? ", Apply" : ", no Apply");
    }
};

BarState stateOf(const RedactBar& bar)
{
    return {bar.countLabel()->text(), bar.clearButton()->isVisibleTo(&bar), bar.applyButton()->isEnabled()};
}

TEST(RedactBar, StartsWithTheTextToolItsHintAndNoMarks)
{
    RedactFixture f(secrets());
    EXPECT_TRUE(f.bar->toolButton(Tool::text)->isChecked());
    EXPECT_FALSE(f.bar->toolButton(Tool::area)->isChecked());
    EXPECT_EQ(f.bar->toolHint()->text(), QStringLiteral("Select text to mark it · click a mark to remove it"));
    EXPECT_TRUE(f.bar->toolHint()->isShown());
    EXPECT_EQ(stateOf(*f.bar), (BarState{"No marks", false, false}));
    EXPECT_EQ(f.bar->toolPicker()->toolTip(), "Mark text by selecting it, or mark any area by dragging");
    EXPECT_EQ(f.bar->findButton()->toolTip(), "Mark every occurrence of a word or pattern");
}

TEST(RedactBar, TheCountAndButtonsFollowTheMarksWhicheverWayTheyChange)
{
    // The English plural forms come with the application (its catalogue).
    test::widgetApplication();
    EXPECT_EQ(RedactBar::countText(0, 0), "No marks");
    EXPECT_EQ(RedactBar::countText(1, 1), "1 mark on 1 page");
    EXPECT_EQ(RedactBar::countText(3, 2), "3 marks on 2 pages");
    EXPECT_EQ(RedactBar::countText(2, 1), "2 marks on 1 page");

    RedactFixture f(secrets());
    RedactionModel& model = f.model();
    const auto first = f.session().pdf().page(0);
    const auto second = f.session().pdf().page(1);
    model.addMarks({Rect(70, 700, 80, 16)}, first);
    f.undo.closeEventGroup();
    EXPECT_EQ(stateOf(*f.bar), (BarState{"1 mark on 1 page", true, true}));
    model.addMarks({Rect(70, 600, 80, 16), Rect(200, 600, 80, 16)}, second);
    f.undo.closeEventGroup();
    EXPECT_EQ(stateOf(*f.bar), (BarState{"3 marks on 2 pages", true, true}));

    // Clear is one step: undo brings every mark back, and Clear with them.
    QTest::mouseClick(f.bar->clearButton(), Qt::LeftButton);
    EXPECT_EQ(stateOf(*f.bar), (BarState{"No marks", false, false}));
    EXPECT_EQ(f.undo.undoActionName(), "Unmark");
    f.undo.undo();
    EXPECT_EQ(stateOf(*f.bar), (BarState{"3 marks on 2 pages", true, true}));
    // Undoing the marks themselves counts down too.
    f.undo.undo();
    EXPECT_EQ(stateOf(*f.bar), (BarState{"1 mark on 1 page", true, true}));
}

TEST(RedactBar, ChoosingTheOtherToolShowsItsHintForAnotherFourSeconds)
{
    RedactFixture f(secrets());
    ToolHint& hint = *f.bar->toolHint();
    f.clock->advance(ToolHint::visibleTime);
    ASSERT_FALSE(hint.isShown());

    QSignalSpy toolChanges(&f.model(), &RedactionModel::toolChanged);
    QTest::mouseClick(f.bar->toolButton(Tool::text), Qt::LeftButton);  // the one already chosen
    EXPECT_EQ(toolChanges.count(), 0);
    EXPECT_FALSE(hint.isShown());

    QTest::mouseClick(f.bar->toolButton(Tool::area), Qt::LeftButton);
    EXPECT_EQ(f.model().tool(), Tool::area);
    EXPECT_TRUE(f.bar->toolButton(Tool::area)->isChecked());
    EXPECT_FALSE(f.bar->toolButton(Tool::text)->isChecked());
    EXPECT_EQ(hint.text(), QStringLiteral("Drag to mark an area · click a mark to remove it"));
    EXPECT_TRUE(hint.isShown());
    f.clock->advance(milliseconds(2000));

    // Set elsewhere (the canvas, a test): the bar follows, and the hint starts over.
    f.model().setTool(Tool::text);
    EXPECT_TRUE(f.bar->toolButton(Tool::text)->isChecked());
    EXPECT_EQ(hint.text(), QStringLiteral("Select text to mark it · click a mark to remove it"));
    f.clock->advance(milliseconds(3999));
    EXPECT_TRUE(hint.isShown());
    f.clock->advance(milliseconds(1));
    EXPECT_FALSE(hint.isShown());
    EXPECT_EQ(toolChanges.count(), 2);
}

// The popover's form, opened from the bar as a person opens it.
FindAndMark& openFind(RedactFixture& f)
{
    QTest::mouseClick(f.bar->findButton(), Qt::LeftButton);
    EXPECT_TRUE(f.bar->showsFind());
    return *f.bar->findAndMark();
}

TEST(FindAndMark, CountsOccurrencesWhileAPhraseOverTwoLinesMarksBoth)
{
    const struct {
        const char* phrase;
        int found;
        int marks;
        int pages;
    } cases[] = {
        {"Nightingale", 4, 4, 2},
        {"  NIGHTINGALE ", 4, 4, 2},  // trimmed, any case
        {"quarterly budget", 1, 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phrase);
        RedactFixture f(secrets());
        FindAndMark& form = openFind(f);
        QTest::keyClicks(form.field(), QString::fromUtf8(c.phrase));
        QTest::mouseClick(form.markAllButton(), Qt::LeftButton);
        EXPECT_EQ(form.result(), c.found);
        EXPECT_EQ(form.resultText(), QStringLiteral("Marked %1").arg(c.found));
        EXPECT_EQ(f.model().markCount(), c.marks);
        EXPECT_EQ(f.model().markedPages(), c.pages);
        EXPECT_EQ(f.bar->countLabel()->text(), RedactBar::countText(c.marks, c.pages));
        EXPECT_TRUE(f.bar->showsFind()) << "the popover stays open";
    }
}

TEST(FindAndMark, ASecondRunAddsNothingAndOneUndoTakesBackAWholeMarkAll)
{
    RedactFixture f(secrets());
    FindAndMark& form = openFind(f);
    form.field()->setText(QStringLiteral("Nightingale"));
    QTest::mouseClick(form.markAllButton(), Qt::LeftButton);
    f.undo.closeEventGroup();
    ASSERT_EQ(f.model().markCount(), 4);
    EXPECT_EQ(f.undo.undoActionName(), "Mark for Redaction");

    // Return in the field runs it again: the same count, no new mark, no new step.
    QTest::keyClick(form.field(), Qt::Key_Return);
    f.undo.closeEventGroup();
    EXPECT_EQ(form.resultText(), "Marked 4");
    EXPECT_EQ(f.model().markCount(), 4);

    // One undo: every mark of the first run, on both pages.
    f.undo.undo();
    EXPECT_EQ(f.model().markCount(), 0);
    EXPECT_FALSE(f.undo.canUndo());
    f.undo.redo();
    EXPECT_EQ(f.model().markCount(), 4);
    // Marks are not the document.
    EXPECT_FALSE(f.undo.isEdited());
}

TEST(FindAndMark, MarkAllNeedsSomethingToLookForAndNothingFoundChangesNothing)
{
    RedactFixture f(secrets());
    FindAndMark& form = openFind(f);
    EXPECT_FALSE(form.markAllButton()->isEnabled());
    EXPECT_FALSE(form.result());
    EXPECT_TRUE(form.resultText().isEmpty());

    QTest::keyClicks(form.field(), QStringLiteral(" "));
    EXPECT_TRUE(form.markAllButton()->isEnabled()) << "a space counts as typed";
    QTest::mouseClick(form.markAllButton(), Qt::LeftButton);
    EXPECT_EQ(form.resultText(), "Nothing found");
    form.field()->setText(QStringLiteral("Albatross"));
    EXPECT_EQ(form.resultText(), "Nothing found") << "editing keeps the last result";
    QTest::keyClick(form.field(), Qt::Key_Return);
    EXPECT_EQ(form.resultText(), "Nothing found");
    EXPECT_EQ(f.model().markCount(), 0);
    EXPECT_FALSE(f.undo.canUndo());

    // An empty field with a kind ticked may search.
    form.field()->clear();
    EXPECT_FALSE(form.markAllButton()->isEnabled());
    form.toggle(RedactionPattern::card)->click();
    EXPECT_EQ(form.patterns(), (std::set<RedactionPattern>{RedactionPattern::card}));
    EXPECT_TRUE(form.markAllButton()->isEnabled());
    form.toggle(RedactionPattern::card)->click();
    EXPECT_TRUE(form.patterns().empty());
    EXPECT_FALSE(form.markAllButton()->isEnabled());

    QStringList labels;
    for (const RedactionPattern pattern : allCases<RedactionPattern>())
        labels << form.toggle(pattern)->text();
    EXPECT_EQ(labels,
              (QStringList{"Email addresses", "Phone numbers", "Card numbers", "US Social Security numbers", "Dates"}));
}

TEST(FindAndMark, ThePopoverStartsEmptyEachTimeAndTheMarksStay)
{
    RedactFixture f(test::textDocument({{"Card 4111 1111 1111 1111 on file", "and 4111 1111 1111 1112 not"}}));
    FindAndMark* form = &openFind(f);
    form->toggle(RedactionPattern::card)->click();
    QTest::mouseClick(form->markAllButton(), Qt::LeftButton);
    EXPECT_EQ(form->resultText(), "Marked 1") << "only the number that passes the card check";
    EXPECT_EQ(f.model().markCount(), 1);

    // Escape closes it, as a click elsewhere does.
    QTest::keyClick(form->field(), Qt::Key_Escape);
    EXPECT_FALSE(f.bar->showsFind());
    form = &openFind(f);
    EXPECT_TRUE(form->text().isEmpty());
    EXPECT_TRUE(form->patterns().empty());
    EXPECT_FALSE(form->toggle(RedactionPattern::card)->isChecked());
    EXPECT_FALSE(form->result());
    EXPECT_EQ(f.model().markCount(), 1);
    f.bar->setShowsFind(false);
    EXPECT_FALSE(f.bar->showsFind());
}

}  // namespace
}  // namespace tolva
