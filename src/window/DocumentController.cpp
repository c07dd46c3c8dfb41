/*
 * Keeps the list of open document windows and carries each file from a requested path to a window,
 * through saves, to a close that may first ask questions. Opening has two stages: open reads the
 * bytes and starts a probe, and finishOpening later turns the verdict into a window or an error
 * message. Both stages meet in openings_, while finished windows live in entries_, and nearly
 * every query searches one of these two lists. Saves ask about waiting redaction marks before
 * anything is written. Closing goes through the event filter, which lets mayClose decide, unless
 * closingDecided_ says the questions are already answered.
 */
#include "window/DocumentController.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

#include "preferences/Settings.h"
#include "redaction/RedactionModel.h"
#include "redaction/view/ApplyRedactionsSheet.h"
#include "session/DocumentFileError.h"
#include "window/OpeningWindow.h"
#include "window/RecentDocuments.h"
#include "window/TolvaCommands.h"

namespace tolva {

// One record per document window, held by unique_ptr in entries_ so that its address stays the
// same while the vector grows. It is added in addWindow and erased when the window's destroyed
// signal arrives. An empty path is what marks a new document throughout the controller.
struct DocumentController::Entry {
    DocumentWindowParts parts;
    // The window as an object, never used as a window: what its `destroyed` names.
    const QObject* windowObject = nullptr;
    // Canonical; empty for a new document.
    QString path;
    // For a new document: "Untitled" (1), "Untitled 2" …
    int untitledNumber = 0;
    // Not owned by the entry: it reads as null once the object is gone, and the commands getter
    // then returns null.
    QPointer<TolvaCommands> commands;
    // The file as it was when it was read or last saved here: another program's change since
    // then shows as a different time or size.
    QDateTime fileModified;
    // No file has this size, so an entry that was never noted can't pass for one that matches its
    // file.
    qint64 fileSize = -1;

    // Called after a file was opened and after each successful saveTo, so that the controller's
    // own write isn't later taken for another program's.
    void noteFileOnDisk()
    {
        const QFileInfo info(path);
        fileModified = info.lastModified();
        fileSize = info.size();
    }
    // Either difference is enough: a file noted at 1000 bytes and now 1200 counts as changed, and
    // so does one of equal size with another time. A file that no longer exists counts as
    // unchanged, so saving writes it again without a question.
    bool fileChangedOnDisk() const
    {
        const QFileInfo info(path);
        return info.exists() && (info.lastModified() != fileModified || info.size() != fileSize);
    }
};

// A file between open and its verdict. It leaves openings_ through finishOpening or
// abandonOpening, whichever comes first, and the later one finds nothing under its id and returns.
struct DocumentController::Opening {
    // Callbacks carry this number instead of a pointer, since the record may be gone when they
    // run. Ids only count up, so a late callback doesn't meet a newer opening by mistake.
    int id = 0;
    QString path;  // canonical
    // Guarded because the user may close this window while the file is being checked;
    // finishOpening then falls back to the opening window.
    QPointer<QWidget> messageParent;
    QPointer<OpeningWindow> window;
    QPointer<QObject> probe;
    QMetaObject::Connection closed;  // the window's end gives the opening up
};

namespace {

DocumentController::SaveAnswer askToSaveWithDialog(QWidget* window, const QString& name)
{
    QMessageBox box(window);
    box.setIcon(QMessageBox::Warning);
    box.setWindowTitle(QCoreApplication::translate("DocumentController", "Save Changes"));
    // The name comes from the file: shown as it stands, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(QCoreApplication::translate("DocumentController", "Do you want to save the changes you made to “%1”?")
                    .arg(name));
    box.setInformativeText(
        QCoreApplication::translate("DocumentController", "Your changes will be lost if you don’t save them."));
    QPushButton* save = box.addButton(QCoreApplication::translate("DocumentController", "Save"),
                                      QMessageBox::AcceptRole);
    QPushButton* dontSave = box.addButton(QCoreApplication::translate("DocumentController", "Don’t Save"),
                                          QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QCoreApplication::translate("DocumentController", "Cancel"),
                                        QMessageBox::RejectRole);
    // Enter saves and Escape cancels, so neither key loses changes.
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save)
        return DocumentController::SaveAnswer::save;
    if (box.clickedButton() == dontSave)
        return DocumentController::SaveAnswer::dontSave;
    // Whatever is not one of the two buttons above counts as Cancel, the answer that keeps the
    // window and its changes.
    return DocumentController::SaveAnswer::cancel;
}

