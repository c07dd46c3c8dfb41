#pragma once

// Image recompression: images stored at a much higher resolution than they are shown, or large and
// not yet JPEG, are scaled down to a target resolution and stored as JPEG, but only where that makes
// them smaller. Images with transparency are left alone, and every image keeps its place on the page.

#include <cstddef>
#include <exception>
#include <functional>
#include <optional>

#include "engine/EngineDocument.h"
#include "engine/Geometry.h"

namespace tolva {

struct CompressionSettings {
    double maxDPI = 150;   // the resolution a recompressed image keeps, in pixels per inch
    double quality = 0.72;  // JPEG quality, 0 to 1

    static const CompressionSettings highQuality;
    static const CompressionSettings balanced;
    static const CompressionSettings smallest;

    friend bool operator==(const CompressionSettings&, const CompressionSettings&) = default;
};

inline constexpr CompressionSettings CompressionSettings::highQuality{220, 0.85};
inline constexpr CompressionSettings CompressionSettings::balanced{150, 0.72};
inline constexpr CompressionSettings CompressionSettings::smallest{96, 0.55};

struct CompressionReport {
    int imagesSeen = 0;                // image objects examined
    int imagesRecompressed = 0;        // images whose data was replaced
    int imagesSkippedTransparent = 0;  // images left alone because they have transparency

    friend bool operator==(const CompressionReport&, const CompressionReport&) = default;
};

// Called with (pages done, page count) before each page and once at the end, on the thread that
// runs the recompression (with the engine lock held when its caller holds it).
using CompressionProgress = std::function<void(int done, int total)>;
// Asked before each page and each image; true ends the run with CompressionCancelled.
using CompressionCancelCheck = std::function<bool()>;

// What a run that was asked to stop throws; the document is then half done and to be discarded.
struct CompressionCancelled : std::exception {
    const char* what() const noexcept override;
};

// Recompresses the oversized images of every page and rewrites each changed page, keeping its text
// where it was. Every page is loaded first: a page that does not load fails the run before anything
// changed. Throws pageOutOfRange or editFailed, or CompressionCancelled once `isCancelled` says so;
// pages done before a failure keep their changes in the document, which the caller then discards.
//
// Called without the engine lock, the run takes it page by page and lets it go while an image's
// pixels are scaled and encoded (the document must be the caller's own, reached by no other
// thread): a cancelled run stops within one image, and page views keep drawing meanwhile. Called
// with the lock held, it holds it for the whole run.
CompressionReport compressImages(EngineDocument& document, const CompressionSettings& settings,
                                 const CompressionProgress& progress = {},
                                 const CompressionCancelCheck& isCancelled = {});

namespace ImageRecompression {

// Whether an image object has a mask under which a pixel of it has alpha below 250 (tested at the
// image's own pixel size). Lock held by the caller.
bool hasTransparency(EngineDocument& document, FPDF_PAGEOBJECT image);

// Images of at most this many pixels are never touched.
inline constexpr double kSmallImagePixels = 40'000;
// Images of more pixels that are not JPEG are recompressed even at a low resolution.
inline constexpr double kLargeImagePixels = 1'000'000;
// An image is recompressed when its resolution exceeds the target by more than this factor.
inline constexpr double kResolutionSlack = 1.1;
// An image shown this many points wide or high, or fewer, is not touched.
inline constexpr double kMinShownSize = 1;

// The size an image is shown at, in points, measured along its own axes (the lengths of its
// matrix's columns), so that an image turned by its matrix counts at its own width and height.
Size shownSize(const Matrix& imageMatrix);

// The pixel size a w x h image shown at `shown` gets under `settings`; none when it stays as it is.
// The result is the image's own size when only its encoding changes.
std::optional<std::pair<int, int>> targetPixelSize(int width, int height, Size shown, bool isJpeg,
                                                   const CompressionSettings& settings);

}  // namespace ImageRecompression
}  // namespace tolva
