/*
 * Turns raw pixels into JPEG bytes in memory through TurboJPEG, with a handle and an output buffer
 * that live only for one call.
 */
#include "engine/JpegEncoding.h"

#include <algorithm>
#include <cmath>

#include <turbojpeg.h>

namespace tolva {

int jpegQuality(double quality)
{
    if (!std::isfinite(quality))
        return 75;
    // Rounded first and then clamped: 0.72 gives 72, while 0 gives 1.
    return static_cast<int>(std::clamp(std::lround(quality * 100.0), 1L, 100L));
}

std::optional<std::vector<uint8_t>> encodeJpeg(const PixelImage& image, double quality)
{
    if (!image.isValid())
        return std::nullopt;
    tjhandle handle = tjInitCompress();
    if (!handle)
        return std::nullopt;
    const bool isGray = image.channels == 1;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    const int failed = tjCompress2(handle, image.pixels.data(), image.width, image.bytesPerRow(), image.height,
                                   isGray ? TJPF_GRAY : TJPF_RGB, &buffer, &size, isGray ? TJSAMP_GRAY : TJSAMP_420,
                                   jpegQuality(quality), TJFLAG_ACCURATEDCT | TJFLAG_PROGRESSIVE);
    std::optional<std::vector<uint8_t>> result;
    if (!failed && buffer && size > 0)
        result.emplace(buffer, buffer + size);
    // The result holds its own copy by now. The buffer is TurboJPEG's allocation, so tjFree must
    // release it, after a failed run too.
    tjFree(buffer);
    tjDestroy(handle);
    return result;
}

}  // namespace tolva