// The buttons depend on the moment. Before a save: apply, save without applying, cancel. Closing
// an edited document: the same with “Don’t Save” added. Closing an unedited one: apply, “Close
// Without Applying”, cancel, as there is nothing else to save.
DocumentController::MarksAnswer askAboutMarksWithDialog(QWidget* window, int count,
                                                        DocumentController::MarksMoment moment, bool edited)
{
    using Answer = DocumentController::MarksAnswer;
    QMessageBox box(window);
    box.setIcon(QMessageBox::Warning);
    box.setWindowTitle(QCoreApplication::translate("DocumentController", "Apply Redactions"));
    box.setTextFormat(Qt::PlainText);
    box.setText(QCoreApplication::translate("DocumentController", "%n marks aren’t applied yet.", nullptr, count));
    const bool closing = moment == DocumentController::MarksMoment::close;
    box.setInformativeText(
        closing ? QCoreApplication::translate(
                      "DocumentController", "Marks only cover what’s under them on the screen. Closing drops them, and "
                                            "the file keeps everything under them.")
                : QCoreApplication::translate("DocumentController",
                                              "Marks only cover what’s under them on the screen. A file saved without "
                                              "applying them still holds everything under them."));
    QPushButton* apply = box.addButton(QCoreApplication::translate("DocumentController", "Apply Redactions"),
                                       QMessageBox::AcceptRole);
    // These two stay null when the moment doesn't offer them, and the null checks after exec keep
    // a missing button from matching a missing click.
    QPushButton* save = nullptr;
    QPushButton* discard = nullptr;
    if (!closing || edited)
        save = box.addButton(QCoreApplication::translate("DocumentController", "Save Without Applying"),
                             QMessageBox::DestructiveRole);
    // Both labels lead to the same discard answer; only the wording follows whether edits are lost
    // along with the marks.
    if (closing)
        discard = box.addButton(edited ? QCoreApplication::translate("DocumentController", "Don’t Save")
                                       : QCoreApplication::translate("DocumentController", "Close Without Applying"),
                                QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QCoreApplication::translate("DocumentController", "Cancel"),
                                        QMessageBox::RejectRole);
    box.setDefaultButton(apply);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == apply)
        return Answer::apply;
    if (save && box.clickedButton() == save)
        return Answer::saveWithoutApplying;
    if (discard && box.clickedButton() == discard)
        return Answer::discard;
    return Answer::cancel;
}

bool askToOverwriteWithDialog(QWidget* window, const QString& name)
{
    QMessageBox box(window);
    box.setIcon(QMessageBox::Warning);
    box.setWindowTitle(QStringLiteral("Tolva"));
    box.setTextFormat(Qt::PlainText);
    box.setText(
        QCoreApplication::translate("DocumentController", "The file “%1” has been changed by another application.")
            .arg(name));
    box.setInformativeText(QCoreApplication::translate(
        "DocumentController", "Saving replaces the other application’s version with yours. Save anyway?"));
    QPushButton* save = box.addButton(QCoreApplication::translate("DocumentController", "Save Anyway"),
                                      QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QCoreApplication::translate("DocumentController", "Cancel"),
                                        QMessageBox::RejectRole);
    // Unlike the other questions, Enter cancels here: replacing another program's work takes a
    // deliberate click.
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == save;
}

