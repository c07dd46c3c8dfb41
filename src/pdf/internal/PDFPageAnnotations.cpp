/*
 * Keeps PDFAnnotation objects in step with the annotation dictionaries of a page. PDFPage's public
 * methods take the engine lock and go through of() to the page's companion, whose other methods
 * rely on that lock. byNumber_ maps object numbers in the page's current document to the objects
 * handed out; each change to the page's annotations must update it together with the annotation's
 * own store, number and page. An annotation taken off a page keeps a store and number, so it can
 * be added again later.
 */
#include "pdf/internal/PDFPageAnnotations.h"

#include <fpdf_tolva_annot.h>

#include "pdf/PDFAnnotation.h"
#include "pdf/internal/PDFiumAccess.h"
#include "pdfium/EngineLock.h"
#include "pdfium/PDFiumDocument.h"

namespace tolva {

PDFPageAnnotations& PDFPageAnnotations::of(const PDFPage& page)
{
    // The cast gives null for a missing companion and for one of another type; in both cases a new
    // one is installed.
    auto companion = std::dynamic_pointer_cast<PDFPageAnnotations>(PDFiumAccess::companion(page));
    if (!companion) {
        companion = std::make_shared<PDFPageAnnotations>();
        PDFiumAccess::setCompanion(page, companion);
    }
    return *companion;
}

std::vector<uint32_t> PDFPageAnnotations::objectNumbers(FPDF_PAGE page)
{
    if (!page)
        return {};
    // The first call, without a buffer, only asks for the count. If the second does not fill
    // exactly that many, the list is given up as a whole instead of returning numbers that are
    // partly zero.
    const int count = FPDFTolva_GetAnnotObjectNumbers(page, nullptr, 0);
    std::vector<uint32_t> numbers(size_t(std::max(count, 0)));
    if (count > 0 && FPDFTolva_GetAnnotObjectNumbers(page, numbers.data(), count) != count)
        return {};
    return numbers;
}

std::vector<std::shared_ptr<PDFAnnotation>> PDFPageAnnotations::annotations(const PDFPage& page, FPDF_PAGE handle)
{
    if (!handle)
        return {};
    const auto self = std::const_pointer_cast<PDFPage>(page.shared_from_this());
    // Rebuilt on each call from what the page lists now. If byNumber_ holds 7 and 9 and the page
    // lists 9 and 12, the object for 9 is reused, 12 gets a new one and 7 is detached below.
    std::map<uint32_t, std::shared_ptr<PDFAnnotation>> current;
    std::vector<std::shared_ptr<PDFAnnotation>> result;
    for (const uint32_t number : objectNumbers(handle)) {
        auto it = byNumber_.find(number);
        std::shared_ptr<PDFAnnotation> annotation;
        if (it != byNumber_.end()) {
            annotation = it->second;
        } else {
            annotation = std::make_shared<PDFAnnotation>(PDFAnnotation::Bound{}, PDFiumAccess::store(page), number,
                                                         self);
            // Without an appearance PDFium would draw one of its own when the page is drawn, and
            // change the dictionary as it does (it grows an ink annotation's /Rect, adds a form to
            // the document for a text box); ours follows the properties and changes nothing else.
            if (annotation->drawsItsAppearance() &&
                FPDFTolva_GetAnnotValueType(PDFiumAccess::documentHandle(page), number, "AP/N") != FPDF_OBJECT_STREAM)
                annotation->refreshAppearance();
        }
        current[number] = annotation;
        result.push_back(annotation);
    }
    // Annotations that left the page by other means are off it now.
    for (auto& [number, annotation] : byNumber_) {
        // An annotation whose page is no longer this one is left alone, as its links describe
        // another place.
        if (!current.count(number) && annotation->page_.lock().get() == &page) {
            annotation->store_ = PDFiumAccess::store(page);
            annotation->page_.reset();
        }
    }
    byNumber_ = std::move(current);
    return result;
}

bool PDFPageAnnotations::add(PDFPage& page, const std::shared_ptr<PDFAnnotation>& annotation, int index)
{
    if (!annotation || !annotation->isValid())
        return false;
    const auto owner = annotation->page_.lock();
    // An annotation already on this page is refused, not moved to `index`.
    if (owner.get() == &page)
        return false;
    FPDF_PAGE handle = PDFiumAccess::handle(page);
    const auto& store = PDFiumAccess::store(page);
    if (!handle || !store)
        return false;
    // This takes the engine lock again while it is already held, so the lock has to allow nesting.
    if (owner)
        owner->removeAnnotation(annotation);

    uint32_t number = annotation->objectNumber_;
    // Removal has set store_ to the old page's document, so this compares where the dictionary is
    // now. Within one document the dictionary keeps its number; otherwise it is copied and the
    // annotation goes on with the copy's number.
    if (annotation->store_ != store) {
        number = FPDFTolva_CopyAnnot(store->handle(), annotation->store_->handle(), annotation->objectNumber_);
        if (!number)
            return false;
    }
    if (!FPDFTolva_InsertAnnot(handle, number, index))
        return false;
    annotation->store_ = store;
    annotation->objectNumber_ = number;
    annotation->page_ = page.weak_from_this();
    byNumber_[number] = annotation;
    // Only after store, number and page are set, so that the appearance is written to the
    // dictionary now in use.
    if (annotation->isAppearanceStale_)
        annotation->refreshAppearance();
    page.appearanceDidChange();
    return true;
}

bool PDFPageAnnotations::remove(PDFPage& page, const std::shared_ptr<PDFAnnotation>& annotation)
{
    if (!annotation || annotation->page_.lock().get() != &page)
        return false;
    // Without a page handle the dictionary list is not touched, but the object is still detached
    // and forgotten.
    if (FPDF_PAGE handle = PDFiumAccess::handle(page))
        FPDFTolva_RemoveAnnot(handle, annotation->objectNumber_);
    annotation->store_ = PDFiumAccess::store(page);
    annotation->page_.reset();
    byNumber_.erase(annotation->objectNumber_);
    page.appearanceDidChange();
    return true;
}

void PDFPageAnnotations::pageMoved(PDFPage& page, FPDF_PAGE from, FPDF_PAGE to,
                                   const std::shared_ptr<PDFiumDocument>& toStore)
{
    // The page's dictionary was copied with its annotations in the same order: the objects follow
    // their dictionaries to the copies.
    const auto before = objectNumbers(from);
    const auto after = objectNumbers(to);
    std::map<uint32_t, std::shared_ptr<PDFAnnotation>> moved;
    // Numbers are paired by position: with 5, 8 before and 21, 22 after, the object for 5 now
    // stands for 21. Paired objects leave byNumber_, so what remains there has no copy and is
    // detached below. If the counts differ, no pairing can be relied on and every object is
    // detached.
    if (before.size() == after.size()) {
        for (size_t i = 0; i < before.size(); ++i) {
            auto it = byNumber_.find(before[i]);
            if (it == byNumber_.end())
                continue;
            it->second->objectNumber_ = after[i];
            it->second->store_ = toStore;
            moved[after[i]] = it->second;
            byNumber_.erase(it);
        }
    }
    for (auto& [number, annotation] : byNumber_) {
        annotation->store_ = PDFiumAccess::store(page);  // still the document it stays in
        annotation->page_.reset();
    }
    // From here on the keys are object numbers of the new document.
    byNumber_ = std::move(moved);
}

std::vector<std::shared_ptr<PDFAnnotation>> PDFPage::annotations() const
{
    EngineLock lock;
    return PDFPageAnnotations::of(*this).annotations(*this, PDFiumAccess::handle(*this));
}

bool PDFPage::addAnnotation(const std::shared_ptr<PDFAnnotation>& annotation, int index)
{
    EngineLock lock;
    return PDFPageAnnotations::of(*this).add(*this, annotation, index);
}

bool PDFPage::removeAnnotation(const std::shared_ptr<PDFAnnotation>& annotation)
{
    EngineLock lock;
    return PDFPageAnnotations::of(*this).remove(*this, annotation);
}

}  // namespace tolva
