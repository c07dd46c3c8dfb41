#pragma once

// Opening and saving PDFium documents, once for the engine and the framework alike: a document is
// opened from a copy of its bytes that it owns (PDFium reads lazily, so the bytes live as long as the
// document), its page tree repaired so that every reader agrees on its pages, and its failures named;
// a save collects PDFium's output with the flags spelled out by name.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <fpdf_save.h>
#include <fpdfview.h>

#include "pdfium/EngineLock.h"

namespace tolva {

// How a save writes the document: PDFium's FPDF_SaveAsCopy flags by name.
struct SaveFlags {
    enum class Kind { full, incremental };
    Kind kind = Kind::full;
    // Fonts embedded during the session are subset to the glyphs the document uses (and CFF fonts
    // re-filed as OpenType). For documents that embed installed fonts, which are large.
    bool subsetsNewFonts = false;

    int bits() const
    {
        return (kind == Kind::full ? FPDF_NO_INCREMENTAL : FPDF_INCREMENTAL) |
               (subsetsNewFonts ? FPDF_SUBSET_NEW_FONTS : 0);
    }
};

// Collects the bytes of one save. writeBlock is PDFium's WriteBlock callback; the record PDFium hands
// back to it is FPDF_FILEWRITE followed by a pointer to the writer.
struct DataWriter {
    std::vector<uint8_t> data;
    static int writeBlock(FPDF_FILEWRITE* record, const void* bytes, unsigned long count);
};

// The document saved with `flags`; none when PDFium fails. Lock held by the caller. `sizeHint`, the
// size the bytes are likely to have, is room made before PDFium writes: a save that grows its bytes
// from nothing copies them again and again.
std::optional<std::vector<uint8_t>> saveDocument(FPDF_DOCUMENT document, SaveFlags flags, size_t sizeHint = 0);

// One open PDFium document with the bytes it reads from and the password that opened it. Closed
// under the engine lock when the last owner lets go, before its bytes are freed.
class PDFiumDocument {
public:
    // Why bytes did not open, with PDFium's error code (FPDF_ERR_*). damaged: the bytes start like a
    // PDF (PDFium looks for "%PDF" in the first 1024 bytes) but their structure can't be read;
    // cannotOpen: they are something else.
    struct OpenFailure {
        enum class Kind { cannotOpen, damaged, passwordRequired, badPassword };
        Kind kind = Kind::cannotOpen;
        unsigned long code = 0;
        friend bool operator==(const OpenFailure&, const OpenFailure&) = default;
    };
    struct OpenResult {
        std::shared_ptr<PDFiumDocument> document;  // none on failure
        OpenFailure failure;                       // meaningful only without a document
    };

    // Opens a copy of `bytes` (a password, when given, as UTF-8; an empty one is a password too) and
    // repairs its page tree: /Kids entries that name no dictionary are dropped, a page or branch
    // listed more than once becomes a copy of its own at every further place, and every node's
    // /Count is what lies below it, so that the page count is the number of pages a reader finds
    // and every page index is a page of its own.
    static OpenResult open(std::span<const uint8_t> bytes, const std::optional<std::string>& password = std::nullopt);
    // The same for bytes the document may keep as they are (a save read back, say).
    static OpenResult open(std::vector<uint8_t>&& bytes, const std::optional<std::string>& password = std::nullopt);
    // A new document without pages; none when PDFium makes none.
    static std::shared_ptr<PDFiumDocument> createEmpty();
    ~PDFiumDocument();

    PDFiumDocument(const PDFiumDocument&) = delete;
    PDFiumDocument& operator=(const PDFiumDocument&) = delete;

    // Lock held by the caller for every use of the handle; a checked build stops a caller without it.
    FPDF_DOCUMENT handle(std::source_location where = std::source_location::current()) const
    {
        EngineLock::assertHeldForHandle(where);
        return handle_;
    }
    const std::optional<std::string>& password() const { return password_; }
    // The size of the bytes the document was read from; 0 for a document made empty.
    size_t sourceSize() const { return bytes_.size(); }

    // The document saved with `flags`; none when PDFium fails.
    std::optional<std::vector<uint8_t>> save(SaveFlags flags, size_t sizeHint = 0) const;
    // The check every save makes before its bytes are handed out: `bytes`, a save of this document,
    // open again with its password, hold `pageCount` pages (read as any reader reads them, and read
    // with our repair of the page tree), and every page of this document that PDFium can load loads
    // there too.
    bool saveHolds(std::span<const uint8_t> bytes, int pageCount) const;

private:
    PDFiumDocument(FPDF_DOCUMENT handle, std::vector<uint8_t> bytes, std::optional<std::string> password);

    FPDF_DOCUMENT handle_;
    std::vector<uint8_t> bytes_;
    std::optional<std::string> password_;
};

}  // namespace tolva
