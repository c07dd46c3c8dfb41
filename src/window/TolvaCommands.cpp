/*
 * Builds the menu bar of one document window and keeps its items enabled and titled to match the
 * window's state. The constructor builds the menus, which fills a map from Command to QAction,
 * then connects the signals that call for a refresh and runs update() once; update() walks that
 * map and decides each item by its command. Handlers store no session or parts: they ask the
 * controller for them when triggered and do nothing where these are absent. Recent documents, page
 * commands and open windows are listed afresh whenever their menu is about to show.
 */
#include "window/TolvaCommands.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "pdf/PDFDocument.h"
#include "preferences/Settings.h"
#include "session/AnnotationEdits.h"
#include "session/DocumentSearch.h"
#include "session/DocumentSession.h"
#include "session/Navigation.h"
#include "window/CanvasActions.h"
#include "window/DocumentController.h"
#include "window/RecentDocuments.h"

namespace tolva {

// The window becomes the QObject parent, so this object is deleted with it, and the connections
// that name this object as their context end at that moment too.
TolvaCommands::TolvaCommands(DocumentController& controller, QMainWindow* window)
    : QObject(window),
      controller_(controller),
      window_(window)
{
    // The menus must be built before update(), which walks actions_ and would otherwise have
    // nothing to set. The order of these calls is also the order of the menus in the bar.
    buildFileMenu();
    buildEditMenu();
    buildViewMenu();
    buildGoMenu();
    buildToolsMenu();
    buildPagesMenu();
    buildWindowAndHelpMenus();

    // What the enabling reads.
    if (DocumentSession* s = session())
        connect(s, &DocumentSession::selectedTextChanged, this, &TolvaCommands::update);
    // Without an undo manager nothing is connected here, and update() keeps Undo and Redo
    // disabled.
    if (const DocumentWindowParts* parts = controller_.parts(window); parts && parts->undoManager)
        connect(parts->undoManager, &UndoManager::changed, this, &TolvaCommands::update);
    // The signal carries the key of the changed setting. askEnabled is the one setting update()
    // reads, so changes to other keys are passed over.
    connect(&controller_.settings(), &Settings::valueChanged, this, [this](const QString& key) {
        if (key == QLatin1String(Settings::askEnabledKey))
            update();
    });
    update();
}

TolvaCommands::~TolvaCommands() = default;

// Looked up anew on each call, so a handler gets the session the window has at that moment, or
// null. A non-null result also means that controller_.parts(window_) is non-null; handlers and
// update() rely on this when they test the session and then read the parts without a second check.
DocumentSession* TolvaCommands::session() const
{
    const DocumentWindowParts* parts = controller_.parts(window_);
    return parts ? parts->session.data() : nullptr;
}

// Null for a command that was not put in a menu through add(). The lookup uses find() because
// operator[] would insert a null entry, which update() would then dereference.
QAction* TolvaCommands::action(Command command) const
{
    const auto it = actions_.find(command);
    return it == actions_.end() ? nullptr : it->second;
}

// findChild searches all levels below the menu bar, so the nested "recent" and "markupTool" menus
// are found as well as the top ones. The object names set in the build methods are the keys and
// must stay unique; the visible titles are translated and would not do.
QMenu* TolvaCommands::menu(const QString& objectName) const
{
    return window_ ? window_->menuBar()->findChild<QMenu*>(objectName) : nullptr;
}

// The shared path for items that have a Command: title and keys come from the command table, and
// the action is entered in actions_ so that action() and update() can reach it. The menu owns the
// action, while the map holds a plain pointer; an action added here must therefore live as long as
// its menu. Adding the same command twice would leave only the later action in the map.
template <class F>
QAction* TolvaCommands::add(QMenu* menu, Command command, F handler)
{
    auto* action = new QAction(literalActionText(commandTitle(command)), menu);
    action->setShortcuts(commandKeys(command));
    connect(action, &QAction::triggered, this, handler);
    menu->addAction(action);
    actions_[command] = action;
    return action;
}

QAction* TolvaCommands::add(QMenu* menu, Command command, void (TolvaCommands::*handler)())
{
    return add(menu, command, [this, handler] { (this->*handler)(); });
}

void TolvaCommands::buildFileMenu()
{
    QMenu* file = window_->menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("file"));
    add(file, Command::newDocument, [this] { controller_.newDocument(); });
    add(file, Command::open, [this] { controller_.showOpenPanel(window_); });
    recentMenu_ = file->addMenu(tr("Open &Recent"));
    recentMenu_->setObjectName(QStringLiteral("recent"));
    connect(recentMenu_, &QMenu::aboutToShow, this, &TolvaCommands::fillRecentMenu);
    // Filled once now, so that the submenu has its items before it is first opened; aboutToShow
    // refreshes it afterwards.
    fillRecentMenu();
    file->addSeparator();
    add(file, Command::save, [this] { controller_.save(window_); });
    add(file, Command::saveAs, [this] { controller_.saveAs(window_); });
    file->addSeparator();
    add(file, Command::recognizeText, [this] {
        if (DocumentSession* s = session())
            s->setShowsOCR(true);
    });
    add(file, Command::compareWith, [this] {
        // The parts may be null here. The condition below tests the session first, and a session
        // exists only when the parts do, so startComparison is not read through a null pointer.
        const DocumentWindowParts* parts = controller_.parts(window_);
        if (DocumentSession* s = session(); s && parts->startComparison)
            parts->startComparison(*s);
    });
    add(file, Command::reduceFileSize, [this] {
        if (DocumentSession* s = session())
            s->setShowsCompress(true);
    });
    file->addSeparator();
    // Closing runs after the menu has gone: the window may ask and then go away.
    add(file, Command::close, [this] {
        // The window is also the context of the queued call: if it is destroyed before the event
        // loop gets to it, Qt drops the call.
        if (window_)
            QMetaObject::invokeMethod(window_, [window = window_] { window->close(); }, Qt::QueuedConnection);
    });
    // Queued on the controller and not on the window, because closeAll() may close this very
    // window, and the step after it still has to run. The lambda captures the controller alone for
    // the same reason. When closeAll() returns false the application goes on running.
    add(file, Command::quit, [this] {
        QMetaObject::invokeMethod(
            &controller_,
            [controller = &controller_] {
                if (controller->closeAll())
                    QCoreApplication::quit();
            },
            Qt::QueuedConnection);
    });
}

