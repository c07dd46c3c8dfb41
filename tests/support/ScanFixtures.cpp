/*
 * Builds PDF test documents in memory whose pages draw nothing but an image, and makes the pixels
 * and prose to fill them. scannedDocument sets its lines as a real text page, has the engine draw
 * that page in gray, and embeds only the pixels in a second PDF. photoDocument takes its pixels
 * from photoPixels instead. Both add their image streams to one PdfBuilder before calling makePdf,
 * because each page's resources refer to an image by its object number. Pictures and prose come
 * from seeded arithmetic, so repeated runs give the same data.
 */
#include "support/ScanFixtures.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <zlib.h>

#include "engine/EngineDocument.h"
#include "engine/JpegEncoding.h"
#include "engine/RecognizedTextLayer.h"
#include "support/PdfBuilder.h"

namespace tolva::test {

std::vector<uint8_t> scannedDocument(const std::vector<ScannedPage>& pages)
{
    PdfBuilder builder;
    std::vector<PageSpec> pageList;
    for (const ScannedPage& page : pages) {
        // The text is set on the page as it is shown: turned a quarter, it is 792 wide.
        const bool sideways = page.rotation % 180 != 0;
        const double shownWidth = sideways ? 792 : 612, shownHeight = sideways ? 612 : 792;
        // The first baseline sits 92 points below the top of the page as shown: at 700 on an
        // upright page, at 520 on a sideways one. TL is the step that T* moves down after each
        // line, 21 points for 14 point text.
        std::string content = "BT /F2 " + pdfNumber(page.fontSize) + " Tf " + pdfNumber(page.fontSize * 1.5) +
                              " TL 72 " + pdfNumber(shownHeight - 92) + " Td\n";
        for (const std::string& line : page.lines)
            content += pdfLiteral(line) + " Tj T*\n";
        content += "ET";
        const auto text = EngineDocument::open(makePdf({{content, shownWidth, shownHeight}}));
        const std::optional<RecognitionImage> scan = renderForRecognition(*text->page(0), page.dpi);
        if (!scan)
            throw std::runtime_error("the page could not be drawn");
        PixelImage image = scan->image;
        // Stored turned back (a quarter anticlockwise for each quarter of /Rotate).
        for (int turns = ((page.rotation / 90) % 4 + 4) % 4; turns > 0; --turns) {
            // Each pass swaps the sides and moves pixel (x, y) to column y, row width - 1 - x, so
            // the top right pixel becomes the top left one. The index arithmetic relies on one
            // byte per pixel. A /Rotate of -90 gives three passes, the same as 270.
            PixelImage turned{image.height, image.width, 1, std::vector<uint8_t>(image.pixels.size())};
            for (int y = 0; y < image.height; ++y)
                for (int x = 0; x < image.width; ++x)
                    turned.pixels[size_t(image.width - 1 - x) * size_t(turned.width) + size_t(y)] =
                        image.pixels[size_t(y) * size_t(image.width) + size_t(x)];
            image = std::move(turned);
        }
        const std::string dict = "/Type /XObject /Subtype /Image /Width " + std::to_string(image.width) +
                                 " /Height " + std::to_string(image.height) +
                                 " /ColorSpace /DeviceGray /BitsPerComponent 8";
        int number = 0;
        if (page.isJpeg) {
            const auto jpeg = encodeJpeg(image, 0.8);
            number = builder.addStream(dict + " /Filter /DCTDecode", std::string(jpeg->begin(), jpeg->end()));
        } else {
            number = builder.addFlateStream(dict, std::string(image.pixels.begin(), image.pixels.end()));
        }
        std::string entries = page.extraEntries;
        if (page.rotation != 0)
            entries += " /Rotate " + std::to_string(page.rotation);
        // An image fills the unit square, so the matrix stretches it over the whole page whatever
        // its pixel size. The page stays 612 x 792 even with /Rotate, and a sideways scan has been
        // turned back to those proportions by now, so it is not distorted.
        pageList.push_back({"q 612 0 0 792 0 0 cm /Scan Do Q", 612, 792,
                         "<< /XObject << /Scan " + ref(number) + " >> >>", entries});
    }
    return makePdf(builder, pageList);
}

std::vector<uint8_t> photoDocument(int count, int width, int height)
{
    PdfBuilder builder;
    const PixelImage photo = photoPixels(width, height, 3);
    // Deflated once, quickly, for all pages.
    uLongf size = compressBound(uLong(photo.pixels.size()));
    // compressBound gives the largest size the deflated data can take, so one compress2 call has
    // room enough.
    std::string deflated(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(deflated.data()), &size, photo.pixels.data(), uLong(photo.pixels.size()),
                  1) != Z_OK)
        throw std::runtime_error("deflate failed");
    // compress2 has replaced size with the length really written; the unused tail must not end up
    // in the stream.
    deflated.resize(size);
    const std::string dict = "/Type /XObject /Subtype /Image /Width " + std::to_string(width) + " /Height " +
                             std::to_string(height) + " /ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /FlateDecode";
    std::vector<PageSpec> pageList;
    for (int i = 0; i < count; ++i) {
        // A picture object of its own per page: a shared one would be recompressed once.
        const int number = builder.addStream(dict, deflated);
        pageList.push_back({"q 612 0 0 792 0 0 cm /Photo Do Q", 612, 792,
                            "<< /XObject << /Photo " + ref(number) + " >> >>", {}});
    }
    return makePdf(builder, pageList);
}

