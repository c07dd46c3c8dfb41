/*
 * Edits the objects of one page in place and can take the structural edits back. Objects created
 * or adopted wait in owned_ until insert hands them to the page, removed ones are held with their
 * old index, and moves are logged with their offsets. Destroying the edit without finish undoes
 * moves, insertions and removals from these lists; finish keeps the page as it is and frees what
 * is not on it. setText and setLook log nothing, so their changes to an object are not undone.
 */
#include "engine/PageEdit.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <fpdf_edit.h>
#include <fpdf_transformpage.h>

#include "engine/Utf.h"
#include "pdfium/EngineLock.h"

namespace tolva {
namespace {

// A point of the object's clip path, to see whether the clip follows the object; none when the
// object has no clip or its clip has no path with a point.
std::optional<Point> clipPoint(FPDF_PAGEOBJECT object)
{
    // Only the first point of the first path is read: a translation shifts every point alike, so
    // one is enough to compare.
    FPDF_CLIPPATH clip = FPDFPageObj_GetClipPath(object);
    if (!clip || FPDFClipPath_CountPaths(clip) < 1 || FPDFClipPath_CountPathSegments(clip, 0) < 1)
        return std::nullopt;
    FPDF_PATHSEGMENT segment = FPDFClipPath_GetPathSegment(clip, 0, 0);
    float x = 0, y = 0;
    if (!segment || !FPDFPathSegment_GetPoint(segment, &x, &y))
        return std::nullopt;
    return Point{x, y};
}

bool hasClip(FPDF_PAGEOBJECT object)
{
    // PDFium counts -1 paths when there is no clip, so 0 still means a clip, one that clipPoint
    // finds no point in.
    FPDF_CLIPPATH clip = FPDFPageObj_GetClipPath(object);
    return clip && FPDFClipPath_CountPaths(clip) >= 0;
}

}  // namespace

PageEdit::~PageEdit()
{
    if (isFinished_)
        return;
    EngineLock lock;
    // Moves are undone before anything is destroyed, since a moved object may be among those freed
    // below.
    for (auto it = moved_.rbegin(); it != moved_.rend(); ++it) {
        FPDFPageObj_Transform(it->object, 1, 0, 0, 1, -it->dx, -it->dy);
        if (it->movedClip)
            translateClip(it->object, -it->dx, -it->dy);
    }
    // An object that PDFium fails to take off the page still belongs to the page, so it is not
    // queued for destruction.
    for (FPDF_PAGEOBJECT object : inserted_) {
        if (FPDFPage_RemoveObject(page_, object))
            owned_.push_back(object);
    }
    for (FPDF_PAGEOBJECT object : owned_)
        FPDFPageObj_Destroy(object);
    // With the new objects gone, putting the removed ones back in ascending order of their old
    // indexes restores the old order exactly. An index the page does not have becomes the end.
    std::ranges::sort(removed_, {}, &std::pair<int, FPDF_PAGEOBJECT>::first);
    // For A B C D with B (1) and C (2) removed, A D becomes A B D, then A B C D; putting C back
    // first would give A D C.
    for (const auto& [index, object] : removed_) {
        if (isPlaceOnPage(index))
            FPDFPage_InsertObjectAtIndex(page_, object, static_cast<size_t>(index));
        else
            FPDFPage_InsertObject(page_, object);
    }
}

// An index equal to the object count is valid and appends. Takes no lock itself: its callers hold
// it.
bool PageEdit::isPlaceOnPage(int index) const
{
    return index >= 0 && index <= FPDFPage_CountObjects(page_);
}

FPDF_PAGEOBJECT PageEdit::createText(FPDF_DOCUMENT document, FPDF_FONT font, double size)
{
    EngineLock lock;
    FPDF_PAGEOBJECT object = FPDFPageObj_CreateTextObj(document, font, static_cast<float>(size));
    if (object)
        owned_.push_back(object);
    return object;
}

bool PageEdit::setText(FPDF_PAGEOBJECT object, std::string_view text)
{
    EngineLock lock;
    // PDFium reads UTF-16 units up to a zero, hence the copy into its unit type and the
    // terminator.
    const std::u16string units = utf16FromUtf8(text);
    std::vector<unsigned short> buffer(units.begin(), units.end());
    buffer.push_back(0);
    return FPDFText_SetText(object, buffer.data());
}

void PageEdit::setLook(FPDF_PAGEOBJECT object, RGBA color, int renderMode, const Matrix& matrix)
{
    EngineLock lock;
    FPDFPageObj_SetFillColor(object, color.r, color.g, color.b, color.a);
    // Mode 0, plain fill, is what a new text object starts with, so it is not set; an object
    // already in another mode keeps it.
    if (renderMode != 0)
        FPDFTextObj_SetTextRenderMode(object, static_cast<FPDF_TEXT_RENDERMODE>(renderMode));
    const FS_MATRIX m{static_cast<float>(matrix.a), static_cast<float>(matrix.b), static_cast<float>(matrix.c),
                      static_cast<float>(matrix.d), static_cast<float>(matrix.e), static_cast<float>(matrix.f)};
    FPDFPageObj_SetMatrix(object, &m);
}

Rect PageEdit::bounds(FPDF_PAGEOBJECT object)
{
    EngineLock lock;
    float left = 0, bottom = 0, right = 0, top = 0;
    if (!FPDFPageObj_GetBounds(object, &left, &bottom, &right, &top))
        return Rect::null();
    return Rect::fromEdges(left, bottom, right, top);
}

// From here the object is freed by this edit unless insert passes it on, so the caller must not
// destroy it.
void PageEdit::adopt(FPDF_PAGEOBJECT object)
{
    if (object)
        owned_.push_back(object);
}

void PageEdit::discard(FPDF_PAGEOBJECT object)
{
    EngineLock lock;
    // An object not in owned_, such as one already inserted, is left alone.
    if (const auto it = std::ranges::find(owned_, object); it != owned_.end()) {
        owned_.erase(it);
        FPDFPageObj_Destroy(object);
    }
}

bool PageEdit::insert(FPDF_PAGEOBJECT object, int index)
{
    EngineLock lock;
    const auto it = std::ranges::find(owned_, object);
    // A refusal here leaves the object in owned_, while a failure of PDFium below does not. A
    // negative index means the end of the page.
    if (it == owned_.end() || (index >= 0 && !isPlaceOnPage(index)))
        return false;
    // From here the object is PDFium's, placed or destroyed.
    owned_.erase(it);
    const bool isPlaced = index < 0 ? FPDFPage_InsertObject(page_, object)
                                    : FPDFPage_InsertObjectAtIndex(page_, object, static_cast<size_t>(index));
    if (isPlaced)
        inserted_.push_back(object);
    return isPlaced;
}

bool PageEdit::remove(FPDF_PAGEOBJECT object, int originalIndex)
{
    EngineLock lock;
    if (!FPDFPage_RemoveObject(page_, object))
        return false;
    // Off the page, the object is the edit's to keep or free. The index must be the one it had
    // before any removal, as the destructor relies on it.
    removed_.emplace_back(originalIndex, object);
    return true;
}

void PageEdit::translate(FPDF_PAGEOBJECT object, double dx, double dy)
{
    EngineLock lock;
    const std::optional<Point> clipBefore = clipPoint(object);
    FPDFPageObj_Transform(object, 1, 0, 0, 1, dx, dy);
    bool movedClip = false;
    if ((dx != 0 || dy != 0) && hasClip(object)) {
        // The clip must go where the text goes, or the moved text is cut off. A clip without a
        // point to compare is moved too.
        const std::optional<Point> clipAfter = clipPoint(object);
        // The clip followed if its point ended nearer to the shifted place than to the old one.
        // With dx 10, a point going from 100 to 110 is 0 from the first and 10 from the second;
        // one still at 100 gives 10 and 0, so the clip is moved separately.
        const bool followed = clipBefore && clipAfter &&
                              std::hypot(clipAfter->x - clipBefore->x - dx, clipAfter->y - clipBefore->y - dy) <
                                  std::hypot(clipAfter->x - clipBefore->x, clipAfter->y - clipBefore->y);
        if (!followed) {
            translateClip(object, dx, dy);
            movedClip = true;
        }
    }
    // movedClip makes the undo repeat the same steps, so a clip that PDFium moved along is not
    // shifted back twice.
    moved_.push_back({object, dx, dy, movedClip});
}

void PageEdit::translateClip(FPDF_PAGEOBJECT object, double dx, double dy)
{
    FPDFPageObj_TransformClipPath(object, 1, 0, 0, 1, dx, dy);
}

void PageEdit::finish()
{
    EngineLock lock;
    // Inserted objects belong to the page and are only forgotten; the removed and the never
    // inserted ones have no other owner.
    for (const auto& entry : removed_)
        FPDFPageObj_Destroy(entry.second);
    for (FPDF_PAGEOBJECT object : owned_)
        FPDFPageObj_Destroy(object);
    removed_.clear();
    owned_.clear();
    inserted_.clear();
    moved_.clear();
    isFinished_ = true;
}

}  // namespace tolva