// Rebuilds the submenu from the controller's list. The items are not entered in actions_, since
// they are replaced at each opening and stored pointers to them would dangle.
void TolvaCommands::fillRecentMenu()
{
    // clear() also deletes the actions the menu owns, and with them the connections of the
    // previous filling.
    recentMenu_->clear();
    const QStringList paths = controller_.recentDocuments().paths();
    for (const QString& path : paths) {
        // The file's name as it stands; the folder as the tooltip tells same-named files apart.
        QAction* item = recentMenu_->addAction(literalActionText(QFileInfo(path).fileName()));
        item->setToolTip(path);
        item->setData(path);
        // The path is captured by value: the list it comes from is local and gone by the time an
        // item is chosen.
        connect(item, &QAction::triggered, this, [this, path] { controller_.open(path, window_); });
    }
    if (!paths.isEmpty())
        recentMenu_->addSeparator();
    // This item is there even with an empty list, but disabled. Choosing it empties the
    // controller's list; the submenu itself catches up at its next aboutToShow.
    QAction* clear = recentMenu_->addAction(tr("Clear Menu"));
    clear->setEnabled(!paths.isEmpty());
    connect(clear, &QAction::triggered, this, [this] { controller_.recentDocuments().clear(); });
}

// Undo, Redo and Find act through the window's parts, whereas Copy and Select All are sent to the
// canvas of the session by name. Each handler repeats its checks for null, since the state may
// have changed after update() last enabled the item.
void TolvaCommands::buildEditMenu()
{
    QMenu* edit = window_->menuBar()->addMenu(tr("&Edit"));
    edit->setObjectName(QStringLiteral("edit"));
    add(edit, Command::undo, [this] {
        if (const DocumentWindowParts* parts = controller_.parts(window_); parts && parts->undoManager)
            parts->undoManager->undo();
    });
    add(edit, Command::redo, [this] {
        if (const DocumentWindowParts* parts = controller_.parts(window_); parts && parts->undoManager)
            parts->undoManager->redo();
    });
    edit->addSeparator();
    add(edit, Command::copy, [this] {
        if (DocumentSession* s = session())
            sendCanvasAction(*s, "copy");
    });
    add(edit, Command::selectAll, [this] {
        if (DocumentSession* s = session())
            sendCanvasAction(*s, "selectAll");
    });
    edit->addSeparator();
    add(edit, Command::find, [this] {
        if (const DocumentWindowParts* parts = controller_.parts(window_); parts && parts->focusSearch)
            parts->focusSearch();
    });
    edit->addSeparator();
    // This add() must come before the role is set below: operator[] would otherwise insert a null
    // action and the call would go through it. On macOS the preferences role moves the item to the
    // application menu.
    add(edit, Command::settings, [this] {
        if (controller_.services().openWindow)
            controller_.services().openWindow(QStringLiteral("settings"));
    });
    // The settings belong to the application, not to this document.
    actions_[Command::settings]->setMenuRole(QAction::PreferencesRole);
}

