#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "pdf/PDFOpenProbe.h"
#include "session/PDFFileDocument.h"
#include "window/DocumentWindowParts.h"

class QMainWindow;
class QWidget;

namespace tolva {

class DocumentFileError;
class RecentDocuments;
class Settings;
class TolvaCommands;

// The application's documents: makes new ones (one blank 612 × 792 page), opens files (each in one
// window, found again by the file's canonical path), saves them (atomically, through the file
// document), asks before a window with unsaved changes closes and, when the application quits, asks
// for each such window in turn. It keeps the list of recent documents and gives every window its
// menus.
//
// Files are opened through the open probe: a file that would crash or hang the parser only costs the
// probe its process, and the user gets a message while every window stays open and responsive.
//
// Main thread only.
class DocumentController : public QObject {
    Q_OBJECT

public:
    // The answer to "save the changes?".
    enum class SaveAnswer { save, dontSave, cancel };
    // When marks for redaction wait unapplied: before the document is written, or before its
    // window closes.
    enum class MarksMoment { save, close };
    // The answer to "N marks aren't applied yet": apply them first (and then save), save without
    // applying them, close without saving anything (closing only), or stay.
    enum class MarksAnswer { apply, saveWithoutApplying, discard, cancel };

    // What the controller asks of the desktop; every member left empty takes the standard dialog
    // (tests answer them themselves).
    struct Services {
        // Makes the window of a document; `path` is empty for a new document.
        std::function<DocumentWindowParts(std::shared_ptr<PDFFileDocument> file, const QString& path)> makeWindow;
        // The open probe that checks each file before it is opened; none: the probe beside the
        // program, with its usual time.
        std::function<PDFOpenProbe()> probe;
        // Asks whether to save the changes of the named document before its window closes.
        std::function<SaveAnswer(QWidget* window, const QString& documentName)> askToSave;
        // Asks what to do with `markCount` marks that wait unapplied in the window when its
        // document is about to be written or the window to close. Marks are not the document: a
        // file written without applying them still holds everything under them. `edited` says
        // whether the document has other unsaved changes.
        std::function<MarksAnswer(QWidget* window, int markCount, MarksMoment moment, bool edited)> askAboutMarks;
        // Asks whether to save over a file that another program changed since it was read or
        // saved here; false keeps the file as it is.
        std::function<bool(QWidget* window, const QString& fileName)> askToOverwrite;
        // Asks where to save; empty: cancelled.
        std::function<QString(QWidget* window, const QString& suggestedPath)> askSavePath;
        // Asks which files to open, starting in `folder`; empty: cancelled.
        std::function<QStringList(QWidget* parent, const QString& folder)> askOpenPaths;
        // Tells the user what went wrong.
        std::function<void(QWidget* parent, const QString& message, const QString& detail)> showError;
        // Opens the application's own windows by id ("welcome", "help"); none: those items are
        // disabled.
        std::function<void(const QString& windowId)> openWindow;
        std::function<bool(const QString& windowId)> hasWindow;
        Settings* settings = nullptr;  // none: Settings::shared()
    };

    explicit DocumentController(Services services, QObject* parent = nullptr);
    ~DocumentController() override;

    // -- Documents --------------------------------------------------------------------------------

    // A window with a new, untitled document of one blank page.
    QMainWindow* newDocument();
    // Opens the file in a window of its own, or brings the window that shows it already to the
    // front. A file is first checked by the open probe, in a process of its own and without
    // blocking: meanwhile a window says that it is being opened (OpeningWindow) and every other
    // window goes on working. Once the check is through, the document's window takes that
    // window's place; a file that can't be opened (missing, unreadable, no PDF, damaged, locked,
    // or one that crashed the probe or kept it past its time) gets a message and no window, and is
    // never opened in this process. `openingEnded` follows.
    void open(const QString& path, QWidget* messageParent = nullptr);
    // Opens each file; the last window opened or found is in front.
    void openFiles(const QStringList& paths);
    // Whether files are being checked before they open.
    bool isOpening() const { return !openings_.empty(); }
    // The window that says the file is being opened; none when it is not.
    QWidget* openingWindow(const QString& path) const;
    // The open panel (in the folder of the parent window's file, else the documents folder), then
    // the chosen files.
    void showOpenPanel(QWidget* parent = nullptr);

