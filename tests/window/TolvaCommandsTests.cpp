/*
 * Checks the command table on its own, then the menus built from it in a live window. MenusFixture
 * opens a four-page document and keeps the window's commands and session, so a test can trigger an
 * action or press its key and read the effect from the session. Whether an item is enabled depends
 * on the selection, the settings and what the window offers; changes of the selection and of the
 * Ask setting arrive by themselves, while a change in the application's windows needs update().
 * Menus whose items change are filled on aboutToShow, which the tests emit by hand.
 */
#include <set>

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

#include "pdf/PDFAnnotation.h"
#include "pdf/PDFDocument.h"
#include "pdf/PDFPage.h"
#include "session/AnnotationEdits.h"
#include "window/AppFixture.h"
#include "window/DocumentWindow.h"
#include "window/TolvaCommands.h"

namespace tolva {
namespace {

using test::AppFixture;

// Every command, by walking the enumeration from its first to its last case.
std::vector<Command> allCommands()
{
    // Casting each number is right while the values run without gaps from newDocument to help; a
    // case added after help would be missed, so help has to stay last.
    std::vector<Command> commands;
    for (int c = int(Command::newDocument); c <= int(Command::help); ++c)
        commands.push_back(Command(c));
    return commands;
}

TEST(CommandTable, OneEntryPerCommandAndNoKeyTwice)
{
    // insert() reports false for a value that is already there, which is how a second entry or a
    // key used twice shows.
    std::set<Command> seen;
    std::set<QString> keys;
    for (const CommandEntry& entry : commandTable()) {
        EXPECT_TRUE(seen.insert(entry.command).second) << int(entry.command);
        EXPECT_FALSE(commandTitle(entry.command).isEmpty()) << int(entry.command);
        for (const QKeySequence& key : entry.keys) {
            // The portable form doesn't depend on platform or language, so equal keys give equal
            // text.
            const QString text = key.toString(QKeySequence::PortableText);
            EXPECT_TRUE(keys.insert(text).second) << text.toStdString();
            // Delete and Backspace stay with the focused widget.
            EXPECT_NE(key[0].key(), Qt::Key_Delete);
            EXPECT_NE(key[0].key(), Qt::Key_Backspace);
            // Linux names: Ctrl, or a function key; never the Meta (Super) key the desktop keeps.
            EXPECT_FALSE(key[0].keyboardModifiers() & Qt::MetaModifier) << text.toStdString();
        }
    }
    // No entry came twice, so equal sizes mean that no command lacks one.
    EXPECT_EQ(seen.size(), allCommands().size());
    EXPECT_EQ(commandKeys(Command::help), QList<QKeySequence>{QKeySequence(Qt::Key_F1)});
    EXPECT_EQ(commandKeys(Command::find).front(), QKeySequence(Qt::CTRL | Qt::Key_F));
    // The modes take Ctrl and the digit of their place.
    int digit = 1;
    for (const WorkMode mode : allCases<WorkMode>())
        EXPECT_EQ(commandKeys(modeCommand(mode)).front(), QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_0 + digit++)));
    // Qt takes a single ampersand in an action's text for a mnemonic and doesn't draw it.
    EXPECT_EQ(literalActionText(QStringLiteral("Fill & Sign")), QStringLiteral("Fill && Sign"));
}

struct MenusFixture : AppFixture {
    // `offer` says what the window offers beyond the canvas; the settings are written first.
    explicit MenusFixture(std::function<void(DocumentWindowParts&)> offer = {}, bool askEnabled = true)
    {
        // Both lines come before open(), which builds the window and its commands from them.
        settings->setBoolean(Settings::askEnabledKey, askEnabled);
        offers = std::move(offer);
        window = open(writePdf("Pages.pdf", 4));
        commands = controller().commands(window);
        session = controller().parts(window)->session;
        // Key presses trigger a window's shortcuts while it is active, so the tests with keyClick
        // need this.
        QApplication::setActiveWindow(window);
        // EXPECT, because ASSERT can't be used in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        settle();
    }

    bool enabled(Command command) const { return commands->action(command)->isEnabled(); }

    // Not owned here; they can be used while the window is open.
    QMainWindow* window = nullptr;
    TolvaCommands* commands = nullptr;
    DocumentSession* session = nullptr;
};

