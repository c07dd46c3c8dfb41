/*
 * Shrinks an 8-bit image by area averaging, done separately for each axis. The column and row
 * weights are worked out once up front, then each target row is built from the source rows its
 * span names: each is first narrowed to the target width, then added to a running sum by its row
 * weight. Rounding to bytes happens only after the last source row is in, so no precision is lost
 * between the two passes.
 */
#include "engine/PixelImage.h"

#include <algorithm>
#include <cmath>

namespace tolva {
namespace {

// One target sample's share of the source: source indexes [first, first + weights.size()) with
// their weights, which add up to 1.
struct Span {
    int first = 0;
    std::vector<float> weights;
};

// The spans of `target` samples over `source` samples (target <= source).
std::vector<Span> areaSpans(int source, int target)
{
    std::vector<Span> spans(static_cast<size_t>(target));
    const double step = double(source) / double(target);
    for (int t = 0; t < target; ++t) {
        const double begin = t * step;
        // The cap keeps floating-point rounding from pushing the last span past the source's end.
        const double end = std::min(double(source), (t + 1) * step);
        Span& span = spans[static_cast<size_t>(t)];
        span.first = static_cast<int>(std::floor(begin));
        // The pixel holding `end` is included, but not one that starts exactly there. For 5
        // samples onto 2, the step is 2.5: target 0 takes pixels 0 to 2 with weights 0.4, 0.4,
        // 0.2, and target 1 takes 2 to 4 with 0.2, 0.4, 0.4.
        const int last = std::min(source - 1, static_cast<int>(std::ceil(end)) - 1);
        for (int s = span.first; s <= last; ++s) {
            const double covered = std::min(end, double(s + 1)) - std::max(begin, double(s));
            span.weights.push_back(static_cast<float>(std::max(covered, 0.0) / (end - begin)));
        }
    }
    return spans;
}

}  // namespace

PixelImage downscaleByArea(const PixelImage& source, int width, int height)
{
    // Enlarging is refused because areaSpans expects target <= source.
    if (!source.isValid() || width < 1 || height < 1 || width > source.width || height > source.height)
        return {};
    const int c = source.channels;
    const std::vector<Span> columns = areaSpans(source.width, width);
    const std::vector<Span> rows = areaSpans(source.height, height);

    PixelImage target{width, height, c, std::vector<uint8_t>(size_t(width) * size_t(height) * size_t(c))};
    // One target row at a time: only a row of sums is kept, whatever the image's size.
    std::vector<float> sum(static_cast<size_t>(width) * c);
    // Holds one source row narrowed to the target width, overwritten for each row of the span.
    std::vector<float> filtered(static_cast<size_t>(width) * c);
    for (int y = 0; y < height; ++y) {
        std::fill(sum.begin(), sum.end(), 0.0f);
        const Span& rowSpan = rows[static_cast<size_t>(y)];
        for (size_t k = 0; k < rowSpan.weights.size(); ++k) {
            const uint8_t* in = source.row(rowSpan.first + static_cast<int>(k));
            for (int x = 0; x < width; ++x) {
                const Span& colSpan = columns[static_cast<size_t>(x)];
                for (int ch = 0; ch < c; ++ch) {
                    float v = 0;
                    const uint8_t* p = in + size_t(colSpan.first) * c + ch;
                    for (float w : colSpan.weights) {
                        v += w * float(*p);
                        // Stepping by the channel count stays within one channel.
                        p += c;
                    }
                    filtered[size_t(x) * c + ch] = v;
                }
            }
            const float w = rowSpan.weights[k];
            for (size_t i = 0; i < sum.size(); ++i)
                sum[i] += w * filtered[i];
        }
        uint8_t* out = target.row(y);
        for (size_t i = 0; i < sum.size(); ++i)
            out[i] = static_cast<uint8_t>(std::clamp(std::lround(sum[i]), 0L, 255L));
    }
    return target;
}

}  // namespace tolva