    // Saves the window's document to its file, or asks where for a new one; a file that another
    // program changed since is replaced only when the user says so. Marks for redaction waiting in
    // the window are asked about first. False when it was not saved (cancelled or failed; the user
    // has been told why).
    bool save(QMainWindow* window);
    // Asks about waiting marks, then where, then saves there; the window shows that file from then
    // on.
    bool saveAs(QMainWindow* window);
    // Closes the window, asking first when its document has unsaved changes or marks wait in it.
    // False when it stays.
    bool close(QMainWindow* window);
    // Asks for every window with unsaved changes, in turn; closes them all unless one answer is
    // Cancel (or its save fails), which stops the quitting. True when every window closed.
    bool closeAll();
    // Closes every window without a question: the questions have been answered already
    // (askAboutUnsavedChanges).
    void closeAllAnswered();
    // The questions of closeAll without the closing (the desktop session is about to end): true
    // when every window may go, false when the user cancelled.
    bool askAboutUnsavedChanges();

    // -- Windows ----------------------------------------------------------------------------------

    std::vector<QMainWindow*> windows() const;
    // The window that shows the file (by canonical path); none.
    QMainWindow* windowForFile(const QString& path) const;
    // What the window shows; none for a window that is not a document window.
    const DocumentWindowParts* parts(const QMainWindow* window) const;
    // The window's file (canonical); empty for a new document.
    QString filePath(const QMainWindow* window) const;
    // The name the window's title shows: the file's name, or "Untitled", "Untitled 2" …
    QString displayName(const QMainWindow* window) const;
    TolvaCommands* commands(const QMainWindow* window) const;
    // Shows the window (again, when it was minimised), in front, with the keyboard focus.
    static void bringToFront(QMainWindow* window);
    bool isEdited(const QMainWindow* window) const;

    RecentDocuments& recentDocuments() const { return *recent_; }
    const Services& services() const { return services_; }
    Settings& settings() const { return *services_.settings; }

    // The path the file is known by: canonical when it exists, else absolute.
    static QString canonicalPath(const QString& path);

signals:
    void windowsChanged();
    // An opening ended: the file's window (canonical path), or none when it couldn't be opened or
    // its opening window was closed first.
    void openingEnded(const QString& path, QMainWindow* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry;
    struct Opening;

    // The document's window, shown at `place` when there is one.
    QMainWindow* addWindow(std::shared_ptr<PDFFileDocument> file, const QString& path,
                           std::optional<QPoint> place = std::nullopt);
    Opening* opening(const QString& canonicalPath) const;
    // The probe's verdict on an opening: its window, or the message why it can't be opened.
    void finishOpening(int id, int verdict, const QByteArray& bytes);
    // The opening window was closed before the check was through: the opening is given up.
    void abandonOpening(int id);
    void closeOpeningWindow(Opening& opening);
    // Tells the user why the file can't be opened.
    void tellCannotOpen(const QString& canonicalPath, const DocumentFileError& error, QWidget* parent);
    Entry* entry(const QMainWindow* window) const;
    void updateTitle(Entry& entry);
    // Asks about unsaved changes; true when the window may close.
    bool mayClose(Entry& entry);
    bool closeWindowsAnswered();
    // The number of redaction marks waiting in the window.
    static int waitingMarks(const Entry& entry);
    // Asks about the waiting marks before a save and applies them when asked to; false: cancelled.
    bool settleMarksBeforeSave(Entry& entry);
    // Applies the waiting marks; whether nothing was found left under them.
    static bool applyMarks(Entry& entry);
    // The saves themselves, with no question about marks.
    bool saveEntry(Entry& entry);
    bool saveEntryAs(Entry& entry);
    bool saveTo(Entry& entry, const QString& path);
    int nextUntitledNumber() const;

    Services services_;
    std::unique_ptr<RecentDocuments> recent_;
    std::vector<std::unique_ptr<Entry>> entries_;
    // Files being checked before they open, in the order they were asked for.
    std::vector<std::unique_ptr<Opening>> openings_;
    int nextOpeningId_ = 1;
    // Windows whose close has been decided (answered or saved): their close event asks nothing.
    bool closingDecided_ = false;
};

}  // namespace tolva
