#pragma once

// Image recompression: images stored at a much higher resolution than they are shown, or large and
// not yet JPEG, are scaled down to a target resolution and stored as JPEG, but only where that makes
// them smaller. Every image keeps its place on the page. An image with transparency keeps it: its
// mask goes along as an image of its own on the same pixel grid, written into the saved file (PDFium
// drops an image's mask when it takes new data), so only a whole-file run (compressedData) does it;
// that run also stores identical images once.

#include <cstddef>
#include <exception>
#include <functional>
#include <optional>
#include <vector>

#include "engine/EngineDocument.h"
#include "engine/Geometry.h"

namespace tolva {

struct CompressionSettings {
    double maxDPI = 150;   // the resolution a recompressed image keeps, in pixels per inch
    double quality = 0.72;  // JPEG quality, 0 to 1
    // Whether images of 16 bits a component are brought down to 8 and stored as JPEG whatever their
    // resolution (no screen or printer shows the difference); the high-quality preset keeps them.
    bool reducesDeepImages = true;

    static const CompressionSettings highQuality;
    static const CompressionSettings balanced;
    static const CompressionSettings smallest;

    friend bool operator==(const CompressionSettings&, const CompressionSettings&) = default;
};

inline constexpr CompressionSettings CompressionSettings::highQuality{220, 0.85, false};
inline constexpr CompressionSettings CompressionSettings::balanced{150, 0.72};
inline constexpr CompressionSettings CompressionSettings::smallest{96, 0.55};

struct CompressionReport {
    int imagesSeen = 0;                // image objects examined
    int imagesRecompressed = 0;        // images whose data was replaced
    int imagesSkippedTransparent = 0;  // images left alone because of a transparency they would lose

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
// where it was. Images with transparency are left alone (the document alone cannot keep their masks:
// compressedData can). Every page is loaded first: a page that does not load fails the run before anything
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

// The document with its images recompressed (compressImages) and saved in full, images with
// transparency included: each is stored as a JPEG with its mask, scaled alike, in an object of its
// own beside it, written into the saved bytes in place of the image's old object (so every use of
// the image shows the new one), and the result saved once more, which leaves the old forms out; a
// file that does not take them (encrypted, say) keeps those images as they were. Images stored more
// than once (the same dictionary and data in several objects) are then stored once, every use
// naming the one kept. Same errors and locking as compressImages; the save's own errors too.
struct CompressedData {
    CompressionReport report;
    std::vector<uint8_t> bytes;
};
CompressedData compressedData(EngineDocument& document, const CompressionSettings& settings,
                              const CompressionProgress& progress = {},
                              const CompressionCancelCheck& isCancelled = {});

namespace ImageRecompression {

// Whether an image object has a mask under which a pixel of it has alpha below 250 (tested at the
// image's own pixel size). Lock held by the caller.
bool hasTransparency(EngineDocument& document, FPDF_PAGEOBJECT image);

// Whether an image object stores 16 bits a component (read from the length of its decoded data, so
// it is decoded). Lock held by the caller.
bool hasSixteenBitComponents(FPDF_PAGEOBJECT image, FPDF_PAGE page);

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
// The result is the image's own size when only its encoding changes. `isDeep`: 16 bits a component.
std::optional<std::pair<int, int>> targetPixelSize(int width, int height, Size shown, bool isJpeg,
                                                   const CompressionSettings& settings, bool isDeep = false);

}  // namespace ImageRecompression
}  // namespace tolva
