// Content commit and layout repair: writing a page's content anew after its objects changed, and
// undoing what the rewrite disturbed in the objects the edit did not touch.

#include "engine/ContentCommit.h"

#include <fpdf_edit.h>
#include <fpdf_text.h>
#include <fpdf_tolva.h>

#include "pdfium/EngineLock.h"

namespace tolva {

void ContentCommit::rewrite(EnginePage& page)
{
    EngineLock::assertHeld();
    if (!FPDFPage_GenerateContent(page.handle()))
        throw EngineError::editFailed(kRewriteFailed);
}

ContentCommit::SavedStyles ContentCommit::commit(EnginePage& page)
{
    EngineLock::assertHeld();
    // Recorded before the rewrite, so that the repair compares against the objects as the edit left
    // them.
    SavedStyles styles = page.objectStyles();
    rewrite(page);
    return styles;
}

int ContentCommit::reapplyColors(EnginePage& page, const SavedStyles& saved)
{
    EngineLock::assertHeld();
    if (saved.empty())
        return 0;
    int count = 0;
    for (const LayoutRepair::StyleMatch& m : LayoutRepair::matchStyles(saved, page.objectStyles())) {
        if (!m.isFillChanged && !m.isStrokeChanged)
            continue;
        FPDF_PAGEOBJECT object = FPDFPage_GetObject(page.handle(), static_cast<int>(m.current));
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

void ContentCommit::restoreLayout(EngineDocument& document, int pageIndex, const std::vector<OriginList>& before,
                                  const SavedStyles& saved)
{
    EngineLock::assertHeld();
    // The page as the commit wrote it, parsed anew from its content.
    const std::shared_ptr<EnginePage> page = document.page(pageIndex);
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

    const int recolored = reapplyColors(*page, saved);
    if (repaired + recolored >= 1)
        rewrite(*page);
}

}  // namespace tolva
