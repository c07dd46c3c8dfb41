/*
 * Runs page drawing on one worker thread and returns the results to the thread that made the
 * object. Jobs wait in a queue that setJobs replaces; the worker takes one, claims what is not yet
 * underway, draws it and posts each result to a list. The first post after a delivery writes to an
 * event descriptor, whose notifier then calls deliver in the event loop to run the callbacks. One
 * mutex guards the queue, the claims, the results and the flags, and it is released before drawing
 * and before the callbacks.
 */
#include "pdf/view/PDFPageRenderer.h"

#include <stdexcept>

#include <pthread.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include "pdf/PDFAnnotation.h"
#include "pdf/PDFDocument.h"
#include "pdf/PDFForm.h"
#include "pdf/PDFPage.h"

namespace tolva {

PDFPageRenderer::PDFPageRenderer(std::function<void(Image)> imageDrawn, std::function<void(Details)> detailsRead)
    : imageDrawn_(std::move(imageDrawn)), detailsRead_(std::move(detailsRead))
{
    // Non-blocking, so that reading a count already taken returns at once instead of stalling the
    // event loop.
    wakeDescriptor_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wakeDescriptor_ < 0)
        throw std::runtime_error("The page view couldn't start drawing pages.");
    wakeNotifier_ = std::make_unique<QSocketNotifier>(wakeDescriptor_, QSocketNotifier::Read);
    QObject::connect(wakeNotifier_.get(), &QSocketNotifier::activated, [this] { deliver(); });
    // Started last: the worker may post at once and needs the descriptor.
    thread_ = std::thread([this] { run(); });
    // Named, so that profilers and debuggers tell it from the UI thread.
    pthread_setname_np(thread_.native_handle(), "tolva-pages");
}

PDFPageRenderer::~PDFPageRenderer()
{
    {
        std::lock_guard hold(mutex_);
        // Set under the lock, so the worker cannot miss it between testing its wait condition and
        // going to sleep.
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    // The descriptor stays open until the worker has ended, because post writes to it.
    thread_.join();
    wakeNotifier_.reset();
    close(wakeDescriptor_);
}

void PDFPageRenderer::setJobs(std::vector<Job> jobs)
{
    {
        std::lock_guard hold(mutex_);
        // A job under way has already left the queue, so it runs on.
        jobs_.assign(std::make_move_iterator(jobs.begin()), std::make_move_iterator(jobs.end()));
    }
    wake_.notify_one();
}

bool PDFPageRenderer::isBusy() const
{
    std::lock_guard hold(mutex_);
    return isWorking_ || !jobs_.empty();
}

PDFPageRenderer::Delivery PDFPageRenderer::deliveryOf(const PDFPage* page, Version version, double scale,
                                                      const QRect& area)
{
    // The rectangle is taken apart into numbers because the set of deliveries needs an order and
    // QRect has none.
    return {page, version, scale, area.x(), area.y(), area.width(), area.height()};
}

bool PDFPageRenderer::claim(const Delivery& delivery)
{
    std::lock_guard hold(mutex_);
    // False when the same page, version, scale and area is already claimed.
    return underway_.insert(delivery).second;
}

void PDFPageRenderer::release(const Delivery& delivery)
{
    std::lock_guard hold(mutex_);
    underway_.erase(delivery);
}

void PDFPageRenderer::post(const Delivery& delivery, Result result)
{
    bool wake = false;
    {
        std::lock_guard hold(mutex_);
        results_.emplace_back(delivery, std::move(result));
        // True for the first result since the last delivery; later ones ride on the same wake-up.
        wake = !std::exchange(isDeliveryPosted_, true);
    }
    if (wake) {
        const uint64_t one = 1;
        // A full counter still wakes the view; nothing is lost.
        [[maybe_unused]] const ssize_t written = write(wakeDescriptor_, &one, sizeof one);
    }
}

void PDFPageRenderer::deliver()
{
    uint64_t count = 0;
    // Reading resets the count to zero; otherwise the notifier would fire again and again.
    [[maybe_unused]] const ssize_t read = ::read(wakeDescriptor_, &count, sizeof count);
    std::vector<std::pair<Delivery, Result>> results;
    {
        std::lock_guard hold(mutex_);
        results.swap(results_);
        isDeliveryPosted_ = false;
        // Claims end as the results are taken. The callbacks run after the lock is released, since
        // they may call setJobs, which takes it too.
        for (const auto& [delivery, result] : results)
            underway_.erase(delivery);
    }
    for (auto& [delivery, result] : results) {
        if (auto* image = std::get_if<Image>(&result))
            imageDrawn_(std::move(*image));
        else
            detailsRead_(std::move(std::get<Details>(result)));
    }
}

void PDFPageRenderer::run()
{
    for (;;) {
        Job job;
        {
            std::unique_lock hold(mutex_);
            isWorking_ = false;
            wake_.wait(hold, [&] { return stopping_ || !jobs_.empty(); });
            if (stopping_)
                return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
            isWorking_ = true;
        }
        work(job);
    }
}

void PDFPageRenderer::work(const Job& job)
{
    const PDFPage* key = job.page.get();
    // The preview first: it shows the page at once while the tiles take their time.
    std::vector<PDFPage::ImageRequest> requests;
    std::vector<Delivery> deliveries;
    if (job.previewScale > 0) {
        const Delivery d = deliveryOf(key, job.version, job.previewScale, {});
        if (claim(d)) {
            requests.push_back({job.previewScale, {}});
            deliveries.push_back(d);
        }
    }
    for (const QRect& tile : job.tiles) {
        const Delivery d = deliveryOf(key, job.version, job.scale, tile);
        if (claim(d)) {
            requests.push_back({job.scale, tile});
            deliveries.push_back(d);
        }
    }
    size_t done = 0;
    if (!requests.empty()) {
        // `done` counts the images handed over, and the release loop below relies on their coming
        // in request order.
        job.page->render(requests, [&](size_t i, QImage image) {
            ++done;
            post(deliveries[i], Image{job.page, job.version, requests[i].scale, requests[i].area, std::move(image)});
            std::lock_guard hold(mutex_);
            return !stopping_;
        });
    }
    // What was not drawn may be asked for again.
    for (size_t i = done; i < deliveries.size(); ++i)
        release(deliveries[i]);

    if (!job.wantsDetails)
        return;
    // Scale 0 keeps this key apart from a preview's, which also has an empty area but a scale
    // above 0.
    const Delivery d = deliveryOf(key, job.version, 0, {});
    if (!claim(d))
        return;
    post(d, readDetails(job.page));
}

PDFPageRenderer::Details PDFPageRenderer::readDetails(const std::shared_ptr<PDFPage>& page)
{
    Details details;
    details.page = page;
    // Read before the contents, so that a change during the reading makes the details look old
    // rather than current.
    details.revision = page->revision();
    details.text = page->textLayout();
    details.links = page->links();
    const auto document = page->document();
    // The form exists already when the document has one: the view made it on its own thread.
    if (const auto form = document ? document->form() : nullptr) {
        for (const auto& annotation : page->annotations()) {
            if (annotation->type() != QLatin1String(PDFAnnotation::widgetType))
                continue;
            const Rect bounds = annotation->bounds();
            // The form is asked for the field at the middle of the widget's bounds.
            details.fields.push_back({bounds, form->fieldTypeAt(*page, {bounds.midX(), bounds.midY()})});
        }
    }
    return details;
}

}  // namespace tolva
