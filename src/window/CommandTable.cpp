/*
 * Keeps the menu commands, their titles and their shortcuts in one static table and answers
 * lookups on it. Titles and keys are found through commandEntry, except that mode commands take
 * their titles from WorkMode. modeCommand alone holds the pairing of modes and commands, and
 * commandMode inverts it by trying the modes in turn, so the two directions can't disagree. A new
 * command needs a table entry as well as its enum value, because a lookup that finds none ends in
 * Q_UNREACHABLE.
 */
#include "window/CommandTable.h"

#include <QCoreApplication>

namespace tolva {
namespace {

// PortableText reads key names such as "Ctrl" and "Home" the same way in every user language; the
// native format would expect translated names. The text has to be Latin-1.
QKeySequence keys(const char* text)
{
    return QKeySequence(QString::fromLatin1(text), QKeySequence::PortableText);
}

}  // namespace

// The table is built on the first call and never changes afterwards, so references to it and to
// its entries stay valid until static objects are destroyed at exit. QT_TRANSLATE_NOOP only marks
// the titles for translation; they are stored in English.
const std::vector<CommandEntry>& commandTable()
{
    // Modes take Ctrl and their digit, in the order of WorkMode; Ctrl+0 and Ctrl+9 stay the zoom's.
    static const std::vector<CommandEntry> table{
        {Command::newDocument, QT_TRANSLATE_NOOP("Commands", "New"), {keys("Ctrl+N")}},
        {Command::open, QT_TRANSLATE_NOOP("Commands", "Open…"), {keys("Ctrl+O")}},
        {Command::close, QT_TRANSLATE_NOOP("Commands", "Close"), {keys("Ctrl+W")}},
        {Command::save, QT_TRANSLATE_NOOP("Commands", "Save"), {keys("Ctrl+S")}},
        {Command::saveAs, QT_TRANSLATE_NOOP("Commands", "Save As…"), {keys("Ctrl+Shift+S")}},
        {Command::recognizeText, QT_TRANSLATE_NOOP("Commands", "Recognize Text…"), {keys("Ctrl+Shift+R")}},
        {Command::compareWith, QT_TRANSLATE_NOOP("Commands", "Compare With…"), {keys("Ctrl+Alt+D")}},
        {Command::reduceFileSize, QT_TRANSLATE_NOOP("Commands", "Reduce File Size…"), {keys("Ctrl+Alt+Shift+C")}},
        {Command::quit, QT_TRANSLATE_NOOP("Commands", "Quit"), {keys("Ctrl+Q")}},

        {Command::undo, QT_TRANSLATE_NOOP("Commands", "Undo"), {keys("Ctrl+Z")}},
        {Command::redo, QT_TRANSLATE_NOOP("Commands", "Redo"), {keys("Ctrl+Shift+Z"), keys("Ctrl+Y")}},
        {Command::copy, QT_TRANSLATE_NOOP("Commands", "Copy"), {keys("Ctrl+C")}},
        {Command::selectAll, QT_TRANSLATE_NOOP("Commands", "Select All"), {keys("Ctrl+A")}},
        {Command::find, QT_TRANSLATE_NOOP("Commands", "Find"), {keys("Ctrl+F")}},
        {Command::settings, QT_TRANSLATE_NOOP("Commands", "Settings…"), {keys("Ctrl+,")}},

        // Titled "Hide Sidebar" while the sidebar shows.
        {Command::toggleSidebar, QT_TRANSLATE_NOOP("Commands", "Show Sidebar"), {keys("Ctrl+Alt+S")}},
        {Command::zoomIn, QT_TRANSLATE_NOOP("Commands", "Zoom In"), {keys("Ctrl++"), keys("Ctrl+=")}},
        {Command::zoomOut, QT_TRANSLATE_NOOP("Commands", "Zoom Out"), {keys("Ctrl+-")}},
        {Command::zoomToFit, QT_TRANSLATE_NOOP("Commands", "Zoom to Fit"), {keys("Ctrl+9")}},
        {Command::actualSize, QT_TRANSLATE_NOOP("Commands", "Actual Size"), {keys("Ctrl+0")}},
        {Command::showInspector, QT_TRANSLATE_NOOP("Commands", "Show Inspector"), {keys("Ctrl+Alt+I")}},
        {Command::askThisDocument, QT_TRANSLATE_NOOP("Commands", "Ask This Document"), {keys("Ctrl+K")}},

        {Command::previousPage, QT_TRANSLATE_NOOP("Commands", "Previous Page"), {keys("Ctrl+Up")}},
        {Command::nextPage, QT_TRANSLATE_NOOP("Commands", "Next Page"), {keys("Ctrl+Down")}},
        {Command::firstPage, QT_TRANSLATE_NOOP("Commands", "First Page"), {keys("Ctrl+Home")}},
        {Command::lastPage, QT_TRANSLATE_NOOP("Commands", "Last Page"), {keys("Ctrl+End")}},
        {Command::findNext, QT_TRANSLATE_NOOP("Commands", "Find Next"), {keys("Ctrl+G"), keys("F3")}},
        {Command::findPrevious,
         QT_TRANSLATE_NOOP("Commands", "Find Previous"),
         {keys("Ctrl+Shift+G"), keys("Shift+F3")}},

        {Command::modeRead, nullptr, {keys("Ctrl+1")}},
        {Command::modeMarkup, nullptr, {keys("Ctrl+2")}},
        {Command::modeEdit, nullptr, {keys("Ctrl+3")}},
        {Command::modeSign, nullptr, {keys("Ctrl+4")}},
        {Command::modePages, nullptr, {keys("Ctrl+5")}},
        {Command::modeRedact, nullptr, {keys("Ctrl+6")}},
        {Command::highlightSelection, QT_TRANSLATE_NOOP("Commands", "Highlight Selection"), {keys("Ctrl+Shift+H")}},

        {Command::welcome, QT_TRANSLATE_NOOP("Commands", "Welcome to Tolva"), {keys("Ctrl+Shift+1")}},
        {Command::help, QT_TRANSLATE_NOOP("Commands", "Tolva Help"), {keys("F1")}},
    };
    return table;
}

// Searches from the front and returns the first match, so a second entry for the same command
// would never be found. Running off the end is undefined behaviour, not an error a caller could
// handle.
const CommandEntry& commandEntry(Command command)
{
    for (const auto& entry : commandTable())
        if (entry.command == command)
            return entry;
    // Every command has its entry (the tests walk them all).
    Q_UNREACHABLE();
}

// The mode test has to come first: mode entries hold a null title, which must not reach translate.
// The translation is looked up on each call, so a title fetched after a change of translator is in
// the new language.
QString commandTitle(Command command)
{
    // The mode items are titled like the modes themselves.
    if (const auto mode = commandMode(command))
        return title(*mode);
    return QCoreApplication::translate("Commands", commandEntry(command).title);
}

QList<QKeySequence> commandKeys(Command command)
{
    return commandEntry(command).keys;
}

Command modeCommand(WorkMode mode)
{
    // Having no default label lets the compiler warn when a WorkMode value lacks a case here. Such
    // a value would fall through to modeRead below.
    switch (mode) {
    case WorkMode::read:
        return Command::modeRead;
    case WorkMode::markup:
        return Command::modeMarkup;
    case WorkMode::edit:
        return Command::modeEdit;
    case WorkMode::sign:
        return Command::modeSign;
    case WorkMode::pages:
        return Command::modePages;
    case WorkMode::redact:
        return Command::modeRedact;
    }
    return Command::modeRead;
}

std::optional<WorkMode> commandMode(Command command)
{
    // For example, modeEdit matches when the loop reaches WorkMode::edit, whereas save matches no
    // mode and gives nullopt. Callers can therefore use the result as the test for a mode command.
    for (const WorkMode mode : allCases<WorkMode>())
        if (modeCommand(mode) == command)
            return mode;
    return std::nullopt;
}

QString literalActionText(const QString& text)
{
    QString escaped = text;
    // Apply this once, to the plain title: a second pass would turn "Fill && Sign" into "Fill &&&&
    // Sign", which shows two ampersands.
    escaped.replace(QLatin1Char('&'), QLatin1String("&&"));
    return escaped;
}

}  // namespace tolva
