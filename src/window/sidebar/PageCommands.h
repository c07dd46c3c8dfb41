#pragma once

#include <functional>
#include <set>

#include <QPointer>
#include <QString>
#include <QStringList>

class QMenu;
class QWidget;

namespace tolva {

class DocumentSession;

// The one menu of page operations for a set of pages: Rotate Left and Right, Insert Blank Page,
// Insert from File…, Extract Page(s)… and Delete Page(s). It is the context menu of the sidebar's
// page list, the window's Pages menu (for the current page) and the page organizer's context and
// "More" menus (for its selection).
//
// Every command but Extract changes the document through the session's page edits, each as one
// undo step there. Extract writes the chosen pages, in ascending order, into a new file through a
// temporary file and a rename, so that a failed write leaves a file already there as it was; the
// window's document, its undo steps and its revision stay untouched. Delete is disabled while the
// pages are all the pages of the document.
//
// Built anew each time its menu is; its pages are fixed for that build. Main thread only.
class PageCommands {
public:
    // The open and save panels; an empty member takes the standard dialog (tests answer them).
    struct Panels {
        // The PDF files to insert, with the panel's message; empty: cancelled.
        std::function<QStringList(QWidget* parent, const QString& message)> choosePDFs;
        // Where to write the extracted pages, the name preset; empty: cancelled.
        std::function<QString(QWidget* parent, const QString& suggestedPath)> chooseDestination;
    };

    PageCommands(DocumentSession& session, std::set<int> pages, Panels panels = {});

    const std::set<int>& pages() const { return pages_; }

    // "Extract Page…" for one page, else "Extract N Pages…"; "Delete Page", else "Delete N Pages".
    static QString extractTitle(int count);
    static QString deleteTitle(int count);
    // The file name offered for extracted pages.
    static QString extractedFileName();

    // Adds the items to the menu; the panels open over `parent`.
    void addTo(QMenu& menu, QWidget* parent = nullptr) const;

    // The items' actions.
    void rotate(int degrees) const;
    // A blank page after the highest index (after index 0 when there are no pages).
    void insertBlankPage() const;
    // The page after which inserted files go: the highest index, or 0 when there are no pages.
    int insertionBase() const;
    // "Choose PDFs to insert after page N." with N the 1-based number of that page.
    QString insertMessage() const;
    // Asks for PDF files and inserts their pages after insertionBase(), as one step, once they are
    // read (off the main thread: the window goes on working meanwhile).
    void insertFromFile(QWidget* parent) const;
    void insertFiles(const QStringList& files) const;
    // Asks where to write the pages and writes them there.
    void extractPages(QWidget* parent) const;
    // Writes the pages (those that exist, ascending) as a new PDF at `path`. A failure shows the
    // generic write error as a toast and answers false; nothing of the document changes either way.
    bool writePages(const QString& path) const;
    bool canDelete() const;
    void deletePages() const;

private:
    QPointer<DocumentSession> session_;
    std::set<int> pages_;
    Panels panels_;
};

}  // namespace tolva
