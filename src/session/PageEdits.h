#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QStringList>

#include "pdf/PDFPageEditCycle.h"
#include "session/PDFFileDocument.h"

namespace tolva {

class DocumentSession;
class PDFPage;

// The session's page edits: turning, deleting, moving and inserting pages, putting back what the
// engine rewrote of pages, and swapping a page for another. Each changes the document in place and records one change
// whose undo step is again one of these edits, holding the very page objects that left, so that undo
// brings back the same pages with their annotations. Page identity survives every step.
//
// Pages are addressed by 0-based index; an index that names no page is skipped. Nothing here fails
// or throws: the cases in which nothing happens are given with each edit. After each edit a search
// that is on runs again, so that its hits never name a page that left the document.
//
// A view over a session, made where it is needed: PageEdits(session).deletePages({1, 3}).
// Main thread only.
class PageEdits {
public:
    using PlacedPage = std::pair<int, std::shared_ptr<PDFPage>>;
    using PageOrder = std::vector<std::shared_ptr<PDFPage>>;

    explicit PageEdits(DocumentSession& session) : session_(session) {}

    // Turns the pages by `angle` degrees (a multiple of 90; the callers pass 90 and -90): "Rotate
    // Right" for a positive angle, else "Rotate Left". Recorded even when no index names a page.
    void rotatePages(const std::set<int>& indexes, int angle);
    // "Delete Page" for one index, else "Delete Pages". Refused when the set has as many members as
    // the document has pages, or more: a document never loses its last page this way.
    void deletePages(const std::set<int>& indexes);
    // Puts pages back at their indexes, in ascending order ("Insert Pages").
    void restorePages(const std::vector<PlacedPage>& pages);
    // Moves the pages, as one block in their order, to `destination` counted among the pages that
    // stay ("Move Pages"); nothing is recorded when the order does not change.
    void movePages(const std::set<int>& indexes, int destination);
    // Puts the document's pages in this order ("Move Pages").
    void restorePageOrder(const PageOrder& order);
    // A blank page the size of the page at `after` (US Letter without one) after that page, then
    // shown ("Insert Page").
    void insertBlankPage(int after);
    // Every page of each file, in order, at `index` (0 to the page count) ("Insert Pages"). Files are
    // read as documents are opened, a file that crashes the parser included; one that cannot be
    // read (missing, unreadable, not a PDF, damaged, locked, too slow) is skipped, and a toast names
    // it. The files are read here, on the main thread: the window's commands use the background form.
    void insertPages(const QStringList& files, int index);
    // insertPages with the files read on a worker thread, so that the window goes on working while
    // a file is checked (reading one that hangs the parser takes the probe's whole time limit). The
    // pages go in once every file is read, at `index` clamped to the page count then; nothing
    // happens when the session is gone by then. `inserted` (optional) is told on the main thread
    // when the pages are in (or the files were all skipped).
    void insertPagesInBackground(const QStringList& files, int index, std::function<void()> inserted = {});
    // Swaps `old` for `replacement` at the same index under the caller's action name ("Edit Text",
    // "Recognize Text", "Apply Redactions" ...): destinations and links that led to the old page lead
    // to the new one, the page view follows when it showed the old page (or none), the session tells
    // `pageReplaced`, and undo swaps the two back under the same name. Nothing when `old` is not in
    // the document.
    void replacePage(const std::shared_ptr<PDFPage>& old, const std::shared_ptr<PDFPage>& replacement,
                     const char* actionName);
    // Has the engine rewrite what the page draws through the one-page edit cycle (PDFPageEditCycle):
    // `edit` gets the page alone and upright as PDF bytes and answers the edited bytes. The page
    // object stays, and with it its place, rotation, annotations, form fields and everything that
    // leads to it; only its content is new. One change under the caller's action name ("Edit Text",
    // "Delete Paragraph" ...), whose undo puts the content from before back (and redo the edited one
    // again); the session tells `pageRewritten`. False, with nothing changed or recorded, when the
    // page is not in the document, cannot be copied, the edit answers nothing or its bytes do not
    // make a page. An exception from the edit goes on to the caller; the page is then untouched.
    bool rewritePage(const std::shared_ptr<PDFPage>& page, const PDFPageEditCycle::Edit& edit,
                     const char* actionName);
    // The same with `edit` changing the upright page opened in the engine, which is put back as it
    // stands (no save of it read back). A copy that does not open throws its EngineError.
    bool rewritePageInEngine(const std::shared_ptr<PDFPage>& page, const PDFPageEditCycle::EngineEdit& edit,
                             const char* actionName);
    // Puts upright page bytes (as rewritePage hands out and takes) back as what the page draws, as
    // one change whose undo puts the content it replaced back: the undo and redo of rewritePage.
    // False, with nothing recorded, when the page is not in the document or the bytes make no page.
    bool restorePageContent(const std::shared_ptr<PDFPage>& page, const std::vector<uint8_t>& content,
                            const char* actionName);
    // rewritePage for several pages of the document at once, from bytes the engine made of them all
    // (a whole document with its images recompressed): page i of `edited` is what pages[i] draws from
    // now on, and what the pages share there is stored once. `before` holds what they draw now in
    // the same way (the document's own bytes); undo puts it back, and redo `edited` again. One
    // change under the caller's action name ("Compress"); the session tells `pageRewritten` for each
    // page. False, with nothing changed or recorded, when the bytes cannot be put back.
    bool rewritePages(const std::vector<std::shared_ptr<PDFPage>>& pages, std::vector<uint8_t> before,
                      std::vector<uint8_t> edited, const char* actionName);
    // The page was rewritten in place by an edit of the caller's own that takes more than its content
    // (a redaction also takes annotations off it): the session tells `pageRewritten`, records the
    // change under the action name with `undo`, and the search drops its hits there and runs again.
    void recordRewrite(const std::shared_ptr<PDFPage>& page, const char* actionName,
                       std::function<void(DocumentSession&)> undo);
    // Every page draws the same page of the compressed document from now on (rewritePages, one step
    // "Compress"), and a toast tells the saving. False, and nothing changes, for bytes that are no PDF
    // or a document with another number of pages.
    bool applyCompressed(const QByteArray& compressed, int64_t byteCountBefore);

private:
    // Files read for insertion: the documents in the order given, and the files left out, each
    // with why (the toast's words are made on the main thread).
    struct ReadFiles;
    static std::shared_ptr<ReadFiles> readFiles(const QStringList& files, const PDFFileDocument::Opener& opener);
    void insertRead(const ReadFiles& read, int index);

    // Tells the search that the pages changed, and which were written anew.
    void pagesChanged(const std::vector<std::shared_ptr<PDFPage>>& rewritten = {});
    // rewritePage and rewritePageInEngine: `apply` edits the page and answers its content from before.
    bool rewriteThrough(const std::shared_ptr<PDFPage>& page,
                        const std::function<std::optional<std::vector<uint8_t>>(PDFPage&)>& apply,
                        const char* actionName);
    // The page now draws new content; `before` is its upright content from before, for undo.
    void contentRewritten(const std::shared_ptr<PDFPage>& page, std::vector<uint8_t> before, const char* actionName);

    DocumentSession& session_;
};

}  // namespace tolva
