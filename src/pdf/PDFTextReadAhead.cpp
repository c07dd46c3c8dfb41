/*
 * Runs one worker thread that reads the text of a document's unread pages while the user is idle.
 * Requests and shutdown reach it through flags guarded by mutex_ and signalled by wake_, and run
 * turns each request into one pass of readPages. The mutex is not held while a page is read, so
 * start and isReading need not wait for it. The document is held weakly and locked anew for each
 * page.
 */
#include "pdf/PDFTextReadAhead.h"

#include <pthread.h>

#include "pdf/PDFBackgroundStep.h"
#include "pdf/PDFDocument.h"
#include "pdf/PDFPage.h"

namespace tolva {

PDFTextReadAhead::PDFTextReadAhead(std::weak_ptr<PDFDocument> document) : document_(std::move(document)) {}

PDFTextReadAhead::~PDFTextReadAhead()
{
    {
        const std::lock_guard hold(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    // The thread uses this object's members, so it must end before they are destroyed.
    if (thread_.joinable())
        thread_.join();
}

void PDFTextReadAhead::start()
{
    {
        const std::lock_guard hold(mutex_);
        isAsked_ = true;
        if (!thread_.joinable()) {
            thread_ = std::thread([this] { run(); });
            // Named, so that profilers and debuggers tell it from the others.
            pthread_setname_np(thread_.native_handle(), "tolva-text");
        }
    }
    wake_.notify_all();
}

bool PDFTextReadAhead::isReading() const
{
    const std::lock_guard hold(mutex_);
    return isAsked_ || isWorking_;
}

void PDFTextReadAhead::run()
{
    for (;;) {
        {
            std::unique_lock hold(mutex_);
            isWorking_ = false;
            wake_.wait(hold, [&] { return stopping_ || isAsked_; });
            if (stopping_)
                return;
            // Cleared before the pass begins, so a request arriving during it is seen as a new
            // one.
            isAsked_ = false;
            isWorking_ = true;
        }
        if (!readPages())
            return;
    }
}

bool PDFTextReadAhead::waitForQuiet()
{
    for (;;) {
        const auto since = PDFBackgroundStep::sinceUserWorked();
        if (since >= quietTime)
            return true;
        std::unique_lock hold(mutex_);
        // Only stopping ends this wait early; after a timeout the idle time is measured again, as
        // the user may have worked meanwhile.
        if (wake_.wait_for(hold, quietTime - since, [&] { return stopping_; }))
            return false;
    }
}

bool PDFTextReadAhead::readPages()
{
    for (int index = 0;; ++index) {
        if (!waitForQuiet())
            return false;
        {
            const std::lock_guard hold(mutex_);
            if (stopping_)
                return false;
            // Asked again: the pages changed; begin anew with what the document has now.
            if (std::exchange(isAsked_, false))
                index = 0;
        }
        {
            const auto document = document_.lock();
            // With the document gone the pass counts as finished, and the thread goes back to
            // waiting until it is stopped.
            if (!document)
                return true;
            // One page a step: the user's own work waits for one page at most.
            const PDFBackgroundStep step;
            if (index >= document->pageCount())
                return true;
            const auto page = document->page(index);
            if (!page || page->hasText())
                continue;
            page->text();
        }
        pagesRead_.fetch_add(1, std::memory_order_acq_rel);
    }
}

}  // namespace tolva
