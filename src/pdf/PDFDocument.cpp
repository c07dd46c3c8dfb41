/*
 * Presents one PDFium document as pages, attributes, an outline, search results and saved bytes.
 * `pages_` runs parallel to the page tree: a slot stays null until page() makes its object, and a
 * change to the tree is repeated at the same position in `pages_` and raises `revision_`.
 * `replacedBy_` records which page took another's place, for looking up old object numbers and for
 * redirecting references in a save. The methods take the engine lock again when they call each
 * other; private helpers such as attach() count on the caller holding it.
 */
#include "pdf/PDFDocument.h"

#include <algorithm>
#include <iterator>
#include <set>

#include <QCoreApplication>
#include <QDateTime>

#include <fpdf_doc.h>
#include <fpdf_save.h>
#include <fpdf_tolva_doc.h>
#include <fpdf_tolva_form.h>

#include "pdf/FoldedText.h"
#include "pdf/PDFDate.h"
#include "pdf/PDFForm.h"
#include "pdf/PDFTextSearch.h"
#include "pdf/internal/PDFOutlineReader.h"
#include "pdf/internal/PDFiumAccess.h"
#include "pdfium/EngineLock.h"
#include "pdfium/PDFiumDocument.h"
#include "pdfium/PDFiumPage.h"
#include "pdfium/PDFiumString.h"

