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
#include <fpdf_tolva_groups.h>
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

// What changes among the objects of the page or of a group: new objects by the index of the old
// object they follow, and the old objects that go, with their indexes.
struct ObjectChanges {
    std::map<int, std::vector<Replacement>, std::greater<>> replacements;
    std::vector<std::pair<int, FPDF_PAGEOBJECT>> removals;

    bool isEmpty() const { return replacements.empty() && removals.empty(); }
};

// A group (form object) the marks reach into without holding it whole, with what changes among its
// own objects and the groups inside it that change.
struct GroupChange {
    FPDF_PAGEOBJECT object = nullptr;  // the form object; the one that took its place once made its own
    ObjectPlace inside;                // where its objects are: the groups down to it, and their space
    ObjectChanges changes;
    std::vector<std::unique_ptr<GroupChange>> groups;
    bool isCopy = false;  // it draws a copy of its form, made for this use alone
};

// The objects of the page, or of a group.
struct Objects {
    FPDF_PAGE page = nullptr;
    FPDF_PAGEOBJECT group = nullptr;

    int count() const
    {
        return group ? std::max(FPDFFormObj_CountObjects(group), 0) : std::max(FPDFPage_CountObjects(page), 0);
    }
    FPDF_PAGEOBJECT at(int index) const
    {
        return group ? FPDFFormObj_GetObject(group, static_cast<unsigned long>(index)) : FPDFPage_GetObject(page, index);
    }
};

Matrix matrixOf(FPDF_PAGEOBJECT object)
{
    FS_MATRIX m{};
    if (!FPDFPageObj_GetMatrix(object, &m))
        return Matrix::identity();
    return {m.a, m.b, m.c, m.d, m.e, m.f};
}

// Whether a group can be followed to its end: no group inside it draws a form that one around it
// draws (a form drawn inside itself), and none lies deeper than kMaxGroupDepth. A cyclic or deep
// group is refused with the leftover that says which.
std::optional<const char*> unfollowableGroup(FPDF_PAGEOBJECT group, std::vector<unsigned int>& path, int depth)
{
    if (depth > Redaction::kMaxGroupDepth)
        return Redaction::kDeepGroupLeftover;
    const unsigned int stream = FPDFTolva_PageObjGetXObjectNumber(group);
    if (stream != 0 && std::ranges::find(path, stream) != path.end())
        return Redaction::kCyclicGroupLeftover;
    path.push_back(stream);
    std::optional<const char*> refused;
    const int count = FPDFFormObj_CountObjects(group);
    for (int i = 0; i < count && !refused; ++i) {
        FPDF_PAGEOBJECT object = FPDFFormObj_GetObject(group, static_cast<unsigned long>(i));
        if (object && FPDFPageObj_GetType(object) == FPDF_PAGEOBJ_FORM)
            refused = unfollowableGroup(object, path, depth + 1);
    }
    path.pop_back();
    return refused;
}

// The text page shows a marked-content replacement text (/ActualText) in place of the characters
// drawn under it, spread evenly over the first object of the marked content: its characters say
// nothing of which drawn characters they stand for, which could not be told apart, nor rebuilt, nor
// kept in place. Text a mark reaches loses its replacement text before its characters are read;
// and the marked content whose replacement text the marks cover a character of goes whole, with
// every drawn character it holds, in every object: that is the text the marks were made over.
using MarkSet = std::set<FPDF_PAGEOBJECTMARK>;

// The marks of `object` that carry a replacement text.
MarkSet replacementMarks(FPDF_PAGEOBJECT object)
{
    MarkSet marks;
    const int count = FPDFPageObj_CountMarks(object);
    for (int m = 0; m < count; ++m) {
        FPDF_PAGEOBJECTMARK mark = FPDFPageObj_GetMark(object, static_cast<unsigned long>(m));
        if (mark && FPDFPageObjMark_GetParamValueType(mark, "ActualText") != FPDF_OBJECT_UNKNOWN)
            marks.insert(mark);
    }
    return marks;
}

