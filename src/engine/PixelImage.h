#pragma once

// Plain 8-bit pixels for image work that needs no PDFium: gray (one byte a pixel) or RGB (three
// bytes, red first), rows packed without padding, top row first. The area-averaging downscaler
// lives here because every user of it (image recompression, recognition input) holds this type.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tolva {

struct PixelImage {
    int width = 0;
    int height = 0;
    int channels = 0;  // 1 gray, 3 RGB
    std::vector<uint8_t> pixels;

    bool isValid() const
    {
        return width > 0 && height > 0 && (channels == 1 || channels == 3) &&
               pixels.size() == std::size_t(width) * std::size_t(height) * std::size_t(channels);
    }
    int bytesPerRow() const { return width * channels; }
    const uint8_t* row(int y) const { return pixels.data() + std::size_t(y) * std::size_t(bytesPerRow()); }
    uint8_t* row(int y) { return pixels.data() + std::size_t(y) * std::size_t(bytesPerRow()); }
};

// The image reduced to width x height (each at least 1, neither larger than the source's) by area
// averaging: every target pixel is the mean of the source area it covers, partly covered source
// pixels weighted by their share. It neither blurs nor aliases, which is what a scan or a photo
// shrunk for the screen wants. An invalid source or size gives an invalid (empty) image.
PixelImage downscaleByArea(const PixelImage& source, int width, int height);

}  // namespace tolva
