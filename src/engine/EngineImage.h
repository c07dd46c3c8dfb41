#pragma once

#include <cstdint>
#include <vector>

#include "engine/RGBA.h"

namespace tolva {

// A rendered image that owns its pixels: premultiplied BGRA bytes (PDFium's layout, which is also
// QImage::Format_ARGB32_Premultiplied on little-endian machines), rows bytesPerRow apart.
struct EngineImage {
    int width = 0;
    int height = 0;
    int bytesPerRow = 0;
    std::vector<uint8_t> pixels;

    // The colour at (x, y) from the top left, as stored (premultiplied).
    RGBA pixel(int x, int y) const
    {
        const uint8_t* p = pixels.data() + static_cast<size_t>(y) * bytesPerRow + static_cast<size_t>(x) * 4;
        return {p[2], p[1], p[0], p[3]};
    }
};

}  // namespace tolva
