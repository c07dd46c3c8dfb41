#pragma once

// The recognition services under the Recognize Text job, the scan banner and the whole-file "make
// searchable" operation: which pages look scanned, the lines of one page image, and the whole
// recognition of one-page PDFs, from bytes to bytes, one page at a time or several in parallel.
//
// No engine lock is held while the recogniser works: a page is opened and drawn, the lock is let
// go, the recogniser reads the image, and only writing the lines and saving take the lock again.

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include <QByteArray>

#include "engine/RecognizedTextLayer.h"
#include "tools/TextRecognizer.h"

namespace tolva {

class PDFDocument;

// A one-page PDF after recognition: its bytes with the text layer and the number of lines written.
struct RecognizedPage {
    std::vector<uint8_t> bytes;
    int lineCount = 0;
};

namespace OCRService {

// The resolution pages are drawn at for recognition.
inline constexpr double kRecognitionDPI = 300;
// Lines sloped less than this (radians) are taken as level.
inline constexpr double kLevelAngle = 0.01;
// What a page that cannot be drawn fails with (the system's text for a file in the wrong format).
inline constexpr const char* kUnreadablePage = "The file couldn\u2019t be opened because it isn\u2019t in the correct format.";

// The 0-based indexes of the pages among the first `limit` that look scanned. Never fails: no bytes,
// a document the engine cannot open, or a page whose test fails give no index.
std::set<int> scannedPages(const PDFDocument& document, int limit);
std::set<int> scannedPages(std::span<const uint8_t> pdf, int limit);

// The recogniser's lines of a page image as lines of the page: corners scaled onto the page's
// visible box (and turned back into its own frame when the image shows it turned), the box from the
// bottom-left corner with the lengths to the bottom-right and top-left corners, and the baseline's
// direction as the angle (the slope in the image 0 below kLevelAngle). Lines without text are
// dropped. Throws RecognitionError.
std::vector<RecognizedLine> recognizeText(const RecognitionImage& page, TextRecognizer& recognizer);

// Page 0 of a one-page PDF (at rotation 0) recognised and written into it as a text layer, saved
// in full. `rotation` is that of the page the copy was made from: the page is read as it is shown,
// and the layer's lines run along the lines a reader sees. Throws EngineError (the copy does not
// open, its page does not load, the layer cannot be written or the save fails) or RecognitionError
// (the page cannot be drawn or read).
RecognizedPage recognizePage(std::span<const uint8_t> onePagePdf, TextRecognizer& recognizer, int rotation = 0);

struct BatchOptions {
    // How many pages are read at once; 0 for as many as the machine has cores (at most 8).
    int workers = 0;
    // Called with (pages done, pages) after each page, from the worker that did it.
    std::function<void(int done, int total)> progress;
    // Asked before each page starts (is drawn); true leaves the pages not started yet undone.
    std::function<bool()> isCancelled;
    // The rotation of the page each copy was made from (recognizePage); none given: 0.
    std::vector<int> rotations;
};

struct BatchResult {
    // One entry per page handed in: none for a page that was not started (cancelled or after a failure).
    std::vector<std::optional<RecognizedPage>> pages;
    // The message of the first page that failed, and its index; no page starts after a failure.
    std::optional<std::string> failure;
    int failedPage = -1;
};

// Several one-page PDFs recognised in parallel, each worker with a recogniser instance of its own,
// while one more thread draws the next pages ahead of them (at most one waiting per worker).
BatchResult recognizePages(const std::vector<std::vector<uint8_t>>& onePagePdfs, TextRecognizer& recognizer,
                           const BatchOptions& options = {});

}  // namespace OCRService
}  // namespace tolva
