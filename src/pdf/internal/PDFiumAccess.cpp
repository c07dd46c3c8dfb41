/*
 * Reaches into PDFDocument and PDFPage for the PDFium objects they hold, so that other framework
 * code needs no access to their private members. Most functions pass on a member or a call, and
 * many first assert that the engine lock is held.
 */
#include "pdf/internal/PDFiumAccess.h"

#include "pdf/PDFAppearance.h"
#include "pdf/PDFDocument.h"
#include "pdf/PDFPage.h"
#include "pdfium/EngineLock.h"
#include "pdfium/PDFiumPage.h"

namespace tolva {

const std::shared_ptr<PDFiumDocument>& PDFiumAccess::store(const PDFDocument& document)
{
    return document.store_;
}

FPDF_DOCUMENT PDFiumAccess::handle(const PDFDocument& document)
{
    EngineLock::assertHeld();
    return document.store_->handle();
}

void PDFiumAccess::fieldsDidChange(PDFDocument& document)
{
    EngineLock::assertHeld();
    document.fieldsDidChange();
}

void PDFiumAccess::endFieldEdit(const PDFDocument& document)
{
    document.endFieldEdit();
}

// The reference is to the page's own member, so a caller that needs the old document after a move
// must copy the pointer first.
const std::shared_ptr<PDFiumDocument>& PDFiumAccess::store(const PDFPage& page)
{
    EngineLock::assertHeld();
    return page.store_;
}

FPDF_DOCUMENT PDFiumAccess::documentHandle(const PDFPage& page)
{
    EngineLock::assertHeld();
    return page.store_->handle();
}

FPDF_PAGE PDFiumAccess::handle(const PDFPage& page)
{
    // load() may give null, which is passed on as a null handle; callers have to check for it.
    const PDFiumPage* loaded = page.load();
    return loaded ? loaded->handle() : nullptr;
}

void PDFiumAccess::withLoaded(const PDFPage& page, const std::function<void(const PDFiumPage&)>& body)
{
    page.withLoaded(body);
}

void PDFiumAccess::reload(PDFPage& page)
{
    EngineLock::assertHeld();
    // Binding the page to the document and object number it already has changes no identity.
    page.rebind(page.store_, page.objectNumber_);
}

const std::shared_ptr<PDFPageCompanion>& PDFiumAccess::companion(const PDFPage& page)
{
    EngineLock::assertHeld();
    return page.companion_;
}

void PDFiumAccess::setCompanion(const PDFPage& page, std::shared_ptr<PDFPageCompanion> companion)
{
    EngineLock::assertHeld();
    // Pages are never const objects; the companion is state that lives with the page.
    const_cast<PDFPage&>(page).companion_ = std::move(companion);
}

}  // namespace tolva
