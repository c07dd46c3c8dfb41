#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QVariantMap>

#include "pdf/PDFOutline.h"
#include "pdf/PDFPage.h"
#include "pdf/PDFSelection.h"

namespace tolva {

class PDFForm;
class PDFiumDocument;

// The in-memory PDF document of a window: pages with identity, attributes, outline, find, and the
// bytes of the whole document. Every PDFium call is made under the engine lock.
//
// The bytes (`data`) hold only what the document shows: no object that is unreachable from the
// trailer, and no page that was removed or replaced, not even through an outline entry, a link, a
// named destination or the open action that pointed at it. Such destinations lead to the page that
// replaced the old one (`replacePage`), or to no page.
class PDFDocument : public std::enable_shared_from_this<PDFDocument> {
public:
    // notPDF: the bytes are something else (or a PDF whose encryption PDFium does not know);
    // damaged: they start as a PDF but their structure can't be read.
    // tooSlow and unchecked come from the open probe (PDFOpenProbe), never from PDFium itself.
    enum class OpenFailure { notPDF, damaged, passwordRequired, badPassword, tooSlow, unchecked };
    struct OpenResult {
        std::shared_ptr<PDFDocument> document;  // none on failure
        std::optional<OpenFailure> failure;     // none on success
    };

    struct FindOptions {
        bool caseInsensitive = false;
        bool diacriticInsensitive = false;
    };

    // The information dictionary's keys as the attribute names; any other key is kept as it stands.
    static constexpr const char* titleAttribute = "Title";
    static constexpr const char* authorAttribute = "Author";
    static constexpr const char* subjectAttribute = "Subject";
    static constexpr const char* keywordsAttribute = "Keywords";
    static constexpr const char* creatorAttribute = "Creator";
    static constexpr const char* producerAttribute = "Producer";
    static constexpr const char* creationDateAttribute = "CreationDate";
    static constexpr const char* modificationDateAttribute = "ModDate";

    static constexpr int notFound = -1;

    // A document without pages.
    static std::shared_ptr<PDFDocument> create();
    // None when the bytes are no PDF PDFium can open (a locked one included).
    static std::shared_ptr<PDFDocument> fromData(const QByteArray& bytes);
    // As fromData, but saying why it failed; a locked file fails with passwordRequired or badPassword.
    static OpenResult open(const QByteArray& bytes, const std::optional<QByteArray>& password = std::nullopt);
    // What to tell the user about a failure: "The file isn’t a PDF Tolva can read.", "This PDF is
    // damaged and can’t be opened.", "This PDF is locked with a password.", "That password didn’t
    // open the PDF.", "This PDF takes too long to read and wasn’t opened.", "This PDF couldn’t be
    // checked safely and wasn’t opened."
    static QString failureMessage(OpenFailure failure);

    PDFDocument(const PDFDocument&) = delete;
    PDFDocument& operator=(const PDFDocument&) = delete;
    ~PDFDocument();

    int pageCount() const;
    // The page at `index`, the same object every time; none outside the range or when PDFium cannot
    // read that page.
    std::shared_ptr<PDFPage> page(int index) const;
    // The index of the very page object, `notFound` for a page this document does not hold.
    int indexOf(const PDFPage& page) const;
    int indexOf(const std::shared_ptr<PDFPage>& page) const { return page ? indexOf(*page) : notFound; }

    // Inserts the page at `index` (0 ... pageCount). A page that this document held before goes back
    // as it was; a page of another document moves here (it leaves that document); a copy or a blank
    // page is copied in. In every case it stays the same object. False for an index out of range or
    // a page that is in this document already.
    bool insertPage(const std::shared_ptr<PDFPage>& page, int index);
    // Inserts copies of the pages of `source` at `indexes` (in that order, each at most once) from
    // `index` on, copied in one go: what those pages share (fonts, images, resources) is stored once,
    // and a link from one of them to another leads to the other's copy. Each copy keeps its content,
    // annotations and rotation; `source` stays as it is. False for an index out of range or given
    // twice, or `source` being this document; the pages inserted are then those that were copied.
    bool insertPages(const PDFDocument& source, const std::vector<int>& indexes, int index);
    // Takes the page at `index` out; it can be inserted again later. None outside the range. As
    // when a page moves to another document, a field being edited is committed first.
    std::shared_ptr<PDFPage> removePage(int index);
    // Moves the page at `from` so that it ends up at `to`.
    bool movePage(int from, int to);
    // Grows whenever pages are inserted, removed, moved or replaced. Any thread may read it without
    // the engine lock, so that a view can tell that its layout is out of date.
    uint64_t revision() const { return revision_.load(std::memory_order_acquire); }
    // Puts `replacement` at the place of `old`; destinations that led to `old` lead to the
    // replacement while `old` is out of the document. A replacement from elsewhere (a copy of `old`
    // taken before an edit) is another version of `old`: its form fields are the document's fields of
    // their names, so that a field whose widgets lie on other pages too stays one field, with the
    // replacement's value. False when `old` is not in the document or the replacement cannot go in
    // (the document is then unchanged).
    bool replacePage(const std::shared_ptr<PDFPage>& old, const std::shared_ptr<PDFPage>& replacement);

