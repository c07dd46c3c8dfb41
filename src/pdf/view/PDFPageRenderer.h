#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include <QImage>
#include <QObject>
#include <QRect>
#include <QSocketNotifier>

#include "pdf/PDFForm.h"
#include "pdf/PDFLink.h"
#include "pdf/PDFTextLayout.h"

namespace tolva {

class PDFPage;

// Draws pages for a page view on a thread of its own, so that the view never waits for PDFium
// while it scrolls or paints. The view hands over the work it wants now, most wanted first (each
// call replaces what was still waiting); the renderer works through it one page at a time, each
// page in one hold of the engine lock, and hands every image back on the view's thread as soon as
// it is drawn. Work that reached the view's event queue is not done twice.
class PDFPageRenderer {
public:
    // A version of a page's picture: the page's revision, and the view's own count of the changes
    // the page does not count (a form field being typed into).
    struct Version {
        uint64_t revision = 0;
        uint64_t generation = 0;
        friend auto operator<=>(const Version&, const Version&) = default;
    };

    // Everything wanted of one page.
    struct Job {
        std::shared_ptr<PDFPage> page;
        Version version;
        // Parts of the page at `scale` pixels per point (tiles).
        double scale = 1;
        std::vector<QRect> tiles;
        // A small picture of the whole page first, when it is above 0.
        double previewScale = 0;
        // Where its text, links and form fields are.
        bool wantsDetails = false;
    };

    // One image drawn: a tile, or the preview (an empty area).
    struct Image {
        std::shared_ptr<PDFPage> page;
        Version version;
        double scale = 1;
        QRect area;
        QImage image;
        bool isPreview() const { return area.isEmpty(); }
    };

    // A form field's place on the page and its kind (none when the form finds no field there).
    struct Field {
        Rect bounds;
        std::optional<PDFForm::FieldType> type;
    };
    // What the pointer needs of a page.
    struct Details {
        std::shared_ptr<PDFPage> page;
        uint64_t revision = 0;
        std::shared_ptr<const PDFTextLayout> text;
        std::vector<PDFLink> links;
        std::vector<Field> fields;
    };

    // Images and details go to the callbacks on the thread that makes the renderer, from its event
    // loop.
    PDFPageRenderer(std::function<void(Image)> imageDrawn, std::function<void(Details)> detailsRead);
    // Waits for the page under way (at most one page's work), then stops.
    ~PDFPageRenderer();
    PDFPageRenderer(const PDFPageRenderer&) = delete;
    PDFPageRenderer& operator=(const PDFPageRenderer&) = delete;

    // Reads what the pointer needs of the page (on the calling thread).
    static Details readDetails(const std::shared_ptr<PDFPage>& page);

    // Replaces the work still waiting.
    void setJobs(std::vector<Job> jobs);
    // Whether the renderer has work waiting or under way.
    bool isBusy() const;

private:
    // An image or details on their way to the view (the page, its version, the scale and the area;
    // details have scale 0).
    using Delivery = std::tuple<const PDFPage*, Version, double, int, int, int, int>;
    static Delivery deliveryOf(const PDFPage* page, Version version, double scale, const QRect& area);

    using Result = std::variant<Image, Details>;

    void run();
    void work(const Job& job);
    // Keeps a delivery from being done again until the view has taken it.
    bool claim(const Delivery& delivery);
    void release(const Delivery& delivery);
    // Hands a result to the view's thread.
    void post(const Delivery& delivery, Result result);
    // On the view's thread: passes on what has come.
    void deliver();

    std::function<void(Image)> imageDrawn_;
    std::function<void(Details)> detailsRead_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::set<Delivery> underway_;
    // Results wait here for the view's thread, which a count on an event file descriptor wakes
    // (once for all that wait): they pass through this lock alone, and no Qt object crosses threads.
    std::vector<std::pair<Delivery, Result>> results_;
    bool isDeliveryPosted_ = false;
    int wakeDescriptor_ = -1;
    std::unique_ptr<QSocketNotifier> wakeNotifier_;
    bool isWorking_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace tolva
