#include "engine/Redaction.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <utility>

#include <fpdf_annot.h>
#include <fpdf_attachment.h>
#include <fpdf_edit.h>
#include <fpdf_text.h>
#include <fpdf_tolva_redact.h>

#include "engine/ContentCommit.h"
#include "engine/EnginePage.h"
#include "engine/LayoutRepair.h"
#include "engine/PageEdit.h"
#include "engine/PageTransaction.h"
#include "engine/ReplacementObjects.h"
#include "engine/Unicode.h"
#include "engine/Utf.h"
#include "pdfium/EngineLock.h"

namespace tolva {

bool glyphIsCovered(const std::vector<Rect>& marks, const Rect& box)
{
    const Rect b = box.standardized();
    const Point centre{b.midX(), b.midY()};
    const double area = b.width() * b.height();
    for (const Rect& mark : marks) {
        if (mark.contains(centre))
            return true;
        if (b.width() > 0 && b.height() > 0) {
            const Rect common = mark.intersection(b);
            if (!common.isNull() && common.width() * common.height() > Redaction::kCoveredShare * area)
                return true;
        }
    }
    return false;
}

namespace {

using GlyphsByObject = std::map<FPDF_PAGEOBJECT, std::vector<Glyph>>;

// Closes a text page under the lock when it goes.
struct TextPageCloser {
    void operator()(FPDF_TEXTPAGE textPage) const
    {
        EngineLock lock;
        FPDFText_ClosePage(textPage);
    }
};
using OwnedTextPage = std::unique_ptr<std::remove_pointer_t<FPDF_TEXTPAGE>, TextPageCloser>;

Rect charBox(FPDF_TEXTPAGE textPage, int index)
{
    double left = 0, right = 0, bottom = 0, top = 0;
    if (!FPDFText_GetCharBox(textPage, index, &left, &right, &bottom, &top))
        return Rect::null();
    return Rect::fromEdges(left, bottom, right, top);
}

bool isHighSurrogate(unsigned int u) { return u >= 0xD800 && u <= 0xDBFF; }
bool isLowSurrogate(unsigned int u) { return u >= 0xDC00 && u <= 0xDFFF; }

// The characters of every text object in text-page order, without the spaces and line breaks the
// text page makes up. A character above U+FFFF that the text page reports as two halves is one.
GlyphsByObject collectGlyphs(FPDF_PAGE page)
{
    OwnedTextPage textPage(FPDFText_LoadPage(page));
    if (!textPage)
        throw EngineError::editFailed(Redaction::kTextUnreadable);
    GlyphsByObject glyphs;
    const int count = FPDFText_CountChars(textPage.get());
    for (int c = 0; c < count; ++c) {
        if (FPDFText_IsGenerated(textPage.get(), c) != 0)
            continue;
        FPDF_PAGEOBJECT object = FPDFText_GetTextObject(textPage.get(), c);
        if (!object)
            continue;
        unsigned int u = FPDFText_GetUnicode(textPage.get(), c);
        Rect box = charBox(textPage.get(), c);
        double x = 0, y = 0;
        FPDFText_GetCharOrigin(textPage.get(), c, &x, &y);
        if (isHighSurrogate(u) && c + 1 < count && FPDFText_IsGenerated(textPage.get(), c + 1) == 0 &&
            FPDFText_GetTextObject(textPage.get(), c + 1) == object) {
            const unsigned int low = FPDFText_GetUnicode(textPage.get(), c + 1);
            if (isLowSurrogate(low)) {
                u = 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00);
                box = box.united(charBox(textPage.get(), c + 1));
                ++c;
            }
        }
        if (!isUnicodeScalar(u))
            continue;
        const uint32_t code = FPDFTolva_TextGetCharCode(textPage.get(), c);
        const bool isMapped = FPDFText_HasUnicodeMapError(textPage.get(), c) == 0;
        glyphs[object].push_back({char32_t(u), {x, y}, box, code, isMapped});
    }
    return glyphs;
}

Rect boundsOf(FPDF_PAGEOBJECT object)
{
    float left = 0, bottom = 0, right = 0, top = 0;
    if (!FPDFPageObj_GetBounds(object, &left, &bottom, &right, &top))
        return Rect::null();
    return Rect::fromEdges(left, bottom, right, top);
}

// Whether a mark reaches an object's bounds: their areas overlap, or the bounds are a line or a
// point (a hairline rule has no area) that the mark holds or touches.
bool meets(const Rect& mark, const Rect& bounds)
{
    if (bounds.isNull() || !bounds.isFinite())
        return false;
    if (bounds.width() > 0 && bounds.height() > 0)
        return mark.intersects(bounds);
    return !mark.intersection(bounds).isNull();
}

bool anyMeets(const std::vector<Rect>& marks, const Rect& bounds)
{
    return std::ranges::any_of(marks, [&](const Rect& mark) { return meets(mark, bounds); });
}

bool anyHoldsWhole(const std::vector<Rect>& marks, const Rect& bounds)
{
    const double g = Redaction::kWholeObjectGrowth;
    return bounds.isFinite() &&
           std::ranges::any_of(marks, [&](const Rect& mark) { return mark.insetBy(-g, -g).contains(bounds); });
}

// The runs of a text object's characters that stay: maximal stretches of uncovered characters, as
// [begin, end) indexes, without those made only of white space.
std::vector<std::pair<size_t, size_t>> keptRuns(const std::vector<Glyph>& glyphs, const std::vector<bool>& covered)
{
    std::vector<std::pair<size_t, size_t>> runs;
    size_t k = 0;
    while (k < glyphs.size()) {
        if (covered[k]) {
            ++k;
            continue;
        }
        const size_t begin = k;
        bool isBlank = true;
        for (; k < glyphs.size() && !covered[k]; ++k)
            isBlank = isBlank && Unicode::isWhiteSpace(glyphs[k].character);
        if (!isBlank)
            runs.emplace_back(begin, k);
    }
    return runs;
}

void blankAnnotation(FPDF_ANNOTATION annotation)
{
    const unsigned short empty[] = {0};
    for (const char* key : {"Contents", "V", "DV", "RC", "T", "TU", "TM", "Subj"})
        FPDFAnnot_SetStringValue(annotation, key, empty);
    for (FPDF_ANNOT_APPEARANCEMODE mode :
         {FPDF_ANNOT_APPEARANCEMODE_NORMAL, FPDF_ANNOT_APPEARANCEMODE_ROLLOVER, FPDF_ANNOT_APPEARANCEMODE_DOWN})
        FPDFAnnot_SetAP(annotation, mode, nullptr);
}

}  // namespace

