#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/RedactionReport.h"
#include "redaction/RedactionModel.h"

namespace tolva {

class DocumentSession;

// One marked page after the engine's work on its one-page copy.
struct RedactedPage {
    std::vector<uint8_t> bytes;            // the rewritten one-page PDF, saved in full
    RedactionReport report;                // what the engine removed, and what it could not
    std::vector<std::string> stillUnder;   // whole words the marks still cover a part of, read back from `bytes`
    std::vector<std::string> markedText;   // what each mark covered before, to look for elsewhere
};

// What one run removed, for whoever writes the document afterwards to look for again: each redacted
// page (the page object that stays in the document) with its marks, and the texts that stood under
// the marks before, each once.
struct AppliedRedactions {
    struct Page {
        std::shared_ptr<PDFPage> page;
        std::vector<Rect> marks;
    };
    std::vector<Page> pages;
    std::vector<std::string> markedText;
};

// The engine's part of one page (the model's PageRedactor by default): opens the one-page PDF, reads
// what the marks cover (along each line's baseline, PDFReadingText), removes it and paints each mark
// black, saves in full, opens the saved bytes again and reads the words the marks still cover.
// Throws EngineError.
RedactedPage redactPage(std::span<const uint8_t> onePagePdf, const std::vector<Rect>& marks);

// Applying the marks of a window's document, page by page, as one run:
//  1. each marked page is copied alone and upright and handed to the page redactor; what it wrote
//     is put back into the page (PDFPageEditCycle::putBackRedacted), which stays in its place with
//     its rotation, links, bookmarks and the form fields of other pages, and loses the annotations
//     under the marks and its private data; undo puts the content from before back into the page
//     when nothing else of it went, else swaps in a copy of the page from before; redo brings the
//     redacted page back ("Apply Redactions");
//  2. on request the document details go (information entries and XMP metadata, "Remove Metadata",
//     undone and redone with the rest);
//  3. what the marks covered is taken out of the texts beside the pages (BesidePages: bookmarks,
//     annotations, form fields, details, structure texts, named destinations, attached files,
//     link targets; the XFA version of a form goes whole), each place cleaned told in the report's `cleaned`, undone and redone with the
//     rest;
//  4. the whole document is read again: every redacted page is checked once more under its marks,
//     and the places beside the pages are searched for what the marks covered; only what is still
//     there is a leftover.
// The run is one undo step, "Apply Redactions". Whatever failed or was still found is a leftover of
// the report; nothing stops the run. The caller empties the marks.
//
// Main thread only, synchronous.
class RedactionRun {
public:
    RedactionRun(DocumentSession& session, RedactionModel::PageRedactor redactor);

    // `alsoRecord` runs last, inside the run's undo step, for changes that belong to it.
    RedactionReport run(const RedactionModel::MarkTable& snapshot, bool clearMetadata,
                        const std::function<void()>& alsoRecord = {});
    // What the last run removed.
    AppliedRedactions applied() const;

    // The details cleared as one recorded change ("Remove Metadata") whose undo puts them back and
    // whose redo clears them again.
    static void clearDetails(DocumentSession& session);

private:
    struct Rewritten {
        std::shared_ptr<PDFPage> page;  // the redacted page
        std::vector<Rect> marks;
    };

    void redactPages(const RedactionModel::MarkTable& snapshot);
    void cleanBesidePages();
    void verifyDocument();
    void addLeftover(const std::string& text);
    void addLeftover(const QString& text);
    // Adds the text unless the report lists it already.
    void addNewLeftover(const std::string& text);

    DocumentSession& session_;
    RedactionModel::PageRedactor redactor_;
    RedactionReport report_;
    std::vector<Rewritten> rewritten_;
    std::vector<std::string> markedText_;
};

}  // namespace tolva
