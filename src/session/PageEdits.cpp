/*
 * Changes the session's document in place and hands recordChange a closure that undoes the edit,
 * usually by calling another edit of this class on the session it receives. That inverse records a
 * change of its own, which is how an undone edit can be redone. Deleting and restoring pages undo
 * each other, while turning, reordering, replacing and putting content back are undone by the same
 * method with the old values. The closures hold shared pointers to pages, or their earlier bytes,
 * so a page that left the document stays alive for undo. The edits share one order: change the
 * document, update the canvas where needed, record, then tell the search.
 */
#include "session/PageEdits.h"

#include <algorithm>
#include <numeric>

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QPointer>
#include <QThreadPool>

#include "pdf/PDFDocument.h"
#include "pdf/PDFPage.h"
#include "pdf/PDFPageEditCycle.h"
#include "session/ByteCountText.h"
#include "session/DocumentFileError.h"
#include "session/DocumentSearch.h"
#include "session/DocumentSession.h"
#include "session/Navigation.h"
#include "session/PDFFileDocument.h"
#include "session/SessionCanvas.h"

namespace tolva {
namespace {


// Why a file was left out, in a few words.
QString skipReason(DocumentFileError::Kind kind)
{
    using Kind = DocumentFileError::Kind;
    // Kinds without a case of their own end in the default, so a kind added later reads as "not a
    // PDF" until it gets its own words here.
    switch (kind) {
    case Kind::locked:
        return QCoreApplication::translate("PageEdits", "locked with a password");
    case Kind::damaged:
        return QCoreApplication::translate("PageEdits", "damaged");
    case Kind::noSuchFile:
        return QCoreApplication::translate("PageEdits", "not found");
    case Kind::readPermission:
        return QCoreApplication::translate("PageEdits", "not readable");
    case Kind::tooSlow:
        return QCoreApplication::translate("PageEdits", "too slow to read");
    case Kind::unchecked:
        return QCoreApplication::translate("PageEdits", "couldn’t be checked");
    default:
        return QCoreApplication::translate("PageEdits", "not a PDF");
    }
}

// The vector owns its pages together with the document, so an order taken before an edit can still
// put back pages that have since been removed. Comparing two orders compares page objects, not
// what they draw.
PageEdits::PageOrder pageOrder(const PDFDocument& pdf)
{
    PageEdits::PageOrder order;
    const int count = pdf.pageCount();
    for (int i = 0; i < count; ++i)
        order.push_back(pdf.page(i));
    return order;
}

// Copies the bytes, because the edit cycle works on uint8_t while QByteArray holds char. A char
// that is negative keeps its bit pattern: -1 becomes 255.
std::vector<uint8_t> bytesOf(const QByteArray& bytes)
{
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

// For three pages this gives 0, 1, 2; for a document without pages the vector is empty.
std::vector<int> allIndexes(const PDFDocument& pdf)
{
    std::vector<int> indexes(size_t(pdf.pageCount()));
    std::iota(indexes.begin(), indexes.end(), 0);
    return indexes;
}

}  // namespace

void PageEdits::rotatePages(const std::set<int>& indexes, int angle)
{
    PDFDocument& pdf = session_.pdf();
    // A whole turn changes nothing, so only the rest is applied (and undone); this keeps the sums
    // below, and the negated angle of the undo step, inside an int.
    const int turn = angle % 360;
    // The % operator keeps the sign of a negative angle, so 360 is added before the last
    // remainder: a page at 0 turned by -90 gives 270, and one at 270 turned by 90 gives 0.
    for (const int index : indexes) {
        if (const auto page = pdf.page(index))
            page->setRotation((page->rotation() + turn + 360) % 360);
    }
    // A quarter turn swaps a page's width and height on screen, so a repaint alone would leave the
    // old layout.
    if (auto* canvas = session_.canvas())
        canvas->layoutDocumentView();
    session_.recordChange(angle >= 1 ? QT_TRANSLATE_NOOP("UndoAction", "Rotate Right")
                                     : QT_TRANSLATE_NOOP("UndoAction", "Rotate Left"),
                          [indexes, turn](DocumentSession& s) { PageEdits(s).rotatePages(indexes, -turn); });
    pagesChanged();
}

void PageEdits::deletePages(const std::set<int>& indexes)
{
    PDFDocument& pdf = session_.pdf();
    // The size of the set is compared before any index is looked up, so indexes that name no page
    // count here too: in a document of two pages, {0, 9} is refused although only page 0 exists.
    if (indexes.size() >= size_t(pdf.pageCount()))
        return;
    // Filled in ascending order, since a std::set iterates that way. Both the removal below and
    // restorePages rely on it. The shared pointers keep the pages alive once the document lets go
    // of them.
    std::vector<PlacedPage> removed;
    for (const int index : indexes) {
        if (auto page = pdf.page(index))
            removed.emplace_back(index, std::move(page));
    }
    if (removed.empty())
        return;
    // From the highest index down, so that the lower ones still name the same pages.
    for (auto it = removed.rbegin(); it != removed.rend(); ++it)
        pdf.removePage(it->first);
    session_.recordChange(indexes.size() == 1 ? QT_TRANSLATE_NOOP("UndoAction", "Delete Page")
                                              : QT_TRANSLATE_NOOP("UndoAction", "Delete Pages"),
                          [removed](DocumentSession& s) { PageEdits(s).restorePages(removed); });
    pagesChanged();
}

// The ascending order matters: after pages 1 and 3 of five were deleted, page 1 goes back first,
// so that index 3 again means the place it had. In descending order, 3 would be counted in a
// document still lacking page 1.
void PageEdits::restorePages(const std::vector<PlacedPage>& pages)
{
    PDFDocument& pdf = session_.pdf();
    std::set<int> restored;
    for (const auto& [index, page] : pages) {
        // An index enters the set only if its page went in, so undoing this step does not delete a
        // page that was there already.
        if (pdf.insertPage(page, index))
            restored.insert(index);
    }
    session_.recordChange(QT_TRANSLATE_NOOP("UndoAction", "Insert Pages"),
                          [restored](DocumentSession& s) { PageEdits(s).deletePages(restored); });
    pagesChanged();
}

// `destination` is a gap in the order before the move. With pages A B C D E, indexes {0, 1} and
// destination 4, the loop counts C and D as staying ahead of the gap, so point is 2. Once A and B
// are out, C D E remains, and inserting at 2 gives C D A B E.
void PageEdits::movePages(const std::set<int>& indexes, int destination)
{
    PDFDocument& pdf = session_.pdf();
    PageOrder moving;
    for (const int index : indexes) {
        if (auto page = pdf.page(index))
            moving.push_back(std::move(page));
    }
    if (moving.empty())
        return;
    // Taken before anything is removed: it serves both as the undo state and as the measure of
    // whether the move changed anything.
    const PageOrder before = pageOrder(pdf);
    const int count = int(before.size());
    // The destination counted among the pages that stay.
    const int end = std::min(count, std::max(destination, 0));
    int point = 0;
    for (int i = 0; i < end; ++i)
        point += indexes.count(i) ? 0 : 1;

    for (const auto& page : moving)
        pdf.removePage(pdf.indexOf(page));
    // Each page is looked up again by identity when it is removed, because the indexes in the set
    // shift as pages leave. The block then goes in at rising positions, which keeps its own order.
    const int at = std::min(pdf.pageCount(), point);
    for (size_t k = 0; k < moving.size(); ++k)
        pdf.insertPage(moving[k], at + int(k));

    // Dropping a block where it already lies takes the pages out and puts them back in the same
    // places; comparing the orders keeps that from becoming an empty undo step.
    if (pageOrder(pdf) == before)
        return;
    session_.recordChange(QT_TRANSLATE_NOOP("UndoAction", "Move Pages"),
                          [before](DocumentSession& s) { PageEdits(s).restorePageOrder(before); });
    pagesChanged();
}

// Takes the document apart and rebuilds it from the page objects in `order`. The order found on
// entry is saved first, so that undoing this step can return to it.
void PageEdits::restorePageOrder(const PageOrder& order)
{
    PDFDocument& pdf = session_.pdf();
    const PageOrder before = pageOrder(pdf);
    for (size_t i = 0; i < before.size(); ++i)
        pdf.removePage(0);
    // Advances only on success, so a page that is not accepted leaves no gap and the next one
    // takes its position.
    int at = 0;
    for (const auto& page : order) {
        if (pdf.insertPage(page, at))
            ++at;
    }
    session_.recordChange(QT_TRANSLATE_NOOP("UndoAction", "Move Pages"),
                          [before](DocumentSession& s) { PageEdits(s).restorePageOrder(before); });
    pagesChanged();
}

// With `after` at -1 the page goes first and takes its size from the present first page. An
// `after` past the end finds no reference page, so the fixed box is used and the page goes last.
// The sum is made in 64 bits because adding 1 to the largest int would overflow.
void PageEdits::insertBlankPage(int after)
{
    PDFDocument& pdf = session_.pdf();
    const auto reference = pdf.page(std::max(after, 0));
    const Rect box = reference ? reference->bounds(PDFPage::Box::media) : Rect(0, 0, 612, 792);
    // Before the first page at most, whatever index comes in.
    const int index = int(std::clamp<int64_t>(int64_t(after) + 1, 0, pdf.pageCount()));
    if (!pdf.insertPage(PDFPage::blank(box), index))
        return;
    session_.recordChange(QT_TRANSLATE_NOOP("UndoAction", "Insert Page"),
                          [index](DocumentSession& s) { PageEdits(s).deletePages({index}); });
    pagesChanged();
    Navigation(session_).goToPage(index);
}

struct PageEdits::ReadFiles {
    std::vector<std::shared_ptr<PDFFileDocument>> documents;
    std::vector<std::pair<QString, DocumentFileError::Kind>> skipped;  // file name, why
};

// Touches no session, which lets the background form call it from a worker thread. One unreadable
// file does not stop the rest: its error kind is noted and the loop goes on. Exceptions of other
// types pass through to the caller.
std::shared_ptr<PageEdits::ReadFiles> PageEdits::readFiles(const QStringList& files,
                                                           const PDFFileDocument::Opener& opener)
{
    auto read = std::make_shared<ReadFiles>();
    for (const QString& path : files) {
        try {
            read->documents.push_back(PDFFileDocument::read(path, opener));
        } catch (const DocumentFileError& error) {
            read->skipped.emplace_back(QFileInfo(path).fileName(), error.kind());
        }
    }
    return read;
}

void PageEdits::insertPages(const QStringList& files, int index)
{
    insertRead(*readFiles(files, session_.services().openFile), index);
}

// The opener is copied out of the session here, before the worker starts, so the worker itself
// does not use the session. The weak pointer is only tested in the queued call, on the thread
// where the session lives. If the session is gone by then, `inserted` is not called either.
void PageEdits::insertPagesInBackground(const QStringList& files, int index, std::function<void()> inserted)
{
    QPointer<DocumentSession> session(&session_);
    QThreadPool::globalInstance()->start(
        [files, index, opener = session_.services().openFile, session, inserted = std::move(inserted)]() mutable {
            auto read = readFiles(files, opener);
            // The documents read here are let go on the main thread too, with the session's edit.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [session, read = std::move(read), index, inserted = std::move(inserted)] {
                    if (!session)
                        return;
                    PageEdits(*session).insertRead(*read, index);
                    if (inserted)
                        inserted();
                },
                Qt::QueuedConnection);
        });
}