int clearBesideContent(FPDF_PAGE page, const std::vector<Rect>& marks)
{
    EngineLock::assertHeld();
    std::vector<int> doomed;
    for (int k = FPDFPage_GetAnnotCount(page) - 1; k >= 0; --k) {
        FPDF_ANNOTATION annotation = FPDFPage_GetAnnot(page, k);
        if (!annotation)
            continue;
        FS_RECTF r{};
        const bool hasRect = FPDFAnnot_GetRect(annotation, &r);
        if (!hasRect || !anyMeets(marks, Rect::fromEdges(r.left, r.bottom, r.right, r.top))) {
            FPDFPage_CloseAnnot(annotation);
            continue;
        }
        blankAnnotation(annotation);
        for (const char* key : {"Parent", "Popup"}) {
            if (FPDF_ANNOTATION linked = FPDFAnnot_GetLinkedAnnot(annotation, key)) {
                blankAnnotation(linked);
                FPDFPage_CloseAnnot(linked);
            }
        }
        FPDFPage_CloseAnnot(annotation);
        doomed.push_back(k);
    }
    FPDFTolva_RemovePagePrivateData(page);
    if (doomed.empty())
        return 0;
    // Off the page, out of the form and emptied, with pop-ups and replies: nothing of them stays.
    return std::max(FPDFTolva_PurgeAnnots(page, doomed.data(), doomed.size()), 0);
}

namespace {

// A new object that takes the place of an old one, and the character origins it keeps (empty for a
// picture).
struct Replacement {
    OwnedPageObject object;
    OriginList origins;
};

// One run of applyRedactions over one page: the decisions are collected first, with the page left
// alone, and then made in one pass, so that the object indexes used while deciding stay valid.
class PageRedaction {
public:
    PageRedaction(PageTransaction& edit, std::vector<Rect> marks)
        : document_(edit.document()), page_(edit.page()), edit_(edit), marks_(std::move(marks))
    {
    }

