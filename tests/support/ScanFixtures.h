#pragma once

// Scanned pages made in code: lines of text set in a standard font, drawn in gray at a scanner's
// resolution and put back as the only thing on the page, an image, as a scanner would deliver them.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/PixelImage.h"

namespace tolva::test {

struct ScannedPage {
    std::vector<std::string> lines;  // set from the top left, one under the other
    double fontSize = 14;
    double dpi = 300;
    std::string extraEntries;  // more page dictionary entries (/CropBox ...)
    bool isJpeg = false;       // the scan stored as JPEG rather than Flate
    // The page's /Rotate: the scan is stored turned the other way, so that as shown (turned by
    // this) it reads upright, as a scanner's sideways page that was turned to be read.
    int rotation = 0;
};

// A document of image-only pages (612 x 792 points), one per page.
std::vector<uint8_t> scannedDocument(const std::vector<ScannedPage>& pages);

// A photo-like picture: smooth waves with a little deterministic noise, so that Flate stores it
// badly and JPEG well. `tint` weights red, green and blue.
PixelImage photoPixels(int width, int height, int channels, const std::array<double, 3>& tint = {1, 1, 1});

// A document of `count` pages (612 x 792 points) each filled by one photo-like colour picture of
// width x height pixels, stored with Flate: what file-size reduction has the most work with.
std::vector<uint8_t> photoDocument(int count, int width, int height);

// Longer made-up prose for benchmarks: `count` lines of ordinary English words.
std::vector<std::string> proseLines(int count, unsigned seed = 1);

}  // namespace tolva::test
