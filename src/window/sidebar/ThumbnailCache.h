#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

#include <QCache>
#include <QImage>
#include <QObject>
#include <QSizeF>

namespace tolva {

class PDFPage;

// The pictures of pages that the sidebar and the page organizer show, one per page object for every
// window of the process, drawn off the main thread at the size they are shown.
//
// A picture is kept under its page's unique id (never its address, which a later page may take) with
// the width in points it was drawn for, and serves every request up to about 5 % wider than that
// (`cachedImage`); a wider request draws the page anew and replaces it. `remove` makes the picture
// out of date: it is no longer handed out as a hit, but a view may still show it until the new one
// comes. The pictures stay within a memory budget, those unused for longest going first.
//
// Drawing holds a reference to the page (a page that leaves its document while it is drawn is drawn
// all the same) and the engine lock, which the framework takes for each page. The most recent
// request is drawn first, so that what scrolled into view comes before what scrolled past. A
// result that arrives after a newer request for its page was made is dropped: a picture of the page
// as it was never replaces one of the page as it is.
//
// Main thread only, apart from the drawing itself.
class ThumbnailCache : public QObject {
    Q_OBJECT

public:
    // A picture serves requests up to its width divided by this.
    static constexpr double reuseRatio = 0.95;
    // Pictures of extreme pages stay within this many times as high as they are wide (and at least
    // one point high), and within this many pixels.
    static constexpr double maximumAspect = 10;
    static constexpr qint64 maximumPixels = qint64(1) << 22;
    static constexpr qint64 defaultBudget = qint64(128) << 20;

    // One drawing to do: the page at the pixel size, for the request with the ticket.
    struct Render {
        std::shared_ptr<PDFPage> page;
        QSize pixels;
        QSizeF points;
        double width = 0;
        uint64_t ticket = 0;
    };
    // Where drawings go; by default a thread of the cache's own. A scheduler hands each one back
    // through `complete` on the main thread.
    using Scheduler = std::function<void(Render)>;

    // The one cache of the process, made on first use and kept until the application object goes.
    static ThumbnailCache& shared();

    explicit ThumbnailCache(qint64 budget = defaultBudget, QObject* parent = nullptr);
    // Waits for the drawing under way, if any.
    ~ThumbnailCache() override;

    // The page as it is shown, in points: its crop box, sides swapped when it is turned a quarter.
    static QSizeF displayedSize(const PDFPage& page);
    // The picture's size in points for a width: the height follows the displayed proportions
    // (width x height / max(1, width), rounded), kept within [1, maximumAspect x width].
    static QSizeF pictureSize(const PDFPage& page, double width);
    // The pixels for a size in points at a display scale, within maximumPixels.
    static QSize pixelSize(const QSizeF& points, double scale);

    // The page's picture when it is up to date and at least reuseRatio as wide as asked; a null
    // image otherwise.
    QImage cachedImage(const PDFPage& page, double width) const;
    // The page's picture, up to date or not (for showing until a new one comes); null without one.
    QImage picture(const PDFPage& page) const;
    // The page's picture is out of date: it is no hit any more.
    void remove(const PDFPage& page);

    // A hit of cachedImage answers true at once. Otherwise the page is drawn for `width` points at
    // `scale` pixels a point and false comes back; `imageStored` tells when the picture is in.
    bool image(const std::shared_ptr<PDFPage>& page, double width, double scale);

    // Tests: the drawings go to `scheduler`, which finishes each with `complete`.
    void setScheduler(Scheduler scheduler);
    // Stores a drawing's picture, unless a newer request for its page was made since.
    void complete(const Render& render, QImage image);

    // What the pictures take.
    qint64 bytes() const { return pictures_.totalCost(); }
    int count() const { return int(pictures_.size()); }
    qint64 budget() const { return pictures_.maxCost(); }

signals:
    // A picture of the page came in.
    void imageStored(quint64 pageID);

private:
    class Worker;
    struct Entry {
        QImage image;
        double width = 0;
        bool isStale = false;
    };

    mutable QCache<quint64, Entry> pictures_;
    // The ticket of the newest request per page.
    std::unordered_map<quint64, uint64_t> newest_;
    uint64_t lastTicket_ = 0;
    Scheduler scheduler_;
    std::unique_ptr<Worker> worker_;
};

}  // namespace tolva
