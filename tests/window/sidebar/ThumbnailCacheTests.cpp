// The thumbnail cache and a thumbnail's task: picture sizes from the page's displayed proportions,
// reuse of a picture at least 95 % as wide, the task's identity, pictures kept by the page's unique
// id, late results dropped, the budget, and drawing off the main thread under the engine lock with
// the page held.

#include <gtest/gtest.h>

#include <cmath>
#include <thread>
#include <vector>

#include <QImage>

#include "pdf/PDFDocument.h"
#include "pdf/PDFPage.h"
#include "pdfium/EngineLock.h"
#include "support/EventLoop.h"
#include "support/PageFixtures.h"
#include "support/PdfBuilder.h"
#include "support/PdfTestHelpers.h"
#include "support/WidgetApplication.h"
#include "window/sidebar/PageThumbnail.h"
#include "window/sidebar/ThumbnailCache.h"
#include "window/sidebar/ThumbnailLoader.h"

namespace tolva {
namespace {

using test::waitFor;

std::shared_ptr<PDFDocument> pagesOfSize(double width, double height, int count = 1, int rotation = 0)
{
    std::vector<test::PageSpec> pages;
    for (int i = 0; i < count; ++i)
        pages.push_back({"", width, height, {}, rotation ? "/Rotate " + std::to_string(rotation) : ""});
    return test::openDocument(test::makePdf(pages));
}

QImage filled(QColor color, QSize size = {10, 10})
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

// A cache whose drawings wait in a list until the test finishes them, in any order.
struct ManualCache {
    ManualCache()
    {
        test::widgetApplication();
        cache.setScheduler([this](ThumbnailCache::Render render) { renders.push_back(std::move(render)); });
    }
    // Finishes the drawing with a picture of one colour.
    void finish(size_t index, QColor color) { cache.complete(renders.at(index), filled(color)); }