    // The information entries: text strings as QString, dates (CreationDate, ModDate and any other
    // text of the form D:...) as QDateTime when they parse, numbers as double, booleans as bool,
    // names as QString.
    QVariantMap attributes() const;
    // Replaces every information entry by the given ones (QDateTime as a PDF date, bool, numbers,
    // a string list joined by commas, anything else as text); the catalog's XMP metadata stream, which
    // would describe the old entries, is removed too. An empty map leaves no entry at all.
    void setAttributes(const QVariantMap& attributes);
    // Whether the catalog has an XMP metadata stream.
    bool hasMetadataStream() const;
    // The information entries together with the XMP metadata stream, taken before setAttributes
    // replaces them, so that restoreDetails puts both back: the entries as attributes() read them,
    // the stream as the very object it was.
    struct Details {
        QVariantMap attributes;
        uint32_t metadataStream = 0;  // its object number; 0 without one
    };
    Details details() const;
    void restoreDetails(const Details& details);

    // The outline's root node (label-less), the same object every time; none without an outline.
    std::shared_ptr<PDFOutline> outlineRoot() const;

    // Every occurrence of `text` as one selection each, in document order (page by page, then by
    // position in the page text). A run of white space in the query matches any run of white space
    // or line breaks in the text. Matches do not span pages.
    std::vector<PDFSelection> find(const QString& text, FindOptions options) const;
    // The same on the pages first … first + count − 1 only (those of them that the document has):
    // a long search goes a few pages at a time.
    std::vector<PDFSelection> find(const QString& text, FindOptions options, int first, int count) const;
    std::vector<PDFSelection> find(const QString& text) const { return find(text, FindOptions{}); }

    // The text between the caret places nearest to a point on one page and a point on another (or
    // the same), in document order, as a pointer dragged from one to the other selects it: the rest
    // of the first page, every page between, the start of the last. None when it is empty or a page
    // is not in this document.
    std::optional<PDFSelection> selection(const std::shared_ptr<PDFPage>& fromPage, const Point& from,
                                          const std::shared_ptr<PDFPage>& toPage, const Point& to) const;

    // The whole document as PDF bytes, clean as described above when `isClean`. Every save is
    // checked before it is handed out: the bytes open again, with as many pages as the document has,
    // and every page that loads here loads there. When the clean bytes fail that check (a damaged
    // file the clean-up cannot read right) the bytes are a save of the whole document, which may
    // still hold removed content; `isClean` says so. None when no save passes the check. A form
    // field being edited is committed first.
    struct SavedData {
        QByteArray bytes;
        bool isClean = true;
    };
    std::optional<SavedData> savedData() const;
    // The bytes of savedData(), clean or not.
    std::optional<QByteArray> data() const;

    // The interactive form, the same object every time; none when the document has no form.
    std::shared_ptr<PDFForm> form() const;

    bool isEncrypted() const;
    // The file's PDF version, for instance 1.7 as (1, 7).
    std::pair<int, int> version() const;

    // The page dictionary that `objectNumber` names now: the page itself, or the page that
    // replaced it (and so on) when it is out of the document. None for an unknown number.
    std::shared_ptr<PDFPage> pageForObjectNumber(uint32_t objectNumber) const;

private:
    friend class PDFPage;
    friend struct PDFiumAccess;
    explicit PDFDocument(std::shared_ptr<PDFiumDocument> store);

    // Ends the edit of a field under way, so that what was typed is in the document before its
    // bytes or a page of it go elsewhere. Lock held.
    void endFieldEdit() const;

    // Takes the page out of this document's page list (it moved to another document). Lock held.
    void forget(const PDFPage& page);
    // Inserts a page of this very PDFium document that is out of its page tree. Lock held.
    bool attach(const std::shared_ptr<PDFPage>& page, int index);
    // After fields came in with a page. Lock held.
    void fieldsDidChange();
    // insertPage; a page of another PDFium document that comes in `asVersion` stands for one of
    // this document's pages (replacePage): its fields are those of the document that bear their
    // names, not new fields beside them.
    bool insertPage(const std::shared_ptr<PDFPage>& page, int index, bool asVersion);

    std::shared_ptr<PDFiumDocument> store_;
    // One slot per page of the page tree, in order; pages are made on first request.
    mutable std::vector<std::shared_ptr<PDFPage>> pages_;
    // A replaced page's object number -> its replacement's.
    std::map<uint32_t, uint32_t> replacedBy_;
    // The size of the last save, room made for the next one (engine lock).
    mutable size_t lastSaveSize_ = 0;
    std::atomic<uint64_t> revision_{0};
    mutable std::shared_ptr<PDFOutline> outline_;
    mutable bool outlineRead_ = false;
    // Last, so that the form environment ends before anything else of the document.
    mutable std::shared_ptr<PDFForm> form_;
};

}  // namespace tolva