bool hasReplacementText(FPDF_PAGEOBJECT object)
{
    return !replacementMarks(object).empty();
}

void dropReplacementText(FPDF_PAGEOBJECT object)
{
    const int count = FPDFPageObj_CountMarks(object);
    for (int m = 0; m < count; ++m) {
        if (FPDF_PAGEOBJECTMARK mark = FPDFPageObj_GetMark(object, static_cast<unsigned long>(m)))
            FPDFPageObjMark_RemoveParam(object, mark, "ActualText");
    }
}

// The marked content (its mark, shared by every object in it) whose replacement text the marks
// cover a character of.
MarkSet coveredReplacementTexts(FPDF_PAGE page, const std::vector<Rect>& marks)
{
    OwnedTextPage textPage(FPDFText_LoadPage(page));
    if (!textPage)
        throw EngineError::editFailed(Redaction::kTextUnreadable);
    MarkSet covered;
    const int count = FPDFText_CountChars(textPage.get());
    for (int c = 0; c < count; ++c) {
        FPDF_PAGEOBJECT object = FPDFText_GetTextObject(textPage.get(), c);
        // A drawn character has its font's code; one of a replacement text has none.
        if (!object || FPDFText_IsGenerated(textPage.get(), c) != 0 ||
            FPDFTolva_TextGetCharCode(textPage.get(), c) != Glyph::kNoCode)
            continue;
        const Rect box = charBox(textPage.get(), c);
        if (box.isFinite() && glyphIsCovered(marks, box))
            covered.merge(replacementMarks(object));
    }
    return covered;
}

// One run of applyRedactions over one page: the decisions are collected first, with the page left
// alone, and then made in one pass, so that the object indexes used while deciding stay valid.
// Groups the marks reach into are followed to any depth: what lies in them under the marks goes as
// it would on the page, and each group is written anew, as a copy of its own when its form is
// drawn elsewhere too.
class PageRedaction {
public:
    PageRedaction(PageTransaction& edit, std::vector<Rect> marks)
        : document_(edit.document()), page_(edit.page()), edit_(edit), marks_(std::move(marks))
    {
    }

    RedactionReport run(std::optional<RGBA> fill)
    {
        // The characters of replacement texts the marks cover, where the text page shows them in
        // place of what is drawn; then the drawn characters, once those replacement texts are gone.
        // Where the characters are then: the transaction's snapshot still shows a replacement text
        // in place of the characters drawn under it.
        bool hasReplacementTexts = false;
        forTextNearMarks({page_.handle(), nullptr}, Matrix::identity(), 0, [&](FPDF_PAGEOBJECT object) {
            hasReplacementTexts = hasReplacementTexts || hasReplacementText(object);
        });
        OriginSnapshot snapshot = edit_.snapshot();
        if (hasReplacementTexts) {
            const MarkSet covered = coveredReplacementTexts(page_.handle(), marks_);
            forTextIn({page_.handle(), nullptr}, 0, [&](FPDF_PAGEOBJECT object) {
                const MarkSet own = replacementMarks(object);
                if (std::ranges::any_of(own, [&](FPDF_PAGEOBJECTMARK mark) { return covered.contains(mark); }))
                    wholeTexts_.insert(object);
            });
            forTextNearMarks({page_.handle(), nullptr}, Matrix::identity(), 0, dropReplacementText);
            for (FPDF_PAGEOBJECT object : wholeTexts_)
                dropReplacementText(object);
            snapshot = page_.characterOrigins();
        }
        const GlyphsByObject glyphs = collectGlyphs(page_.handle());
        decideAmong({page_.handle(), nullptr}, ObjectPlace{}, pageChanges_, groups_, glyphs, 0);
        changeObjects(fill, snapshot);
        report_.annotationsRemoved += clearBesideContent(page_.handle(), marks_);
        if (!markedContentIds_.empty())
            FPDFTolva_ScrubStructureTexts(page_.handle(), markedContentIds_.data(), markedContentIds_.size());
        return std::move(report_);
    }