// The index is clamped now and not when the files were chosen, since the document may have lost
// pages while they were read.
void PageEdits::insertRead(const ReadFiles& read, int index)
{
    PDFDocument& pdf = session_.pdf();
    int at = std::clamp(index, 0, pdf.pageCount());
    std::set<int> inserted;
    for (const auto& file : read.documents) {
        // All of a file's pages in one go, so that what they share (fonts, images) is stored once.
        const int before = pdf.pageCount();
        // The growth of the page count, not the size of the source file, tells how many pages
        // arrived, so undo deletes just those. At index 2, files of three and two pages fill {2,
        // 3, 4} and {5, 6}; `at` also moves on so that the second file follows the first.
        pdf.insertPages(*file->pdf(), allIndexes(*file->pdf()), at);
        for (int added = pdf.pageCount() - before; added > 0; --added)
            inserted.insert(at++);
    }
    if (!inserted.empty()) {
        session_.recordChange(QT_TRANSLATE_NOOP("UndoAction", "Insert Pages"),
                              [inserted](DocumentSession& s) { PageEdits(s).deletePages(inserted); });
        pagesChanged();
    }
    // Built even when no page went in, so a selection made up wholly of unreadable files still
    // gets its toast, without an undo step.
    QStringList skipped;
    for (const auto& [name, kind] : read.skipped)
        skipped << QCoreApplication::translate("PageEdits", "“%1” (%2)").arg(name, skipReason(kind));
    if (!skipped.isEmpty())
        session_.showToast(QCoreApplication::translate("PageEdits", "Not inserted: %1.").arg(skipped.join(QStringLiteral(", "))));
}

