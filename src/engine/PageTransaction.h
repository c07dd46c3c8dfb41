#pragma once

// One edit of one page, in the one order every page-changing edit follows: a snapshot of where every
// character of the page is, the changes to its objects, the commit that writes the page's content
// anew, and the repair that puts back what the rewrite disturbed in the objects the edit did not
// touch. The engine lock is held for the transaction's whole life, so nothing else interleaves.
//
// Until the commit has written the page, the object changes roll back on the way out (an exception,
// say): objects made are destroyed, objects removed go back to their places, objects moved move
// back. A repair that fails after the commit leaves the page edited; the caller discards the document
// then, as it does after every failed edit.
//
//     PageTransaction edit(document, pageIndex);
//     edit.objects().remove(object, objectIndex);
//     edit.commit({objectIndex});

#include <memory>
#include <set>
#include <vector>

#include "engine/EngineDocument.h"
#include "engine/EnginePage.h"
#include "engine/LayoutRepair.h"
#include "engine/PageEdit.h"
#include "pdfium/EngineLock.h"

namespace tolva {

class PageTransaction {
public:
    // What the commit repairs: the text the edit left alone (kept where it was), or nothing (an edit
    // that only adds on top of the page, which moves nothing).
    enum class Repair { keepsOtherText, none };

    // Takes the lock, loads the page and takes the snapshot. A page whose content streams share saved
    // graphics states (one opens what a later one closes) gets its content joined into one stream
    // first, so that the rewrite moves nothing. `knownOrigins`, when given, are the character origins
    // read from this very page as it is now (EnginePage::textObjects read them beside the text
    // objects an edit's paragraph came from): the snapshot then needs no reading of its own, unless
    // its text objects are not the page's or the content was joined. Throws pageOutOfRange.
    PageTransaction(EngineDocument& document, int pageIndex, Repair repair = Repair::keepsOtherText,
                    const OriginSnapshot* knownOrigins = nullptr);
    // Rolls the object changes back unless the transaction committed.
    ~PageTransaction();
    PageTransaction(const PageTransaction&) = delete;
    PageTransaction& operator=(const PageTransaction&) = delete;

    EngineDocument& document() { return document_; }
    EnginePage& page() { return *page_; }
    int pageIndex() const { return page_->index(); }
    // The changes to the page's objects.
    PageEdit& objects() { return objects_; }
    // The character origins of every text object before the edit (empty with Repair::none).
    const OriginSnapshot& snapshot() const { return snapshot_; }

    // Writes the page's content anew and repairs it: every text object but those at `changed` (their
    // indexes before the edit: what it replaced, moved or removed) keeps its characters where they
    // were. With Repair::none it only writes the content. Throws editFailed, or pageOutOfRange from
    // the repair.
    void commit(const std::set<int>& changed = {});
    // The same with the origins to keep given one list per text object, in page order (an edit that
    // moves objects keeps their characters where it moved them).
    void commit(const std::vector<OriginList>& before);

private:
    EngineLock lock_;
    EngineDocument& document_;
    // Whether the page's content streams were joined into one before the edit.
    bool isJoined_ = false;
    std::shared_ptr<EnginePage> page_;
    Repair repair_;
    OriginSnapshot snapshot_;
    PageEdit objects_;
};

}  // namespace tolva
