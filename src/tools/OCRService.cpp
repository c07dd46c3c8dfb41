#include "tools/OCRService.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <mutex>
#include <thread>

#include "engine/EngineDocument.h"
#include "engine/EngineError.h"
#include "engine/EnginePage.h"
#include "engine/RecognizedTextLayer.h"
#include "pdf/PDFDocument.h"
#include "pdf/PDFPage.h"
#include "pdf/PDFPageEditCycle.h"

namespace tolva::OCRService {
namespace {

double distance(Point a, Point b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

}  // namespace

std::set<int> scannedPages(std::span<const uint8_t> pdf, int limit)
{
    std::set<int> pages;
    if (pdf.empty())
        return pages;
    std::shared_ptr<EngineDocument> document;
    try {
        document = EngineDocument::open(pdf);
    } catch (const EngineError&) {
        return pages;
    }
    const int count = std::min(document->pageCount(), std::max(limit, 0));
    for (int i = 0; i < count; ++i) {
        try {
            if (pageLooksScanned(*document, i))
                pages.insert(i);
        } catch (const EngineError&) {
            // A page the test cannot read does not look scanned.
        }
    }
    return pages;
}

std::set<int> scannedPages(const PDFDocument& document, int limit)
{
    const int count = std::min(document.pageCount(), std::max(limit, 0));
    if (count < document.pageCount()) {
        // The first pages of a longer document (the window's scan check looks at three) are tested
        // each copied alone: writing the whole document out for them takes the longer the larger
        // it is, seconds for hundreds of pages of pictures, and it would hold up opening it.
        std::set<int> pages;
        for (int i = 0; i < count; ++i) {
            const std::shared_ptr<PDFPage> page = document.page(i);
            const auto copy = page ? PDFPageEditCycle::uprightBytes(*page) : std::nullopt;
            if (copy && scannedPages(*copy, 1).contains(0))
                pages.insert(i);
        }
        return pages;
    }
    const std::optional<QByteArray> bytes = document.data();
    if (!bytes)
        return {};
    return scannedPages(std::span(reinterpret_cast<const uint8_t*>(bytes->constData()), size_t(bytes->size())), limit);
}

std::vector<RecognizedLine> recognizeText(const RecognitionImage& page, TextRecognizer& recognizer)
{
    const double pixelsPerInch = page.scaleX * 72.0;
    const std::vector<LineObservation> observations = recognizer.recognize(page.image, pixelsPerInch);
    // The image shows the page as a reader sees it; its width and height in points as shown.
    const bool sideways = page.rotation == 90 || page.rotation == 270;
    const double shownWidth = sideways ? page.pageSize.height : page.pageSize.width;
    const double shownHeight = sideways ? page.pageSize.width : page.pageSize.height;
    std::vector<RecognizedLine> lines;
    for (const LineObservation& o : observations) {
        if (o.text.empty())
            continue;
        // The corners in the page's own (unturned) frame, where the layer is written: the line
        // runs there the way it runs across the page as shown.
        const Point bl = page.pagePointAt(o.bottomLeft.x, o.bottomLeft.y);
        const Point br = page.pagePointAt(o.bottomRight.x, o.bottomRight.y);
        const Point tl = page.pagePointAt(o.topLeft.x, o.topLeft.y);
        double slope = std::atan2((o.bottomRight.y - o.bottomLeft.y) * shownHeight,
                                  (o.bottomRight.x - o.bottomLeft.x) * shownWidth);
        if (std::abs(slope) < kLevelAngle)
            slope = 0;
        lines.push_back({o.text, Rect(bl.x, bl.y, distance(bl, br), distance(bl, tl)), page.rowAngle() + slope});
    }
    return lines;
}

RecognizedPage recognizePage(std::span<const uint8_t> onePagePdf, TextRecognizer& recognizer, int rotation)
{
    const std::shared_ptr<EngineDocument> document = EngineDocument::open(onePagePdf);
    std::optional<RecognitionImage> image;
    {
        const std::shared_ptr<EnginePage> page = document->page(0);
        image = renderForRecognition(*page, kRecognitionDPI, 10'000, rotation);
    }
    if (!image)
        throw RecognitionError(kUnreadablePage);
    // The engine lock is not held here: other pages are opened, drawn and written meanwhile.
    const std::vector<RecognizedLine> lines = recognizeText(*image, recognizer);
    image.reset();
    RecognizedPage result;
    result.lineCount = addRecognizedText(*document, lines, 0);
    result.bytes = document->data(EngineDocument::SaveMode::full);
    return result;
}

BatchResult recognizePages(const std::vector<std::vector<uint8_t>>& onePagePdfs, TextRecognizer& recognizer,
                           const BatchOptions& options)
{
    BatchResult result;
    const int total = static_cast<int>(onePagePdfs.size());
    result.pages.resize(onePagePdfs.size());
    if (total == 0)
        return result;
    int workers = options.workers > 0 ? options.workers
                                      : std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8);
    workers = std::min(workers, total);

    std::atomic<int> next = 0;
    std::atomic<bool> stop = false;
    std::mutex mutex;  // guards result, done and the calls of the progress callback
    int done = 0;
    const auto work = [&] {
        for (;;) {
            if (stop)
                return;
            if (options.isCancelled && options.isCancelled()) {
                stop = true;
                return;
            }
            const int index = next++;
            if (index >= total)
                return;
            try {
                const int rotation =
                    size_t(index) < options.rotations.size() ? options.rotations[size_t(index)] : 0;
                RecognizedPage page = recognizePage(onePagePdfs[size_t(index)], recognizer, rotation);
                std::lock_guard hold(mutex);
                result.pages[size_t(index)] = std::move(page);
                ++done;
                if (options.progress)
                    options.progress(done, total);
            } catch (const std::exception& error) {
                std::lock_guard hold(mutex);
                stop = true;
                if (!result.failure || index < result.failedPage) {
                    result.failure = error.what();
                    result.failedPage = index;
                }
            } catch (...) {
                std::lock_guard hold(mutex);
                stop = true;
                if (!result.failure || index < result.failedPage) {
                    result.failure = "Text recognition failed on this page.";
                    result.failedPage = index;
                }
            }
        }
    };
    if (workers == 1) {
        work();
    } else {
        std::vector<std::thread> threads;
        threads.reserve(size_t(workers));
        for (int k = 0; k < workers; ++k)
            threads.emplace_back(work);
        for (std::thread& t : threads)
            t.join();
    }
    return result;
}

}  // namespace tolva::OCRService