// The undo step keeps the `actionName` pointer, not a copy of its text, so the string must live as
// long as the step does, as a literal would. The same holds for the other edits that take a name.
void PageEdits::replacePage(const std::shared_ptr<PDFPage>& old, const std::shared_ptr<PDFPage>& replacement,
                            const char* actionName)
{
    if (!replacement || !session_.pdf().replacePage(old, replacement))
        return;
    // Runs after the swap, so that the page the view is sent to already belongs to the document. A
    // view showing some third page is left where it is.
    if (auto* canvas = session_.canvas()) {
        const auto shown = canvas->currentPage();
        if (!shown || shown == old)
            canvas->goToPage(replacement);
    }
    emit session_.pageReplaced(old, replacement);
    session_.recordChange(actionName, [old, replacement, actionName](DocumentSession& s) {
        PageEdits(s).replacePage(replacement, old, actionName);
    });
    pagesChanged();
}

bool PageEdits::rewritePage(const std::shared_ptr<PDFPage>& page, const PDFPageEditCycle::Edit& edit,
                            const char* actionName)
{
    return rewriteThrough(page, [&](PDFPage& p) { return PDFPageEditCycle::apply(p, edit); }, actionName);
}

bool PageEdits::rewritePageInEngine(const std::shared_ptr<PDFPage>& page, const PDFPageEditCycle::EngineEdit& edit,
                                    const char* actionName)
{
    return rewriteThrough(page, [&](PDFPage& p) { return PDFPageEditCycle::applyInEngine(p, edit); }, actionName);
}

