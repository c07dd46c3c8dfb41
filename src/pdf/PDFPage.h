#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include "engine/Geometry.h"
#include "pdf/PDFLink.h"
#include "pdf/PDFPageGeometry.h"
#include "pdf/PDFSelection.h"
#include "pdf/PDFTextLayout.h"

class QPainter;

namespace tolva {

class PDFAnnotation;
class PDFDocument;
class PDFForm;
class PDFPageCompanion;
class PDFiumDocument;
class PDFiumPage;

// One page. A page is the same object for its whole life: a document hands out the same PDFPage for
// the same page every time, and a page removed from its document keeps its dictionary, so that
// putting the very object back (undo) restores it exactly, annotations included. A page belongs to
// at most one document; copies and blank pages belong to none until they are inserted.
//
// Geometry is in page space: PDF user space of the page, points, origin at the lower left,
// independent of the page's rotation. Every PDFium call is made under the engine lock.
class PDFPage : public std::enable_shared_from_this<PDFPage> {
public:
    enum class Box { media, crop, bleed, trim, art };

    // The page text as UTF-16, built character by character from PDFium's text page, with the map
    // between characters and UTF-16 units: character i covers units [unitOfCharacter(i),
    // unitOfCharacter(i + 1)). Characters above U+FFFF take two units; characters without a Unicode
    // value, and lone surrogates, read as U+FFFD; a hyphen that ends a line reads as "-" (and is no
    // line break: `lineEndHyphens`). Line breaks that PDFium inserts between lines are part of the
    // text. Kept compact: a page whose characters each take one unit (nearly every page) stores no
    // map.
    struct Text {
        QString string;
        // The unit each character starts at, and one more entry for the end; empty when character i
        // is unit i throughout.
        std::vector<int> characterStarts;
        // The hyphens that end a line, in ascending order. PDFium joins the word broken there with
        // the next line's first word, without a line break between them ("bal-ance").
        std::vector<int> lineEndHyphens;
        // Those of them that only broke a word (before a lowercase letter: "bal-" "ance"): copied
        // text leaves them out. Before anything else ("Jean-" "Pierre") the word has it whole.
        std::vector<int> wordBreakHyphens;

        int characterCount() const
        {
            return characterStarts.empty() ? int(string.size()) : int(characterStarts.size()) - 1;
        }
        // The first unit of character i (0 ... characterCount()).
        int unitOfCharacter(int character) const
        {
            return characterStarts.empty() ? character : characterStarts[size_t(character)];
        }
        // The character that unit u belongs to (0 ... string.size() - 1).
        int characterOfUnit(int unit) const;
        // The characters that cover the UTF-16 range; none when the range is empty or leaves the text.
        std::optional<std::pair<int, int>> characters(int location, int length) const;
        // The UTF-16 range of `count` characters from `first`.
        std::pair<int, int> units(int first, int count) const;
        // The units where each character starts, the end included (characterCount() + 1 entries).
        std::vector<int> unitsOfCharacters() const;
    };

    // A new empty page with the given media box, in no document. None for an empty or non-finite box.
    static std::shared_ptr<PDFPage> blank(const Rect& mediaBox);

    ~PDFPage();
    PDFPage(const PDFPage&) = delete;
    PDFPage& operator=(const PDFPage&) = delete;

    // The document whose page this is; none after it was removed, or for a copy not yet inserted.
    std::shared_ptr<PDFDocument> document() const;
    // Its index there; -1 when it is in no document.
    int index() const;

    // An independent page with this page's content, annotations and rotation, in no document. A
    // field being edited in the page's document is committed first, so that the copy has its value.
    std::shared_ptr<PDFPage> copy() const;
    // A copy of the page alone in a document of its own, turned upright (rotation 0), as the bytes
    // of that document: what the engine rewrites a page from (PDFPageEditCycle::uprightBytes). None
    // when they cannot be written.
    std::optional<QByteArray> uprightCopyData() const;

    // 0, 90, 180 or 270.
    int rotation() const;
    // Takes any multiple of 90 (negative ones too); others are ignored and give false. The page text
    // follows the orientation in which the page is shown, so a new rotation may reorder it: character
    // ranges of selections made before refer to the old order.
    bool setRotation(int degrees);

