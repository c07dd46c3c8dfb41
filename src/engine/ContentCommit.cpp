// Content commit and layout repair: writing a page's content anew after its objects changed, and
// undoing what the rewrite disturbed in the objects the edit did not touch.

#include <map>

#include <fpdf_edit.h>
#include <fpdf_text.h>

#include "engine/EngineDocument.h"
#include "engine/EnginePage.h"
#include "engine/LayoutRepair.h"
#include "pdfium/EngineLock.h"

namespace tolva {
void EnginePage::commit()
{
    EngineLock lock;
    // Recorded before the rewrite, and kept even when it fails, so that the repair compares against
    // the objects as the edit left them.
    document_->pendingStyles()[index_] = objectStyles();
    if (!FPDFPage_GenerateContent(handle_))
        throw EngineError::editFailed(EnginePage::kRewriteFailed);
}

OriginSnapshot EnginePage::characterOrigins() const
{
    EngineLock lock;
    OriginSnapshot snapshot;
    std::map<FPDF_PAGEOBJECT, size_t> entryOf;
    const int count = FPDFPage_CountObjects(handle_);
    for (int i = 0; i < count; ++i) {
        FPDF_PAGEOBJECT object = FPDFPage_GetObject(handle_, i);
        if (object && FPDFPageObj_GetType(object) == FPDF_PAGEOBJ_TEXT) {
            entryOf[object] = snapshot.size();
            snapshot.push_back({i, {}});
        }
    }
    FPDF_TEXTPAGE textPage = FPDFText_LoadPage(handle_);
    if (!textPage)
        return snapshot;
    const int chars = FPDFText_CountChars(textPage);
    for (int c = 0; c < chars; ++c) {
        // Generated spaces and line breaks are the text page's own and belong to no object.
        if (FPDFText_IsGenerated(textPage, c) != 0)
            continue;
        const auto it = entryOf.find(FPDFText_GetTextObject(textPage, c));
        if (it == entryOf.end())
            continue;
        double x = 0, y = 0;
        FPDFText_GetCharOrigin(textPage, c, &x, &y);
        snapshot[it->second].origins.push_back({x, y});
    }
    FPDFText_ClosePage(textPage);
    return snapshot;
}

int EnginePage::reapplyColors(const std::vector<std::optional<ObjectStyle>>& saved)
{
    EngineLock lock;
    if (saved.empty())
        return 0;
    int count = 0;
    for (const LayoutRepair::StyleMatch& m : LayoutRepair::matchStyles(saved, objectStyles())) {
        if (!m.isFillChanged && !m.isStrokeChanged)
            continue;
        FPDF_PAGEOBJECT object = FPDFPage_GetObject(handle_, static_cast<int>(m.current));
        if (!object)
            continue;
        const ObjectStyle& style = *saved[m.saved];
        if (m.isFillChanged)
            FPDFPageObj_SetFillColor(object, style.fill->r, style.fill->g, style.fill->b, style.fill->a);
        if (m.isStrokeChanged)
            FPDFPageObj_SetStrokeColor(object, style.stroke->r, style.stroke->g, style.stroke->b, style.stroke->a);
        ++count;
    }
    return count;
}

void EngineDocument::restoreLayout(int pageIndex, const std::vector<std::vector<Point>>& before)
{
    EngineLock lock;
    // The page as the commit wrote it, parsed anew from its content.
    const std::shared_ptr<EnginePage> page = this->page(pageIndex);
    const OriginSnapshot after = page->characterOrigins();

    int repaired = 0;
    for (const LayoutRepair::OriginMatch& m : LayoutRepair::matchOrigins(before, after)) {
        if (!m.isMoved)
            continue;
        FPDF_PAGEOBJECT object = FPDFPage_GetObject(page->handle(), after[m.after].objectIndex);
        if (!object)
            continue;
        FS_MATRIX fm{};
        if (!FPDFPageObj_GetMatrix(object, &fm))
            continue;
        // A singular or broken matrix gives no offsets: the object keeps what the rewrite gave it
        // rather than get NaN or infinite positions written into the page.
        const auto offsets = LayoutRepair::positionOffsets({fm.a, fm.b, fm.c, fm.d, fm.e, fm.f}, before[m.before]);
        if (!offsets)
            continue;
        if (FPDFText_SetPositions(object, offsets->data(), offsets->size()))
            ++repaired;
    }

    std::vector<std::optional<ObjectStyle>> saved;
    if (const auto it = pendingStyles_.find(pageIndex); it != pendingStyles_.end())
        saved = it->second;
    const int recolored = page->reapplyColors(saved);

    if (repaired + recolored >= 1) {
        pendingStyles_.erase(pageIndex);
        if (!FPDFPage_GenerateContent(page->handle()))
            throw EngineError::editFailed(EnginePage::kRewriteFailed);
    }
}

}  // namespace tolva