    RedactionReport run(std::optional<RGBA> fill)
    {
        // Where the characters are once the replacement texts are gone: the transaction's snapshot
        // still shows a replacement text in place of the characters drawn under it.
        const OriginSnapshot snapshot =
            dropReplacementTextsNearMarks() ? page_.characterOrigins() : edit_.snapshot();
        const GlyphsByObject glyphs = collectGlyphs(page_.handle());
        decide(glyphs);
        changeObjects(fill, snapshot);
        report_.annotationsRemoved += clearBesideContent(page_.handle(), marks_);
        if (!markedContentIds_.empty())
            FPDFTolva_ScrubStructureTexts(page_.handle(), markedContentIds_.data(), markedContentIds_.size());
        return std::move(report_);
    }

    // The XObject streams of the images and forms the run took off the page.
    const std::vector<unsigned int>& takenXObjects() const { return takenXObjects_; }

private:
    // The text page shows a marked-content replacement text (/ActualText) in place of the characters
    // drawn under it, spread evenly over the object: such characters could not be told apart, nor
    // rebuilt, nor kept in place. Text a mark reaches loses its replacement text before its
    // characters are read. Whether any went.
    bool dropReplacementTextsNearMarks()
    {
        bool dropped = false;
        const int count = FPDFPage_CountObjects(page_.handle());
        for (int i = 0; i < count; ++i) {
            FPDF_PAGEOBJECT object = FPDFPage_GetObject(page_.handle(), i);
            if (!object || FPDFPageObj_GetType(object) != FPDF_PAGEOBJ_TEXT || !anyMeets(marks_, boundsOf(object)))
                continue;
            const int marks = FPDFPageObj_CountMarks(object);
            for (int m = 0; m < marks; ++m) {
                FPDF_PAGEOBJECTMARK mark = FPDFPageObj_GetMark(object, static_cast<unsigned long>(m));
                dropped = (mark && FPDFPageObjMark_RemoveParam(object, mark, "ActualText")) || dropped;
            }
        }
        return dropped;
    }

    void decide(const GlyphsByObject& glyphs)
    {
        const int count = FPDFPage_CountObjects(page_.handle());
        for (int i = 0; i < count; ++i) {
            FPDF_PAGEOBJECT object = FPDFPage_GetObject(page_.handle(), i);
            if (!object)
                continue;
            const Rect bounds = boundsOf(object);
            if (!anyMeets(marks_, bounds))
                continue;
            switch (FPDFPageObj_GetType(object)) {
            case FPDF_PAGEOBJ_TEXT: {
                const auto it = glyphs.find(object);
                decideText(i, object, it == glyphs.end() ? std::vector<Glyph>{} : it->second);
                break;
            }
            case FPDF_PAGEOBJ_IMAGE: decideImage(i, object); break;
            case FPDF_PAGEOBJ_PATH:
            case FPDF_PAGEOBJ_SHADING:
                if (anyHoldsWhole(marks_, bounds)) {
                    take(i, object);
                    ++report_.pathsRemoved;
                }
                break;
            case FPDF_PAGEOBJ_FORM:
                if (anyHoldsWhole(marks_, bounds))
                    take(i, object);
                else
                    report_.leftovers.emplace_back(Redaction::kGroupLeftover);
                break;
            default: break;
            }
        }
    }

    void decideText(int index, FPDF_PAGEOBJECT object, const std::vector<Glyph>& glyphs)
    {
        if (glyphs.empty()) {
            // Text the text page does not show (a duplicate drawn for boldness, say) cannot be
            // split, and a mark reaches it: it goes whole.
            take(index, object);
            return;
        }
        std::vector<bool> covered(glyphs.size());
        std::vector<Rect> coveredBoxes;
        for (size_t k = 0; k < glyphs.size(); ++k) {
            // A box from a hostile file that is no number cannot be tested: it goes.
            covered[k] = !glyphs[k].box.isFinite() || glyphIsCovered(marks_, glyphs[k].box);
            if (covered[k])
                coveredBoxes.push_back(glyphs[k].box);
        }
        if (coveredBoxes.empty())
            return;
        report_.charactersRemoved += int(coveredBoxes.size());
        take(index, object);
        for (const auto& [begin, end] : keptRuns(glyphs, covered)) {
            const std::span<const Glyph> run(glyphs.data() + begin, end - begin);
            if (std::optional<RebuiltText> rebuilt = rebuildTextObject(document_, object, run)) {
                replacements_[index].push_back({std::move(rebuilt->object), std::move(rebuilt->origins)});
                ++report_.textObjectsRebuilt;
                continue;
            }
            std::vector<Rect> runBoxes;
            for (const Glyph& glyph : run)
                runBoxes.push_back(glyph.box);
            if (OwnedPageObject picture = rasterizeTextRun(document_, page_, object, runBoxes, coveredBoxes)) {
                replacements_[index].push_back({std::move(picture), {}});
                ++report_.textObjectsRasterized;
            } else {
                ++report_.keptTextDropped;
            }
        }
    }