void TolvaCommands::buildViewMenu()
{
    QMenu* view = window_->menuBar()->addMenu(tr("&View"));
    view->setObjectName(QStringLiteral("view"));
    // The sidebar item says what it will do, as the column is when the menu opens.
    connect(view, &QMenu::aboutToShow, this, &TolvaCommands::update);
    // The same item both shows and hides the column. update() puts the matching title on it, from
    // what isSidebarShown reports.
    add(view, Command::toggleSidebar, [this] {
        if (const DocumentWindowParts* parts = controller_.parts(window_); parts && parts->toggleSidebar)
            parts->toggleSidebar();
    });
    view->addSeparator();
    add(view, Command::zoomIn, [this] {
        if (DocumentSession* s = session())
            sendCanvasAction(*s, "zoomIn");
    });
    add(view, Command::zoomOut, [this] {
        if (DocumentSession* s = session())
            sendCanvasAction(*s, "zoomOut");
    });
    add(view, Command::zoomToFit, [this] {
        if (DocumentSession* s = session())
            zoomCanvasToFit(*s);
    });
    add(view, Command::actualSize, [this] {
        if (DocumentSession* s = session())
            Navigation(*s).actualSize();
    });
    view->addSeparator();
    add(view, Command::showInspector, [this] {
        // Every use is announced: the value always differs from the one before.
        if (DocumentSession* s = session())
            s->setShowsInspector(!s->showsInspector());
    });
    add(view, Command::askThisDocument, [this] {
        if (DocumentSession* s = session())
            s->showAsk();
    });
}

void TolvaCommands::buildGoMenu()
{
    QMenu* go = window_->menuBar()->addMenu(tr("&Go"));
    go->setObjectName(QStringLiteral("go"));
    add(go, Command::previousPage, [this] {
        if (DocumentSession* s = session())
            sendCanvasAction(*s, "goToPreviousPage");
    });
    add(go, Command::nextPage, [this] {
        if (DocumentSession* s = session())
            sendCanvasAction(*s, "goToNextPage");
    });
    go->addSeparator();
    add(go, Command::firstPage, [this] {
        if (DocumentSession* s = session())
            Navigation(*s).goToPage(0);
    });
    // Pages count from 0, so the last of 12 pages is 11. The count becomes a signed 64-bit number
    // before the subtraction, so a count of 0 gives -1 and not a huge wrapped value.
    add(go, Command::lastPage, [this] {
        if (DocumentSession* s = session())
            Navigation(*s).goToPage(int64_t(s->pdf().pageCount()) - 1);
    });
    go->addSeparator();
    add(go, Command::findNext, [this] {
        if (DocumentSession* s = session())
            s->controller<DocumentSearch>().nextSearchResult();
    });
    add(go, Command::findPrevious, [this] {
        if (DocumentSession* s = session())
            s->controller<DocumentSearch>().previousSearchResult();
    });
}