// `apply` changes the page and returns its previous content, or nothing if it did not take effect.
// The membership test comes first so that a page outside the document is not edited. If `apply`
// throws, the recording below is not reached.
bool PageEdits::rewriteThrough(const std::shared_ptr<PDFPage>& page,
                               const std::function<std::optional<std::vector<uint8_t>>(PDFPage&)>& apply,
                               const char* actionName)
{
    if (!page || session_.pdf().indexOf(*page) == PDFDocument::notFound)
        return false;
    auto before = apply(*page);
    if (!before)
        return false;
    contentRewritten(page, std::move(*before), actionName);
    return true;
}

bool PageEdits::restorePageContent(const std::shared_ptr<PDFPage>& page, const std::vector<uint8_t>& content,
                                   const char* actionName)
{
    if (!page || session_.pdf().indexOf(*page) == PDFDocument::notFound)
        return false;
    // What the page draws now is what the inverse puts back.
    auto current = PDFPageEditCycle::uprightBytes(*page);
    // The present content must be copied before putBack replaces it, and without that copy nothing
    // is put back, since the step could not be undone.
    if (!current || !PDFPageEditCycle::putBack(*page, content))
        return false;
    contentRewritten(page, std::move(*current), actionName);
    return true;
}

void PageEdits::contentRewritten(const std::shared_ptr<PDFPage>& page, std::vector<uint8_t> before,
                                 const char* actionName)
{
    recordRewrite(page, actionName, [page, before = std::move(before), actionName](DocumentSession& s) {
        PageEdits(s).restorePageContent(page, before, actionName);
    });
}