    // The XObject streams of the images and forms the run took off the page.
    const std::vector<unsigned int>& takenXObjects() const { return takenXObjects_; }

private:
    // Calls `visit` for every text object on the page and in its groups.
    template <typename Visit>
    void forTextIn(const Objects& objects, int depth, const Visit& visit)
    {
        const int count = objects.count();
        for (int i = 0; i < count; ++i) {
            FPDF_PAGEOBJECT object = objects.at(i);
            const int type = object ? FPDFPageObj_GetType(object) : FPDF_PAGEOBJ_UNKNOWN;
            if (type == FPDF_PAGEOBJ_FORM && depth < Redaction::kMaxGroupDepth)
                forTextIn({nullptr, object}, depth + 1, visit);
            else if (type == FPDF_PAGEOBJ_TEXT)
                visit(object);
        }
    }

    // Calls `visit` for every text object, on the page or in a group, that a mark reaches.
    template <typename Visit>
    void forTextNearMarks(const Objects& objects, const Matrix& toPage, int depth, const Visit& visit)
    {
        const int count = objects.count();
        for (int i = 0; i < count; ++i) {
            FPDF_PAGEOBJECT object = objects.at(i);
            if (!object || !anyMeets(marks_, toPage.apply(boundsOf(object))))
                continue;
            const int type = FPDFPageObj_GetType(object);
            if (type == FPDF_PAGEOBJ_FORM && depth < Redaction::kMaxGroupDepth)
                forTextNearMarks({nullptr, object}, matrixOf(object).concatenated(toPage), depth + 1, visit);
            else if (type == FPDF_PAGEOBJ_TEXT)
                visit(object);
        }
    }

    // Decides for the objects of the page or of a group (at `place`) what goes and what replaces it.
    void decideAmong(const Objects& objects, const ObjectPlace& place, ObjectChanges& changes,
                     std::vector<std::unique_ptr<GroupChange>>& groups, const GlyphsByObject& glyphs, int depth)
    {
        const int count = objects.count();
        for (int i = 0; i < count; ++i) {
            FPDF_PAGEOBJECT object = objects.at(i);
            if (!object)
                continue;
            const Rect bounds = place.toPage.apply(boundsOf(object));
            if (!anyMeets(marks_, bounds) && !wholeTexts_.contains(object))
                continue;
            switch (FPDFPageObj_GetType(object)) {
            case FPDF_PAGEOBJ_TEXT: {
                const auto it = glyphs.find(object);
                decideText(i, object, it == glyphs.end() ? std::vector<Glyph>{} : it->second, place, changes);
                break;
            }
            case FPDF_PAGEOBJ_IMAGE: decideImage(i, object, place, changes); break;
            case FPDF_PAGEOBJ_PATH:
            case FPDF_PAGEOBJ_SHADING:
                if (anyHoldsWhole(marks_, bounds)) {
                    take(changes, i, object);
                    ++report_.pathsRemoved;
                }
                break;
            case FPDF_PAGEOBJ_FORM:
                if (anyHoldsWhole(marks_, bounds))
                    take(changes, i, object);
                else
                    decideGroup(object, place, groups, glyphs, depth + 1);
                break;
            default: break;
            }
        }
    }

    void decideGroup(FPDF_PAGEOBJECT object, const ObjectPlace& place, std::vector<std::unique_ptr<GroupChange>>& groups,
                     const GlyphsByObject& glyphs, int depth)
    {
        std::vector<unsigned int> path = streamsAround(place);
        if (const std::optional<const char*> refused = unfollowableGroup(object, path, depth)) {
            report_.leftovers.emplace_back(*refused);
            return;
        }
        auto group = std::make_unique<GroupChange>();
        group->object = object;
        group->inside.groups = place.groups;
        group->inside.groups.push_back(object);
        group->inside.toPage = matrixOf(object).concatenated(place.toPage);
        decideAmong({nullptr, object}, group->inside, group->changes, group->groups, glyphs, depth);
        if (!group->changes.isEmpty() || !group->groups.empty())
            groups.push_back(std::move(group));
    }