void TolvaCommands::buildToolsMenu()
{
    QMenu* tools = window_->menuBar()->addMenu(tr("&Tools"));
    tools->setObjectName(QStringLiteral("tools"));
    // One item for each work mode, in the order of allCases. The mode is captured by value, so
    // each handler keeps its own and not the loop's last one. In update() these commands fall
    // under the default case and need just a session.
    for (const WorkMode mode : allCases<WorkMode>()) {
        // No check mark: the toolbar's picker shows the mode.
        add(tools, modeCommand(mode), [this, mode] {
            if (DocumentSession* s = session())
                s->setMode(mode);
        });
    }
    tools->addSeparator();
    QMenu* markupTools = tools->addMenu(tr("Markup Tool"));
    markupTools->setObjectName(QStringLiteral("markupTool"));
    // These tools are added without a Command, so they have no entry in actions_: action() does
    // not return them and update() does not touch them. The handler tests for a session itself. It
    // switches to markup mode first and then selects the tool, so choosing a tool works from any
    // mode.
    for (const MarkupTool tool : allCases<MarkupTool>()) {
        QAction* item = markupTools->addAction(literalActionText(title(tool)));
        // The raw value identifies the tool independently of its translated title.
        item->setData(rawValue(tool));
        connect(item, &QAction::triggered, this, [this, tool] {
            if (DocumentSession* s = session()) {
                s->setMode(WorkMode::markup);
                s->selectTool(tool);
            }
        });
    }
    add(tools, Command::highlightSelection, [this] {
        if (DocumentSession* s = session())
            AnnotationEdits(*s).highlightSelection();
    });
}

void TolvaCommands::buildPagesMenu()
{
    pagesMenu_ = window_->menuBar()->addMenu(tr("&Pages"));
    pagesMenu_->setObjectName(QStringLiteral("pages"));
    // The commands act on the page shown as current when the menu opens.
    connect(pagesMenu_, &QMenu::aboutToShow, this, [this] {
        // Cleared before the checks below, so that without a session or page commands the menu is
        // left empty and does not keep items for an earlier page.
        pagesMenu_->clear();
        const DocumentWindowParts* parts = controller_.parts(window_);
        if (DocumentSession* s = session(); s && parts->pageCommands)
            parts->pageCommands(*pagesMenu_, *s, s->currentPageIndex());
    });
}

void TolvaCommands::buildWindowAndHelpMenus()
{
    QMenu* windowMenu = window_->menuBar()->addMenu(tr("&Window"));
    windowMenu->setObjectName(QStringLiteral("window"));
    add(windowMenu, Command::welcome, [this] {
        if (controller_.services().openWindow)
            controller_.services().openWindow(QStringLiteral("welcome"));
    });
    // Below it, every document window by its name, this one checked: choosing one brings it to
    // the front.
    auto* documents = new QActionGroup(windowMenu);
    // The action group marks which items belong to the changing part of the menu. With three
    // windows it holds four actions, the separator and three names; the Welcome item is outside
    // the group and survives each rebuild.
    connect(windowMenu, &QMenu::aboutToShow, this, [this, windowMenu, documents] {
        // actions() returns a copy of the list, so items may be deleted while walking it. Deleting
        // an action also takes it out of the menu and the group.
        for (QAction* item : documents->actions())
            delete item;
        for (QMainWindow* other : controller_.windows()) {
            // The group is empty just before the first window is added, so the separator appears
            // once, and not at all if there are no windows. Being in the group, it is deleted with
            // the names at the next opening.
            if (documents->actions().isEmpty())
                windowMenu->addSeparator()->setActionGroup(documents);
            QAction* item = windowMenu->addAction(literalActionText(controller_.displayName(other)));
            item->setCheckable(true);
            item->setChecked(other == window_);
            item->setActionGroup(documents);
            // A guarded pointer, because the other window may be destroyed between the opening of
            // the menu and the choice; the handler then does nothing.
            connect(item, &QAction::triggered, this, [this, other = QPointer<QMainWindow>(other)] {
                if (other)
                    controller_.bringToFront(other);
            });
        }
    });
    QMenu* help = window_->menuBar()->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("help"));
    add(help, Command::help, [this] {
        if (controller_.services().openWindow)
            controller_.services().openWindow(QStringLiteral("help"));
    });
}

