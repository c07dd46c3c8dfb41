/*
 * Gathers the characters that a document's text objects show, per font base name, and keeps them
 * page by page so that an edit rereads little. One page's objects are walked under the engine lock
 * into a table, which the cache merges into a running total and files under the page's object
 * number, or its index when that number is 0. Both lookups begin with refresh, because isKnown and
 * collect index the page list it builds. A full lookup then goes through all pages, while one for
 * an edit stops as soon as the wanted characters have been seen.
 */
#include "engine/FontCharacters.h"

#include <algorithm>

#include <fpdf_edit.h>
#include <fpdf_tolva.h>
#include <fpdf_tolva_doc.h>

#include "engine/EnginePage.h"
#include "engine/TextBlock.h"
#include "engine/Utf.h"
#include "pdfium/EngineLock.h"
#include "pdfium/PDFiumText.h"

namespace tolva {
namespace {

// What one page's reading keeps: a name per font, and a buffer for the objects' characters.
struct PageReading {
    // Keyed by base name, so two font handles with the same name add to one set.
    CharactersByFont table;
    std::map<FPDF_FONT, std::string> nameOf;  // one name lookup per font, not per object
    std::vector<unsigned> buffer;
};

// Adds the characters of one page object: a text object's own, a form's of the objects in it.
// Lock held.
void addObject(PageReading& reading, FPDF_PAGEOBJECT object, int depth)
{
    const int type = FPDFPageObj_GetType(object);
    // The page's own objects start at depth 0, so forms at depths 0 to 15 are opened. A form at
    // depth 16 fails this test, then the text test below, and adds nothing.
    if (type == FPDF_PAGEOBJ_FORM && depth < 16) {
        const int count = FPDFFormObj_CountObjects(object);
        for (int k = 0; k < count; ++k) {
            if (FPDF_PAGEOBJECT inner = FPDFFormObj_GetObject(object, static_cast<unsigned long>(k)))
                addObject(reading, inner, depth + 1);
        }
        return;
    }
    if (type != FPDF_PAGEOBJ_TEXT)
        return;
    // The first call has no buffer and just reports the length. The buffer is then resized to
    // exactly that, so the loop below meets no leftovers of a longer object read before.
    const unsigned long length = FPDFTolva_TextObjGetUnicodes(object, nullptr, 0);
    if (length == 0)
        return;
    reading.buffer.resize(length);
    FPDFTolva_TextObjGetUnicodes(object, reading.buffer.data(), length);
    FPDF_FONT font = FPDFTextObj_GetFont(object);
    auto name = reading.nameOf.find(font);
    if (name == reading.nameOf.end())
        name = reading.nameOf.emplace(font, EnginePage::fontBaseName(font)).first;
    std::set<char32_t>& characters = reading.table[name->second];
    for (const unsigned reported : reading.buffer) {
        const char32_t u = PDFiumText::fileCharacter(reported);
        // A value that is no Unicode scalar, such as the surrogate 0xD800, stays out of the set.
        if (isUnicodeScalar(u))
            characters.insert(u);
    }
}

}  // namespace

CharactersByFont pageFontCharacters(const EnginePage& page)
{
    // Taken before page.handle(), which asserts that the caller holds it, and kept until the
    // objects are read.
    EngineLock lock;
    return pageFontCharacters(page.handle());
}

CharactersByFont pageFontCharacters(FPDF_PAGE page)
{
    EngineLock::assertHeld();
    PageReading reading;
    const int count = FPDFPage_CountObjects(page);
    for (int i = 0; i < count; ++i) {
        if (FPDF_PAGEOBJECT object = FPDFPage_GetObject(page, i))
            addObject(reading, object, 0);
    }
    // A member is not moved implicitly on return; without the move the whole map would be copied.
    return std::move(reading.table);
}

void mergeFontCharacters(CharactersByFont& into, const CharactersByFont& from)
{
    for (const auto& [font, characters] : from)
        into[font].insert(characters.begin(), characters.end());
}

CharactersByFont charactersWanted(const TextBlock& block, const std::vector<StyledText>& runs)
{
    std::map<std::string, bool> isEmbedded;
    // One embedded object is enough to mark its font name, whatever the other objects of that name
    // say.
    for (const TextObject& o : block.objects())
        isEmbedded[o.fontName] = isEmbedded[o.fontName] || o.isEmbedded;
    CharactersByFont wanted;
    for (const StyledText& run : runs) {
        if (run.style < 0 || static_cast<size_t>(run.style) >= block.styles.size())
            continue;
        const std::string& font = block.styles[static_cast<size_t>(run.style)].fontName;
        if (!isEmbedded[font])
            continue;  // only an embedded font's characters are looked up
        std::set<char32_t>& characters = wanted[font];
        characters.insert(U' ');
        for (char32_t c : utf32FromUtf8(run.text)) {
            // Line breaks and tabs are not asked for: one that no page shows would keep holdsAll
            // false and make tableFor read on to the last page.
            if (c != U'\n' && c != U'\t' && c != U'\r')
                characters.insert(c);
        }
    }
    return wanted;
}

void FontCharacterCache::refresh(EngineDocument& document, int64_t revision)
{
    // Pages that failed to load are therefore not tried again until the revision changes or a page
    // is forgotten.
    if (revision_ == revision)
        return;
    revision_ = revision;
    isComplete_ = false;
    unreadable_.clear();
    // An index may mean another page at the new revision, so entries kept by index cannot be
    // carried over.
    byIndex_.clear();
    {
        EngineLock lock;
        const int count = std::max(FPDF_GetPageCount(document.handle()), 0);
        objectNumbers_.assign(static_cast<size_t>(count), 0);
        for (int i = 0; i < count; ++i)
            objectNumbers_[static_cast<size_t>(i)] = FPDFTolva_GetPageObjectNumber(document.handle(), i);
    }
    // Pages no longer in the document go. The table keeps what they showed: their fonts still hold
    // those glyphs, and reading every page again for a smaller table would cost each revision.
    std::vector<unsigned> present = objectNumbers_;
    // The search below needs sorted numbers, while objectNumbers_ must stay in page order; hence
    // the copy.
    std::ranges::sort(present);
    std::erase_if(byObject_, [&](const auto& entry) { return !std::ranges::binary_search(present, entry.first); });
}

bool FontCharacterCache::isKnown(int index) const
{
    // The index must lie within the page list of the last refresh; it is not checked here.
    const unsigned number = objectNumbers_[static_cast<size_t>(index)];
    return number != 0 ? byObject_.contains(number) : byIndex_.contains(index);
}

bool FontCharacterCache::collect(EngineDocument& document, int index)
{
    if (isKnown(index))
        return true;
    if (std::ranges::find(unreadable_, index) != unreadable_.end())
        return false;
    CharactersByFont table;
    try {
        // Loading and reading each hold the lock by themselves; other work may run in between.
        const std::shared_ptr<EnginePage> page = document.page(index);
        table = pageFontCharacters(*page);
    } catch (const EngineError&) {
        unreadable_.push_back(index);
        return false;
    }
    ++pagesRead_;
    // Merging comes first, since the table is moved into its per-page slot just below.
    mergeFontCharacters(merged_, table);
    const unsigned number = objectNumbers_[static_cast<size_t>(index)];
    if (number != 0)
        byObject_[number] = std::move(table);
    else
        byIndex_[index] = std::move(table);
    return true;
}

bool FontCharacterCache::holdsAll(const CharactersByFont& wanted) const
{
    for (const auto& [font, characters] : wanted) {
        const auto known = merged_.find(font);
        if (known == merged_.end())
            return false;
        // Both sets are ordered alike, which includes relies on. Known {a, b, c} holds wanted {a,
        // c} but not {a, d}.
        if (!std::ranges::includes(known->second, characters))
            return false;
    }
    return true;
}

const CharactersByFont& FontCharacterCache::table(EngineDocument& document, int64_t revision)
{
    refresh(document, revision);
    if (!isComplete_) {
        // Pages known from earlier lookups return at once from collect, so just the rest are
        // loaded.
        for (int i = 0; i < static_cast<int>(objectNumbers_.size()); ++i)
            collect(document, i);
        std::ranges::sort(unreadable_);
        isComplete_ = true;
    }
    return merged_;
}

const CharactersByFont& FontCharacterCache::tableFor(EngineDocument& document, int64_t revision,
                                                     const CharactersByFont& wanted, int firstPage)
{
    refresh(document, revision);
    const int count = static_cast<int>(objectNumbers_.size());
    if (isComplete_ || count == 0)
        return merged_;
    const int first = firstPage >= 0 && firstPage < count ? firstPage : 0;
    // Read without asking holdsAll, so the starting page is in the result even when other pages
    // already satisfy the request.
    collect(document, first);
    // With 5 pages and a start at 3 the order is 3, 4, 0, 1, 2.
    for (int k = 1; k < count && !holdsAll(wanted); ++k)
        collect(document, (first + k) % count);
    bool everyPageRead = true;
    // The loop above may have stopped early, yet earlier lookups can have covered the remaining
    // pages; then the table is complete all the same.
    for (int i = 0; i < count && everyPageRead; ++i)
        everyPageRead = isKnown(i) || std::ranges::find(unreadable_, i) != unreadable_.end();
    if (everyPageRead) {
        std::ranges::sort(unreadable_);
        isComplete_ = true;
    }
    return merged_;
}

void FontCharacterCache::forgetPage(EngineDocument& document, int pageIndex)
{
    unsigned number = 0;
    {
        EngineLock lock;
        // Asked of the document itself, as the stored list may belong to an older revision. A
        // number of 0 erases nothing, because byObject_ has no entry under 0.
        number = FPDFTolva_GetPageObjectNumber(document.handle(), pageIndex);
    }
    byObject_.erase(number);
    byIndex_.erase(pageIndex);
    revision_.reset();  // asked again, the page is read again
}

void FontCharacterCache::clear()
{
    *this = FontCharacterCache();
}

}  // namespace tolva