// Undo calls this method again with the two byte buffers in swapped roles: the edited bytes become
// `before`, and the old ones are put back. Nothing is signalled or recorded until putBack has
// accepted the bytes.
bool PageEdits::rewritePages(const std::vector<std::shared_ptr<PDFPage>>& pages, std::vector<uint8_t> before,
                             std::vector<uint8_t> edited, const char* actionName)
{
    if (!PDFPageEditCycle::putBack(pages, edited))
        return false;
    if (auto* canvas = session_.canvas())
        canvas->setNeedsDisplay();
    for (const auto& page : pages)
        emit session_.pageRewritten(page);
    // Held once for undo and redo, however often they go back and forth.
    auto kept = std::make_shared<const std::vector<uint8_t>>(std::move(before));
    auto done = std::make_shared<const std::vector<uint8_t>>(std::move(edited));
    session_.recordChange(actionName, [pages, kept, done, actionName](DocumentSession& s) {
        PageEdits(s).rewritePages(pages, *done, *kept, actionName);
    });
    pagesChanged(pages);
    return true;
}

// Expects the page to be changed already; it only announces and records. Unlike the edits above,
// the inverse is the caller's, so `undo` has to bring back everything the caller changed, and must
// record a change itself if redo is to work.
void PageEdits::recordRewrite(const std::shared_ptr<PDFPage>& page, const char* actionName,
                              std::function<void(DocumentSession&)> undo)
{
    if (auto* canvas = session_.canvas())
        canvas->setNeedsDisplay();
    emit session_.pageRewritten(page);
    session_.recordChange(actionName, std::move(undo));
    pagesChanged({page});
}

bool PageEdits::applyCompressed(const QByteArray& compressed, int64_t byteCountBefore)
{
    PDFDocument& pdf = session_.pdf();
    PageOrder pages;
    for (int i = 0; i < pdf.pageCount(); ++i)
        pages.push_back(pdf.page(i));
    // The document as it is, for undo: its pages draw the same as page for page, all at once.
    const std::optional<QByteArray> before = pdf.data();
    // A missing page object would leave a hole in the pairing of page i with page i of the
    // compressed bytes, so the whole step is refused.
    if (!before || pages.empty() || std::find(pages.begin(), pages.end(), nullptr) != pages.end())
        return false;
    // Every page's content from the compressed document in one go, so that what they share (fonts,
    // images) is stored once and not once per page, which would make the file larger than before.
    if (!rewritePages(pages, bytesOf(*before), bytesOf(compressed), QT_TRANSLATE_NOOP("UndoAction", "Compress")))
        return false;
    // Shown here and not in rewritePages, so undo and redo, which go straight to that method, do
    // not repeat the toast.
    session_.showToast(QCoreApplication::translate("PageEdits", "Compressed: %1 → %2").arg(byteCountText(byteCountBefore), byteCountText(compressed.size())));
    return true;
}

// Edits that add, remove, move, turn or swap pages pass an empty list; rewrites pass the pages
// whose content is new.
void PageEdits::pagesChanged(const std::vector<std::shared_ptr<PDFPage>>& rewritten)
{
    session_.controller<DocumentSearch>().pagesChanged(rewritten);
}

}  // namespace tolva
