#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include <QImage>
#include <QRect>

#include "pdf/view/PDFPageRenderer.h"

namespace tolva {

class PDFPage;

// The page images a page view has drawn, within a memory budget: tiles at the scales that were
// shown and one small preview per page. What was drawn in the latest paint stays; beyond the budget
// the images unused for longest go first. An image of an older version of its page stays as a
// stand-in (stale) until a new one replaces it.
class PDFPageImageCache {
public:
    using Version = PDFPageRenderer::Version;

    struct Entry {
        std::shared_ptr<PDFPage> page;
        Version version;
        double scale = 1;
        QRect area;  // empty for a preview
        QImage image;
        bool isStale = false;
        uint64_t lastUse = 0;

        bool isPreview() const { return area.isEmpty(); }
        qint64 bytes() const { return image.sizeInBytes(); }
    };

    PDFPageImageCache(qint64 tileBudget, qint64 previewBudget);
    void setBudgets(qint64 tileBudget, qint64 previewBudget);

    // Adds an image; it replaces the page's image of the same scale and area, and a preview
    // replaces the page's preview.
    void insert(Entry entry);
    // The page's images, previews included.
    std::vector<Entry>* entries(const PDFPage* page);
    Entry* find(const PDFPage* page, double scale, const QRect& area);
    Entry* preview(const PDFPage* page);

    // Marks the page's images stale: all of them, or those that `which` names.
    void markStale(const PDFPage* page, const std::function<bool(const Entry&)>& which = {});
    void remove(const PDFPage* page);
    // Drops the page's images at other scales than `scale` (the page is whole at that scale).
    void removeOtherScales(const PDFPage* page, double scale);
    void clear();

    // Drops images beyond the budgets, those unused for longest first, never those used at `keep`.
    void trim(uint64_t keep);

    qint64 tileBytes() const { return tileBytes_; }
    qint64 previewBytes() const { return previewBytes_; }

private:
    void account(const Entry& entry, int sign);

    qint64 tileBudget_;
    qint64 previewBudget_;
    qint64 tileBytes_ = 0;
    qint64 previewBytes_ = 0;
    std::unordered_map<const PDFPage*, std::vector<Entry>> pages_;
};

}  // namespace tolva
