#pragma once

// JPEG encoding through libjpeg-turbo.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/PixelImage.h"

namespace tolva {

// The image as a progressive JFIF file at `quality` (0 to 1, mapped onto libjpeg's 1 to 100): a
// gray image as a one-component JPEG, an RGB image with its colour halved in both directions
// (4:2:0), as cameras and most writers do. Progressive, because its optimised coding makes the
// same picture some 8% smaller, and every PDF reader since PDF 1.3 reads it. None for an invalid
// image or when the encoder fails.
std::optional<std::vector<uint8_t>> encodeJpeg(const PixelImage& image, double quality);

// libjpeg's quality (1 to 100) for a quality from 0 to 1.
int jpegQuality(double quality);

}  // namespace tolva
