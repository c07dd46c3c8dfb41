/*
 * Holds rendered images by page, as tiles told apart by scale and area and at most one preview per
 * page. Tiles and previews have separate byte counts and budgets, and every path that adds,
 * replaces or drops an entry keeps the counts in step through account() or, in clear(), by
 * resetting them. Inserting does not evict; the budgets take effect only when trim() is called.
 */
#include "pdf/view/PDFPageImageCache.h"

#include <algorithm>


namespace tolva {

PDFPageImageCache::PDFPageImageCache(qint64 tileBudget, qint64 previewBudget)
    : tileBudget_(tileBudget), previewBudget_(previewBudget)
{
}

// Lower budgets drop nothing until the next trim().
void PDFPageImageCache::setBudgets(qint64 tileBudget, qint64 previewBudget)
{
    tileBudget_ = tileBudget;
    previewBudget_ = previewBudget;
}

void PDFPageImageCache::account(const Entry& entry, int sign)
{
    (entry.isPreview() ? previewBytes_ : tileBytes_) += sign * entry.bytes();
}

void PDFPageImageCache::insert(Entry entry)
{
    // Checked before pages_[] is used, since that would create an empty list for the page.
    if (!entry.page || entry.image.isNull())
        return;
    auto& list = pages_[entry.page.get()];
    for (Entry& existing : list) {
        // A new preview replaces the old one whatever its scale; a tile replaces only one with
        // exactly the same scale and area.
        const bool same = entry.isPreview() ? existing.isPreview()
                                            : existing.scale == entry.scale && existing.area == entry.area;
        if (same) {
            // The old size must be subtracted before the move overwrites the image it is computed
            // from. Replacing 4 MB by 6 MB thus adds 2.
            account(existing, -1);
            existing = std::move(entry);
            account(existing, 1);
            return;
        }
    }
    account(entry, 1);
    list.push_back(std::move(entry));
}

std::vector<PDFPageImageCache::Entry>* PDFPageImageCache::entries(const PDFPage* page)
{
    auto it = pages_.find(page);
    return it == pages_.end() ? nullptr : &it->second;
}

// The scale is compared exactly, so callers must pass the same value they inserted with. The
// pointer holds only until the page's list changes.
PDFPageImageCache::Entry* PDFPageImageCache::find(const PDFPage* page, double scale, const QRect& area)
{
    auto* list = entries(page);
    if (!list)
        return nullptr;
    for (Entry& entry : *list) {
        if (!entry.isPreview() && entry.scale == scale && entry.area == area)
            return &entry;
    }
    return nullptr;
}

PDFPageImageCache::Entry* PDFPageImageCache::preview(const PDFPage* page)
{
    auto* list = entries(page);
    if (!list)
        return nullptr;
    for (Entry& entry : *list) {
        if (entry.isPreview())
            return &entry;
    }
    return nullptr;
}

// An empty `which` marks all of the page's entries. Stale entries stay findable and still count
// against the budgets.
void PDFPageImageCache::markStale(const PDFPage* page, const std::function<bool(const Entry&)>& which)
{
    if (auto* list = entries(page)) {
        for (Entry& entry : *list) {
            if (!which || which(entry))
                entry.isStale = true;
        }
    }
}

void PDFPageImageCache::remove(const PDFPage* page)
{
    auto it = pages_.find(page);
    if (it == pages_.end())
        return;
    for (const Entry& entry : it->second)
        account(entry, -1);
    pages_.erase(it);
}

void PDFPageImageCache::removeOtherScales(const PDFPage* page, double scale)
{
    auto* list = entries(page);
    if (!list)
        return;
    // The page's preview survives at any scale. The predicate also does the accounting, which
    // works because it runs once per entry.
    std::erase_if(*list, [&](const Entry& entry) {
        if (entry.isPreview() || entry.scale == scale)
            return false;
        account(entry, -1);
        return true;
    });
}

void PDFPageImageCache::clear()
{
    pages_.clear();
    tileBytes_ = previewBytes_ = 0;
}

// Entries whose lastUse equals `keep` are never candidates, so the cache may stay over budget when
// they alone exceed it.
void PDFPageImageCache::trim(uint64_t keep)
{
    if (tileBytes_ <= tileBudget_ && previewBytes_ <= previewBudget_)
        return;
    // Candidates carry an entry's key instead of a pointer, because erasing from a list moves the
    // entries behind it.
    struct Candidate {
        uint64_t lastUse;
        const PDFPage* page;
        double scale;
        QRect area;
        bool isPreview;
    };
    std::vector<Candidate> candidates;
    for (const auto& [page, list] : pages_) {
        for (const Entry& entry : list) {
            if (entry.lastUse != keep)
                candidates.push_back({entry.lastUse, page, entry.scale, entry.area, entry.isPreview()});
        }
    }
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& a, const Candidate& b) { return a.lastUse < b.lastUse; });
    for (const Candidate& c : candidates) {
        // Checked anew for each candidate, oldest first, and by its own kind, so excess tiles
        // never cost a preview. With a tile budget of 100 and four tiles of 40, two go: 160, 120,
        // 80.
        const bool over = c.isPreview ? previewBytes_ > previewBudget_ : tileBytes_ > tileBudget_;
        if (!over)
            continue;
        // The lookup succeeds because insert() keeps keys unique: a candidate's entry is still in
        // its list, and a page is erased only once its list is empty.
        auto it = pages_.find(c.page);
        std::erase_if(it->second, [&](const Entry& entry) {
            const bool match = c.isPreview ? entry.isPreview() : !entry.isPreview() && entry.scale == c.scale &&
                                                                     entry.area == c.area;
            if (match)
                account(entry, -1);
            return match;
        });
        if (it->second.empty())
            pages_.erase(it);
    }
}

}  // namespace tolva