    static std::vector<unsigned int> streamsAround(const ObjectPlace& place)
    {
        std::vector<unsigned int> streams;
        for (FPDF_PAGEOBJECT group : place.groups)
            streams.push_back(FPDFTolva_PageObjGetXObjectNumber(group));
        return streams;
    }

    void decideText(int index, FPDF_PAGEOBJECT object, const std::vector<Glyph>& glyphs, const ObjectPlace& place,
                    ObjectChanges& changes)
    {
        if (glyphs.empty()) {
            // Text the text page does not show (a duplicate drawn for boldness, say) cannot be
            // split, and a mark reaches it: it goes whole.
            take(changes, index, object);
            return;
        }
        std::vector<bool> covered(glyphs.size());
        std::vector<Rect> coveredBoxes;
        const bool isWhole = wholeTexts_.contains(object);
        for (size_t k = 0; k < glyphs.size(); ++k) {
            // A box from a hostile file that is no number cannot be tested: it goes.
            covered[k] = isWhole || !glyphs[k].box.isFinite() || glyphIsCovered(marks_, glyphs[k].box);
            if (covered[k])
                coveredBoxes.push_back(glyphs[k].box);
        }
        if (coveredBoxes.empty())
            return;
        report_.charactersRemoved += int(coveredBoxes.size());
        take(changes, index, object);
        for (const auto& [begin, end] : keptRuns(glyphs, covered)) {
            const std::span<const Glyph> run(glyphs.data() + begin, end - begin);
            if (std::optional<RebuiltText> rebuilt = rebuildTextObject(document_, object, run, place)) {
                changes.replacements[index].push_back({std::move(rebuilt->object), std::move(rebuilt->origins)});
                ++report_.textObjectsRebuilt;
                continue;
            }
            std::vector<Rect> runBoxes;
            for (const Glyph& glyph : run)
                runBoxes.push_back(glyph.box);
            if (OwnedPageObject picture = rasterizeTextRun(document_, page_, object, runBoxes, coveredBoxes, place)) {
                changes.replacements[index].push_back({std::move(picture), {}});
                ++report_.textObjectsRasterized;
            } else {
                ++report_.keptTextDropped;
            }
        }
    }

    void decideImage(int index, FPDF_PAGEOBJECT object, const ObjectPlace& place, ObjectChanges& changes)
    {
        OwnedPageObject cleared = clearImageUnderMarks(document_, page_, object, marks_, place);
        if (!cleared) {
            report_.leftovers.emplace_back(Redaction::kImageLeftover);
            return;
        }
        changes.replacements[index].push_back({std::move(cleared), {}});
        take(changes, index, object);
        ++report_.imagesCleared;
    }

    void take(ObjectChanges& changes, int index, FPDF_PAGEOBJECT object)
    {
        changes.removals.emplace_back(index, object);
        if (&changes == &pageChanges_)
            touched_.insert(index);
        if (const unsigned int xobject = FPDFTolva_PageObjGetXObjectNumber(object))
            takenXObjects_.push_back(xobject);
    }

    // Replacement texts of the marked content around what goes would keep its words in the
    // rewritten content (the marks are shared with the objects around it) and in the structure tree.
    // Marked content inside a group belongs to the group's own entry of the structure tree, not to
    // the page's ids.
    void scrubMarkedContent(FPDF_PAGEOBJECT object, bool isOnPage)
    {
        const int count = FPDFPageObj_CountMarks(object);
        for (int m = 0; m < count; ++m) {
            FPDF_PAGEOBJECTMARK mark = FPDFPageObj_GetMark(object, static_cast<unsigned long>(m));
            for (const char* key : {"ActualText", "Alt", "E"}) {
                if (mark)
                    FPDFPageObjMark_RemoveParam(object, mark, key);
            }
        }
        if (const int id = FPDFPageObj_GetMarkedContentID(object); isOnPage && id >= 0)
            markedContentIds_.push_back(id);
    }