    // The box in page space. The crop box defaults to the media box and is clipped to it; bleed,
    // trim and art boxes default to the crop box. Neither the boxes nor the rotation need the page's
    // content: asking for them is quick even for a page that was never drawn.
    Rect bounds(Box box) const;
    // The box with the page's rotation, as it is shown.
    PDFPageGeometry geometry(Box box = Box::crop) const;
    // Sets the media or crop box (other boxes are kept only as given); false for an empty box.
    bool setBounds(Box box, const Rect& rect);

    // The page text; empty when the page has none.
    QString string() const;
    // The text with its character map (read once for each content of the page).
    std::shared_ptr<const Text> text() const;
    // Whether the text is read already, so that text() answers at once. Any thread, without
    // waiting for other work on documents.
    bool hasText() const;
    // The selection of the UTF-16 range of the page text; none when the range is empty or not
    // inside the text.
    std::optional<PDFSelection> selection(int location, int length) const;
    // The loose box of character i in page space; the null rectangle for inserted line breaks and
    // characters without a box.
    Rect characterBounds(int character) const;
    // Where the characters of the text are (computed again only when no one held it since and the
    // page was not among the last ones asked about).
    std::shared_ptr<const PDFTextLayout> textLayout() const;
    // The word or the line under a point (page space); none where there is no text.
    std::optional<PDFSelection> selectionForWord(const Point& point) const;
    std::optional<PDFSelection> selectionForLine(const Point& point) const;
    // The text between the caret places nearest to two points, as a pointer dragged from one to the
    // other selects it; none when it is empty.
    std::optional<PDFSelection> selection(const Point& from, const Point& to) const;

    // The characters whose boxes have their centres inside the rectangle (page space), in text
    // order, with the line breaks between two of them; none when there are none.
    std::optional<PDFSelection> selection(const Rect& rect) const;

    // The characters the page shows in each of its fonts, under the font's base name (subset prefix
    // included; the empty name for text without a font): what tells paragraph editing whether a
    // subset font can draw a letter. Read from the page's content at each call, without keeping a
    // page loaded that was not.
    std::map<std::string, std::set<char32_t>> fontCharacters() const;

    // The page's links, in the order of its annotations.
    std::vector<PDFLink> links() const;

    // One image of the page shown at `scale` pixels per point (rotation applied, the box's top-left
    // corner at pixel (0, 0)): the part `area` of it, in those pixels; the whole box when `area` is
    // empty.
    struct ImageRequest {
        double scale = 1;
        QRect area;
    };
    // The size in pixels of the whole box shown at `scale`; empty when that is no usable size.
    QSize pixelSize(double scale, Box box = Box::crop) const;
    // The image on white, with the annotations drawn with their appearances and the form fields on
    // top; a null image for an area outside the page, a scale without a usable size, or an image over
    // the pixel budget.
    QImage render(const ImageRequest& request, Box box = Box::crop) const;
    // Several images of the page, its content read once: each goes to `deliver` with the index of its
    // request as soon as it is drawn (on the calling thread, with the engine lock held, so `deliver`
    // must wait for no other thread). `deliver` answers false to stop before the next one.
    void render(const std::vector<ImageRequest>& requests, const std::function<bool(size_t, QImage)>& deliver,
                Box box = Box::crop) const;

    // The page drawn into an image that fits `size` (aspect kept, rotation applied), as `render`
    // draws it; a null image for an empty size or one over the pixel budget.
    QImage thumbnail(const QSize& size, Box box = Box::crop) const;
    // Draws the box (rotation applied) into the painter with its top-left corner at the painter's
    // origin, one painter unit per point, at the resolution of the painter's device.
    void draw(QPainter& painter, Box box = Box::crop) const;

    // The page's annotations in drawing order (the last on top), each the same object every time.
    std::vector<std::shared_ptr<PDFAnnotation>> annotations() const;
    // Puts the annotation on top of the others, or at `index` in the drawing order (pop-ups count;
    // -1 or the count: on top), so that undo can put it back where it was. It leaves the page it
    // was on. An annotation that was removed goes back as the very same dictionary. False when it is
    // on this page already or cannot be added.
    bool addAnnotation(const std::shared_ptr<PDFAnnotation>& annotation, int index = -1);
    // Takes the annotation (and its pop-up) off the page; it keeps its dictionary, so that adding it
    // again restores it. False when it is not on this page.
    bool removeAnnotation(const std::shared_ptr<PDFAnnotation>& annotation);