    void decideImage(int index, FPDF_PAGEOBJECT object)
    {
        OwnedPageObject cleared = clearImageUnderMarks(document_, page_, object, marks_);
        if (!cleared) {
            report_.leftovers.emplace_back(Redaction::kImageLeftover);
            return;
        }
        replacements_[index].push_back({std::move(cleared), {}});
        take(index, object);
        ++report_.imagesCleared;
    }

    void take(int index, FPDF_PAGEOBJECT object)
    {
        removals_.emplace_back(index, object);
        touched_.insert(index);
        if (const unsigned int xobject = FPDFTolva_PageObjGetXObjectNumber(object))
            takenXObjects_.push_back(xobject);
    }

    // Replacement texts of the marked content around what goes would keep its words in the
    // rewritten content (the marks are shared with the objects around it) and in the structure tree.
    void scrubMarkedContent(FPDF_PAGEOBJECT object)
    {
        const int count = FPDFPageObj_CountMarks(object);
        for (int m = 0; m < count; ++m) {
            FPDF_PAGEOBJECTMARK mark = FPDFPageObj_GetMark(object, static_cast<unsigned long>(m));
            for (const char* key : {"ActualText", "Alt", "E"}) {
                if (mark)
                    FPDFPageObjMark_RemoveParam(object, mark, key);
            }
        }
        if (const int id = FPDFPageObj_GetMarkedContentID(object); id >= 0)
            markedContentIds_.push_back(id);
    }

    void changeObjects(std::optional<RGBA> fill, const OriginSnapshot& snapshot)
    {
        PageEdit& objects = edit_.objects();
        // Highest index first, so that the indexes below stay valid; the replacements of one
        // object follow it in the order of its runs, which keeps the reading order.
        for (auto& [index, replacements] : replacements_) {
            int place = index + 1;
            for (Replacement& replacement : replacements) {
                FPDF_PAGEOBJECT object = replacement.object.release();
                objects.adopt(object);
                if (!objects.insert(object, place++))
                    throw EngineError::editFailed(ContentCommit::kRewriteFailed);
            }
        }
        for (const auto& [index, object] : removals_) {
            scrubMarkedContent(object);
            if (!objects.remove(object, index))
                throw EngineError::editFailed(ContentCommit::kRewriteFailed);
        }
        if (fill)
            paintMarks(objects, *fill);
        edit_.commit(beforeList(snapshot));
    }

    void paintMarks(PageEdit& edit, RGBA fill)
    {
        for (const Rect& mark : marks_) {
            FPDF_PAGEOBJECT rect = FPDFPageObj_CreateNewRect(float(mark.minX()), float(mark.minY()),
                                                             float(mark.width()), float(mark.height()));
            if (!rect)
                continue;
            edit.adopt(rect);
            FPDFPageObj_SetFillColor(rect, fill.r, fill.g, fill.b, fill.a);
            FPDFPath_SetDrawMode(rect, FPDF_FILLMODE_WINDING, 0);
            if (!edit.insert(rect))
                throw EngineError::editFailed(ContentCommit::kRewriteFailed);
        }
    }

    // The objects the run left alone keep their characters where they were, and so do the rebuilt
    // runs, which sit right after the object they came from.
    std::vector<OriginList> beforeList(const OriginSnapshot& snapshot) const
    {
        std::vector<OriginList> before;
        for (const ObjectOrigins& entry : snapshot) {
            if (!touched_.contains(entry.objectIndex)) {
                before.push_back(entry.origins);
                continue;
            }
            if (const auto it = replacements_.find(entry.objectIndex); it != replacements_.end()) {
                for (const Replacement& replacement : it->second) {
                    if (!replacement.origins.empty())
                        before.push_back(replacement.origins);
                }
            }
        }
        return before;
    }

