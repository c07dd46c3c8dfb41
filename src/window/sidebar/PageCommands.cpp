/*
 * Carries out the page menu's commands for a fixed set of 0-based page indexes. addTo builds the
 * items and gives every action its own copy of the commands, which either hand the work to the
 * session's page edits or, for extraction, build a separate document and write it to a file.
 * Commands that need a path ask a panel first and pass the answer on to insertFiles or writePages.
 * The session is held by a guarded pointer, so each command tests it and does nothing once the
 * session is gone.
 */
#include "window/sidebar/PageCommands.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>

#include "canvas/CanvasColors.h"
#include "pdf/PDFDocument.h"
#include "session/AtomicFile.h"
#include "session/DocumentSession.h"
#include "session/PageEdits.h"
#include "window/CommandTable.h"
#include "window/WindowSymbols.h"

namespace tolva {
namespace {

QStringList choosePDFsWithDialog(QWidget* parent, const QString& message)
{
    QFileDialog dialog(parent, message, QString(),
                       QCoreApplication::translate("PageCommands", "PDF Documents (*.pdf)"));
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setLabelText(QFileDialog::Accept, QCoreApplication::translate("PageCommands", "Insert"));
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

QString chooseDestinationWithDialog(QWidget* parent, const QString& suggested)
{
    QFileDialog dialog(parent, QCoreApplication::translate("PageCommands", "Extract Pages"), suggested,
                       QCoreApplication::translate("PageCommands", "PDF Documents (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // A name typed without a suffix gets this one.
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(suggested);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

}  // namespace

PageCommands::PageCommands(DocumentSession& session, std::set<int> pages, Panels panels)
    : session_(&session),
      pages_(std::move(pages)),
      panels_(std::move(panels))
{
    // Filled in here so that the commands can call both panels without testing them; calling an
    // empty std::function would throw.
    if (!panels_.choosePDFs)
        panels_.choosePDFs = choosePDFsWithDialog;
    if (!panels_.chooseDestination)
        panels_.chooseDestination = chooseDestinationWithDialog;
}

QString PageCommands::extractTitle(int count)
{
    return count == 1 ? QCoreApplication::translate("PageCommands", "Extract Page…")
                      : QCoreApplication::translate("PageCommands", "Extract %n Pages…", nullptr, count);
}

QString PageCommands::deleteTitle(int count)
{
    return count == 1 ? QCoreApplication::translate("PageCommands", "Delete Page")
                      : QCoreApplication::translate("PageCommands", "Delete %n Pages", nullptr, count);
}

QString PageCommands::extractedFileName()
{
    return QCoreApplication::translate("PageCommands", "Extracted Pages.pdf");
}

void PageCommands::addTo(QMenu& menu, QWidget* parent) const
{
    const QColor ink = canvasColors::primary(parent ? parent->palette() : QApplication::palette());
    const int count = int(pages_.size());
    auto add = [&](WindowSymbol symbol, const QString& title, auto action) {
        QAction* item = menu.addAction(windowSymbols::icon(symbol, ink, 16), literalActionText(title));
        QObject::connect(item, &QAction::triggered, &menu, action);
        return item;
    };
    // Each item works on a copy of the commands: the menu may outlive whoever built it.
    const PageCommands commands = *this;
    // The parent may be destroyed while the menu still exists; the guarded pointer then gives null
    // instead of a dangling address.
    QPointer<QWidget> over(parent);
    add(WindowSymbol::rotateLeft, QCoreApplication::translate("PageCommands", "Rotate Left"),
        [commands] { commands.rotate(-90); });
    add(WindowSymbol::rotateRight, QCoreApplication::translate("PageCommands", "Rotate Right"),
        [commands] { commands.rotate(90); });
    menu.addSeparator();
    add(WindowSymbol::docBadgePlus, QCoreApplication::translate("PageCommands", "Insert Blank Page"),
        [commands] { commands.insertBlankPage(); });
    add(WindowSymbol::docOnDoc, QCoreApplication::translate("PageCommands", "Insert from File…"),
        [commands, over] { commands.insertFromFile(over); });
    add(WindowSymbol::share, extractTitle(count), [commands, over] { commands.extractPages(over); });
    menu.addSeparator();
    QAction* remove = add(WindowSymbol::trash, deleteTitle(count), [commands] { commands.deletePages(); });
    // Worked out as the menu is built; the item does not follow later changes of the document.
    remove->setEnabled(canDelete());
    remove->setObjectName(QStringLiteral("delete"));
}

void PageCommands::rotate(int degrees) const
{
    if (session_)
        PageEdits(*session_).rotatePages(pages_, degrees);
}

int PageCommands::insertionBase() const
{
    // A std::set is sorted, so its last element is the highest index: pages {1, 4} give 4.
    return pages_.empty() ? 0 : *pages_.rbegin();
}

void PageCommands::insertBlankPage() const
{
    if (session_)
        PageEdits(*session_).insertBlankPage(insertionBase());
}

QString PageCommands::insertMessage() const
{
    // Indexes count from 0 and the message from 1, so base 4 reads as page 5. Widening before the
    // addition keeps the largest int from overflowing.
    return QCoreApplication::translate("PageCommands", "Choose PDFs to insert after page %1.")
        .arg(qint64(insertionBase()) + 1);
}

void PageCommands::insertFromFile(QWidget* parent) const
{
    if (!session_)
        return;
    const QStringList files = panels_.choosePDFs(parent, insertMessage());
    if (!files.isEmpty())
        insertFiles(files);
}

void PageCommands::insertFiles(const QStringList& files) const
{
    // Base 4 is passed on as 5, the index right after it, whereas insertBlankPage passes the base
    // itself. The session is tested again because it may have gone while the panel was open.
    if (session_)
        PageEdits(*session_).insertPagesInBackground(files, insertionBase() + 1);
}

void PageCommands::extractPages(QWidget* parent) const
{
    if (!session_)
        return;
    // A document without a file of its own starts the panel in the home folder, others in the
    // folder of their file.
    const QString folder = session_->fileURL().isEmpty() ? QDir::homePath() : QFileInfo(session_->fileURL()).path();
    const QString path = panels_.chooseDestination(parent, QDir(folder).filePath(extractedFileName()));
    if (!path.isEmpty())
        writePages(path);
}

bool PageCommands::writePages(const QString& path) const
{
    if (!session_)
        return false;
    const PDFDocument& source = session_->pdf();
    std::vector<int> indexes;
    for (const int index : pages_) {
        // The indexes were fixed when the commands were made and the document may have lost pages
        // since, so those that no longer name a page are dropped.
        if (index >= 0 && index < source.pageCount() && source.page(index))
            indexes.push_back(index);
    }
    const auto extracted = PDFDocument::create();
    bool written = false;
    // The flag stays false unless the new document is made, takes the pages, gives its bytes and
    // is written with result 0, so one toast serves all these failures.
    if (extracted && extracted->insertPages(source, indexes, 0)) {
        if (const auto bytes = extracted->data())
            written = writeFileAtomically(path, *bytes) == 0;
    }
    if (!written)
        session_->showToast(QCoreApplication::translate("PageCommands", "The file couldn’t be saved."));
    return written;
}

bool PageCommands::canDelete() const
{
    // Compares counts only: in a document of 3 pages, 2 chosen pages can be deleted and 3 cannot.
    return session_ && pages_.size() < size_t(session_->pdf().pageCount());
}

void PageCommands::deletePages() const
{
    if (session_)
        PageEdits(*session_).deletePages(pages_);
}

}  // namespace tolva