    ThumbnailCache cache;
    std::vector<ThumbnailCache::Render> renders;
};

TEST(ThumbnailCache, PictureHeightFollowsTheDisplayedProportionsWithinBounds)
{
    struct Case {
        double boxWidth, boxHeight;
        int rotation;
        double width;
        double height;
    };
    const Case cases[] = {
        {612, 792, 0, 150, 194},    // 150 x 792 / 612 = 194.1
        {612, 792, 90, 150, 116},   // 150 x 612 / 792 = 115.9
        {612, 792, 270, 150, 116},  // a quarter the other way swaps the sides too
        {612, 792, 180, 150, 194},  // upside down keeps them
        {612, 792, 0, 118, 153},
        {0.5, 792, 0, 150, 1500},  // a box under a point wide divides by 1, then stays within 10 x the width
        {5000, 2, 0, 150, 1},      // a sliver stays a point high
        {200, 100, 0, 150, 75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.boxWidth << " x " << c.boxHeight << " at " << c.rotation);
        const auto doc = pagesOfSize(c.boxWidth, c.boxHeight, 1, c.rotation);
        ASSERT_TRUE(doc);
        const QSizeF size = ThumbnailCache::pictureSize(*doc->page(0), c.width);
        EXPECT_EQ(size.width(), c.width);
        EXPECT_EQ(size.height(), c.height);
    }
}

TEST(ThumbnailCache, PixelsStayWithinTheBudgetOfOnePicture)
{
    EXPECT_EQ(ThumbnailCache::pixelSize({150, 194}, 2), QSize(300, 388));
    EXPECT_EQ(ThumbnailCache::pixelSize({150, 194}, 1), QSize(150, 194));
    const QSize huge = ThumbnailCache::pixelSize({280, 2800}, 4);
    EXPECT_LE(qint64(huge.width()) * huge.height(), ThumbnailCache::maximumPixels);
    EXPECT_NEAR(huge.height() / double(huge.width()), 10, 0.05);
    EXPECT_TRUE(ThumbnailCache::pixelSize({150, 194}, 0).isEmpty());
    EXPECT_TRUE(ThumbnailCache::pixelSize({0, 194}, 2).isEmpty());
    EXPECT_TRUE(ThumbnailCache::pixelSize({150, 194}, std::nan("")).isEmpty());
}

TEST(ThumbnailCache, APictureServesRequestsUpToAboutFivePercentWider)
{
    const auto doc = pagesOfSize(612, 792);
    const auto page = doc->page(0);
    struct Case {
        double stored;
        double requested;
        bool hit;
    };
    const Case cases[] = {
        {150, 150, true},   {150, 118, true},   // the sidebar after the organizer
        {150, 157.8, true},                     // 150 / 0.95 = 157.89
        {150, 158, false},  {118, 150, false},  // the organizer after the sidebar: 118 < 142.5
        {142.5, 150, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stored << " for " << c.requested);
        ManualCache m;
        EXPECT_FALSE(m.cache.image(page, c.stored, 1));
        m.finish(0, Qt::red);
        EXPECT_FALSE(m.cache.cachedImage(*page, c.stored).isNull());
        EXPECT_EQ(m.cache.cachedImage(*page, c.requested).isNull(), !c.hit);
        EXPECT_EQ(m.cache.image(page, c.requested, 1), c.hit);
        EXPECT_EQ(m.renders.size(), c.hit ? 1u : 2u);
        // A miss leaves the picture in place until the wider one comes.
        EXPECT_FALSE(m.cache.picture(*page).isNull());
    }
}

TEST(ThumbnailCache, PicturesHaveThePointSizeTheyWereDrawnFor)
{
    const auto doc = pagesOfSize(612, 792);
    ManualCache m;
    m.cache.image(doc->page(0), 150, 2);
    ASSERT_EQ(m.renders.size(), 1u);
    EXPECT_EQ(m.renders[0].pixels, QSize(300, 388));
    m.cache.complete(m.renders[0], filled(Qt::blue, {300, 388}));
    const QImage picture = m.cache.picture(*doc->page(0));
    EXPECT_EQ(picture.deviceIndependentSize(), QSizeF(150, 194));
}

TEST(ThumbnailCache, ALateResultNeverReplacesTheNewerOne)
{
    const auto doc = pagesOfSize(612, 792);
    const auto page = doc->page(0);
    ManualCache m;
    m.cache.image(page, 150, 1);
    // The page changes; its picture is out of date and asked for again before the first came.
    m.cache.remove(*page);
    m.cache.image(page, 150, 1);
    ASSERT_EQ(m.renders.size(), 2u);
    EXPECT_LT(m.renders[0].ticket, m.renders[1].ticket);
    m.finish(1, Qt::green);
    m.finish(0, Qt::red);
    EXPECT_EQ(m.cache.picture(*page).pixelColor(0, 0), QColor(Qt::green));
    // In order, the newer one replaces the older.
    m.cache.remove(*page);
    m.cache.image(page, 150, 1);
    m.finish(2, Qt::blue);
    EXPECT_EQ(m.cache.picture(*page).pixelColor(0, 0), QColor(Qt::blue));
}

TEST(ThumbnailCache, OutOfDatePicturesAreNoHitsButStillShow)
{
    const auto doc = pagesOfSize(612, 792);
    const auto page = doc->page(0);
    ManualCache m;
    m.cache.image(page, 150, 1);
    m.finish(0, Qt::red);
    m.cache.remove(*page);
    EXPECT_TRUE(m.cache.cachedImage(*page, 150).isNull());
    EXPECT_FALSE(m.cache.picture(*page).isNull());
}

TEST(ThumbnailCache, PicturesAreKeptByThePagesUniqueIdNotTheirAddress)
{
    ManualCache m;
    uint64_t goneID = 0;
    {
        const auto doc = pagesOfSize(612, 792);
        const auto page = doc->page(0);
        goneID = page->uniqueID();
        m.cache.image(page, 150, 1);
        m.finish(0, Qt::red);
    }
    // Whatever address the next pages get, none of them is the page that went.
    for (int i = 0; i < 20; ++i) {
        const auto doc = pagesOfSize(612, 792);
        EXPECT_NE(doc->page(0)->uniqueID(), goneID);
        EXPECT_TRUE(m.cache.picture(*doc->page(0)).isNull());
    }
    // Two pages of one document, and copies, have ids of their own.
    const auto doc = pagesOfSize(612, 792, 2);
    EXPECT_NE(doc->page(0)->uniqueID(), doc->page(1)->uniqueID());
    EXPECT_EQ(doc->page(0)->uniqueID(), doc->page(0)->uniqueID());
    EXPECT_NE(doc->page(0)->copy()->uniqueID(), doc->page(0)->uniqueID());
}

TEST(ThumbnailCache, PicturesStayWithinTheMemoryBudget)
{
    const auto doc = pagesOfSize(612, 792, 40);
    test::widgetApplication();
    // Room for about ten pictures of 100 x 100 pixels.
    ThumbnailCache cache(10 * 100 * 100 * 4 + 100);
    std::vector<ThumbnailCache::Render> renders;
    cache.setScheduler([&](ThumbnailCache::Render render) { renders.push_back(std::move(render)); });
    for (int i = 0; i < 40; ++i)
        cache.image(doc->page(i), 100, 1);
    for (const auto& render : renders)
        cache.complete(render, filled(Qt::gray, {100, 100}));
    EXPECT_LE(cache.bytes(), cache.budget());
    EXPECT_EQ(cache.count(), 10);
    // The newest stay.
    EXPECT_FALSE(cache.picture(*doc->page(39)).isNull());
    EXPECT_TRUE(cache.picture(*doc->page(0)).isNull());
}

TEST(ThumbnailCache, DrawsOffTheMainThreadUnderTheEngineLockHoldingThePage)
{
    test::widgetApplication();
    ThumbnailCache cache;
    std::weak_ptr<PDFPage> watched;
    std::vector<quint64> stored;
    QObject::connect(&cache, &ThumbnailCache::imageStored, [&](quint64 id) { stored.push_back(id); });
    quint64 id = 0;
    {
        const auto doc = test::openDocument(test::courierPdf(3));
        const auto page = doc->page(1);
        watched = page;
        id = page->uniqueID();
        {
            // While the main thread holds the engine lock, no drawing can finish.
            EngineLock lock;
            EXPECT_FALSE(cache.image(page, 118, 1));
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            QCoreApplication::processEvents();
            EXPECT_TRUE(stored.empty());
        }
        // The page leaves its document, and the document and the caller let it go: the drawing
        // still has it.
        doc->removePage(1);
    }
    ASSERT_TRUE(waitFor([&] { return !stored.empty(); }));
    EXPECT_EQ(stored.front(), id);
    EXPECT_TRUE(watched.expired());
}

TEST(ThumbnailCache, DrawingWhileTheMainThreadEditsThePages)
{
    test::widgetApplication();
    ThumbnailCache cache;
    const auto doc = test::openDocument(test::courierPdf(12));
    int stored = 0;
    QObject::connect(&cache, &ThumbnailCache::imageStored, [&] { ++stored; });
    for (int i = 0; i < 12; ++i)
        cache.image(doc->page(i), 118, 2);
    // Turns and moves meanwhile, each under the engine lock of its own.
    for (int i = 0; i < 12; ++i) {
        doc->page(i)->setRotation(90 * (i % 4));
        doc->movePage(0, 11);
    }
    ASSERT_TRUE(waitFor([&] { return stored >= 12; }));
    for (int i = 0; i < 12; ++i) {
        const auto page = doc->page(i);
        EXPECT_FALSE(cache.picture(*page).isNull());
    }
}

TEST(PageThumbnail, TheTaskIdentityIsRevisionWholeWidthAndRotation)
{
    const auto doc = pagesOfSize(612, 792, 1, 90);
    PageThumbnail thumbnail{doc->page(0), 1, false, false, 150.6, 3};
    EXPECT_EQ(thumbnail.taskID(), "3-150-90");
    PageThumbnail other = thumbnail;
    other.width = 150.2;
    EXPECT_EQ(other.taskID(), thumbnail.taskID());
    other.width = 150.9;
    EXPECT_EQ(other.taskID(), thumbnail.taskID());
    other.width = 151;
    EXPECT_NE(other.taskID(), thumbnail.taskID());
    EXPECT_EQ(thumbnail.accessibleName(), "Page 1");
}

// The loader runs a thumbnail's task when it appears and when its identity changes; once the
// document has changed, every run draws afresh.
TEST(ThumbnailLoader, RunsTheTaskOnlyWhenItsIdentityChanges)
{
    const auto doc = pagesOfSize(612, 792);
    const auto page = doc->page(0);
    ManualCache m;
    ThumbnailLoader loader(m.cache, nullptr);
    PageThumbnail thumbnail{page, 1, false, false, 150, 0};
    // Painted many times: asked for once.
    for (int i = 0; i < 5; ++i)
        loader.show(thumbnail, 1);
    EXPECT_EQ(loader.runs(), 1u);
    EXPECT_EQ(m.renders.size(), 1u);
    m.finish(0, Qt::red);
    // Half a point wider: the same task.
    thumbnail.width = 150.5;
    loader.show(thumbnail, 1);
    EXPECT_EQ(loader.runs(), 1u);
    // Scrolled away and back with the document unchanged: the picture is reused.
    loader.keepOnly({});
    loader.show(thumbnail, 1);
    EXPECT_EQ(loader.runs(), 2u);
    EXPECT_EQ(m.renders.size(), 1u);
    // After a change, scrolled away and back: drawn afresh, the old picture showing meanwhile.
    thumbnail.revision = 1;
    loader.show(thumbnail, 1);
    EXPECT_EQ(m.renders.size(), 2u);
    loader.keepOnly({});
    loader.show(thumbnail, 1);
    EXPECT_EQ(m.renders.size(), 3u);
    EXPECT_TRUE(m.cache.cachedImage(*page, 150).isNull());
    EXPECT_FALSE(loader.picture(*page).isNull());
    // A rotation is a new task.
    page->setRotation(90);
    loader.show(thumbnail, 1);
    EXPECT_EQ(m.renders.size(), 4u);
}

}  // namespace
}  // namespace tolva