TEST(TolvaCommands, MenusInOrderWithTheirItems)
{
    MenusFixture app;
    QStringList titles;
    for (QAction* menu : app.window->menuBar()->actions())
        titles.append(menu->text());
    EXPECT_EQ(titles, (QStringList{"&File", "&Edit", "&View", "&Go", "&Tools", "&Pages", "&Window", "&Help"}));

    // The mode items carry the modes' titles, ampersands doubled so that they show.
    QStringList modes;
    for (const WorkMode mode : allCases<WorkMode>())
        modes.append(app.commands->action(modeCommand(mode))->text());
    EXPECT_EQ(modes, (QStringList{"Read", "Markup", "Edit", "Fill && Sign", "Pages", "Redact"}));
    EXPECT_EQ(app.commands->action(Command::recognizeText)->text(), QStringLiteral("Recognize Text…"));
    for (const Command command : allCommands()) {
        ASSERT_NE(app.commands->action(command), nullptr) << int(command);
        EXPECT_EQ(app.commands->action(command)->shortcuts(), commandKeys(command)) << int(command);
    }
    // The Pages menu holds the page commands for the current page.
    QMenu* pages = app.commands->menu(QStringLiteral("pages"));
    // The items are made for the current page as the menu opens; emitting the signal does that
    // without showing a popup.
    emit pages->aboutToShow();
    QStringList items;
    for (QAction* item : pages->actions()) {
        if (!item->isSeparator())
            items.append(item->text());
    }
    EXPECT_EQ(items, (QStringList{"Rotate Left", "Rotate Right", "Insert Blank Page", "Insert from File…",
                                  "Extract Page…", "Delete Page"}));
    // Without page commands it opens empty.
    MenusFixture plain([](DocumentWindowParts& parts) { parts.pageCommands = nullptr; });
    QMenu* empty = plain.commands->menu(QStringLiteral("pages"));
    emit empty->aboutToShow();
    EXPECT_TRUE(empty->actions().isEmpty());
}

TEST(TolvaCommands, ThePagesMenuActsOnTheCurrentPage)
{
    MenusFixture app;
    // Four pages, so the last has index 3; the first page, at 0, is later checked to be untouched.
    app.commands->action(Command::lastPage)->trigger();
    AppFixture::settle();
    ASSERT_EQ(app.session->currentPageIndex(), 3);
    QMenu* pages = app.commands->menu(QStringLiteral("pages"));
    emit pages->aboutToShow();
    for (QAction* item : pages->actions()) {
        if (item->text() == QStringLiteral("Rotate Right"))
            item->trigger();
    }
    EXPECT_EQ(app.session->pdf().page(3)->rotation(), 90);
    EXPECT_EQ(app.session->pdf().page(0)->rotation(), 0);
}

TEST(TolvaCommands, TheSidebarItemShowsAndHidesTheSidebar)
{
    MenusFixture app;
    auto* window = qobject_cast<DocumentWindow*>(app.window);
    ASSERT_TRUE(window);
    QAction* item = app.commands->action(Command::toggleSidebar);
    QMenu* view = app.commands->menu(QStringLiteral("view"));
    // The item's title is brought up to date when the menu opens, so the signal comes before each
    // look at the text.
    emit view->aboutToShow();
    EXPECT_TRUE(window->isSidebarShown());
    EXPECT_EQ(item->text(), "Hide Sidebar");
    item->trigger();
    EXPECT_FALSE(window->isSidebarShown());
    emit view->aboutToShow();
    EXPECT_EQ(item->text(), "Show Sidebar");
    item->trigger();
    EXPECT_TRUE(window->isSidebarShown());
    // In the pages mode the sidebar goes; the item brings it back all the same.
    app.session->setMode(WorkMode::pages);
    EXPECT_FALSE(window->isSidebarShown());
    emit view->aboutToShow();
    EXPECT_EQ(item->text(), "Show Sidebar");
}

