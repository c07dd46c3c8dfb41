/*
 * Resolves destinations to live pages and reads or renames outline entries, holding the document
 * only weakly, so that once it is gone pages come back null and renames fail.
 */
#include "pdf/PDFOutline.h"

#include <fpdf_tolva_texts.h>

#include "pdf/PDFDocument.h"
#include "pdf/internal/PDFiumAccess.h"
#include "pdfium/EngineLock.h"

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

bool PDFOutline::setLabel(const QString& label)
{
    // Holding the document until the return keeps the dictionary behind bookmark_ alive for the
    // write.
    const auto document = document_.lock();
    if (!document || !bookmark_)
        return false;
    EngineLock lock;
    // The bookmark is the entry's dictionary, which lives as long as the document does.
    if (!FPDFTolva_SetBookmarkTitle(static_cast<FPDF_BOOKMARK>(const_cast<void*>(bookmark_)),
                                    reinterpret_cast<FPDF_WIDESTRING>(label.utf16())))
        return false;
    // Follows only a successful write, so the kept label matches the dictionary's title.
    label_ = label;
    return true;
}

}  // namespace tolva