// Takes at most three channels, since tint holds three weights.
PixelImage photoPixels(int width, int height, int channels, const std::array<double, 3>& tint)
{
    PixelImage image{width, height, channels, std::vector<uint8_t>(size_t(width) * height * channels)};
    uint32_t seed = 12345;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            seed = seed * 1664525u + 1013904223u;
            // The top four bits give 0 to 15, so the noise runs from -8 to 7 and v stays within 50
            // to 205.
            const double noise = double(seed >> 28) - 8;
            const double v = 128 + 70 * std::sin(x / 17.0) * std::cos(y / 23.0) + noise;
            for (int c = 0; c < channels; ++c) {
                // A gray picture ignores the tint. Otherwise a lower weight pulls the channel
                // towards 10: with weight 0.5, a v of 128 becomes 64 + 5 = 69.
                const double t = channels == 1 ? 1 : tint[size_t(c)];
                image.pixels[(size_t(y) * width + x) * channels + c] =
                    uint8_t(std::clamp(t * v + (1 - t) * 10, 0.0, 255.0));
            }
        }
    }
    return image;
}

std::vector<std::string> proseLines(int count, unsigned seed)
{
    static const char* const words[] = {
        "the",     "quarterly", "report",  "shows",   "that",    "our",      "river",   "valley",  "office",
        "measured", "higher",   "water",   "levels",  "during",  "spring",   "while",   "costs",   "of",
        "repair",  "remained",  "steady",  "and",     "every",   "bridge",   "passed",  "its",     "annual",
        "check",   "before",    "summer",  "began",   "careful", "planning", "helped",  "teams",   "finish",
        "work",    "early",     "under",   "budget",  "with",    "fewer",    "delays",  "than",    "last",
        "year",    "thanks",    "to",      "better",  "weather", "forecasts", "members", "agreed", "plans",
    };
    const size_t n = sizeof words / sizeof *words;
    std::vector<std::string> lines;
    // The state runs on from line to line, so the lines differ, and a larger count with the same
    // seed begins with the same lines.
    unsigned state = seed;
    for (int i = 0; i < count; ++i) {
        std::string line;
        // The last word may carry a line past the limit: the longest has nine letters, so lines
        // end up 60 to 69 characters long.
        while (line.size() < 60) {
            state = state * 1664525u + 1013904223u;
            if (!line.empty())
                line += ' ';
            // The low bits of such a generator repeat after short periods, so the word is picked
            // from the upper ones.
            line += words[(state >> 16) % n];
        }
        lines.push_back(line);
    }
    return lines;
}

}  // namespace tolva::test