TEST(TolvaCommands, EnablingFollowsSelectionSettingAndWhatTheWindowOffers)
{
    // disabled lists what must be off; a command missing from it must be on, so a row checks both
    // directions for the whole enumeration.
    struct Row {
        const char* name;
        bool offersViews;  // the window offers the sheets, the inspector, Ask and the comparison
        bool selection;
        bool askEnabled;
        std::set<Command> disabled;
    };
    const std::set<Command> viewCommands{Command::recognizeText, Command::compareWith, Command::reduceFileSize,
                                         Command::showInspector, Command::askThisDocument};
    // set comes by value, so viewCommands itself stays as it is for the next row.
    auto with = [](std::set<Command> set, std::initializer_list<Command> more) {
        set.insert(more);
        return set;
    };
    // Copy and Highlight depend on the selection: they are in the first row's set and gone from
    // the second's. Undo and Redo are off in all four, as nothing was edited.
    const Row rows[] = {
        {"plain window, nothing selected", false, false, true,
         with(viewCommands, {Command::copy, Command::highlightSelection, Command::undo, Command::redo, Command::find,
                             Command::welcome, Command::help, Command::settings})},
        {"plain window, text selected", false, true, true,
         with(viewCommands,
              {Command::undo, Command::redo, Command::find, Command::welcome, Command::help, Command::settings})},
        {"full window, text selected", true, true, true, {Command::undo, Command::redo}},
        {"full window, Ask switched off",
         true,
         false,
         false,
         {Command::askThisDocument, Command::copy, Command::highlightSelection, Command::undo, Command::redo}},
    };
    // The two functions do nothing: what counts for enabling is that they are set.
    const auto everything = [](DocumentWindowParts& parts) {
        parts.hasOCRSheet = parts.hasCompressSheet = parts.hasInspector = parts.hasAskPanel = true;
        parts.startComparison = [](DocumentSession&) {};
        parts.focusSearch = [] {};
    };
    // A plain window offers none of them, not even the search field or the comparison.
    const auto nothing = [](DocumentWindowParts& parts) {
        parts.hasOCRSheet = parts.hasCompressSheet = false;
        parts.focusSearch = nullptr;
        parts.startComparison = nullptr;
        parts.hasInspector = parts.hasAskPanel = false;
    };
    for (const Row& row : rows) {
        // Neither lambda captures anything, so both can turn into one function pointer type and
        // stand in the same ?: expression; a capture would stop it from compiling. A fresh
        // application per row keeps the rows apart.
        auto app = std::make_unique<MenusFixture>(row.offersViews ? everything : nothing, row.askEnabled);
        if (row.offersViews) {
            // This is a plain member, so update() has to be called for the items to follow it.
            // Rows without views leave it empty, and welcome, help and settings stay off.
            app->appWindows = {QStringLiteral("welcome"), QStringLiteral("help"), QStringLiteral("settings")};
            app->commands->update();
        }
        app->session->setSelectedText(row.selection ? QStringLiteral("Page 1") : QString());
        for (const Command command : allCommands())
            EXPECT_EQ(app->enabled(command), !row.disabled.count(command)) << row.name << ", command " << int(command);
        // The modes change nothing of this.
        for (const WorkMode mode : allCases<WorkMode>()) {
            app->session->setMode(mode);
            EXPECT_EQ(app->enabled(Command::highlightSelection), row.selection) << row.name;
            EXPECT_EQ(app->enabled(modeCommand(mode)), true);
        }
    }
}

TEST(TolvaCommands, AskFollowsTheSettingAsItChanges)
{
    MenusFixture app([](DocumentWindowParts& parts) { parts.hasAskPanel = true; });
    QAction* ask = app.commands->action(Command::askThisDocument);
    EXPECT_TRUE(ask->isEnabled());
    // No update() here: the item has to follow the setting's own change, both ways.
    app.settings->setBoolean(Settings::askEnabledKey, false);
    EXPECT_FALSE(ask->isEnabled());
    app.settings->setBoolean(Settings::askEnabledKey, true);
    EXPECT_TRUE(ask->isEnabled());
    ask->trigger();
    // Ask lives in the inspector, so asking opens it and turns to that tab.
    EXPECT_TRUE(app.session->showsInspector());
    EXPECT_EQ(app.session->inspectorTab(), InspectorTab::ask);
}

TEST(TolvaCommands, ModeShortcutsSwitchTheWindowsMode)
{
    MenusFixture app;
    int digit = 1;
    for (const WorkMode mode : allCases<WorkMode>()) {
        QTest::keyClick(app.window, Qt::Key(Qt::Key_0 + digit++), Qt::ControlModifier);
        EXPECT_EQ(app.session->mode(), mode) << rawValue(mode).toStdString();
    }
    // The mode the window has already changes nothing.
    QSignalSpy modeChanges(app.session, &DocumentSession::modeChanged);
    QTest::keyClick(app.window, Qt::Key_6, Qt::ControlModifier);
    EXPECT_EQ(modeChanges.count(), 0);
    QTest::keyClick(app.window, Qt::Key_4, Qt::ControlModifier);
    EXPECT_EQ(app.session->mode(), WorkMode::sign);
}