// An empty string means cancelled; saveEntryAs relies on that and writes nothing.
QString askSavePathWithDialog(QWidget* window, const QString& suggested)
{
    QFileDialog dialog(window, QCoreApplication::translate("DocumentController", "Save As"), suggested,
                       QCoreApplication::translate("DocumentController", "PDF Documents (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // A name typed without ".pdf" gets it, and the dialog asks before replacing that file too.
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(suggested);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QStringList askOpenPathsWithDialog(QWidget* parent, const QString& folder)
{
    return QFileDialog::getOpenFileNames(parent, QCoreApplication::translate("DocumentController", "Open"), folder,
                                         QCoreApplication::translate("DocumentController", "PDF Documents (*.pdf)"));
}

void showErrorWithDialog(QWidget* parent, const QString& message, const QString& detail)
{
    QMessageBox box(parent);
    box.setIcon(QMessageBox::Warning);
    box.setWindowTitle(QStringLiteral("Tolva"));
    // Messages can contain file names, which must not be read as rich text.
    box.setTextFormat(Qt::PlainText);
    box.setText(message);
    box.setInformativeText(detail);
    box.exec();
}

}  // namespace

DocumentController::DocumentController(Services services, QObject* parent)
    : QObject(parent),
      services_(std::move(services))
{
    // Fills in the services that were left empty, so the rest of the class calls them without
    // checking. makeWindow gets no default and must be supplied, since addWindow calls it for
    // every document; an empty probe is dealt with in open.
    if (!services_.settings)
        services_.settings = &Settings::shared();
    if (!services_.askToSave)
        services_.askToSave = askToSaveWithDialog;
    if (!services_.askAboutMarks)
        services_.askAboutMarks = askAboutMarksWithDialog;
    if (!services_.askToOverwrite)
        services_.askToOverwrite = askToOverwriteWithDialog;
    if (!services_.askSavePath)
        services_.askSavePath = askSavePathWithDialog;
    if (!services_.askOpenPaths)
        services_.askOpenPaths = askOpenPathsWithDialog;
    if (!services_.showError)
        services_.showError = showErrorWithDialog;
    // Has to come after the settings default above, because it dereferences that pointer.
    recent_ = std::make_unique<RecentDocuments>(*services_.settings);
}

DocumentController::~DocumentController()
{
    // Files being checked are given up, their windows with them.
    const auto openings = std::move(openings_);
    // The lists are emptied before anything is deleted, so code that runs during the deletions
    // finds no record that is half gone.
    openings_.clear();
    for (const auto& o : openings) {
        // Cut first, or deleting the window would call abandonOpening on a controller that is
        // being destroyed.
        disconnect(o->closed);
        delete o->probe.data();
        delete o->window.data();
    }
    // Windows still open go with the controller that made them, without a question.
    const auto entries = std::move(entries_);
    entries_.clear();
    for (const auto& e : entries) {
        if (e->parts.window) {
            // The filter and the connections go before the window does: the destroyed handler
            // would otherwise touch entries_ and emit windowsChanged from within the destructor.
            e->parts.window->removeEventFilter(this);
            disconnect(e->parts.window, nullptr, this, nullptr);
            delete e->parts.window.data();
        }
    }
}

QString DocumentController::canonicalPath(const QString& path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    // Qt gives an empty canonical path for a file that doesn't exist. The fallback still tidies
    // the path, so a missing "/docs/a/../b.pdf" becomes "/docs/b.pdf", but symbolic links stay
    // unresolved until the file exists.
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

QMainWindow* DocumentController::newDocument()
{
    // The empty path makes addWindow treat this as an untitled document and give it a number.
    return addWindow(std::make_shared<PDFFileDocument>(), {});
}

void DocumentController::open(const QString& path, QWidget* messageParent)
{
    const QString canonical = canonicalPath(path);
    // Compared by canonical path, so a symbolic link to an open file finds the window that already
    // shows it.
    if (QMainWindow* window = windowForFile(canonical)) {
        bringToFront(window);
        recent_->add(canonical);
        return;
    }
    // A second request while the check is running joins the first, which keeps the paths in
    // openings_ unique.
    if (Opening* pending = opening(canonical)) {
        if (pending->window) {
            pending->window->raise();
            pending->window->activateWindow();
        }
        return;
    }
    QByteArray bytes;
    try {
        // Read once. The same bytes go to the probe and later to finishOpening, so the verdict is
        // about exactly what gets opened, even if the file changes on disk in between.
        bytes = PDFFileDocument::readBytes(canonical);
    } catch (const DocumentFileError& error) {
        tellCannotOpen(canonical, error, messageParent);
        return;
    }
    auto pending = std::make_unique<Opening>();
    const int id = nextOpeningId_++;
    pending->id = id;
    pending->path = canonical;
    pending->messageParent = messageParent;
    auto* window = new OpeningWindow(QFileInfo(canonical).fileName());
    pending->window = window;
    // The window is gone by the time this comes: nothing of it is used.
    pending->closed = connect(window, &QObject::destroyed, this, [this, id] { abandonOpening(id); });
    const PDFOpenProbe probe = services_.probe ? services_.probe() : PDFOpenProbe();
    // The verdict is taken up once the probe's own signal is through.
    pending->probe = probe.start(bytes, this, [this, id, bytes](PDFOpenProbe::Verdict verdict) {
        QMetaObject::invokeMethod(
            this, [this, id, bytes, verdict] { finishOpening(id, int(verdict), bytes); }, Qt::QueuedConnection);
    });
    // Listed after the probe was started. That is early enough because the verdict is queued:
    // finishOpening can't run before control is back in the event loop, and by then the record is
    // here.
    openings_.push_back(std::move(pending));
    window->show();
    window->raise();
    window->activateWindow();
}

QWidget* DocumentController::openingWindow(const QString& path) const
{
    const Opening* pending = opening(canonicalPath(path));
    return pending ? pending->window.data() : nullptr;
}

DocumentController::Opening* DocumentController::opening(const QString& canonical) const
{
    for (const auto& o : openings_)
        if (o->path == canonical)
            return o.get();
    return nullptr;
}

void DocumentController::finishOpening(int id, int verdict, const QByteArray& bytes)
{
    // Not finding the id is normal: the opening window may have been closed while the queued
    // verdict was on its way.
    const auto found = std::find_if(openings_.begin(), openings_.end(), [id](const auto& o) { return o->id == id; });
    if (found == openings_.end())
        return;
    // Taken off the list before any message box runs its own event loop. If the opening window is
    // closed during that time, abandonOpening finds nothing, so openingEnded isn't emitted twice.
    const std::unique_ptr<Opening> done = std::move(*found);
    openings_.erase(found);
    // Opened in this process only when the probe opened the file or refused it the ordinary way.
    const auto opened = PDFOpenProbe::openAfter(PDFOpenProbe::Verdict(verdict), bytes);
    std::shared_ptr<PDFFileDocument> file;
    try {
        file = PDFFileDocument::fromOpened(done->path, opened);
    } catch (const DocumentFileError& error) {
        // The opening window may have to carry the message, so it is closed only after the message
        // has been dismissed.
        tellCannotOpen(done->path, error, done->messageParent ? done->messageParent.data() : done->window.data());
        closeOpeningWindow(*done);
        emit openingEnded(done->path, nullptr);
        return;
    }
    recent_->add(done->path);
    // The document's window takes the place of the opening window, which goes first: the new
    // window is then the active one.
    std::optional<QPoint> place;
    // An opening window that is hidden or already gone leaves no position, and the new window is
    // placed as usual.
    if (done->window && done->window->isVisible())
        place = done->window->pos();
    closeOpeningWindow(*done);
    QMainWindow* window = addWindow(std::move(file), done->path, place);
    if (Entry* e = entry(window))
        e->noteFileOnDisk();
    emit openingEnded(done->path, window);
}

void DocumentController::abandonOpening(int id)
{
    const auto found = std::find_if(openings_.begin(), openings_.end(), [id](const auto& o) { return o->id == id; });
    if (found == openings_.end())
        return;
    // Held locally so that the path is still there for the signal after the record has left the
    // list.
    const std::unique_ptr<Opening> given = std::move(*found);
    openings_.erase(found);
    // Stops the probe; its verdict never comes.
    delete given->probe.data();
    emit openingEnded(given->path, nullptr);
}

void DocumentController::closeOpeningWindow(Opening& opening)
{
    // Without this, deleting the window below would be reported to abandonOpening as if the user
    // had closed it.
    disconnect(opening.closed);
    if (OpeningWindow* window = opening.window) {
        // Hidden and deleted rather than closed: the last window closing would end the application.
        window->hide();
        delete window;
    }
}

void DocumentController::tellCannotOpen(const QString& canonical, const DocumentFileError& error, QWidget* parent)
{
    // For a file "plan.pdf", a message that contains "plan.pdf" is shown alone; any other becomes
    // the detail under a heading with the name.
    const QString name = QFileInfo(canonical).fileName();
    // Messages that name the file stand alone; the others get a heading that does.
    if (error.message().contains(name))
        services_.showError(parent, error.message(), {});
    else
        services_.showError(parent, tr("The file “%1” couldn’t be opened.").arg(name), error.message());
    // A file that is gone leaves the recent list.
    if (error.kind() == DocumentFileError::Kind::noSuchFile)
        recent_->remove(canonical);
}

void DocumentController::openFiles(const QStringList& paths)
{
    // Each call returns while its file is still being checked, so several checks can be under way
    // together and windows appear in the order the verdicts arrive.
    for (const QString& path : paths)
        open(path);
}

void DocumentController::showOpenPanel(QWidget* parent)
{
    // A parent that is a child widget is traced to its top-level window. With no document file
    // behind it the path is empty, and the panel starts in the documents folder.
    const QString file = filePath(qobject_cast<QMainWindow*>(parent ? parent->window() : nullptr));
    const QString folder = file.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                          : QFileInfo(file).absolutePath();
    const QStringList paths = services_.askOpenPaths(parent, folder);
    for (const QString& path : paths)
        open(path, parent);
}

QMainWindow* DocumentController::addWindow(std::shared_ptr<PDFFileDocument> file, const QString& path,
                                           std::optional<QPoint> place)
{
    // The entry isn't in entries_ yet, so nextUntitledNumber doesn't count it against itself. If
    // makeWindow yields no window, the entry is dropped and nothing was registered.
    auto entry = std::make_unique<Entry>();
    entry->path = path;
    if (path.isEmpty())
        entry->untitledNumber = nextUntitledNumber();
    entry->parts = services_.makeWindow(std::move(file), path);
    QMainWindow* window = entry->parts.window;
    if (!window)
        return nullptr;
    // An accepted close therefore deletes the window, and its destroyed signal is what removes the
    // entry. Without this attribute closed documents would stay in entries_.
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Puts eventFilter in front of the window's close events, where the questions are asked.
    window->installEventFilter(this);
    if (entry->parts.session && !path.isEmpty())
        entry->parts.session->setFileURL(path);
    if (UndoManager* undo = entry->parts.undoManager) {
        // The raw pointer holds because the entry stays at one address until its window is
        // destroyed, and having the window as context ends the connection with it.
        Entry* raw = entry.get();
        connect(undo, &UndoManager::editedChanged, window, [this, raw] { updateTitle(*raw); });
    }
    // By the time `destroyed` comes the window is a QMainWindow no more: the entry is found by the
    // object's address alone (its QPointer would be read as the window it no longer is).
    entry->windowObject = window;
    connect(window, &QObject::destroyed, this, [this](QObject* gone) {
        std::erase_if(entries_, [gone](const auto& e) { return e->windowObject == gone; });
        emit windowsChanged();
    });
    // Must be listed before updateTitle, which reaches displayName and isEdited; both look the
    // window up in entries_ and would find no name and no edits.
    Entry& added = *entries_.emplace_back(std::move(entry));
    added.commands = new TolvaCommands(*this, window);
    updateTitle(added);
    // Moved before it is shown, so that it doesn't appear elsewhere and then jump.
    if (place)
        window->move(*place);
    window->show();
    bringToFront(window);
    emit windowsChanged();
    return window;
}

DocumentController::Entry* DocumentController::entry(const QMainWindow* window) const
{
    for (const auto& e : entries_)
        if (e->parts.window == window)
            return e.get();
    return nullptr;
}

const DocumentWindowParts* DocumentController::parts(const QMainWindow* window) const
{
    const Entry* e = entry(window);
    // Points into the entry, so it is good only as long as the window lives; don't keep it across
    // a close.
    return e ? &e->parts : nullptr;
}

QString DocumentController::filePath(const QMainWindow* window) const
{
    const Entry* e = entry(window);
    return e ? e->path : QString();
}

QString DocumentController::displayName(const QMainWindow* window) const
{
    const Entry* e = entry(window);
    if (!e)
        return {};
    if (!e->path.isEmpty())
        return QFileInfo(e->path).fileName();
    // Number 1 gives plain "Untitled", number 2 gives "Untitled 2".
    return e->untitledNumber <= 1 ? tr("Untitled") : tr("Untitled %1").arg(e->untitledNumber);
}

TolvaCommands* DocumentController::commands(const QMainWindow* window) const
{
    const Entry* e = entry(window);
    return e ? e->commands.data() : nullptr;
}

bool DocumentController::isEdited(const QMainWindow* window) const
{
    const Entry* e = entry(window);
    return e && e->parts.undoManager && e->parts.undoManager->isEdited();
}

std::vector<QMainWindow*> DocumentController::windows() const
{
    std::vector<QMainWindow*> result;
    for (const auto& e : entries_)
        if (e->parts.window)
            result.push_back(e->parts.window);
    return result;
}

QMainWindow* DocumentController::windowForFile(const QString& path) const
{
    const QString canonical = canonicalPath(path);
    for (const auto& e : entries_)
        if (e->parts.window && !e->path.isEmpty() && e->path == canonical)
            return e->parts.window;
    return nullptr;
}

int DocumentController::nextUntitledNumber() const
{
    // The lowest number no open new document has.
    int number = 1;
    // With "Untitled" and "Untitled 3" open, 1 is taken and 2 is free, so the next is "Untitled
    // 2". A document saved to a file has a path and gives its number back.
    while (std::any_of(entries_.begin(), entries_.end(),
                       [number](const auto& e) { return e->path.isEmpty() && e->untitledNumber == number; }))
        ++number;
    return number;
}

void DocumentController::updateTitle(Entry& entry)
{
    QMainWindow* window = entry.parts.window;
    if (!window)
        return;
    // "[*]" is where the window shows its modified marker; a literal one in a file name is doubled.
    QString name = displayName(window);
    // A file "a[*]b.pdf" gives the title "a[*][*]b.pdf[*]": the doubled marker shows as a literal
    // "[*]", and the last one holds the place of the modified sign.
    name.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
    window->setWindowTitle(name + QLatin1String("[*]"));
    window->setWindowFilePath(entry.path);
    window->setWindowModified(isEdited(window));
}

void DocumentController::bringToFront(QMainWindow* window)
{
    if (window->isMinimized())
        window->showNormal();
    window->raise();
    window->activateWindow();
}

bool DocumentController::saveTo(Entry& entry, const QString& path)
{
    DocumentSession* session = entry.parts.session;
    if (!session)
        return false;
    try {
        // A failure leaves through the catch with the entry's path and noted file state untouched,
        // so the window goes on belonging to its former file.
        session->saveTo(path);
    } catch (const DocumentFileError& error) {
        services_.showError(entry.parts.window, error.message(), {});
        return false;
    }
    // Worked out again after the write: a new file had no canonical path before it existed.
    // Skipping this could leave a path through a symbolic link that windowForFile would not match.
    entry.path = canonicalPath(path);
    // The session, and with it the window, know the file by the same path as the controller.
    session->setFileURL(entry.path);
    entry.noteFileOnDisk();
    return true;
}

int DocumentController::waitingMarks(const Entry& entry)
{
    DocumentSession* session = entry.parts.session;
    // Without a session there are no marks, so a count above zero also tells callers that the
    // session exists.
    return session ? session->controller<RedactionModel>().markCount() : 0;
}

bool DocumentController::applyMarks(Entry& entry)
{
    // A window that brings its own way of applying is used first; otherwise the model is applied
    // directly, with the metadata choice from the session's settings.
    if (entry.parts.applyRedactions)
        return entry.parts.applyRedactions().isClean();
    // Dereferenced without a check because both callers come here only after waitingMarks found
    // marks, which takes a session.
    DocumentSession& session = *entry.parts.session;
    return session.controller<RedactionModel>()
        .apply(ApplyRedactionsSheet::clearsMetadata(session.settings()))
        .isClean();
}

bool DocumentController::settleMarksBeforeSave(Entry& entry)
{
    const int marks = waitingMarks(entry);
    if (marks == 0)
        return true;
    QMainWindow* window = entry.parts.window;
    switch (services_.askAboutMarks(window, marks, MarksMoment::save, isEdited(window))) {
    case MarksAnswer::apply:
        // The report shows over the window; what it says does not stop the save of a document
        // that holds less than before.
        applyMarks(entry);
        return true;
    case MarksAnswer::saveWithoutApplying:
        return true;
    // Discard belongs to closing. Before a save it is treated like Cancel, so nothing is written.
    case MarksAnswer::discard:
    case MarksAnswer::cancel:
        return false;
    }
    return false;
}

bool DocumentController::save(QMainWindow* window)
{
    Entry* e = entry(window);
    // Marks are settled before the file is chosen or compared. Marks applied here stay applied
    // even if the user then cancels the save panel and this returns false.
    if (!e || !settleMarksBeforeSave(*e))
        return false;
    return saveEntry(*e);
}

bool DocumentController::saveEntry(Entry& entry)
{
    QMainWindow* window = entry.parts.window;
    // A new document has no file to compare or overwrite, so it goes to the panel instead.
    if (entry.path.isEmpty())
        return saveEntryAs(entry);
    // Saving over what another program wrote since would lose its work without a word.
    if (entry.fileChangedOnDisk() && !services_.askToOverwrite(window, QFileInfo(entry.path).fileName()))
        return false;
    if (!saveTo(entry, entry.path))
        return false;
    recent_->add(entry.path);
    updateTitle(entry);
    return true;
}

bool DocumentController::saveAs(QMainWindow* window)
{
    Entry* e = entry(window);
    if (!e || !settleMarksBeforeSave(*e))
        return false;
    return saveEntryAs(*e);
}

bool DocumentController::saveEntryAs(Entry& entry)
{
    QMainWindow* window = entry.parts.window;
    const QString folder = entry.path.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                                : QFileInfo(entry.path).absolutePath();
    // The second new document is suggested as "Untitled 2.pdf" in the documents folder; a document
    // with a file is offered its own folder and name.
    const QString name = entry.path.isEmpty() ? displayName(window) + QLatin1String(".pdf")
                                              : QFileInfo(entry.path).fileName();
    const QString chosen = services_.askSavePath(window, QDir(folder).filePath(name));
    if (chosen.isEmpty())
        return false;
    // Canonical before the comparison, so that another spelling of an open file's path is
    // recognised. Choosing the window's own file is allowed.
    const QString canonical = canonicalPath(chosen);
    // Two windows over one file would each save over the other's changes.
    if (QMainWindow* other = windowForFile(canonical); other && other != window) {
        services_.showError(window, tr("“%1” is open in another window.").arg(QFileInfo(canonical).fileName()),
                            tr("Close that window first, or save under another name."));
        return false;
    }
    if (!saveTo(entry, canonical))
        return false;
    entry.untitledNumber = 0;
    recent_->add(entry.path);
    updateTitle(entry);
    return true;
}

bool DocumentController::mayClose(Entry& entry)
{
    // Set while closeWindowsAnswered runs. A discarded document still counts as edited then, so
    // without this the same question would come again.
    if (closingDecided_)
        return true;
    QMainWindow* window = entry.parts.window;
    // Marks are not the document: they are asked about on their own, also when nothing else
    // changed, and never offered to be "saved".
    if (const int marks = waitingMarks(entry)) {
        bringToFront(window);
        switch (services_.askAboutMarks(window, marks, MarksMoment::close, isEdited(window))) {
        case MarksAnswer::apply: {
            // The save stands on the left of the && so that it runs whatever the report said. If
            // something was left, the file is written and the window stays all the same.
            const bool clean = applyMarks(entry);
            // A report that found something left stays in view, with its window.
            return saveEntry(entry) && clean;
        }
        // Goes to saveEntry and not to save, which would ask about the same marks a second time.
        case MarksAnswer::saveWithoutApplying:
            return saveEntry(entry);
        // Drops the marks and any other unsaved changes together, with no second question about
        // the changes.
        case MarksAnswer::discard:
            return true;
        case MarksAnswer::cancel:
            return false;
        }
        return false;
    }
    if (!isEdited(window))
        return true;
    bringToFront(window);
    switch (services_.askToSave(window, displayName(window))) {
    case SaveAnswer::save:
        return saveEntry(entry);
    case SaveAnswer::dontSave:
        return true;
    case SaveAnswer::cancel:
        return false;
    }
    return false;
}

bool DocumentController::close(QMainWindow* window)
{
    if (!entry(window))
        return false;
    // The close event asks (the window's own close button takes the same road).
    return window->close();
}

bool DocumentController::askAboutUnsavedChanges()
{
    // In the order the windows were opened; a window may close (and with it its entry go) while a
    // question is open.
    std::vector<QPointer<QMainWindow>> windows;
    for (QMainWindow* window : this->windows())
        windows.emplace_back(window);
    // Each window is looked up again just before its question, since the earlier questions ran
    // event loops. Saves already made stay made when a later answer is Cancel.
    for (const auto& window : windows) {
        Entry* e = window ? entry(window) : nullptr;
        if (e && !mayClose(*e))
            return false;
    }
    return true;
}

bool DocumentController::closeAll()
{
    // First every question; then the windows close without asking again. A Cancel (or a failed
    // save) stops here and every window stays.
    if (!askAboutUnsavedChanges())
        return false;
    return closeWindowsAnswered();
}

void DocumentController::closeAllAnswered()
{
    closeWindowsAnswered();
}

bool DocumentController::closeWindowsAnswered()
{
    std::vector<QPointer<QMainWindow>> windows;
    for (QMainWindow* window : this->windows())
        windows.emplace_back(window);
    // Answers aren't stored per window; this one flag stands for all of them while the loop closes
    // the windows.
    closingDecided_ = true;
    bool closed = true;
    for (const auto& window : windows)
        if (window && !window->close())
            closed = false;
    // Must be cleared again, or later closes would drop unsaved changes without asking.
    closingDecided_ = false;
    return closed;
}

bool DocumentController::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Close) {
        if (Entry* e = entry(qobject_cast<QMainWindow*>(watched))) {
            if (!mayClose(*e)) {
                // Both steps count: ignoring the event tells Qt to keep the window, and returning
                // true keeps the event from reaching the window's own handler, which could accept
                // it.
                event->ignore();
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace tolva
