/*
 * Asks the cache for a page's picture once per task identity, and passes the cache's stored signal
 * on to the callback for pages that still have a task. Both directions meet in one table keyed by
 * the page's unique id, so a picture that arrives after its page was dropped from the table is
 * ignored.
 */
#include "window/sidebar/ThumbnailLoader.h"

#include "pdf/PDFPage.h"
#include "window/sidebar/ThumbnailCache.h"

namespace tolva {

ThumbnailLoader::ThumbnailLoader(ThumbnailCache& cache, Arrived arrived, QObject* parent)
    : QObject(parent),
      cache_(&cache),
      arrived_(std::move(arrived))
{
    connect(&cache, &ThumbnailCache::imageStored, this, &ThumbnailLoader::stored);
}

void ThumbnailLoader::show(const PageThumbnail& thumbnail, double scale)
{
    if (!thumbnail.page || !cache_)
        return;
    const QString id = thumbnail.taskID();
    Task& task = tasks_[thumbnail.page->uniqueID()];
    // An expired page counts as a new task even under an unchanged id, because its weak pointer
    // could no longer be handed to the callback.
    if (task.id == id && !task.page.expired())
        return;
    task.id = id;
    task.page = thumbnail.page;
    ++runs_;
    // Once the document has changed, every run draws the page afresh.
    if (thumbnail.revision > 0)
        cache_->remove(*thumbnail.page);
    cache_->image(thumbnail.page, thumbnail.width, scale);
}

void ThumbnailLoader::keepOnly(const std::unordered_set<uint64_t>& shown)
{
    std::erase_if(tasks_, [&shown](const auto& task) { return !shown.contains(task.first); });
}

QImage ThumbnailLoader::picture(const PDFPage& page) const
{
    return cache_ ? cache_->picture(page) : QImage();
}

void ThumbnailLoader::stored(quint64 pageID)
{
    const auto it = tasks_.find(pageID);
    if (it == tasks_.end())
        return;
    if (const auto page = it->second.page.lock(); page && arrived_)
        arrived_(page);
}

}  // namespace tolva
