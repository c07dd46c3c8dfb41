/*
 * Turns requests for page pictures into drawings on a worker thread and keeps the results in a
 * cache bounded by bytes. A request that misses takes a new ticket, joins the worker's queue and
 * comes back as an event on the cache's own thread, where `complete` checks the ticket and stores
 * the picture. The job queue and the stop flag are shared between the threads under the worker's
 * mutex; the pictures and tickets stay on the cache's thread and have no lock.
 */
#include "window/sidebar/ThumbnailCache.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include <QCoreApplication>

#include "pdf/PDFPage.h"

namespace tolva {

// Draws pages one at a time on a thread of its own, newest request first, and hands each picture
// back to the cache on the main thread.
class ThumbnailCache::Worker {
public:
    explicit Worker(ThumbnailCache& cache) : cache_(&cache), thread_([this] { run(); }) {}

    // The flag is set under the mutex so that the thread cannot miss it between its check and its
    // sleep. Waiting jobs are dropped, but a drawing under way is finished before join returns.
    ~Worker()
    {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
            jobs_.clear();
        }
        wake_.notify_all();
        thread_.join();
    }

    // A request for a page whose drawing has not started yet replaces that drawing.
    void submit(Render render)
    {
        {
            std::lock_guard lock(mutex_);
            const PDFPage* page = render.page.get();
            std::erase_if(jobs_, [page](const Render& job) { return job.page.get() == page; });
            jobs_.push_front(std::move(render));
        }
        wake_.notify_one();
    }

private:
    void run()
    {
        for (;;) {
            Render job;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
                if (stopping_)
                    return;
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            // The framework holds the engine lock for the whole drawing; the job holds the page.
            QImage image = job.page->thumbnail(job.pixels);
            // The event goes with the cache, should the cache go first.
            QMetaObject::invokeMethod(
                cache_,
                [cache = cache_, job = std::move(job), image = std::move(image)]() mutable {
                    cache->complete(job, std::move(image));
                },
                Qt::QueuedConnection);
        }
    }

    // Outlives the thread: the cache ends the worker first.
    ThumbnailCache* cache_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Render> jobs_;
    bool stopping_ = false;
    // Declared last so that the mutex, the queue and the flag exist before the thread starts using
    // them.
    std::thread thread_;
};

ThumbnailCache& ThumbnailCache::shared()
{
    static ThumbnailCache* cache = nullptr;
    if (!cache) {
        cache = new ThumbnailCache;
        // Its thread stops before the application object, and PDFium's last users, go.
        if (QCoreApplication::instance())
            qAddPostRoutine([] {
                delete cache;
                cache = nullptr;
            });
    }
    return *cache;
}

ThumbnailCache::ThumbnailCache(qint64 budget, QObject* parent) : QObject(parent), pictures_(budget)
{}

ThumbnailCache::~ThumbnailCache()
{
    worker_.reset();
}

QSizeF ThumbnailCache::displayedSize(const PDFPage& page)
{
    const Rect box = page.bounds(PDFPage::Box::crop);
    const double w = box.isFinite() ? std::abs(box.width()) : 0;
    const double h = box.isFinite() ? std::abs(box.height()) : 0;
    if (page.rotation() % 180 != 0)
        return {h, w};
    return {w, h};
}

QSizeF ThumbnailCache::pictureSize(const PDFPage& page, double width)
{
    if (!std::isfinite(width) || width <= 0)
        return {};
    const QSizeF shown = displayedSize(page);
    // A page of 595 x 842 at width 150 gives 150 x 842 / 595 = 212.3, so 212. An empty box gives
    // 0, which the clamp raises to 1.
    const double height = std::round(width * shown.height() / std::max(1.0, shown.width()));
    return {width, std::clamp(height, 1.0, std::max(1.0, maximumAspect * width))};
}

QSize ThumbnailCache::pixelSize(const QSizeF& points, double scale)
{
    // Written as a negated test so that NaN, which fails these comparisons, is turned away too.
    if (!(points.width() > 0 && points.height() > 0 && std::isfinite(scale) && scale > 0))
        return {};
    double w = std::max(1.0, std::round(points.width() * scale));
    double h = std::max(1.0, std::round(points.height() * scale));
    if (w * h > double(maximumPixels)) {
        // Both sides shrink by the square root of the excess: 4096 x 4096 is four times the limit,
        // so each side is halved to 2048. Rounding to the nearest could step back over the limit,
        // hence the floor.
        const double shrink = std::sqrt(double(maximumPixels) / (w * h));
        w = std::max(1.0, std::floor(w * shrink));
        h = std::max(1.0, std::floor(h * shrink));
    }
    return {int(w), int(h)};
}

QImage ThumbnailCache::cachedImage(const PDFPage& page, double width) const
{
    const Entry* entry = pictures_.object(page.uniqueID());
    // A picture drawn for 150 points serves 157 (0.95 x 157 = 149.15) but not 158 (150.1).
    if (!entry || entry->isStale || entry->width < reuseRatio * width)
        return {};
    return entry->image;
}

QImage ThumbnailCache::picture(const PDFPage& page) const
{
    const Entry* entry = pictures_.object(page.uniqueID());
    return entry ? entry->image : QImage();
}

void ThumbnailCache::remove(const PDFPage& page)
{
    // The entry stays in place, so `picture` can go on returning it until `complete` replaces it
    // or the budget pushes it out.
    if (Entry* entry = pictures_.object(page.uniqueID()))
        entry->isStale = true;
}

bool ThumbnailCache::image(const std::shared_ptr<PDFPage>& page, double width, double scale)
{
    if (!page)
        return false;
    if (!cachedImage(*page, width).isNull())
        return true;
    Render render;
    render.page = page;
    render.width = width;
    render.points = pictureSize(*page, width);
    render.pixels = pixelSize(render.points, scale);
    if (render.pixels.isEmpty())
        return false;
    render.ticket = ++lastTicket_;
    // A miss outdates the drawings asked for earlier, so asking twice for one page before the
    // first is in discards the first result.
    newest_[page->uniqueID()] = render.ticket;
    if (scheduler_) {
        scheduler_(std::move(render));
        return false;
    }
    if (!worker_)
        worker_ = std::make_unique<Worker>(*this);
    worker_->submit(std::move(render));
    return false;
}

void ThumbnailCache::setScheduler(Scheduler scheduler)
{
    scheduler_ = std::move(scheduler);
}

void ThumbnailCache::complete(const Render& render, QImage image)
{
    if (!render.page)
        return;
    const quint64 id = render.page->uniqueID();
    const auto newest = newest_.find(id);
    // Ticket 7 coming in after ticket 8 was issued for the same page is dropped; an equal ticket
    // is the newest and passes.
    if (newest != newest_.end() && render.ticket < newest->second)
        return;
    if (image.isNull())
        return;
    // The picture's size is the size in points it was drawn for.
    image.setDevicePixelRatio(render.pixels.width() / std::max(1.0, render.points.width()));
    auto* entry = new Entry{std::move(image), render.width, false};
    // The cache takes ownership in insert and may delete the entry at once when its cost exceeds
    // the budget, so the entry must not be read after that.
    const qint64 cost = std::max<qint64>(1, entry->image.sizeInBytes());
    pictures_.insert(id, entry, cost);
    emit imageStored(id);
}

}  // namespace tolva