TEST(TolvaCommands, MarkupToolItemSwitchesToMarkupAndSelectsTheTool)
{
    MenusFixture app;
    ASSERT_EQ(app.session->mode(), WorkMode::read);
    QMenu* tools = app.commands->menu(QStringLiteral("markupTool"));
    ASSERT_NE(tools, nullptr);
    QStringList titles;
    QAction* oval = nullptr;
    for (QAction* item : tools->actions()) {
        titles.append(item->text());
        // Found by its data and not by its title, which is there for display.
        if (item->data().toString() == QStringLiteral("oval"))
            oval = item;
    }
    EXPECT_EQ(titles, (QStringList{"Highlight", "Underline", "Strikethrough", "Draw", "Note", "Text Box", "Rectangle",
                                   "Oval", "Line"}));
    ASSERT_NE(oval, nullptr);
    oval->trigger();
    EXPECT_EQ(app.session->mode(), WorkMode::markup);
    EXPECT_EQ(app.session->tool(), MarkupTool::oval);
}

TEST(TolvaCommands, HighlightSelectionFollowsTheCanvasSelection)
{
    MenusFixture app;
    EXPECT_FALSE(app.enabled(Command::highlightSelection));
    // The canvas's own Select All selects the text; the item follows at once.
    app.commands->action(Command::selectAll)->trigger();
    EXPECT_FALSE(app.session->selectedText().isEmpty());
    EXPECT_TRUE(app.enabled(Command::highlightSelection));
    EXPECT_TRUE(app.enabled(Command::copy));

    // Ink is picked first to show that highlighting a selection doesn't switch the tool.
    app.session->setTool(MarkupTool::ink);
    app.commands->action(Command::highlightSelection)->trigger();
    EXPECT_EQ(app.session->tool(), MarkupTool::ink);
    EXPECT_EQ(app.session->pdf().page(0)->annotations().size(), 1u);
    EXPECT_TRUE(app.window->isWindowModified());
    // Undo is named after the step and takes it back.
    QAction* undo = app.commands->action(Command::undo);
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_EQ(undo->text(), QStringLiteral("Undo Highlight"));
    undo->trigger();
    EXPECT_TRUE(app.session->pdf().page(0)->annotations().empty());
    // The undone step was the only change, so the document counts as unedited again.
    EXPECT_FALSE(app.window->isWindowModified());
    EXPECT_EQ(app.commands->action(Command::redo)->text(), QStringLiteral("Redo Highlight"));
}

TEST(TolvaCommands, GoAndViewItemsMoveTheCanvas)
{
    MenusFixture app;
    // Steps through indexes 3, 2, 0 and 1, so each command starts from a page where it has
    // somewhere to go. settle() lets the canvas catch up before the index is read.
    app.commands->action(Command::lastPage)->trigger();
    AppFixture::settle();
    EXPECT_EQ(app.session->currentPageIndex(), 3);
    app.commands->action(Command::previousPage)->trigger();
    AppFixture::settle();
    EXPECT_EQ(app.session->currentPageIndex(), 2);
    app.commands->action(Command::firstPage)->trigger();
    AppFixture::settle();
    EXPECT_EQ(app.session->currentPageIndex(), 0);
    app.commands->action(Command::nextPage)->trigger();
    AppFixture::settle();
    EXPECT_EQ(app.session->currentPageIndex(), 1);

    // Gives a known scale of 1.0 to start from, so that zooming in can be told by a greater value.
    app.commands->action(Command::actualSize)->trigger();
    AppFixture::settle();
    EXPECT_DOUBLE_EQ(app.session->scale(), 1.0);
    app.commands->action(Command::zoomIn)->trigger();
    AppFixture::settle();
    EXPECT_GT(app.session->scale(), 1.0);
}

