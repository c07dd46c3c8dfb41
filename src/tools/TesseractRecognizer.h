#pragma once

// Text recognition with Tesseract (LSTM engine, automatic page layout). Each thread that asks works
// with a Tesseract instance of its own, taken from a pool and put back, so that the 100 to 160 ms
// of starting one is paid once per worker, not once per page, and pages can be read in parallel.
//
// Tesseract and the forty-odd libraries below it (network, archive and image formats) are loaded
// when text is first recognised or its languages are asked for, not when the program starts: a
// merge in tolva-cli or a window that never reads a scan does not pay the 40-50 ms of mapping and
// relocating them.

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "tools/TextRecognizer.h"

namespace tesseract {
class TessBaseAPI;
}

namespace tolva {

// A line Tesseract found, in image pixels from the top left: its box (left, top, right, bottom)
// and its baseline from (x1, y1) to (x2, y2); none when the baseline is unknown.
struct TesseractLine {
    std::string text;
    int left = 0, top = 0, right = 0, bottom = 0;
    bool hasBaseline = false;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The observation for such a line in an image of width x height pixels. A level line's box is
// made to start as far below its baseline as a text layer line's does (a fifth of its height),
// so that invisible text written over it sits on the scanned words' baseline; a sloped line's box
// is the turned rectangle that fits its upright box.
LineObservation lineObservation(const TesseractLine& line, int width, int height);

class TesseractRecognizer final : public TextRecognizer {
public:
    // `languages`: Tesseract's language names joined with "+" ("deu+eng"); `dataPath`: the folder of
    // the language data, empty for Tesseract's own default (TESSDATA_PREFIX or the system's).
    explicit TesseractRecognizer(std::string languages = "eng", std::string dataPath = {});
    ~TesseractRecognizer() override;

    std::vector<LineObservation> recognize(const PixelImage& gray, double pixelsPerInch) override;
    // Starts an instance for the pool (one more for each thread that asks at the same time).
    void prepare() override;

    const std::string& languages() const { return languages_; }

    // The language data installed where Tesseract looks (without "osd", which reads no text).
    static std::vector<std::string> installedLanguages(const std::string& dataPath = {});

private:
    using InstancePointer = std::unique_ptr<tesseract::TessBaseAPI, void (*)(tesseract::TessBaseAPI*)>;
    InstancePointer take();
    void giveBack(InstancePointer api);

    std::string languages_;
    std::string dataPath_;
    std::mutex mutex_;
    std::vector<InstancePointer> idle_;
};

}  // namespace tolva