    EngineDocument& document_;
    EnginePage& page_;
    PageTransaction& edit_;
    const std::vector<Rect> marks_;
    RedactionReport report_;
    std::map<int, std::vector<Replacement>, std::greater<>> replacements_;  // by the index of the old object
    std::vector<std::pair<int, FPDF_PAGEOBJECT>> removals_;
    std::set<int> touched_;
    std::vector<int> markedContentIds_;
    std::vector<unsigned int> takenXObjects_;
};

// Marks as the run uses them: with their corners in order, and only those that are numbers.
std::vector<Rect> usableMarks(const std::vector<Rect>& marks)
{
    std::vector<Rect> usable;
    for (const Rect& mark : marks) {
        if (!mark.isNull() && mark.isFinite())
            usable.push_back(mark.standardized());
    }
    return usable;
}

RedactionReport redactPage(EngineDocument& document, int pageIndex, const std::vector<Rect>& marks,
                           std::optional<RGBA> fill, std::vector<unsigned int>& takenXObjects)
{
    document.requireFullSaves();
    PageTransaction edit(document, pageIndex);
    PageRedaction redaction(edit, usableMarks(marks));
    RedactionReport report = redaction.run(fill);
    takenXObjects.insert(takenXObjects.end(), redaction.takenXObjects().begin(), redaction.takenXObjects().end());
    return report;
}

void dropUndrawn(EngineDocument& document, const std::vector<unsigned int>& xobjects)
{
    if (!xobjects.empty())
        FPDFTolva_DropUndrawnXObjects(document.handle(), xobjects.data(), xobjects.size());
}

}  // namespace

RedactionReport applyRedactions(EngineDocument& document, int pageIndex, const std::vector<Rect>& marks,
                                std::optional<RGBA> fill)
{
    if (marks.empty())
        return {};
    EngineLock lock;
    std::vector<unsigned int> taken;
    RedactionReport report = redactPage(document, pageIndex, marks, fill, taken);
    dropUndrawn(document, taken);
    return report;
}

RedactionReport applyRedactions(EngineDocument& document, const std::map<int, std::vector<Rect>>& marksByPage,
                                std::optional<RGBA> fill)
{
    EngineLock lock;
    const int count = document.pageCount();
    for (int p = 0; p < count; ++p)
        document.page(p);
    RedactionReport report;
    std::vector<unsigned int> taken;
    for (const auto& [pageIndex, marks] : marksByPage) {
        if (!marks.empty())
            report = report.adding(redactPage(document, pageIndex, marks, fill, taken));
    }
    dropUndrawn(document, taken);
    return report;
}

std::vector<std::string> textUnder(EngineDocument& document, int pageIndex, const std::vector<Rect>& marks)
{
    EngineLock lock;
    const std::shared_ptr<EnginePage> page = document.page(pageIndex);
    OwnedTextPage textPage(FPDFText_LoadPage(page->handle()));
    if (!textPage)
        return {};
    std::vector<std::string> texts;
    for (const Rect& mark : marks) {
        const Rect r = mark.standardized();
        if (r.isNull() || !r.isFinite())
            continue;
        const double dx = std::min(0.25 * r.width(), Redaction::kMaxVerificationInset);
        const double dy = std::min(0.25 * r.height(), Redaction::kMaxVerificationInset);
        const double left = r.minX() + dx, right = r.maxX() - dx, bottom = r.minY() + dy, top = r.maxY() - dy;
        const int n = FPDFText_GetBoundedText(textPage.get(), left, top, right, bottom, nullptr, 0);
        if (n <= 0)
            continue;
        std::vector<unsigned short> buffer(size_t(n) + 1, 0);
        const int written = FPDFText_GetBoundedText(textPage.get(), left, top, right, bottom, buffer.data(), n + 1);
        const std::u16string units(buffer.begin(), buffer.begin() + std::clamp(written, 0, n));
        std::string text = utf8FromUtf16(units);
        // Trimmed of white space, line breaks and control characters at both ends.
        std::u32string scalars = utf32FromUtf8(text);
        const auto isTrimmed = [](char32_t c) { return Unicode::isWhiteSpace(c) || c < 0x20 || (c >= 0x7F && c < 0xA0); };
        while (!scalars.empty() && isTrimmed(scalars.back()))
            scalars.pop_back();
        size_t start = 0;
        while (start < scalars.size() && isTrimmed(scalars[start]))
            ++start;
        if (start < scalars.size())
            texts.push_back(utf8FromUtf32(std::u32string_view(scalars).substr(start)));
    }
    return texts;
}

int removeAttachments(EngineDocument& document)
{
    EngineLock lock;
    int removed = 0;
    while (FPDFDoc_GetAttachmentCount(document.handle()) > 0 && FPDFDoc_DeleteAttachment(document.handle(), 0))
        ++removed;
    return removed;
}

}  // namespace tolva
