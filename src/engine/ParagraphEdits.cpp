// Deleting and moving a paragraph, adding new text to a page, and the check that a paragraph's
// objects are still where the analysis found them.

#include "engine/ParagraphEdits.h"

#include <cmath>

#include <fpdf_edit.h>

#include "engine/PageTransaction.h"
#include "engine/WordRules.h"
#include "engine/Unicode.h"
#include "engine/WrittenText.h"
#include "pdfium/EngineLock.h"

namespace tolva {

std::vector<FPDF_PAGEOBJECT> ParagraphEdits::locateObjects(const EnginePage& page,
                                                           const std::vector<TextObject>& objects)
{
    EngineLock::assertHeld();
    std::vector<FPDF_PAGEOBJECT> located;
    located.reserve(objects.size());
    const int count = FPDFPage_CountObjects(page.handle());
    for (const TextObject& o : objects) {
        FPDF_PAGEOBJECT object = o.objectIndex >= 0 && o.objectIndex < count
                                     ? FPDFPage_GetObject(page.handle(), o.objectIndex)
                                     : nullptr;
        FS_MATRIX m{};
        if (!object || FPDFPageObj_GetType(object) != FPDF_PAGEOBJ_TEXT || !FPDFPageObj_GetMatrix(object, &m) ||
            !(std::abs(m.e - o.matrix.e) < 0.01) || !(std::abs(m.f - o.matrix.f) < 0.01)) {
            throw EngineError::editFailed(kPageChanged);
        }
        located.push_back(object);
    }
    return located;
}

void deleteParagraph(EngineDocument& document, const TextBlock& block, int pageIndex,
                     const OriginSnapshot* knownOrigins)
{
    PageTransaction edit(document, pageIndex, PageTransaction::Repair::keepsOtherText, knownOrigins);
    const std::vector<TextObject> objects = block.objects();
    const std::vector<FPDF_PAGEOBJECT> located = ParagraphEdits::locateObjects(edit.page(), objects);
    // Its underlines and strike-throughs go with the words.
    const WordRules::Found found = WordRules::find(edit.page(), block, 0);
    for (size_t k = 0; k < located.size(); ++k)
        edit.objects().remove(located[k], objects[k].objectIndex);
    for (const WordRules::Rule& rule : found.rules)
        edit.objects().remove(rule.object, rule.objectIndex);
    edit.commit(block.objectIndexes());
}

void moveParagraph(EngineDocument& document, const TextBlock& block, int pageIndex, double dx, double dy,
                   const OriginSnapshot* knownOrigins)
{
    if (!allFinite({dx, dy}))
        throw EngineError::editFailed(ParagraphEdits::kNotANumber);
    PageTransaction edit(document, pageIndex, PageTransaction::Repair::keepsOtherText, knownOrigins);
    // Every object is checked before the first one moves, so a stale block changes nothing.
    const std::vector<FPDF_PAGEOBJECT> located = ParagraphEdits::locateObjects(edit.page(), block.objects());
    for (FPDF_PAGEOBJECT object : located)
        edit.objects().translate(object, dx, dy);
    for (const WordRules::Rule& rule : WordRules::find(edit.page(), block, 0).rules)
        edit.objects().translate(rule.object, dx, dy);
    // The moved objects are repaired too, at their new places: the rewrite must not change the
    // spacing of the paragraph it moved any more than that of the others.
    const std::set<int> moved = block.objectIndexes();
    std::vector<OriginList> before;
    before.reserve(edit.snapshot().size());
    for (const ObjectOrigins& entry : edit.snapshot()) {
        OriginList origins = entry.origins;
        if (moved.contains(entry.objectIndex)) {
            for (Point& p : origins)
                p = {p.x + dx, p.y + dy};
        }
        before.push_back(std::move(origins));
    }
    edit.commit(before);
}

Rect addText(EngineDocument& document, std::string_view text, int pageIndex, const Font& font, RGBA color,
             double lineHeight, double x, double y, bool useFontLeading)
{
    if (!allFinite({x, y, font.size}) || !(font.size > 0) || (!useFontLeading && !std::isfinite(lineHeight)))
        throw EngineError::editFailed(ParagraphEdits::kNotANumber);
    // New objects go on top of everything: nothing else on the page moves, so there is nothing to repair.
    PageTransaction edit(document, pageIndex, PageTransaction::Repair::none);
    FPDF_FONT handle = document.loadFont(font);
    if (!handle)
        throw EngineError::editFailed("That font can't be embedded.");
    const double size = font.size;
    const double step = useFontLeading ? 1.25 * size : lineHeight;

    Rect frame = Rect::null();
    const std::vector<std::string> lines = WrittenText::lines(text);
    for (size_t k = 0; k < lines.size(); ++k) {
        if (Unicode::trimmingSpacesAndTabs(lines[k]).empty())
            continue;  // a blank line keeps its place
        FPDF_PAGEOBJECT object = edit.objects().createText(document.handle(), handle, size);
        if (!object)
            continue;
        if (!PageEdit::setText(object, lines[k])) {
            edit.objects().discard(object);
            continue;
        }
        PageEdit::setLook(object, color, 0, Matrix{1, 0, 0, 1, x, y - double(k) * step});
        if (!edit.objects().insert(object))
            continue;
        frame = frame.united(PageEdit::bounds(object));
    }
    if (frame.isNull())
        return Rect();  // nothing written; the transaction takes back whatever it inserted
    edit.commit();
    return frame;
}

}  // namespace tolva
