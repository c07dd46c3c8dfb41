#include "pdf/PDFOutline.h"

#include "pdf/PDFDocument.h"

namespace tolva {

PDFDestination::PDFDestination(std::weak_ptr<const PDFDocument> document, uint32_t pageObjectNumber)
    : document_(std::move(document)), pageObjectNumber_(pageObjectNumber)
{
}

std::shared_ptr<PDFPage> PDFDestination::page() const
{
    const auto document = document_.lock();
    return document && pageObjectNumber_ ? document->pageForObjectNumber(pageObjectNumber_) : nullptr;
}

std::shared_ptr<PDFOutline> PDFOutline::childAt(int index) const
{
    if (index < 0 || size_t(index) >= children_.size())
        return nullptr;
    return children_[size_t(index)];
}

}  // namespace tolva
