#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>

#include "window/sidebar/PageThumbnail.h"

namespace tolva {

class PDFPage;
class ThumbnailCache;

// The thumbnail task of a list that paints its pages through a delegate: what a view per page would
// do when it appears and when its task's identity changes.
//
// `show` is called as a thumbnail is painted. The task runs only when the thumbnail was not shown
// before or its identity (PageThumbnail::taskID) changed since the last run: once the document has
// changed (revision above 0) the page's picture is made out of date first, then the cache is asked
// for it. A thumbnail that scrolled out of view (`keepOnly` leaves it out) runs its task again
// when it comes back, so after an edit it is drawn afresh.
//
// `arrived` hears of every picture that comes in for a page shown, with the page, so that the list
// repaints that row.
//
// Main thread only.
class ThumbnailLoader : public QObject {
    Q_OBJECT

public:
    using Arrived = std::function<void(const std::shared_ptr<PDFPage>& page)>;

    ThumbnailLoader(ThumbnailCache& cache, Arrived arrived, QObject* parent = nullptr);

    ThumbnailCache& cache() const { return *cache_; }

    // The thumbnail is being painted at `scale` pixels a point; runs its task when it is due.
    void show(const PageThumbnail& thumbnail, double scale);
    // Only these pages (by unique id) are in view now; the others' tasks end.
    void keepOnly(const std::unordered_set<uint64_t>& shown);
    // The picture to paint for the page: the cache's, up to date or not.
    QImage picture(const PDFPage& page) const;
    // How many times a task ran (tests).
    uint64_t runs() const { return runs_; }

private:
    struct Task {
        QString id;
        std::weak_ptr<PDFPage> page;
    };

    void stored(quint64 pageID);

    QPointer<ThumbnailCache> cache_;
    Arrived arrived_;
    std::unordered_map<uint64_t, Task> tasks_;
    uint64_t runs_ = 0;
};

}  // namespace tolva