TEST(TolvaCommands, SheetItemsPresentTheirSheetOnce)
{
    MenusFixture app([](DocumentWindowParts& parts) { parts.hasOCRSheet = parts.hasCompressSheet = true; });
    // Two triggers but one change: presenting a sheet already shown must not signal again.
    QSignalSpy ocr(app.session, &DocumentSession::showsOCRChanged);
    app.commands->action(Command::recognizeText)->trigger();
    app.commands->action(Command::recognizeText)->trigger();
    EXPECT_TRUE(app.session->showsOCR());
    EXPECT_EQ(ocr.count(), 1);
    app.commands->action(Command::reduceFileSize)->trigger();
    EXPECT_TRUE(app.session->showsCompress());
}

TEST(TolvaCommands, WelcomeHelpAndSettingsOpenTheApplicationsWindows)
{
    MenusFixture app;
    EXPECT_FALSE(app.enabled(Command::help));
    EXPECT_FALSE(app.enabled(Command::settings));
    app.appWindows = {QStringLiteral("welcome"), QStringLiteral("help"), QStringLiteral("settings")};
    app.commands->update();
    EXPECT_TRUE(app.enabled(Command::help));
    // Help and settings are opened by key and welcome by its item; the list of opened windows
    // keeps that order.
    QTest::keyClick(app.window, Qt::Key_F1);
    app.commands->action(Command::welcome)->trigger();
    QTest::keyClick(app.window, Qt::Key_Comma, Qt::ControlModifier);
    EXPECT_EQ(app.openedWindows,
              (QStringList{QStringLiteral("help"), QStringLiteral("welcome"), QStringLiteral("settings")}));
}

TEST(TolvaCommands, NewAndCloseFromTheMenus)
{
    MenusFixture app;
    QTest::keyClick(app.window, Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(app.controller().windows().size(), 2u);
    QMainWindow* untitled = app.controller().windows().back();
    // [*] is Qt's place for the mark of a modified window; windowTitle() returns it as it was set.
    EXPECT_EQ(untitled->windowTitle(), QStringLiteral("Untitled[*]"));
    app.controller().commands(untitled)->action(Command::close)->trigger();
    AppFixture::settle();
    EXPECT_EQ(app.controller().windows().size(), 1u);
}

}  // namespace
}  // namespace tolva

namespace tolva {
namespace {

TEST(TolvaCommands, WindowMenuListsTheDocumentsAndBringsOneToTheFront)
{
    MenusFixture app;
    // The ampersand in the file's name checks that the menu doubles it.
    QMainWindow* other = app.open(app.writePdf("Q&A.pdf"));
    ASSERT_TRUE(QTest::qWaitForWindowActive(other));
    QMenu* windows = app.commands->menu(QStringLiteral("window"));
    emit windows->aboutToShow();
    QStringList titles;
    QAction* toOther = nullptr;
    for (QAction* item : windows->actions()) {
        if (item->isSeparator())
            continue;
        // The tick stands with the window whose menu this is, not the active one: Pages.pdf has it
        // while Q&A.pdf is in front.
        titles.append(item->text() + (item->isChecked() ? QStringLiteral(" ✓") : QString()));
        if (item->text() == QStringLiteral("Q&&A.pdf"))
            toOther = item;
    }
    EXPECT_EQ(titles, (QStringList{"Welcome to Tolva", "Pages.pdf ✓", "Q&&A.pdf"}));
    // Opening the menu again lists them once (after "Welcome to Tolva" and a separator).
    emit windows->aboutToShow();
    ASSERT_EQ(windows->actions().size(), 4);
    // Taken again, because filling the menu anew may have replaced the action found before. Index
    // 3 follows Welcome, the separator and Pages.pdf.
    toOther = windows->actions().at(3);

    QApplication::setActiveWindow(app.window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(app.window));
    ASSERT_NE(toOther, nullptr);
    toOther->trigger();
    EXPECT_TRUE(QTest::qWaitForWindowActive(other));
}

TEST(TolvaCommands, OpenStartsInTheFolderOfTheWindowsFile)
{
    MenusFixture app;
    const QString second = app.writePdf("Second.pdf");
    // The answer the fixture gives in place of an open panel.
    app.openPaths = {second};
    app.commands->action(Command::open)->trigger();
    EXPECT_EQ(app.openPanelFolders, QStringList{QString::fromStdString(app.dir.path().string())});
    // Opening may finish after trigger() returns, so the windows aren't counted before this.
    ASSERT_TRUE(app.waitUntilOpened());
    ASSERT_EQ(app.controller().windows().size(), 2u);
    EXPECT_EQ(app.controller().filePath(app.controller().windows().back()), second);
}

}  // namespace
}  // namespace tolva
