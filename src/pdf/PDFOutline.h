#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <QString>

#include "engine/Geometry.h"

namespace tolva {

class PDFDocument;
class PDFPage;

// A place in a document: a page, by its page dictionary, and optionally a point and zoom on it.
class PDFDestination {
public:
    PDFDestination() = default;
    PDFDestination(std::weak_ptr<const PDFDocument> document, uint32_t pageObjectNumber);

    // The page it leads to now: the page itself while it is in the document, else the page that
    // replaced it; none when neither is in the document (or it names no page).
    std::shared_ptr<PDFPage> page() const;
    uint32_t pageObjectNumber() const { return pageObjectNumber_; }

    // The point on the page in page space; a coordinate the destination leaves open is absent.
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> zoom;

private:
    std::weak_ptr<const PDFDocument> document_;
    uint32_t pageObjectNumber_ = 0;
};

// What an outline entry does besides (or instead of) naming a destination.
struct PDFAction {
    enum class Kind { goTo, remoteGoTo, uri, launch, other };
    Kind kind = Kind::other;
    std::optional<PDFDestination> destination;  // goTo
    QString uri;                                // uri, as written in the file
};

// One node of a document's outline (the table of contents). Nodes are read once per document and
// keep their identity; the root has no label.
class PDFOutline : public std::enable_shared_from_this<PDFOutline> {
public:
    const QString& label() const { return label_; }
    // Writes a new title into the entry's dictionary (a redaction takes a word out of it). False for
    // the root, or once the document is gone.
    bool setLabel(const QString& label);
    const std::optional<PDFDestination>& destination() const { return destination_; }
    const std::optional<PDFAction>& action() const { return action_; }
    // Whether the file asks for the entry to be shown expanded.
    bool isOpen() const { return isOpen_; }

    int numberOfChildren() const { return int(children_.size()); }
    // None outside the range.
    std::shared_ptr<PDFOutline> childAt(int index) const;
    const std::vector<std::shared_ptr<PDFOutline>>& children() const { return children_; }
    std::shared_ptr<PDFOutline> parent() const { return parent_.lock(); }

    // Reading stops at this depth and this many nodes, and a node met twice is read once, so that a
    // crafted outline (a loop, a very deep chain) cannot hang or exhaust the reader.
    static constexpr int kMaxDepth = 64;
    static constexpr int kMaxNodes = 100000;

private:
    friend class PDFOutlineReader;

    QString label_;
    // The document and its outline entry (an FPDF_BOOKMARK), for writing the title.
    std::weak_ptr<const PDFDocument> document_;
    const void* bookmark_ = nullptr;
    std::optional<PDFDestination> destination_;
    std::optional<PDFAction> action_;
    bool isOpen_ = false;
    std::vector<std::shared_ptr<PDFOutline>> children_;
    std::weak_ptr<PDFOutline> parent_;
};

}  // namespace tolva
