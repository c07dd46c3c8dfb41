/*
 * Checks the help window from two sides: its contents and how a selection shows them, and whether
 * the keys it names agree with the menus. The first test works on a HelpView alone, where setting
 * the selection or choosing a sidebar row replaces the detail pane. The second opens a real
 * document window and compares the help's keys with the shortcuts of that window's actions, then
 * searches the collected help text for words that do not belong on Linux.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QListWidget>

#include "window/AppFixture.h"
#include "window/HelpView.h"
#include "window/TolvaCommands.h"

namespace tolva {
namespace {

using test::AppFixture;

TEST(HelpView, SevenGuidesThirteenShortcutsAndTheEditGuideFirst)
{
    // Qt needs its application object before the first widget is made.
    test::widgetApplication();
    QStringList ids;
    std::vector<size_t> stepCounts;
    for (const HelpView::Topic& topic : HelpView::topics()) {
        ids.append(topic.id);
        stepCounts.push_back(topic.steps.size());
    }
    EXPECT_EQ(ids, (QStringList{"edit", "markup", "sign", "pages", "redact", "ask", "more"}));
    EXPECT_EQ(stepCounts, (std::vector<size_t>{5, 4, 3, 3, 4, 3, 4}));
    EXPECT_EQ(HelpView::shortcuts().size(), 13u);

    HelpView help;
    EXPECT_EQ(help.selection(), "edit");
    ASSERT_TRUE(help.sidebar()->currentItem());
    EXPECT_EQ(help.sidebar()->currentItem()->text(), "Edit text");
    ASSERT_TRUE(help.heading());
    EXPECT_EQ(help.heading()->text(), "Edit text");
    EXPECT_EQ(help.shownSteps().size(), 5);
    // The step's text comes with its key already filled in, here Ctrl+3.
    EXPECT_EQ(help.shownSteps().first(), "Choose Edit in the toolbar (Ctrl+3).");

    // The shortcuts page has an id of its own that is not among the topics, so it is absent from
    // the list of ids above.
    help.setSelection(QStringLiteral("keys"));
    EXPECT_EQ(help.heading()->text(), "Keyboard Shortcuts");
    EXPECT_EQ(help.shownShortcuts().size(), 13);
    EXPECT_EQ(help.shownDividers(), 13);
    EXPECT_EQ(help.detail()->findChildren<QWidget*>("divider").size(), 13);

    help.setSelection(QStringLiteral("ask"));
    EXPECT_EQ(help.heading()->text(), "Ask and summarize");
    EXPECT_EQ(help.heading()->property("symbol").toInt(), int(WindowSymbol::sparkles));
    QStringList numbers;
    // The numbers are read through their accessible names, which a screen reader would use too.
    for (QWidget* number : help.detail()->findChildren<QWidget*>("stepNumber"))
        numbers.append(number->accessibleName());
    EXPECT_EQ(numbers, (QStringList{"1", "2", "3"}));

    // Choosing a row in the sidebar shows its guide; no row, nothing.
    help.sidebar()->setCurrentRow(help.sidebar()->count() - 1);
    EXPECT_EQ(help.selection(), "keys");
    help.setSelection(std::nullopt);
    EXPECT_FALSE(help.heading());
    EXPECT_TRUE(help.shownSteps().isEmpty());
    EXPECT_TRUE(help.detail()->findChildren<QLabel*>().isEmpty());
}

// The help names the very keys the menus take, as Linux writes them, and speaks of Linux.
TEST(HelpView, ShortcutsAreTheMenusKeysInLinuxWords)
{
    AppFixture app;
    QMainWindow* window = app.open(app.writePdf("Keys.pdf"));
    TolvaCommands* commands = app.controller().commands(window);
    // For a command without a menu action this returns a text that no key has, so the comparison
    // below fails with a readable message and not on a null pointer.
    const auto menuKeys = [commands](Command command) {
        QAction* action = commands->action(command);
        return action ? action->shortcut().toString(QKeySequence::NativeText) : QStringLiteral("(no menu item)");
    };

    QStringList everything;
    for (const HelpView::Shortcut& shortcut : HelpView::shortcuts()) {
        for (const HelpView::Key& key : shortcut.keys) {
            EXPECT_FALSE(key.text().isEmpty()) << shortcut.label;
            // Only keys tied to a command can be compared with a menu; the others just have to
            // have a text.
            if (key.command) {
                EXPECT_EQ(key.text(), menuKeys(*key.command)) << shortcut.label;
                EXPECT_TRUE(shortcut.keysText().contains(menuKeys(*key.command))) << shortcut.label;
            }
        }
        everything << HelpView::tr(shortcut.label) << shortcut.keysText();
    }
    EXPECT_EQ(HelpView::shortcuts().front().keysText(), "Ctrl+1 – Ctrl+6");
    for (const HelpView::Topic& topic : HelpView::topics()) {
        everything << HelpView::tr(topic.title);
        for (const HelpView::Step& step : topic.steps) {
            const QString text = HelpView::stepText(step);
            // Looks for a placeholder such as %1 left in the text, which happens when a step has
            // more places than keys.
            EXPECT_FALSE(text.contains(QRegularExpression("%\\d"))) << text.toStdString();
            for (const HelpView::Key& key : step.keys)
                if (key.command)
                    EXPECT_TRUE(text.contains(menuKeys(*key.command))) << text.toStdString();
            everything << text;
        }
    }
    const QString all = everything.join(u'\n');
    // Searches labels, keys, titles and steps in one go, so a new entry in the help is covered
    // without a change here.
    for (const QString glyph : {"⌘", "⌥", "⇧", "⌃", "⌫", "↩", "Mac", "Finder", "Apple", "Shortcuts app"})
        EXPECT_FALSE(all.contains(glyph)) << glyph.toStdString();
    for (const QString word : {"file manager", "tolva-cli", "language model running on this computer"})
        EXPECT_TRUE(all.contains(word)) << word.toStdString();
}

}  // namespace
}  // namespace tolva
