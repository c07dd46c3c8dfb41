#pragma once

// The characters a document shows in each of its fonts: what tells paragraph editing whether a
// font embedded as a subset can draw a letter. Collected page by page from each page's text
// objects alone (no text page is laid out), and kept per page, so that after an edit only the page
// that changed is read again. A page that cannot be loaded is skipped and recorded; it does not
// make the whole document's table fail.

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/EngineDocument.h"

namespace tolva {

class EnginePage;
struct StyledText;
struct TextBlock;

// The characters one page shows per font. Takes the lock.
CharactersByFont pageFontCharacters(const EnginePage& page);
// The same for a page loaded by anyone (the PDF framework's pages too). Lock held.
CharactersByFont pageFontCharacters(FPDF_PAGE page);
// Adds the characters of `from` to those of `into`, font by font.
void mergeFontCharacters(CharactersByFont& into, const CharactersByFont& from);

// What an edit of `block` to `runs` asks of the table: for each font the paragraph draws embedded,
// the characters of the new text in its styles, and the space (whether the document ever shows one
// in that font decides how spaces are set).
CharactersByFont charactersWanted(const TextBlock& block, const std::vector<StyledText>& runs);

// The characters per font of one document across its revisions. The caller (who holds one per
// document) says which revision the document is at: an unchanged revision is answered from the
// table as it stands. Pages are known by their dictionary's object number, so a page read once is
// not read again at a later revision unless it was replaced (a new dictionary) or forgotten. What
// a page showed stays in the table after the page changed or went: its fonts still hold those
// glyphs. The lock is released between pages, so other engine work may run while a large document
// is read.
class FontCharacterCache {
public:
    // The characters of the whole document: every page read (or known from before).
    const CharactersByFont& table(EngineDocument& document, int64_t revision);
    // Enough of the table for an edit: pages are read, starting at `firstPage` and going on in
    // order (wrapping round), until every character of `wanted` has been seen in its font or every
    // page has been read. What is known of other pages is in the result as well.
    const CharactersByFont& tableFor(EngineDocument& document, int64_t revision, const CharactersByFont& wanted,
                                     int firstPage = 0);

    // A page whose content changed while its dictionary stayed is read again next time.
    void forgetPage(EngineDocument& document, int pageIndex);
    void clear();

    // The pages (indexes) that could not be loaded at the last revision asked about.
    const std::vector<int>& unreadablePages() const { return unreadable_; }
    // How many pages the cache has read since it was made (for measuring).
    int pagesRead() const { return pagesRead_; }

private:
    // Brings the page list up to `revision`: object numbers of the pages, entries of pages gone.
    void refresh(EngineDocument& document, int64_t revision);
    // Reads page `index` unless it is known; false when it cannot be loaded.
    bool collect(EngineDocument& document, int index);
    bool isKnown(int index) const;
    bool holdsAll(const CharactersByFont& wanted) const;

    std::optional<int64_t> revision_;
    std::vector<unsigned> objectNumbers_;           // per page index at this revision; 0 unknown
    std::map<unsigned, CharactersByFont> byObject_;  // per page dictionary
    std::map<int, CharactersByFont> byIndex_;        // pages without an object number, this revision only
    std::vector<int> unreadable_;
    CharactersByFont merged_;
    bool isComplete_ = false;
    int pagesRead_ = 0;
};

}  // namespace tolva
