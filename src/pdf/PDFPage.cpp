/*
 * Reads and changes one PDF page through PDFium: its boxes and rotation, text, selections, links
 * and images. A page is found by its store and the object number of its dictionary; its parsed
 * content is either kept in loaded_ or opened for one task and closed again. PDFium calls run
 * under the engine lock, while text already read has a small mutex of its own. Layouts and
 * selections build on that text, and contentDidChange drops text and layout and moves the revision
 * on. Each image request becomes a Drawing, which the draw methods turn into pixels.
 */
#include "pdf/PDFPage.h"

#include <algorithm>
#include <cmath>

#include <QPainter>

#include <fpdf_doc.h>
#include <fpdf_edit.h>
#include <fpdf_text.h>
#include <fpdf_tolva_doc.h>
#include <fpdf_transformpage.h>

#include "engine/FontCharacters.h"
#include "pdf/internal/PDFActionReader.h"
#include "pdf/PDFAnnotation.h"
#include "pdf/PDFDocument.h"
#include "pdf/PDFForm.h"
#include "pdf/PDFPageEditCycle.h"
#include "pdf/internal/PDFPageAnnotations.h"
#include "pdf/internal/PDFPageCompanion.h"
#include "pdf/internal/PDFiumAccess.h"
#include "pdfium/EngineLock.h"
#include "pdfium/PDFiumDocument.h"
#include "pdfium/PDFiumPage.h"
#include "pdfium/PDFiumText.h"

