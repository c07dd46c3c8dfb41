#pragma once

#include <optional>
#include <vector>

#include <QKeySequence>
#include <QList>
#include <QString>

#include "session/WorkMode.h"

namespace tolva {

// Every menu command of the application, with its title and its keys: the one table from which the
// menus take their shortcuts (and the help window its list of them). Linux names: Ctrl stands for
// the command key, F1 opens the help.
//
// Delete and Backspace are in no entry: they belong to whatever widget has the focus (a selected
// annotation on the canvas, the text in a field), never to a window-wide shortcut that would take
// them away from it.
enum class Command {
    // File
    newDocument,
    open,
    close,
    save,
    saveAs,
    recognizeText,
    compareWith,
    reduceFileSize,
    quit,
    // Edit
    undo,
    redo,
    copy,
    selectAll,
    find,
    settings,
    // View
    toggleSidebar,
    zoomIn,
    zoomOut,
    zoomToFit,
    actualSize,
    showInspector,
    askThisDocument,
    // Go
    previousPage,
    nextPage,
    firstPage,
    lastPage,
    findNext,
    findPrevious,
    // Tools
    modeRead,
    modeMarkup,
    modeEdit,
    modeSign,
    modePages,
    modeRedact,
    highlightSelection,
    // Window and Help
    welcome,
    help,
};

struct CommandEntry {
    Command command;
    // The English source text, translated in the context "Commands" when shown; no mnemonic.
    const char* title;
    // The first key is the one the menu shows; the others work too.
    QList<QKeySequence> keys;
};

// The table, in menu order.
const std::vector<CommandEntry>& commandTable();
const CommandEntry& commandEntry(Command command);
// The title in the user's language, as the user reads it ("Fill & Sign").
QString commandTitle(Command command);
QList<QKeySequence> commandKeys(Command command);

// The mode command of a work mode and back.
Command modeCommand(WorkMode mode);
std::optional<WorkMode> commandMode(Command command);

// A text as a menu or button shows it literally: an ampersand would otherwise mark the next letter
// as the mnemonic and vanish ("Fill & Sign" is written "Fill && Sign").
QString literalActionText(const QString& text);

}  // namespace tolva