    // Gives each changing group a form of its own, from the outside in: a group whose form is drawn
    // elsewhere too gets a copy, and so must every changing group inside a copy.
    void makeOwn(GroupChange& group, FPDF_PAGEOBJECT holder, bool mustCopy)
    {
        const unsigned int original = FPDFTolva_PageObjGetXObjectNumber(group.object);
        FPDF_PAGEOBJECT own = nullptr;
        const int made = FPDFTolva_FormObjMakeOwn(document_.handle(), page_.handle(), holder, group.object, mustCopy,
                                                  &own);
        if (made < 0 || !own)
            throw EngineError::editFailed(ContentCommit::kRewriteFailed);
        group.object = own;
        group.isCopy = made == 1;
        // The form as it was leaves the page's resources unless something else still draws it.
        if (group.isCopy && original != 0)
            takenXObjects_.push_back(original);
        for (auto& inner : group.groups)
            makeOwn(*inner, own, group.isCopy);
    }

    // Makes the changes in a group, from the inside out, and writes the group anew when its own
    // objects changed or a group in it now draws a copy.
    void changeGroup(GroupChange& group)
    {
        bool needsWriting = !group.changes.isEmpty();
        for (auto& inner : group.groups) {
            changeGroup(*inner);
            needsWriting = needsWriting || inner->isCopy;
        }
        for (auto& [index, replacements] : group.changes.replacements) {
            unsigned long place = static_cast<unsigned long>(index) + 1;
            for (Replacement& replacement : replacements) {
                if (!FPDFTolva_FormObjInsertObject(group.object, replacement.object.get(), place++))
                    throw EngineError::editFailed(ContentCommit::kRewriteFailed);
                replacement.object.release();
            }
        }
        for (const auto& [index, object] : group.changes.removals) {
            scrubMarkedContent(object, false);
            if (!FPDFFormObj_RemoveObject(group.object, object))
                throw EngineError::editFailed(ContentCommit::kRewriteFailed);
            OwnedPageObject removed(object);
        }
        if (needsWriting && !FPDFTolva_FormObjGenerateContent(document_.handle(), group.object))
            throw EngineError::editFailed(ContentCommit::kRewriteFailed);
    }

    void changeObjects(std::optional<RGBA> fill, const OriginSnapshot& snapshot)
    {
        // The groups first: a group made its own keeps its place among the page's objects, so the
        // indexes of the page's changes stay valid.
        for (auto& group : groups_)
            makeOwn(*group, nullptr, false);
        for (auto& group : groups_)
            changeGroup(*group);

        PageEdit& objects = edit_.objects();
        // Highest index first, so that the indexes below stay valid; the replacements of one
        // object follow it in the order of its runs, which keeps the reading order.
        for (auto& [index, replacements] : pageChanges_.replacements) {
            int place = index + 1;
            for (Replacement& replacement : replacements) {
                FPDF_PAGEOBJECT object = replacement.object.release();
                objects.adopt(object);
                if (!objects.insert(object, place++))
                    throw EngineError::editFailed(ContentCommit::kRewriteFailed);
            }
        }
        for (const auto& [index, object] : pageChanges_.removals) {
            scrubMarkedContent(object, true);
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
            if (const auto it = pageChanges_.replacements.find(entry.objectIndex); it != pageChanges_.replacements.end()) {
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
    std::set<FPDF_PAGEOBJECT> wholeTexts_;  // text in marked content whose replacement text a mark covers
    ObjectChanges pageChanges_;
    std::vector<std::unique_ptr<GroupChange>> groups_;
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
