#pragma once

// What text recognition needs of a recogniser: the lines it reads in a gray page image. The
// recogniser hides behind this small interface so that tests can hand in one of their own.

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/PixelImage.h"

namespace tolva {

// One line the recogniser read: its text and three corners of its box, normalised to the image
// (0 to 1, origin at the lower left), the baseline running from bottomLeft to bottomRight.
struct LineObservation {
    std::string text;
    Point bottomLeft;
    Point bottomRight;
    Point topLeft;
    friend bool operator==(const LineObservation&, const LineObservation&) = default;
};

// A recogniser that could not do its work; its message is shown to the user as it stands.
class RecognitionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TextRecognizer {
public:
    virtual ~TextRecognizer() = default;
    // The lines of a gray image (top row first) scanned at `pixelsPerInch`, in reading order.
    // Called from several threads at once. Throws RecognitionError.
    virtual std::vector<LineObservation> recognize(const PixelImage& gray, double pixelsPerInch) = 0;
    // Gets ready to recognize on the calling thread (a recogniser that takes long to start starts
    // here), while pages are still being drawn. Never throws: a recogniser that cannot start says so
    // when it is asked to recognize.
    virtual void prepare() {}
};

}  // namespace tolva
