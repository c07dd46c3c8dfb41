/*
 * Turns a document's outline into a bounded tree of plain items and finds the page number an entry
 * leads to. One Walk carries its visited set and its count through the whole depth-first
 * recursion, so the entry cap and the once-only rule hold for the tree as a whole, not per branch.
 * Page numbers are worked out separately, on demand.
 */
#include "window/sidebar/OutlineItem.h"

#include <unordered_set>

#include "pdf/PDFDocument.h"
#include "pdf/PDFOutline.h"

namespace tolva {
namespace {

struct Walk {
    std::unordered_set<const PDFOutline*> visited;
    int count = 0;

    // The items of the node's children at `depth`.
    std::vector<OutlineItem> children(const PDFOutline& node, int depth)
    {
        std::vector<OutlineItem> result;
        if (depth > OutlineItem::maximumDepth)
            return result;
        for (int i = 0; i < node.numberOfChildren() && count < OutlineItem::maximumCount; ++i) {
            auto child = node.childAt(i);
            // The insert both tests and marks the node before the descent, so a child that points
            // back to an ancestor is skipped and the recursion ends.
            if (!child || !visited.insert(child.get()).second)
                continue;
            ++count;
            OutlineItem item;
            item.id = child.get();
            item.outline = child;
            auto grandchildren = children(*child, depth + 1);
            if (!grandchildren.empty())
                item.children = std::move(grandchildren);
            result.push_back(std::move(item));
        }
        return result;
    }
};

}  // namespace

std::vector<OutlineItem> OutlineItem::items(const std::shared_ptr<PDFOutline>& root)
{
    if (!root)
        return {};
    Walk walk;
    // Marked first, so that a loop back to the root adds no entry.
    walk.visited.insert(root.get());
    return walk.children(*root, 1);
}

int OutlineItem::pageNumber(const PDFOutline& outline, const PDFDocument& document)
{
    std::shared_ptr<PDFPage> page;
    if (outline.destination())
        page = outline.destination()->page();
    else if (outline.action() && outline.action()->kind == PDFAction::Kind::goTo && outline.action()->destination)
        page = outline.action()->destination->page();
    const int index = document.indexOf(page);
    // Index 0 gives page 1, which keeps 0 free to mean no page.
    return index == PDFDocument::notFound ? 0 : index + 1;
}

}  // namespace tolva