    // Drops the cached text after the page's content changed in place.
    void contentDidChange();
    // Tells that the page looks different (its annotations call it when they change).
    void appearanceDidChange();
    // Grows whenever the page may look different: content, boxes, rotation, annotations. Any thread
    // may read it without the engine lock, so that a view can tell that its picture is out of date.
    uint64_t revision() const { return revision_.load(std::memory_order_acquire); }
    // Grows whenever what the page draws is replaced (an edit put back, the page moved into another
    // document), not for annotations, boxes or rotation: a result worked out from an earlier copy of
    // the page is out of date once it grew.
    uint64_t contentRevision() const { return contentRevision_.load(std::memory_order_acquire); }

    // The pixel budget of rendering: at most this many pixels a side and in all for one image, and
    // at most kMaxRenderExtent pixels a side for the whole page that an image is a part of.
    static constexpr long long kMaxRenderSide = 16384;
    static constexpr long long kMaxRenderPixels = 1LL << 26;
    static constexpr long long kMaxRenderExtent = 1LL << 22;

    // The object number of the page dictionary in its PDFium document.
    uint32_t objectNumber() const { return objectNumber_; }
    // A number that names this page object and no other in the process, ever (an address may be
    // reused once a page is gone; this is not): the key of what is kept about a page elsewhere.
    uint64_t uniqueID() const { return uniqueID_; }

private:
    friend class PDFDocument;
    friend struct PDFiumAccess;
    struct Private {};

public:
    PDFPage(Private, std::shared_ptr<PDFiumDocument> store, uint32_t objectNumber);

private:
    // One image to draw: the part `area` of the box shown at `sx` pixels per point across and `sy`
    // down (rotation applied).
    struct Drawing {
        double sx = 1;
        double sy = 1;
        QRect area;
    };

    // The page, loaded on first use and kept; null when PDFium cannot load it. Lock held.
    const PDFiumPage* load() const;
    // Runs `body` with the page loaded: the loaded page, or one loaded for the call only. Lock held.
    void withLoaded(const std::function<void(const PDFiumPage&)>& body) const;
    // Draws each drawing with the content read once, handing the images to `deliver`. Lock held.
    void draw(const PDFPageGeometry& geometry, const std::vector<Drawing>& drawings,
              const std::function<bool(size_t, QImage)>& deliver) const;
    // Draws one image with `page` loaded; form fields too when `form` is given. Lock held.
    QImage draw(const PDFiumPage& page, const PDFPageGeometry& geometry, const Drawing& drawing,
                const std::shared_ptr<PDFForm>& form) const;
    // Keeps the text read for the page's current content and answers it. Engine lock held.
    std::shared_ptr<const Text> keepText(std::shared_ptr<const Text> text) const;
    // Moves the page's backing into `store` as the page dictionary `objectNumber` (after a copy).
    void rebind(std::shared_ptr<PDFiumDocument> store, uint32_t objectNumber);

    std::shared_ptr<PDFiumDocument> store_;
    uint32_t objectNumber_;
    mutable std::unique_ptr<PDFiumPage> loaded_;
    std::weak_ptr<PDFDocument> document_;
    // Guards text_ for hasText() and for text() read already; text_ is written with the engine lock
    // held as well.
    mutable std::mutex textMutex_;
    mutable std::shared_ptr<const Text> text_;
    // Where the characters are: kept while anyone holds it, and for the pages asked about last
    // (a layout takes some 40 bytes a character; every page's would grow without bound). Engine
    // lock held.
    mutable std::weak_ptr<const PDFTextLayout> layout_;
    std::shared_ptr<PDFPageCompanion> companion_;
    std::atomic<uint64_t> revision_{0};
    std::atomic<uint64_t> contentRevision_{0};
    const uint64_t uniqueID_;
};

}  // namespace tolva