namespace tolva {
namespace {

// Both saves of data() write the whole document; the framework embeds no fonts of its own, so there
// is nothing new to subset.
constexpr SaveFlags kCleanSave{SaveFlags::Kind::full, false};

}  // namespace

// The list gets its full length here, with empty slots, because page() and the insert methods
// check an index against it and not against PDFium.
PDFDocument::PDFDocument(std::shared_ptr<PDFiumDocument> store) : store_(std::move(store))
{
    EngineLock lock;
    // Opening repaired the page tree, so the count is the number of pages the tree holds.
    pages_.resize(size_t(std::max(FPDF_GetPageCount(store_->handle()), 0)));
}

PDFDocument::~PDFDocument() = default;

std::shared_ptr<PDFDocument> PDFDocument::create()
{
    auto store = PDFiumDocument::createEmpty();
    if (!store)
        return nullptr;
    auto document = std::shared_ptr<PDFDocument>(new PDFDocument(std::move(store)));
    // PDFium names itself the creator of a new document; it only made an empty page tree.
    QVariantMap attributes = document->attributes();
    // setAttributes replaces the whole set, so the entries are read, the creator is dropped and
    // the rest written back.
    attributes.remove(QLatin1String(creatorAttribute));
    document->setAttributes(attributes);
    return document;
}

// The reason for a failure is dropped: a locked file gives null just as a damaged one does.
std::shared_ptr<PDFDocument> PDFDocument::fromData(const QByteArray& bytes)
{
    return open(bytes).document;
}

PDFDocument::OpenResult PDFDocument::open(const QByteArray& bytes, const std::optional<QByteArray>& password)
{
    const std::span<const uint8_t> input(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
    // No password and an empty password stay distinct: the first is passed on as nullopt, the
    // second as an empty string.
    PDFiumDocument::OpenResult opened = PDFiumDocument::open(
        input, password ? std::optional<std::string>(password->toStdString()) : std::nullopt);
    if (!opened.document) {
        switch (opened.failure.kind) {
        case PDFiumDocument::OpenFailure::Kind::passwordRequired:
            return {nullptr, OpenFailure::passwordRequired};
        case PDFiumDocument::OpenFailure::Kind::badPassword:
            return {nullptr, OpenFailure::badPassword};
        case PDFiumDocument::OpenFailure::Kind::damaged:
            return {nullptr, OpenFailure::damaged};
        // Leaves the switch and is reported as notPDF.
        case PDFiumDocument::OpenFailure::Kind::cannotOpen:
            break;
        }
        return {nullptr, OpenFailure::notPDF};
    }
    return {std::shared_ptr<PDFDocument>(new PDFDocument(std::move(opened.document))), std::nullopt};
}

QString PDFDocument::failureMessage(OpenFailure failure)
{
    switch (failure) {
    case OpenFailure::notPDF:
        return QCoreApplication::translate("PDFDocument", "The file isn\u2019t a PDF Tolva can read.");
    case OpenFailure::damaged:
        return QCoreApplication::translate("PDFDocument", "This PDF is damaged and can\u2019t be opened.");
    case OpenFailure::passwordRequired:
        return QCoreApplication::translate("PDFDocument", "This PDF is locked with a password.");
    case OpenFailure::badPassword:
        return QCoreApplication::translate("PDFDocument", "That password didn\u2019t open the PDF.");
    case OpenFailure::tooSlow:
        return QCoreApplication::translate("PDFDocument", "This PDF takes too long to read and wasn\u2019t opened.");
    case OpenFailure::unchecked:
        return QCoreApplication::translate("PDFDocument", "This PDF couldn\u2019t be checked safely and wasn\u2019t opened.");
    }
    // An enumerator without a case above would end here with an empty message.
    return {};
}

int PDFDocument::pageCount() const
{
    EngineLock lock;
    return int(pages_.size());
}

std::shared_ptr<PDFPage> PDFDocument::page(int index) const
{
    EngineLock lock;
    if (index < 0 || size_t(index) >= pages_.size())
        return nullptr;
    // A slot is filled once, so repeated calls give the same PDFPage; indexOf relies on this when
    // it compares addresses.
    auto& slot = pages_[size_t(index)];
    if (!slot) {
        const uint32_t number = FPDFTolva_GetPageObjectNumber(store_->handle(), index);
        // The slot stays empty after a failure, so the next call tries again.
        if (!number)
            return nullptr;
        slot = std::make_shared<PDFPage>(PDFPage::Private{}, store_, number);
        // The page refers back weakly, so that the document and its pages do not keep each other
        // alive. shared_from_this needs a document owned by a shared_ptr, as create() and open()
        // make it.
        slot->document_ = std::const_pointer_cast<PDFDocument>(shared_from_this());
    }
    return slot;
}

int PDFDocument::indexOf(const PDFPage& page) const
{
    EngineLock lock;
    // A page that was removed has no document and is answered here, without a search.
    if (page.document_.lock().get() != this)
        return notFound;
    for (size_t i = 0; i < pages_.size(); ++i) {
        if (pages_[i].get() == &page)
            return int(i);
    }
    return notFound;
}

// Puts a page whose object already lies in this store back into the tree, without a copy. The
// caller holds the lock and has checked the index. PDFium goes first, so a refusal leaves `pages_`
// as it was. The form is not reloaded here; insertPage does that itself.
bool PDFDocument::attach(const std::shared_ptr<PDFPage>& page, int index)
{
    if (!FPDFTolva_AttachPage(store_->handle(), page->objectNumber_, index))
        return false;
    pages_.insert(pages_.begin() + index, page);
    page->document_ = shared_from_this();
    revision_.fetch_add(1, std::memory_order_acq_rel);
    return true;
}

// Drops a page that has just been imported into another document. Unlike removePage it neither
// ends a field edit nor clears the page's `document_`: insertPage has done the first by then and
// overwrites the second.
void PDFDocument::forget(const PDFPage& page)
{
    const int index = indexOf(page);
    if (index == notFound)
        return;
    FPDFTolva_DetachPage(store_->handle(), index);
    pages_.erase(pages_.begin() + index);
    revision_.fetch_add(1, std::memory_order_acq_rel);
}

bool PDFDocument::insertPage(const std::shared_ptr<PDFPage>& page, int index)
{
    return insertPage(page, index, false);
}

bool PDFDocument::insertPage(const std::shared_ptr<PDFPage>& page, int index, bool asVersion)
{
    if (!page)
        return false;
    EngineLock lock;
    if (index < 0 || size_t(index) > pages_.size())
        return false;
    const auto owner = page->document_.lock();
    // A page of this document has to leave it first through removePage; movePage does both steps.
    if (owner.get() == this)
        return false;
    // A page taken out of this document keeps its store, so its own object goes back in under the
    // same object number and nothing is imported.
    if (page->store_ == store_) {
        if (!attach(page, index))
            return false;
        fieldsDidChange();
        return true;
    }

    // The import copies what the source document holds, so a value still being typed there would
    // otherwise stay behind.
    if (owner)
        owner->endFieldEdit();
    FPDF_PAGE source = PDFiumAccess::handle(*page);
    // replacePage asks for the joining import, the public overload for the plain one.
    const auto import = asVersion ? FPDFTolva_ImportPageJoiningFields : FPDFTolva_ImportPage;
    if (!source || !import(store_->handle(), source, index))
        return false;
    // The copy has an object number of its own in this store, read back from the place it was put.
    // The former owner lets go of the page only now, after the import succeeded, so a failed one
    // leaves the page where it was. The caller's PDFPage object is kept and rebound to the copy.
    const uint32_t number = FPDFTolva_GetPageObjectNumber(store_->handle(), index);
    if (owner)
        owner->forget(*page);
    page->rebind(store_, number);
    pages_.insert(pages_.begin() + index, page);
    page->document_ = shared_from_this();
    revision_.fetch_add(1, std::memory_order_acq_rel);
    fieldsDidChange();
    return true;
}

void PDFDocument::endFieldEdit() const
{
    // A value typed into a field reaches the document only when its edit ends.
    if (form_)
        form_->commit();
}

bool PDFDocument::insertPages(const PDFDocument& source, const std::vector<int>& indexes, int index)
{
    EngineLock lock;
    if (&source == this || index < 0 || size_t(index) > pages_.size())
        return false;
    FPDF_DOCUMENT doc = store_->handle();
    // The count before and after tells how many pages really came in, even when the import stops
    // part way. With 10 pages before and 12 after a request for 3, two slots are inserted and the
    // result is false, though the two pages stay.
    const int before = FPDF_GetPageCount(doc);
    const bool imported = FPDFTolva_ImportPagesByIndex(doc, source.store_->handle(), indexes.data(),
                                                       static_cast<unsigned long>(indexes.size()), index);
    // The pages are made on first request, like those read from a file.
    const int added = std::max(FPDF_GetPageCount(doc) - before, 0);
    if (added > 0) {
        pages_.insert(pages_.begin() + index, size_t(added), nullptr);
        revision_.fetch_add(1, std::memory_order_acq_rel);
        fieldsDidChange();
    }
    return imported && size_t(added) == indexes.size();
}

void PDFDocument::fieldsDidChange()
{
    // The form filler joins fields of one name: it must not know a field of a page that left
    // when a field of that name comes in. A document that had no form may have one now; it is made
    // here, on the thread that changes the document, not by whoever draws a page next.
    if (form_)
        form_->reload();
    else
        form();
}

std::shared_ptr<PDFPage> PDFDocument::removePage(int index)
{
    EngineLock lock;
    // Makes the page object if there is none yet: once the page is out of the tree, this object is
    // what the caller can put back with insertPage.
    auto removed = page(index);
    if (!removed)
        return nullptr;
    // Must come before the detaching, so that a value typed into a field of this page leaves with
    // it.
    endFieldEdit();
    if (!FPDFTolva_DetachPage(store_->handle(), index))
        return nullptr;
    pages_.erase(pages_.begin() + index);
    // Without an owner the page passes the check in insertPage, for this document or another.
    removed->document_.reset();
    revision_.fetch_add(1, std::memory_order_acq_rel);
    return removed;
}

bool PDFDocument::movePage(int from, int to)
{
    EngineLock lock;
    const int count = int(pages_.size());
    if (from < 0 || from >= count || to < 0 || to >= count)
        return false;
    if (from == to)
        return true;
    auto moving = removePage(from);
    if (!moving)
        return false;
    // `to` is the page's final position, counted in the list without it: moving A from 0 to 2 in A
    // B C D leaves B C D, and inserting at 2 gives B C A D.
    if (attach(moving, to))
        return true;
    // The old place takes the page back when the new one is refused.
    attach(moving, from);
    return false;
}

bool PDFDocument::replacePage(const std::shared_ptr<PDFPage>& old, const std::shared_ptr<PDFPage>& replacement)
{
    if (!old || !replacement || old == replacement)
        return false;
    EngineLock lock;
    const int index = indexOf(*old);
    // The replacement must not be in this document already; a page of another document, or one
    // removed earlier, will do.
    if (index == notFound || indexOf(*replacement) != notFound)
        return false;
    if (!removePage(index))
        return false;
    // The old page is already out at this point. Its object is still in this store, so after a
    // failed insert attach() can put it back without an import.
    if (!insertPage(replacement, index, true)) {
        attach(old, index);
        return false;
    }
    // Recorded only after success, and only now, since an imported replacement has just received
    // its number in this store.
    replacedBy_[old->objectNumber_] = replacement->objectNumber_;
    return true;
}

std::shared_ptr<PDFPage> PDFDocument::pageForObjectNumber(uint32_t objectNumber) const
{
    EngineLock lock;
    // Replacements can form a ring: when 30 replaced 12, 12 later replaced 30 and was then
    // removed, the walk goes 12, 30, 12. The set stops it at the second 12, and the result is
    // null.
    std::set<uint32_t> seen;
    while (objectNumber && seen.insert(objectNumber).second) {
        // A page that is in the document wins over a replacement recorded for its number. Slots
        // without a page object are compared through PDFium, so the search makes no object but the
        // one it returns.
        for (size_t i = 0; i < pages_.size(); ++i) {
            if (pages_[i] ? pages_[i]->objectNumber_ == objectNumber
                          : FPDFTolva_GetPageObjectNumber(store_->handle(), int(i)) == objectNumber)
                return page(int(i));
        }
        const auto next = replacedBy_.find(objectNumber);
        objectNumber = next == replacedBy_.end() ? 0 : next->second;
    }
    return nullptr;
}

QVariantMap PDFDocument::attributes() const
{
    EngineLock lock;
    QVariantMap result;
    FPDF_DOCUMENT doc = store_->handle();
    const int count = FPDFTolva_GetInfoKeyCount(doc);
    for (int i = 0; i < count; ++i) {
        const QByteArray key = qbytes(PDFiumString::bytes(
            [&](auto buffer, unsigned long length) { return FPDFTolva_GetInfoKey(doc, i, buffer, length); }));
        if (key.isEmpty())
            continue;
        const QString text = qstring(PDFiumString::utf16([&](auto buffer, unsigned long length) {
            return FPDFTolva_GetInfoValue(doc, key.constData(), buffer, length);
        }));
        const QString name = QString::fromUtf8(key);
        switch (FPDFTolva_GetInfoValueType(doc, key.constData())) {
        case FPDF_OBJECT_STRING: {
            const bool dateKey = name == QLatin1String(creationDateAttribute) ||
                                 name == QLatin1String(modificationDateAttribute);
            // The two standard date entries are parsed even without the "D:" prefix, other strings
            // only with it. A text that is no valid date stays a string.
            if (dateKey || text.startsWith(QLatin1String("D:"))) {
                if (auto date = PDFDate::parse(text)) {
                    result.insert(name, *date);
                    break;
                }
            }
            result.insert(name, text);
            break;
        }
        case FPDF_OBJECT_NAME:
            result.insert(name, text);
            break;
        case FPDF_OBJECT_NUMBER:
            result.insert(name, text.toDouble());
            break;
        case FPDF_OBJECT_BOOLEAN:
            result.insert(name, text == QLatin1String("true"));
            break;
        // Entries of other types do not appear in the map.
        default:
            break;
        }
    }
    return result;
}

void PDFDocument::setAttributes(const QVariantMap& attributes)
{
    EngineLock lock;
    FPDF_DOCUMENT doc = store_->handle();
    // The map is the whole new set: an entry that is missing from it, or null in it, is gone
    // afterwards.
    FPDFTolva_ClearInfo(doc);
    for (auto it = attributes.begin(); it != attributes.end(); ++it) {
        const QByteArray key = it.key().toUtf8();
        const QVariant& value = it.value();
        if (key.isEmpty() || !value.isValid() || value.isNull())
            continue;
        int type = FPDF_OBJECT_STRING;
        QString text;
        switch (value.typeId()) {
        case QMetaType::QDateTime:
            text = PDFDate::format(value.toDateTime());
            break;
        case QMetaType::Bool:
            type = FPDF_OBJECT_BOOLEAN;
            text = value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
            break;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            type = FPDF_OBJECT_NUMBER;
            text = QString::number(value.toLongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            type = FPDF_OBJECT_NUMBER;
            // The 'f' format is needed because PDF numbers have no exponent: 0.00001 becomes
            // 0.000010, where the default format would give 1e-05.
            text = QString::number(value.toDouble(), 'f', 6);
            break;
        case QMetaType::QStringList:
            // A list becomes one string, and attributes() reads it back as a string, not as a
            // list.
            text = value.toStringList().join(QStringLiteral(", "));
            break;
        default:
            text = value.toString();
            break;
        }
        FPDFTolva_SetInfoValue(doc, key.constData(), type, reinterpret_cast<FPDF_WIDESTRING>(text.utf16()));
    }
}

bool PDFDocument::hasMetadataStream() const
{
    EngineLock lock;
    return FPDFTolva_HasMetadataStream(store_->handle());
}

PDFDocument::Details PDFDocument::details() const
{
    EngineLock lock;
    // Only the object number of the metadata stream is kept, not its bytes, so these details fit
    // no document but the one they came from.
    return {attributes(), FPDFTolva_GetMetadataObjectNumber(store_->handle())};
}

void PDFDocument::restoreDetails(const Details& details)
{
    EngineLock lock;
    setAttributes(details.attributes);
    FPDFTolva_SetMetadataObjectNumber(store_->handle(), details.metadataStream);
}

std::shared_ptr<PDFOutline> PDFDocument::outlineRoot() const
{
    EngineLock lock;
    if (!outlineRead_) {
        // Set before reading, so that a null outline is remembered too and not read again on each
        // call.
        outlineRead_ = true;
        outline_ = PDFOutlineReader(weak_from_this(), store_->handle()).read();
    }
    return outline_;
}

std::vector<PDFSelection> PDFDocument::find(const QString& text, FindOptions options) const
{
    return find(text, options, 0, pageCount());
}

std::vector<PDFSelection> PDFDocument::find(const QString& text, FindOptions options, int first, int count) const
{
    std::vector<PDFSelection> results;
    const PDFTextSearch search(text, options);
    if (search.isEmpty())
        return results;
    // The sum is made in 64 bits, so a huge `count` cannot overflow and is cut to the page count.
    // A negative `first` uses up part of the range: -2 with a count of 5 searches pages 0 to 2.
    const int end = int(std::min<qint64>(qint64(first) + std::max(count, 0), pageCount()));
    for (int i = std::max(first, 0); i < end; ++i) {
        // This method holds no lock over the whole loop, so another thread can get its turn
        // between two pages of a long search.
        std::vector<PDFSelection> found = search.find(page(i));
        std::move(found.begin(), found.end(), std::back_inserter(results));
    }
    return results;
}

std::optional<PDFSelection> PDFDocument::selection(const std::shared_ptr<PDFPage>& fromPage, const Point& from,
                                                   const std::shared_ptr<PDFPage>& toPage, const Point& to) const
{
    if (!fromPage || !toPage)
        return std::nullopt;
    EngineLock lock;
    int first = indexOf(*fromPage), last = indexOf(*toPage);
    if (first == notFound || last == notFound)
        return std::nullopt;
    if (first == last)
        return fromPage->selection(from, to);
    Point start = from, end = to;
    // After a drag towards an earlier page, pages and points are swapped together, so that each
    // point stays with its page and the loop runs forwards.
    if (first > last) {
        std::swap(first, last);
        std::swap(start, end);
    }
    PDFSelection result;
    for (int i = first; i <= last; ++i) {
        const auto p = page(i);
        if (!p)
            continue;
        const auto layout = p->textLayout();
        // The first page counts from the start point to its end, pages between in full, the last
        // up to the end point. From place 120 of 500 characters on page 2 to place 35 on page 4,
        // this takes 380 characters, all of page 3, and 35.
        const int begin = i == first ? layout->caretPlace(start) : 0;
        const int stop = i == last ? layout->caretPlace(end) : layout->characterCount();
        result.add(PDFSelection(p, begin, stop - begin));
    }
    if (result.isEmpty())
        return std::nullopt;
    return result;
}

// Drops the flag of savedData(), so a caller that must know whether the clean save succeeded has
// to use that method.
std::optional<QByteArray> PDFDocument::data() const
{
    auto saved = savedData();
    if (!saved)
        return std::nullopt;
    return std::move(saved->bytes);
}

std::optional<PDFDocument::SavedData> PDFDocument::savedData() const
{
    EngineLock lock;
    // Without this, a value still being typed would be missing from the saved file.
    endFieldEdit();
    auto holds = [&](const std::vector<uint8_t>& bytes) { return store_->saveHolds(bytes, int(pages_.size())); };

    // A full save writes every object made during the session, reachable or not, and keeps pages
    // that only a destination still names. Read the first save back, cut those destinations, and
    // save again: every object is then one read from a file, and PDFium writes only the reachable.
    auto whole = store_->save(kCleanSave, std::max(lastSaveSize_, store_->sourceSize()));
    if (!whole)
        return std::nullopt;
    // Taken now because the bytes move into the copy below.
    const size_t wholeSize = whole->size();
    std::optional<std::vector<uint8_t>> clean;
    // The copy reads the first save itself, not a copy of it; the whole document is saved again
    // in the rare case that it is needed after all.
    if (const auto copy = PDFiumDocument::open(std::move(*whole), store_->password()).document) {
        // The two lists are read in pairs: from[i] is the replaced page and to[i] the one in its
        // place. If either clean-up step reports a negative number, `clean` stays empty and the
        // fallback below runs.
        std::vector<unsigned int> from, to;
        for (const auto& [old, replacement] : replacedBy_) {
            from.push_back(old);
            to.push_back(replacement);
        }
        // A password field's value is never kept in a file, whoever put it in the document.
        if (FPDFTolva_DetachStrayPageReferences(copy->handle(), from.data(), to.data(), from.size()) >= 0 &&
            FPDFTolva_RemovePasswordValues(copy->handle()) >= 0)
            clean = copy->save(kCleanSave, wholeSize);
    }
    if (clean && holds(*clean)) {
        lastSaveSize_ = clean->size();
        return SavedData{qbytes(*clean), true};
    }
    // The clean-up lost something this file needs: the whole document is better than lost pages,
    // but what was removed may still be in its bytes. Password values go all the same.
    qWarning("PDFDocument: the clean save failed its check; saving the whole document");
    whole = store_->save(kCleanSave, wholeSize);
    if (!whole)
        return std::nullopt;
    std::optional<std::vector<uint8_t>> kept;
    // This copy is opened on a view of the bytes, so `whole` must outlive it and is still there to
    // be kept.
    if (const auto copy = PDFiumDocument::open(std::span<const uint8_t>(*whole), store_->password()).document) {
        const int removed = FPDFTolva_RemovePasswordValues(copy->handle());
        // With no value removed the bytes can be used as they are; otherwise the changed copy is
        // saved. A negative result leaves `kept` empty, so the save fails instead of returning a
        // file that may hold password values.
        if (removed == 0)
            kept = whole;
        else if (removed > 0)
            kept = copy->save(kCleanSave);
    }
    if (kept && holds(*kept))
        return SavedData{qbytes(*kept), false};
    // The caller gets nothing rather than bytes that failed the check.
    return std::nullopt;
}

bool PDFDocument::isEncrypted() const
{
    EngineLock lock;
    // PDFium answers -1 for a document without a security handler.
    return FPDF_GetSecurityHandlerRevision(store_->handle()) != -1;
}

std::pair<int, int> PDFDocument::version() const
{
    EngineLock lock;
    int version = 0;
    // A document made by create() was not read from a file and has no version there, so 1.7 is
    // reported. PDFium gives the version as one number: 16 becomes 16 / 10 = 1 and 16 % 10 = 6.
    if (!FPDF_GetFileVersion(store_->handle(), &version) || version <= 0)
        return {1, 7};
    return {version / 10, version % 10};
}

}  // namespace tolva
