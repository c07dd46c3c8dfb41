#pragma once

#include <memory>
#include <optional>
#include <vector>

namespace tolva {

class PDFDocument;
class PDFOutline;

// One entry of a document's outline as the sidebar lists it: the node, and its children (none for a
// leaf: a node whose children all fell away has none either, so it shows no disclosure control).
// Two items built from the same node are equal, whenever their children were built.
struct OutlineItem {
    // The walk stops at this depth and this many entries, and lists a node met again only once,
    // so that an outline that loops or nests without end still lists what it can.
    static constexpr int maximumDepth = 64;
    static constexpr int maximumCount = 10000;

    const PDFOutline* id = nullptr;
    std::shared_ptr<PDFOutline> outline;
    std::optional<std::vector<OutlineItem>> children;

    // The items of the root's children; none without an outline.
    static std::vector<OutlineItem> items(const std::shared_ptr<PDFOutline>& root);
    // The 1-based number of the page the entry leads to (its destination, else its go-to action's),
    // 0 when it leads to no page of the document.
    static int pageNumber(const PDFOutline& outline, const PDFDocument& document);

    friend bool operator==(const OutlineItem& a, const OutlineItem& b) { return a.id == b.id; }
};

}  // namespace tolva
