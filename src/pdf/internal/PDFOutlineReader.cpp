/*
 * Builds a tree of PDFOutline nodes from PDFium's bookmarks. read() walks them with its own stack
 * instead of recursion, has node() convert each bookmark, and links the result to its parent.
 * Destinations and actions go through PDFActionReader.
 */
#include "pdf/internal/PDFOutlineReader.h"

#include <set>
#include <vector>

#include "pdf/internal/PDFiumAccess.h"
#include "pdfium/EngineLock.h"
#include "pdfium/PDFiumString.h"

namespace tolva {

// Members are initialised in the order of their declaration, actions_ first, so it copies
// `document` before document_ takes it over.
PDFOutlineReader::PDFOutlineReader(std::weak_ptr<const PDFDocument> document, FPDF_DOCUMENT handle)
    : actions_(document, handle),
      document_(std::move(document)),
      handle_(handle)
{
}

std::shared_ptr<PDFOutline> PDFOutlineReader::node(FPDF_BOOKMARK bookmark) const
{
    auto node = std::make_shared<PDFOutline>();
    node->label_ = qstring(PDFiumString::utf16(
        [&](auto buffer, unsigned long length) { return FPDFBookmark_GetTitle(bookmark, buffer, length); }));
    node->document_ = document_;
    node->bookmark_ = bookmark;
    // PDFium's count is negative for a closed entry and 0 for one without children; neither is
    // open.
    node->isOpen_ = FPDFBookmark_GetCount(bookmark) > 0;
    node->destination_ = actions_.destination(FPDFBookmark_GetDest(handle_, bookmark));
    if (FPDF_ACTION action = FPDFBookmark_GetAction(bookmark))
        node->action_ = actions_.action(action);
    return node;
}

std::shared_ptr<PDFOutline> PDFOutlineReader::read() const
{
    EngineLock::assertHeld();
    FPDF_BOOKMARK first = FPDFBookmark_GetFirstChild(handle_, nullptr);
    if (!first)
        return nullptr;
    // Breadth of siblings first, children later; every node is read at most once.
    auto root = std::make_shared<PDFOutline>();
    struct Pending {
        std::shared_ptr<PDFOutline> parent;
        FPDF_BOOKMARK firstChild;
        int depth;
    };
    // The last group pushed is taken first. A group's siblings are all linked before any of their
    // children are read, so each children_ list keeps its order.
    std::vector<Pending> pending{{root, first, 1}};
    std::set<FPDF_BOOKMARK> seen;
    int nodes = 0;
    while (!pending.empty() && nodes < PDFOutline::kMaxNodes) {
        const Pending work = pending.back();
        pending.pop_back();
        for (FPDF_BOOKMARK b = work.firstChild; b && nodes < PDFOutline::kMaxNodes;
             b = FPDFBookmark_GetNextSibling(handle_, b)) {
            // A bookmark met before ends this chain, since following it would repeat what was
            // walked: A, B, A stops at the second A.
            if (!seen.insert(b).second)
                break;
            ++nodes;
            auto child = node(b);
            child->parent_ = work.parent;
            work.parent->children_.push_back(child);
            // Top entries have depth 1. An entry at kMaxDepth is kept, but its children are not
            // read.
            if (work.depth < PDFOutline::kMaxDepth) {
                if (FPDF_BOOKMARK grandchild = FPDFBookmark_GetFirstChild(handle_, b))
                    pending.push_back({child, grandchild, work.depth + 1});
            }
        }
    }
    return root->children_.empty() ? nullptr : root;
}

}  // namespace tolva
