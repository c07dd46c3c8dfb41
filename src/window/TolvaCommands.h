#pragma once

#include <map>

#include <QObject>
#include <QPointer>

#include "window/CommandTable.h"

class QAction;
class QMainWindow;
class QMenu;

namespace tolva {

class DocumentController;
class DocumentSession;

// The menus of one document window: File, Edit, View, Go, Tools, Pages, Window and Help, with the
// keys of the command table. Every item acts on this window's document; the window owns the menus
// (they are its children) and its session outlives none of them.
//
// Enabling, re-evaluated whenever what it reads changes (the session's selection, the undo steps,
// the "askEnabled" setting):
// - items that need a document are disabled without a session;
// - "Highlight Selection" and "Copy" need selected text, "Undo" and "Redo" a step to run;
// - "Ask This Document" needs "askEnabled" and the window's Ask panel;
// - items whose view the window does not offer (the inspector, the recognition and file size
//   sheets, the comparison, the welcome and help windows) are disabled, and the Pages menu stays
//   empty without page commands.
//
// Main thread only.
class TolvaCommands : public QObject {
    Q_OBJECT

public:
    TolvaCommands(DocumentController& controller, QMainWindow* window);
    ~TolvaCommands() override;

    QAction* action(Command command) const;
    QMenu* menu(const QString& objectName) const;
    // Enables and names the items for the state now.
    void update();

private:
    QAction* add(QMenu* menu, Command command, void (TolvaCommands::*handler)());
    template <class F>
    QAction* add(QMenu* menu, Command command, F handler);
    void buildFileMenu();
    void buildEditMenu();
    void buildViewMenu();
    void buildGoMenu();
    void buildToolsMenu();
    void buildPagesMenu();
    void buildWindowAndHelpMenus();
    void fillRecentMenu();
    DocumentSession* session() const;

    DocumentController& controller_;
    QPointer<QMainWindow> window_;
    std::map<Command, QAction*> actions_;
    QMenu* recentMenu_ = nullptr;
    QMenu* pagesMenu_ = nullptr;
};

}  // namespace tolva