// Works out each item from the present state and not from what changed, so it can be called at any
// time and as often as needed.
void TolvaCommands::update()
{
    const DocumentWindowParts* parts = controller_.parts(window_);
    DocumentSession* s = session();
    const bool hasSession = s != nullptr;
    const bool hasSelection = hasSession && !s->selectedText().isEmpty();
    UndoManager* undo = parts ? parts->undoManager.data() : nullptr;
    // Without openWindow no such window can be opened. With openWindow but no hasWindow to ask,
    // the window is taken to be available.
    const auto hasWindow = [this](const char* id) {
        const auto& services = controller_.services();
        return services.openWindow && (!services.hasWindow || services.hasWindow(QLatin1String(id)));
    };

    for (const auto& [command, item] : actions_) {
        bool enabled = true;
        switch (command) {
        case Command::newDocument:
        case Command::open:
        case Command::quit:
            enabled = true;
            break;
        case Command::welcome:
            enabled = hasWindow("welcome");
            break;
        case Command::help:
            enabled = hasWindow("help");
            break;
        case Command::settings:
            enabled = hasWindow("settings");
            break;
        // In this and the following cases hasSession comes first on purpose: it guarantees that
        // parts is not null before it is read.
        case Command::recognizeText:
            enabled = hasSession && parts->hasOCRSheet;
            break;
        case Command::reduceFileSize:
            enabled = hasSession && parts->hasCompressSheet;
            break;
        case Command::compareWith:
            enabled = hasSession && bool(parts->startComparison);
            break;
        case Command::showInspector:
            enabled = hasSession && parts->hasInspector;
            break;
        // The title becomes "Hide Sidebar" only if the sidebar can be toggled and is reported as
        // shown. In other cases it returns to the command's own title, so an earlier "Hide
        // Sidebar" does not linger.
        case Command::toggleSidebar: {
            enabled = hasSession && bool(parts->toggleSidebar);
            const bool shown = enabled && parts->isSidebarShown && parts->isSidebarShown();
            item->setText(shown ? tr("Hide Sidebar") : literalActionText(commandTitle(command)));
            break;
        }
        case Command::askThisDocument:
            enabled = hasSession && parts->hasAskPanel && controller_.settings().askEnabled();
            break;
        case Command::highlightSelection:
        case Command::copy:
            enabled = hasSelection;
            break;
        // The title comes from the undo manager, so it can differ from step to step; it is
        // therefore set on each update, also while the item is disabled. Without a manager the
        // command's title stands in.
        case Command::undo:
            enabled = undo && undo->canUndo();
            item->setText(literalActionText(undo ? undo->undoMenuItemTitle() : commandTitle(command)));
            break;
        case Command::redo:
            enabled = undo && undo->canRedo();
            item->setText(literalActionText(undo ? undo->redoMenuItemTitle() : commandTitle(command)));
            break;
        case Command::find:
            enabled = hasSession && parts->focusSearch;
            break;
        // Commands not named above, among them saving, closing, zooming, paging and the work
        // modes, need a session and nothing more. A new command lands here too unless it gets its
        // own case.
        default:
            enabled = hasSession;
            break;
        }
        item->setEnabled(enabled);
    }
}

}  // namespace tolva
