#include "tools/OCRService.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <deque>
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

namespace {

// A one-page copy opened and drawn for recognition, waiting for a recogniser.
struct DrawnPage {
    std::shared_ptr<EngineDocument> document;
    RecognitionImage image;
};

// Opens the copy and draws its page (under the engine lock). Throws EngineError or RecognitionError.
DrawnPage drawPage(std::span<const uint8_t> onePagePdf, int rotation)
{
    DrawnPage drawn{EngineDocument::open(onePagePdf), {}};
    std::optional<RecognitionImage> image;
    {
        const std::shared_ptr<EnginePage> page = drawn.document->page(0);
        image = renderForRecognition(*page, kRecognitionDPI, 10'000, rotation);
    }
    if (!image)
        throw RecognitionError(kUnreadablePage);
    drawn.image = std::move(*image);
    return drawn;
}

// Reads the drawn page and writes its lines into the copy, which is saved in full.
RecognizedPage readPage(DrawnPage drawn, TextRecognizer& recognizer)
{
    // The engine lock is not held here: other pages are opened, drawn and written meanwhile.
    const std::vector<RecognizedLine> lines = recognizeText(drawn.image, recognizer);
    drawn.image = {};
    RecognizedPage result;
    result.lineCount = addRecognizedText(*drawn.document, lines, 0);
    result.bytes = drawn.document->data(EngineDocument::SaveMode::full);
    return result;
}

}  // namespace

RecognizedPage recognizePage(std::span<const uint8_t> onePagePdf, TextRecognizer& recognizer, int rotation)
{
    return readPage(drawPage(onePagePdf, rotation), recognizer);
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

    // One thread draws the pages in order, a few ahead of the readers, which only read: drawing
    // holds the engine lock and reading does not, so the two overlap, and the readers start their
    // recognisers while the first pages are drawn. The pages drawn and not yet taken are at most
    // one per reader (a 300 dpi page is some 8 MB).
    struct Waiting {
        int index = 0;
        std::optional<DrawnPage> page;
        std::exception_ptr failure;
    };
    const size_t ahead = size_t(workers);
    std::mutex mutex;  // guards all below, result and the calls of the progress callback
    std::condition_variable changed;
    std::deque<Waiting> drawn;
    bool drawingEnded = false;
    bool stop = false;
    int done = 0;

    const auto fail = [&](int index, const std::string& message) {
        stop = true;
        if (!result.failure || index < result.failedPage) {
            result.failure = message;
            result.failedPage = index;
        }
    };
    const auto failWith = [&](int index, const std::exception_ptr& failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& error) {
            fail(index, error.what());
        } catch (...) {
            fail(index, "Text recognition failed on this page.");
        }
    };
    const auto draw = [&] {
        for (int index = 0; index < total; ++index) {
            {
                std::unique_lock hold(mutex);
                changed.wait(hold, [&] { return stop || drawn.size() < ahead; });
                if (stop)
                    break;
            }
            // Cancelled: the pages drawn are read, no other starts.
            if (options.isCancelled && options.isCancelled())
                break;
            Waiting waiting{index, std::nullopt, nullptr};
            try {
                const int rotation = size_t(index) < options.rotations.size() ? options.rotations[size_t(index)] : 0;
                waiting.page = drawPage(onePagePdfs[size_t(index)], rotation);
            } catch (...) {
                waiting.failure = std::current_exception();
            }
            std::lock_guard hold(mutex);
            drawn.push_back(std::move(waiting));
            changed.notify_all();
        }
        std::lock_guard hold(mutex);
        drawingEnded = true;
        changed.notify_all();
    };

    const auto read = [&] {
        recognizer.prepare();
        for (;;) {
            Waiting waiting;
            {
                std::unique_lock hold(mutex);
                changed.wait(hold, [&] { return stop || !drawn.empty() || drawingEnded; });
                if (stop || drawn.empty())
                    return;
                waiting = std::move(drawn.front());
                drawn.pop_front();
                changed.notify_all();
                if (waiting.failure) {
                    failWith(waiting.index, waiting.failure);
                    changed.notify_all();
                    return;
                }
            }
            try {
                RecognizedPage page = readPage(std::move(*waiting.page), recognizer);
                std::lock_guard hold(mutex);
                result.pages[size_t(waiting.index)] = std::move(page);
                ++done;
                if (options.progress)
                    options.progress(done, total);
            } catch (...) {
                std::lock_guard hold(mutex);
                failWith(waiting.index, std::current_exception());
                changed.notify_all();
            }
        }
    };

    std::vector<std::thread> threads;
    threads.reserve(size_t(workers) + 1);
    threads.emplace_back(draw);
    for (int k = 0; k < workers; ++k)
        threads.emplace_back(read);
    for (std::thread& t : threads)
        t.join();
    return result;
}

}  // namespace tolva::OCRService