namespace tolva {
namespace {

const char* boxKey(PDFPage::Box box)
{
    switch (box) {
    case PDFPage::Box::media:
        return "MediaBox";
    case PDFPage::Box::crop:
        return "CropBox";
    case PDFPage::Box::bleed:
        return "BleedBox";
    case PDFPage::Box::trim:
        return "TrimBox";
    case PDFPage::Box::art:
        return "ArtBox";
    }
    return "MediaBox";
}

// Reads the box by object number, so the page need not be loaded. A box that is absent, empty or
// not finite comes back as nothing, and bounds then falls back to another one.
std::optional<Rect> pageBox(FPDF_DOCUMENT document, uint32_t objectNumber, PDFPage::Box box)
{
    FS_RECTF r{};
    if (!FPDFTolva_GetPageObjectBox(document, objectNumber, boxKey(box), &r))
        return std::nullopt;
    const Rect rect = Rect::fromEdges(r.left, r.bottom, r.right, r.top);
    if (rect.isEmpty() || !rect.isFinite())
        return std::nullopt;
    return rect;
}

bool isLineBreak(QChar c)
{
    return c == u'\r' || c == u'\n';
}

// The text layouts of the pages asked about last, the latest first. Engine lock held.
void keepLayout(const std::shared_ptr<const PDFTextLayout>& layout)
{
    // Pages hold their layouts only weakly, so this list is what keeps the latest 16 alive between
    // calls.
    constexpr size_t kept = 16;
    // Made with new and never destroyed, so that no layout is freed while statics are torn down at
    // exit.
    static auto* layouts = new std::vector<std::shared_ptr<const PDFTextLayout>>;
    EngineLock::assertHeld();
    const auto found = std::find(layouts->begin(), layouts->end(), layout);
    // The second test is for an empty list, where begin and end are equal and find returns both.
    if (found == layouts->begin() && found != layouts->end())
        return;
    if (found != layouts->end())
        layouts->erase(found);
    // With A, B, C kept, asking for C gives C, A, B. A seventeenth entry pushes out the last.
    layouts->insert(layouts->begin(), layout);
    if (layouts->size() > kept)
        layouts->pop_back();
}

}  // namespace

// Finds the last character that starts at or before the unit. For "a", U+1F600, "b" the starts are
// 0, 1, 3, 4: unit 2, the second half of the pair, gives upper_bound index 2 and so character 1.
// An empty map means that units and characters have the same numbers.
int PDFPage::Text::characterOfUnit(int unit) const
{
    if (characterStarts.empty())
        return unit;
    return int(std::upper_bound(characterStarts.begin(), characterStarts.end(), unit) - characterStarts.begin()) - 1;
}

std::optional<std::pair<int, int>> PDFPage::Text::characters(int location, int length) const
{
    const int units = int(string.size());
    // The length is compared with what is left after location, so that location + length cannot
    // overflow. Refusing an empty range also keeps s[begin] and s[end - 1] inside the string
    // below.
    if (location < 0 || length <= 0 || location > units || length > units - location)
        return std::nullopt;
    // PDFium may give a character above U+FFFF as two characters, one per surrogate: a range that
    // cuts such a pair takes the whole pair.
    const auto* s = reinterpret_cast<const char16_t*>(string.utf16());
    int begin = location, end = location + length;
    // In "a", D83D, DE00, "b" the range (2, 1) begins on the low half and moves back to 1, which
    // gives units 1 and 2. Those are characters 1 and 2 when PDFium split the pair, or character 1
    // alone when it did not.
    if (begin > 0 && QChar::isLowSurrogate(s[begin]) && QChar::isHighSurrogate(s[begin - 1]))
        --begin;
    if (end < units && QChar::isHighSurrogate(s[end - 1]) && QChar::isLowSurrogate(s[end]))
        ++end;
    const int first = characterOfUnit(begin);
    const int last = characterOfUnit(end - 1);
    return std::pair{first, last - first + 1};
}

std::pair<int, int> PDFPage::Text::units(int first, int count) const
{
    const int n = characterCount();
    // Clamps instead of refusing: a start past the end gives an empty range at the end, and a
    // negative count is taken as 0.
    first = std::clamp(first, 0, n);
    const int end = std::clamp(first + std::max(count, 0), first, n);
    return {unitOfCharacter(first), unitOfCharacter(end) - unitOfCharacter(first)};
}

// Gives the starts even where the map was left out, with the end of the string as a last entry:
// "ab" gives 0, 1, 2.
std::vector<int> PDFPage::Text::unitsOfCharacters() const
{
    if (!characterStarts.empty())
        return characterStarts;
    std::vector<int> starts(size_t(string.size()) + 1);
    for (size_t i = 0; i < starts.size(); ++i)
        starts[i] = int(i);
    return starts;
}

namespace {

uint64_t nextPageID()
{
    // Counts from 1. Relaxed order is enough, since the numbers need only differ and publish
    // nothing else.
    static std::atomic<uint64_t> last{0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

}  // namespace

PDFPage::PDFPage(Private, std::shared_ptr<PDFiumDocument> store, uint32_t objectNumber)
    : store_(std::move(store)),
      objectNumber_(objectNumber),
      uniqueID_(nextPageID())
{
}

PDFPage::~PDFPage()
{
    // Closing the page is PDFium work, so it is done here under the lock and not left to the
    // members' own destruction, which runs after the lock is released.
    EngineLock lock;
    loaded_.reset();
    companion_.reset();
    // store_ goes after the page that lives in it.
}

// The page lives in a store of its own and has no document at first. Null for an empty or
// non-finite box, or when PDFium fails.
std::shared_ptr<PDFPage> PDFPage::blank(const Rect& mediaBox)
{
    const Rect box = mediaBox.standardized();
    if (box.isEmpty() || !box.isFinite())
        return nullptr;
    auto store = PDFiumDocument::createEmpty();
    if (!store)
        return nullptr;
    EngineLock lock;
    FPDF_PAGE page = FPDFPage_New(store->handle(), 0, box.width(), box.height());
    if (!page)
        return nullptr;
    // FPDFPage_New takes only a size and puts the corner at the origin. A box from (10, 20) to
    // (110, 220) is created as 100 by 200 and gets its true edges here.
    FPDFPage_SetMediaBox(page, float(box.minX()), float(box.minY()), float(box.maxX()), float(box.maxY()));
    const uint32_t number = FPDFTolva_GetPageHandleObjectNumber(page);
    auto made = std::make_shared<PDFPage>(Private{}, std::move(store), number);
    made->loaded_ = std::make_unique<PDFiumPage>(page);
    return made;
}

std::shared_ptr<PDFDocument> PDFPage::document() const
{
    EngineLock lock;
    return document_.lock();
}

int PDFPage::index() const
{
    auto doc = document();
    return doc ? doc->indexOf(*this) : -1;
}

// Loads the page on first use and keeps it in loaded_. A failure is not remembered, so the next
// call tries again.
const PDFiumPage* PDFPage::load() const
{
    EngineLock::assertHeld();
    if (!loaded_) {
        if (FPDF_PAGE page = FPDFTolva_LoadPageByObjectNumber(store_->handle(), objectNumber_))
            loaded_ = std::make_unique<PDFiumPage>(page);
    }
    return loaded_.get();
}

// A page opened for this call closes when it returns, so body must not keep the handle. When the
// page cannot be loaded, body does not run, and callers need a result that already fits that case.
void PDFPage::withLoaded(const std::function<void(const PDFiumPage&)>& body) const
{
    EngineLock::assertHeld();
    if (loaded_) {
        body(*loaded_);
        return;
    }
    // Reading a page's text does not need its parsed content to stay in memory afterwards.
    FPDF_PAGE page = FPDFTolva_LoadPageByObjectNumber(store_->handle(), objectNumber_);
    if (!page)
        return;
    const PDFiumPage once(page);
    body(once);
}

std::shared_ptr<PDFPage> PDFPage::copy() const
{
    auto store = PDFiumDocument::createEmpty();
    if (!store)
        return nullptr;
    EngineLock lock;
    // A value being typed into a form field enters the document only when its edit ends, so
    // without this the copy would miss it.
    if (const auto document = document_.lock())
        document->endFieldEdit();
    const PDFiumPage* source = load();
    if (!source || !FPDFTolva_ImportPage(store->handle(), source->handle(), 0))
        return nullptr;
    const uint32_t number = FPDFTolva_GetPageObjectNumber(store->handle(), 0);
    if (!number)
        return nullptr;
    return std::make_shared<PDFPage>(Private{}, std::move(store), number);
}

std::optional<QByteArray> PDFPage::uprightCopyData() const
{
    const auto bytes = PDFPageEditCycle::uprightBytes(*this);
    if (!bytes)
        return std::nullopt;
    return qbytes(*bytes);
}

// Points this object at another page dictionary, possibly in another store, while its uniqueID_
// stays. The caller holds the engine lock.
void PDFPage::rebind(std::shared_ptr<PDFiumDocument> store, uint32_t objectNumber)
{
    EngineLock::assertHeld();
    FPDF_PAGE to = FPDFTolva_LoadPageByObjectNumber(store->handle(), objectNumber);
    // The companion is given both pages open, so this comes after the new one is loaded and before
    // loaded_ lets go of the old one.
    if (companion_ && loaded_ && to)
        companion_->pageMoved(*this, loaded_->handle(), to, store);
    // The old page closes here, before store_ is replaced, because its document must outlive it.
    // If the new page did not load, load() tries again later.
    loaded_ = to ? std::make_unique<PDFiumPage>(to) : nullptr;
    store_ = std::move(store);
    objectNumber_ = objectNumber;
    contentRevision_.fetch_add(1, std::memory_order_acq_rel);
    contentDidChange();
}

int PDFPage::rotation() const
{
    EngineLock lock;
    const int quarter = FPDFTolva_GetPageObjectRotation(store_->handle(), objectNumber_);
    // A negative answer, given when there is no page dictionary, counts as unturned.
    return quarter < 0 ? 0 : (quarter % 4) * 90;
}

bool PDFPage::setRotation(int degrees)
{
    if (degrees % 90 != 0)
        return false;
    EngineLock lock;
    FPDF_PAGE page = PDFiumAccess::handle(*this);
    if (!page)
        return false;
    // Brings any multiple of 90 into 0 to 3: -90 gives -1 and then 3, 450 gives 5 and then 1. The
    // 4 is added because % keeps the sign.
    const int quarter = ((degrees / 90) % 4 + 4) % 4;
    if (quarter != ((FPDFPage_GetRotation(page) % 4 + 4) % 4)) {
        FPDFPage_SetRotation(page, quarter);
        // PDFium orders a page's text as the page is shown, so the text and its map change with it.
        contentDidChange();
    }
    return true;
}

// A missing box falls back to the next one: bleed, trim and art to crop, crop to media, and media
// to 612 by 792. Boxes other than media are clipped to it, so a 700 by 400 crop on a 612 by 792
// page, both from the origin, comes out as 612 by 400.
Rect PDFPage::bounds(Box box) const
{
    EngineLock lock;
    FPDF_DOCUMENT document = store_->handle();
    if (FPDFTolva_GetPageObjectRotation(document, objectNumber_) < 0)
        return Rect::null();  // no page dictionary any more
    auto boxOf = [&](Box which) { return pageBox(document, objectNumber_, which); };
    const Rect media = boxOf(Box::media).value_or(Rect(0, 0, 612, 792));
    if (box == Box::media)
        return media;
    auto cropped = [&](std::optional<Rect> r) {
        if (!r)
            return std::optional<Rect>();
        // A box wholly outside the media box counts as missing.
        const Rect clipped = r->intersection(media);
        return clipped.isEmpty() ? std::optional<Rect>() : std::optional<Rect>(clipped);
    };
    const Rect crop = cropped(boxOf(Box::crop)).value_or(media);
    if (box == Box::crop)
        return crop;
    return cropped(boxOf(box)).value_or(crop);
}

PDFPageGeometry PDFPage::geometry(Box box) const
{
    // Held over both reads, so that box and rotation belong to the same state of the page.
    EngineLock lock;
    return {bounds(box), rotation()};
}

// Accepts corners in any order and stores the box unclipped, narrowed to float; bounds clips it to
// the media box when reading.
bool PDFPage::setBounds(Box box, const Rect& rect)
{
    const Rect r = rect.standardized();
    if (r.isEmpty() || !r.isFinite())
        return false;
    EngineLock lock;
    FPDF_PAGE page = PDFiumAccess::handle(*this);
    if (!page)
        return false;
    const float l = float(r.minX()), b = float(r.minY()), rt = float(r.maxX()), t = float(r.maxY());
    switch (box) {
    case Box::media:
        FPDFPage_SetMediaBox(page, l, b, rt, t);
        break;
    case Box::crop:
        FPDFPage_SetCropBox(page, l, b, rt, t);
        break;
    case Box::bleed:
        FPDFPage_SetBleedBox(page, l, b, rt, t);
        break;
    case Box::trim:
        FPDFPage_SetTrimBox(page, l, b, rt, t);
        break;
    case Box::art:
        FPDFPage_SetArtBox(page, l, b, rt, t);
        break;
    }
    contentDidChange();
    return true;
}

namespace {

// The text as the text page reads it; empty without a text page.
std::shared_ptr<const PDFPage::Text> readText(FPDF_TEXTPAGE textPage)
{
    auto text = std::make_shared<PDFPage::Text>();
    // Holds the unit at which each character starts and, last, the end of the string: n characters
    // make n + 1 entries.
    std::vector<int> starts{0};
    if (textPage) {
        // PDFium reports failure as a negative count, which is read as no characters.
        const int count = std::max(FPDFText_CountChars(textPage), 0);
        // Fetched up front, because the loop below looks at the neighbours on both sides.
        std::vector<char32_t> scalars(size_t(count), 0);
        for (int i = 0; i < count; ++i)
            scalars[size_t(i)] = FPDFText_GetUnicode(textPage, i);

        QString& s = text->string;
        s.reserve(count);
        starts.reserve(size_t(count) + 1);
        for (size_t i = 0; i < scalars.size(); ++i) {
            const char32_t u = scalars[i];
            const bool high = u >= 0xD800 && u <= 0xDBFF;
            const bool low = u >= 0xDC00 && u <= 0xDFFF;
            // Takes two units, so the next start moves on by two: U+1F600 becomes D83D DE00.
            if (u >= 0x10000 && u < 0x110000) {
                s.append(QChar(QChar::highSurrogate(u)));
                s.append(QChar(QChar::lowSurrogate(u)));
            } else if (high && i + 1 < scalars.size() && scalars[i + 1] >= 0xDC00 && scalars[i + 1] <= 0xDFFF) {
                // A pair split over two characters stays a pair.
                s.append(QChar(char16_t(u)));
            } else if (low && i > 0 && scalars[i - 1] >= 0xD800 && scalars[i - 1] <= 0xDBFF) {
                s.append(QChar(char16_t(u)));
            } else if (u == PDFiumText::kLineEndHyphen) {
                // PDFium reports a hyphen that ends a line as a control character; the file has a "-".
                s.append(QChar(u'-'));
                // Both hyphen lists hold character indexes, not units. The second takes only
                // hyphens with a lower-case letter right after them.
                text->lineEndHyphens.push_back(int(i));
                if (i + 1 < scalars.size() && QChar::isLower(char32_t(scalars[i + 1])))
                    text->wordBreakHyphens.push_back(int(i));
            } else if (u == 0 || high || low || u >= 0x110000) {
                // Nulls, lone surrogates and values past Unicode's range still take one unit each,
                // so that the character numbers stay in step with PDFium's.
                s.append(QChar(0xFFFD));
            } else {
                s.append(QChar(char16_t(u)));
            }
            starts.push_back(int(s.size()));
        }
        s.squeeze();
    }
    // Kept for every page read: the map only where characters and units differ.
    if (int(starts.size()) - 1 != int(text->string.size()))
        text->characterStarts = std::move(starts);
    return text;
}

}  // namespace

// Callers hold the engine lock too, so text_ changes with both locks held, and text and textLayout
// may read it under the engine lock alone.
std::shared_ptr<const PDFPage::Text> PDFPage::keepText(std::shared_ptr<const Text> text) const
{
    const std::lock_guard hold(textMutex_);
    text_ = std::move(text);
    return text_;
}

std::shared_ptr<const PDFPage::Text> PDFPage::text() const
{
    // Text read already is handed out without waiting for the engine, which another thread may
    // hold for long (reading or drawing another page).
    {
        // Released before the engine lock is taken: keepText and contentDidChange take the engine
        // first and this mutex second, so holding it while waiting for the engine could deadlock.
        const std::lock_guard hold(textMutex_);
        if (text_)
            return text_;
    }
    EngineLock lock;
    // Another thread may have read the text while this one waited.
    if (text_)
        return text_;
    std::shared_ptr<const Text> text;
    withLoaded([&](const PDFiumPage& page) {
        FPDF_TEXTPAGE textPage = FPDFText_LoadPage(page.handle());
        text = readText(textPage);
        if (textPage)
            FPDFText_ClosePage(textPage);
    });
    // A page that does not load gets an empty text. That is kept as well, so the load is not tried
    // again for text until contentDidChange.
    return keepText(text ? std::move(text) : readText(nullptr));
}

// Tells whether the text has been read, without reading it; a page with no characters answers true
// afterwards.
bool PDFPage::hasText() const
{
    const std::lock_guard hold(textMutex_);
    return text_ != nullptr;
}

QString PDFPage::string() const
{
    return text()->string;
}

// Takes UTF-16 units of string() and selects PDFium characters, so a range that cuts a surrogate
// pair selects all of it. The page must be owned by a shared_ptr, as shared_from_this requires.
std::optional<PDFSelection> PDFPage::selection(int location, int length) const
{
    const auto chars = text()->characters(location, length);
    if (!chars)
        return std::nullopt;
    return PDFSelection(std::const_pointer_cast<PDFPage>(shared_from_this()), chars->first, chars->second);
}

Rect PDFPage::characterBounds(int character) const
{
    return textLayout()->characterBounds(character);
}

// Reuses the layout while anything still holds it and otherwise builds it anew. layout_ has no
// mutex of its own, so the engine lock guards it.
std::shared_ptr<const PDFTextLayout> PDFPage::textLayout() const
{
    EngineLock lock;
    if (auto kept = layout_.lock()) {
        keepLayout(kept);
        return kept;
    }
    // A page whose text is not read yet has it read from the same text page as the boxes.
    std::shared_ptr<const Text> text = text_;
    std::vector<Rect> boxes;
    withLoaded([&](const PDFiumPage& page) {
        FPDF_TEXTPAGE textPage = FPDFText_LoadPage(page.handle());
        if (!text)
            text = keepText(readText(textPage));
        // Characters skipped below keep the null box, which the selection by rectangle passes
        // over.
        boxes.assign(size_t(text->characterCount()), Rect::null());
        if (!textPage)
            return;
        const int count = std::min(FPDFText_CountChars(textPage), text->characterCount());
        for (int i = 0; i < count; ++i) {
            const QChar first = text->string.at(text->unitOfCharacter(i));
            if (isLineBreak(first))
                continue;
            FS_RECTF r{};
            if (!FPDFText_GetLooseCharBox(textPage, i, &r))
                continue;
            const Rect box = Rect::fromEdges(r.left, r.bottom, r.right, r.top);
            // Characters that PDFium inserts itself, such as spaces between words, get a box only
            // when it has an area.
            if (FPDFText_IsGenerated(textPage, i) == 1 && box.isEmpty())
                continue;
            if (box.isFinite())
                boxes[size_t(i)] = box;
        }
        FPDFText_ClosePage(textPage);
    });
    // Reached when the page could not be loaded and no text was kept; text() then supplies one.
    if (!text) {
        text = this->text();
        boxes.assign(size_t(text->characterCount()), Rect::null());
    }
    auto layout = std::make_shared<const PDFTextLayout>(text->string, text->unitsOfCharacters(), std::move(boxes),
                                                        text->lineEndHyphens);
    layout_ = layout;
    keepLayout(layout);
    return layout;
}

std::optional<PDFSelection> PDFPage::selectionForWord(const Point& point) const
{
    const auto range = textLayout()->wordAt(point);
    if (!range || range->count <= 0)
        return std::nullopt;
    return PDFSelection(std::const_pointer_cast<PDFPage>(shared_from_this()), range->first, range->count);
}

std::optional<PDFSelection> PDFPage::selectionForLine(const Point& point) const
{
    const auto range = textLayout()->lineAt(point);
    if (!range || range->count <= 0)
        return std::nullopt;
    return PDFSelection(std::const_pointer_cast<PDFPage>(shared_from_this()), range->first, range->count);
}

std::optional<PDFSelection> PDFPage::selection(const Rect& rect) const
{
    const auto layout = textLayout();
    const Rect area = rect.standardized();
    auto self = std::const_pointer_cast<PDFPage>(shared_from_this());
    std::optional<PDFSelection> result;
    // Characters without a box (line breaks, some spaces) join the run they stand in; a run ends at
    // the first character with a box outside the rectangle.
    int runStart = -1;
    int runEnd = -1;  // one past the last character inside
    auto close = [&] {
        if (runStart < 0)
            return;
        PDFSelection run(self, runStart, runEnd - runStart);
        if (result)
            result->add(run);
        else
            result = run;
        runStart = -1;
    };
    for (int i = 0; i < layout->characterCount(); ++i) {
        const Rect box = layout->characterBounds(i);
        if (box.isNull())
            continue;
        // The centre of the box decides: a character from x 10 to 20 has its centre at 15, so a
        // rectangle that starts at 14 takes it and one that starts at 16 does not.
        if (area.contains(Point(box.midX(), box.midY()))) {
            if (runStart < 0)
                runStart = i;
            // Moves only on characters with a box, so boxless ones at the end of a run stay out.
            // With 3 and 5 inside, 4 without a box and 6 outside, the run is 3 to 6, three
            // characters.
            runEnd = i + 1;
        } else {
            close();
        }
    }
    // A run that reaches the last character has met no box outside the rectangle, so it is closed
    // here.
    close();
    return result;
}

std::optional<PDFSelection> PDFPage::selection(const Point& from, const Point& to) const
{
    const auto range = textLayout()->range(from, to);
    if (range.count <= 0)
        return std::nullopt;
    return PDFSelection(std::const_pointer_cast<PDFPage>(shared_from_this()), range.first, range.count);
}

std::map<std::string, std::set<char32_t>> PDFPage::fontCharacters() const
{
    EngineLock lock;
    CharactersByFont characters;
    withLoaded([&](const PDFiumPage& page) { characters = pageFontCharacters(page.handle()); });
    return characters;
}

// Leaves out links that have no usable area or neither an action nor a destination. A page that
// cannot be loaded gives an empty list.
std::vector<PDFLink> PDFPage::links() const
{
    EngineLock lock;
    std::vector<PDFLink> result;
    FPDF_DOCUMENT document = store_->handle();
    const PDFActionReader reader(document_, document);
    withLoaded([&](const PDFiumPage& page) {
        int position = 0;
        FPDF_LINK link = nullptr;
        while (FPDFLink_Enumerate(page.handle(), &position, &link)) {
            FS_RECTF r{};
            if (!link || !FPDFLink_GetAnnotRect(link, &r))
                continue;
            PDFLink found;
            found.bounds = Rect::fromEdges(r.left, r.bottom, r.right, r.top);
            if (!found.bounds.isFinite())
                continue;
            // The action first: PDFium would also hand out a remote go-to's destination as if it
            // were one in this document.
            if (FPDF_ACTION action = FPDFLink_GetAction(link)) {
                found.action = reader.action(action);
            } else if (FPDF_DEST dest = FPDFLink_GetDest(document, link)) {
                found.action.kind = PDFAction::Kind::goTo;
                found.action.destination = reader.destination(dest);
            } else {
                continue;
            }
            result.push_back(std::move(found));
        }
    });
    return result;
}

// Text and layouts already handed out stay alive for their holders but describe the page as it
// was.
void PDFPage::contentDidChange()
{
    EngineLock lock;
    {
        const std::lock_guard hold(textMutex_);
        text_.reset();
    }
    // Drops only the weak reference: the old layout may stay in keepLayout's list until newer ones
    // push it out, but this page no longer finds it.
    layout_.reset();
    appearanceDidChange();
}

// Raises the revision alone and keeps the text, for changes that alter only the look of the page.
void PDFPage::appearanceDidChange()
{
    revision_.fetch_add(1, std::memory_order_acq_rel);
}

// A display size of 612 by 792 at scale 1.5 gives 918 by 1188. An empty result means that the page
// cannot be drawn at this scale.
QSize PDFPage::pixelSize(double scale, Box box) const
{
    const Size size = geometry(box).displaySize();
    const double w = std::round(size.width * scale);
    const double h = std::round(size.height * scale);
    // A hostile page box or scale must not overflow what follows: the size is checked in double.
    if (!std::isfinite(w) || !std::isfinite(h) || w < 1 || h < 1 || w > double(kMaxRenderExtent) ||
        h > double(kMaxRenderExtent))
        return {};
    return QSize(int(w), int(h));
}

QImage PDFPage::render(const ImageRequest& request, Box box) const
{
    QImage result;
    render({request}, [&](size_t, QImage image) {
        result = std::move(image);
        return false;
    }, box);
    return result;
}

void PDFPage::render(const std::vector<ImageRequest>& requests, const std::function<bool(size_t, QImage)>& deliver,
                     Box box) const
{
    // Held for the whole list, so deliver runs with the engine locked and a slow one keeps other
    // threads waiting.
    EngineLock lock;
    const PDFPageGeometry geometry = this->geometry(box);
    const Size size = geometry.displaySize();
    std::vector<Drawing> drawings;
    drawings.reserve(requests.size());
    for (const ImageRequest& request : requests) {
        const QSize pixels = pixelSize(request.scale, box);
        Drawing drawing;
        if (!pixels.isEmpty()) {
            // The scales come from the rounded pixel size, one for each axis, so that the page
            // fills its pixels exactly: a width of 100.4 at scale 1 gives 100 pixels and sx = 100
            // / 100.4.
            drawing.sx = pixels.width() / size.width;
            drawing.sy = pixels.height() / size.height;
            // An empty area asks for the whole page; any other is cut to the page's pixels.
            drawing.area = request.area.isEmpty() ? QRect(QPoint(0, 0), pixels) : request.area & QRect(QPoint(0, 0), pixels);
        }
        // A request without a usable size is added as well and yields a null image, so that
        // deliver's index matches the request's.
        drawings.push_back(drawing);
    }
    draw(geometry, drawings, deliver);
}

// Draws all the areas from one loaded page; the engine lock must be held. Without a box or a
// loadable page, deliver is not called at all.
void PDFPage::draw(const PDFPageGeometry& geometry, const std::vector<Drawing>& drawings,
                   const std::function<bool(size_t, QImage)>& deliver) const
{
    if (geometry.box.isNull() || geometry.box.isEmpty())
        return;
    // A page that was never loaded is read for these images only: scrolling through a long document
    // must not keep every page's content in memory.
    std::unique_ptr<PDFiumPage> once;
    const PDFiumPage* page = loaded_.get();
    if (!page) {
        FPDF_PAGE handle = FPDFTolva_LoadPageByObjectNumber(store_->handle(), objectNumber_);
        if (!handle)
            return;
        once = std::make_unique<PDFiumPage>(handle);
        page = once.get();
    }
    // Annotations without an appearance get ours first: PDFium would draw one of its own and change
    // the annotation's dictionary as it does so.
    bool hasFields = false;
    for (const auto& annotation : PDFPageAnnotations::of(*this).annotations(*this, page->handle()))
        hasFields = hasFields || annotation->type() == QLatin1String(PDFAnnotation::widgetType);
    // Form fields are drawn by the form environment, which keeps the pages it was shown.
    std::shared_ptr<PDFForm> form;
    if (hasFields) {
        const auto document = document_.lock();
        form = document ? document->form() : nullptr;
    }
    if (form && once) {
        // The form environment would go on holding a page that closes at the end of this call, so
        // the passing one is replaced by one that stays in loaded_.
        once.reset();
        page = load();
        if (!page)
            return;
    }
    for (size_t i = 0; i < drawings.size(); ++i) {
        if (!deliver(i, draw(*page, geometry, drawings[i], form)))
            break;
    }
}

QImage PDFPage::draw(const PDFiumPage& loaded, const PDFPageGeometry& geometry, const Drawing& drawing,
                     const std::shared_ptr<PDFForm>& form) const
{
    FPDF_PAGE page = loaded.handle();
    const QRect& area = drawing.area;
    // Refuses an oversized area before memory is taken for it. The product is formed in 64 bits so
    // that it cannot overflow an int.
    if (area.isEmpty() || area.width() > kMaxRenderSide || area.height() > kMaxRenderSide ||
        (long long)area.width() * area.height() > kMaxRenderPixels)
        return {};
    // Page space to the image's pixels: the box turned by the page's rotation, this area of it.
    const Matrix target =
        geometry.toDisplay(drawing.sx, drawing.sy).concatenated(Matrix::translation(-area.x(), -area.y()));
    // PDFium applies its own display transform (crop box, rotation, y flipped) before the matrix
    // that it is given; undo it first.
    FS_RECTF bb{};
    FPDF_GetPageBoundingBox(page, &bb);
    const double l = bb.left, bt = bb.bottom, r = bb.right, t = bb.top;
    // Each case turns PDFium's page box and moves it to the origin. At 90, with a 612 by 792 box
    // at the origin, x' = y and y' = 612 - x, so corner (0, 0) goes to (0, 612). The flip below
    // uses the turned page's height, 612, and puts it at (0, 0), the top left.
    Matrix pageMatrix;
    switch (geometry.rotation) {
    case 90:
        pageMatrix = {0, -1, 1, 0, -bt, r};
        break;
    case 180:
        pageMatrix = {-1, 0, 0, -1, r, t};
        break;
    case 270:
        pageMatrix = {0, 1, -1, 0, t, -l};
        break;
    default:
        pageMatrix = {1, 0, 0, 1, -l, -bt};
        break;
    }
    const Matrix display = pageMatrix.concatenated({1, 0, 0, -1, 0, FPDF_GetPageHeightF(page)});
    if (!display.isInvertible())
        return {};
    // PDFium applies display and then m, so display and its inverse cancel and target alone
    // remains.
    const Matrix m = display.inverted().concatenated(target);

    QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    // On an opaque background alpha stays at 255, where plain and premultiplied colours are the
    // same, so PDFium's BGRA pixels suit this image format.
    image.fill(Qt::white);
    // The bitmap borrows the image's memory: PDFium draws straight into the image, and destroying
    // the bitmap leaves the pixels in place.
    FPDF_BITMAP bitmap = FPDFBitmap_CreateEx(image.width(), image.height(), FPDFBitmap_BGRA, image.bits(),
                                             int(image.bytesPerLine()));
    if (!bitmap)
        return {};
    const FS_MATRIX fm{float(m.a), float(m.b), float(m.c), float(m.d), float(m.e), float(m.f)};
    const FS_RECTF clip{0, 0, float(image.width()), float(image.height())};
    FPDF_RenderPageBitmapWithMatrix(bitmap, page, &fm, &clip, FPDF_ANNOT);
    FPDFBitmap_Destroy(bitmap);
    if (form) {
        // The form environment draws into the rectangle that PDFium's own page box takes.
        const Rect shown = target.apply(Rect::fromEdges(l, bt, r, t));
        const QRect device(int(std::lround(shown.minX())), int(std::lround(shown.minY())),
                           int(std::lround(shown.width())), int(std::lround(shown.height())));
        form->drawFields(*this, image, device);
    }
    return image;
}

QImage PDFPage::thumbnail(const QSize& size, Box box) const
{
    if (size.width() <= 0 || size.height() <= 0)
        return {};
    EngineLock lock;
    const PDFPageGeometry geometry = this->geometry(box);
    if (geometry.box.isNull() || geometry.box.isEmpty())
        return {};
    const Size shown = geometry.displaySize();
    // The smaller ratio fits the whole page: 612 by 792 in 100 by 100 gives 100 / 792, so 77 by
    // 100 pixels. Small pages are enlarged in the same way.
    const double scale = std::min(size.width() / shown.width, size.height() / shown.height);
    // Gives even a very narrow page one pixel, and keeps rounding from going past the requested
    // size.
    const int pw = std::min(std::max(1, int(std::lround(shown.width * scale))), size.width());
    const int ph = std::min(std::max(1, int(std::lround(shown.height * scale))), size.height());
    QImage result;
    draw(geometry, {Drawing{pw / shown.width, ph / shown.height, QRect(0, 0, pw, ph)}}, [&](size_t, QImage image) {
        result = std::move(image);
        return false;
    });
    return result;
}

// Fills the rectangle from (0, 0) to the page's display size in the painter's coordinates; the
// caller's transform places and scales it.
void PDFPage::draw(QPainter& painter, Box box) const
{
    EngineLock lock;
    const PDFPageGeometry geometry = this->geometry(box);
    if (geometry.box.isNull() || geometry.box.isEmpty())
        return;
    const Size shown = geometry.displaySize();
    const double w = shown.width, h = shown.height;
    const QTransform t = painter.deviceTransform();
    // Pixels per page unit, as the longer of the two transformed unit vectors. Lengths hold under
    // rotation: a quarter turn at zoom 2 has m11 = 0 and m12 = 2, which gives 2. The 1e-3 keeps
    // the scale above zero.
    const double scale = std::max({std::hypot(t.m11(), t.m12()), std::hypot(t.m21(), t.m22()), 1e-3});
    // Stay within the render budget: a huge zoom draws a coarser image rather than nothing.
    double s = scale;
    const double maxSide = double(kMaxRenderSide);
    // The square root comes from the area: (w * s) * (h * s) equals kMaxRenderPixels when s * s is
    // kMaxRenderPixels / (w * h).
    s = std::min({s, maxSide / w, maxSide / h, std::sqrt(double(kMaxRenderPixels) / (w * h))});
    const int pw = std::max(1, int(std::ceil(w * s)));
    const int ph = std::max(1, int(std::ceil(h * s)));
    QImage image;
    draw(geometry, {Drawing{pw / w, ph / h, QRect(0, 0, pw, ph)}}, [&](size_t, QImage drawn) {
        image = std::move(drawn);
        return false;
    });
    if (image.isNull())
        return;
    // Keeps the render hint set below from reaching the caller's later drawing.
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // Stretched over w by h page units, so a reduced s costs sharpness but leaves the page its
    // size.
    painter.drawImage(QRectF(0, 0, w, h), image);
    painter.restore();
}

}  // namespace tolva
