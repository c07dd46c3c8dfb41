// Deleting and moving a paragraph, and adding new text to a page.

#include <set>

#include <fpdf_edit.h>

#include "engine/EngineDocument.h"
#include "engine/EnginePage.h"
#include "engine/LayoutRepair.h"
#include "engine/PageEdit.h"
#include "engine/Unicode.h"
#include "engine/WrittenText.h"
#include "pdfium/EngineLock.h"

namespace tolva {

void EngineDocument::deleteParagraph(const TextBlock& block, int pageIndex)
{
    EngineLock lock;
    const std::shared_ptr<EnginePage> page = this->page(pageIndex);
    const std::vector<TextObject> objects = block.objects();
    const std::set<int> removed = block.objectIndexes();
    const OriginSnapshot snapshot = page->characterOrigins();
    const std::vector<FPDF_PAGEOBJECT> located = page->locateObjects(objects);
    {
        PageEdit edit(page->handle());
        for (size_t k = 0; k < located.size(); ++k)
            edit.remove(located[k], objects[k].objectIndex);
        page->commit();
        edit.finish();
    }
    restoreLayout(pageIndex, LayoutRepair::beforeList(snapshot, removed));
}

void EngineDocument::moveParagraph(const TextBlock& block, int pageIndex, double dx, double dy)
{
    EngineLock lock;
    if (!allFinite({dx, dy}))
        throw EngineError::editFailed(EnginePage::kNotANumber);
    const std::shared_ptr<EnginePage> page = this->page(pageIndex);
    const std::vector<TextObject> objects = block.objects();
    const std::set<int> moved = block.objectIndexes();
    const OriginSnapshot snapshot = page->characterOrigins();
    // Every object is checked before the first one moves, so a stale block changes nothing.
    const std::vector<FPDF_PAGEOBJECT> located = page->locateObjects(objects);
    {
        PageEdit edit(page->handle());
        for (FPDF_PAGEOBJECT object : located)
            edit.translate(object, dx, dy);
        page->commit();
        edit.finish();
    }
    // The moved objects are repaired too, at their new places: the rewrite must not change the
    // spacing of the paragraph it moved any more than that of the others.
    std::vector<OriginList> before;
    before.reserve(snapshot.size());
    for (const ObjectOrigins& entry : snapshot) {
        OriginList origins = entry.origins;
        if (moved.contains(entry.objectIndex)) {
            for (Point& p : origins)
                p = {p.x + dx, p.y + dy};
        }
        before.push_back(std::move(origins));
    }
    restoreLayout(pageIndex, before);
}

Rect EngineDocument::addText(std::string_view text, int pageIndex, const Font& font, RGBA color, double lineHeight,
                             double x, double y, bool useFontLeading)
{
    EngineLock lock;
    if (!allFinite({x, y, font.size}) || !(font.size > 0) || (!useFontLeading && !std::isfinite(lineHeight)))
        throw EngineError::editFailed(EnginePage::kNotANumber);
    const std::shared_ptr<EnginePage> page = this->page(pageIndex);
    FPDF_FONT handle = loadFont(font);
    if (!handle)
        throw EngineError::editFailed("That font can't be embedded.");
    const double size = font.size;
    const double step = useFontLeading ? 1.25 * size : lineHeight;

    PageEdit edit(page->handle());
    Rect frame = Rect::null();
    const std::vector<std::string> lines = WrittenText::lines(text);
    for (size_t k = 0; k < lines.size(); ++k) {
        if (Unicode::trimmingSpacesAndTabs(lines[k]).empty())
            continue;  // a blank line keeps its place
        FPDF_PAGEOBJECT object = edit.createText(this->handle(), handle, size);
        if (!object)
            continue;
        if (!PageEdit::setText(object, lines[k])) {
            edit.discard(object);
            continue;
        }
        PageEdit::setLook(object, color, 0, Matrix{1, 0, 0, 1, x, y - double(k) * step});
        if (!edit.insert(object))
            continue;
        frame = frame.united(PageEdit::bounds(object));
    }
    if (frame.isNull())
        return Rect();  // nothing written; the edit takes back whatever it inserted
    if (!FPDFPage_GenerateContent(page->handle()))
        throw EngineError::editFailed(EnginePage::kRewriteFailed);
    edit.finish();
    return frame;
}

}  // namespace tolva
