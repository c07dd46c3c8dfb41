/*
 * Reads and writes texts that lie outside the page content, each method holding the engine lock
 * around its PDFium calls. Strings are fetched through text(), which turns a buffer-filling getter
 * into a QString; whole lists and streams are fetched in two calls, one for the size and one for
 * the data. Structure texts are addressed by object number, action texts by their position in the
 * list, attachments by their key. What the take methods remove is named by a number that the
 * matching put method accepts.
 */
#include "pdf/PDFBesideTexts.h"

#include <fpdf_attachment.h>
#include <fpdf_tolva_doc.h>
#include <fpdf_tolva_texts.h>

#include "pdf/PDFDocument.h"
#include "pdf/internal/PDFiumAccess.h"
#include "pdfium/EngineLock.h"
#include "pdfium/PDFiumString.h"

namespace tolva {
namespace {

// The texts of a structure element that readers show or speak in place of its content.
constexpr const char* kStructureKeys[] = {"Alt", "ActualText", "E", "T"};

// Attached files larger than this are not read: they cannot be searched as text anyway.
constexpr unsigned long kMaxAttachmentBytes = 64ul << 20;

// Borrows the string's own NUL-terminated UTF-16 buffer without a copy, so the pointer is good
// only while `text` lives unchanged.
FPDF_WIDESTRING wide(const QString& text)
{
    return reinterpret_cast<FPDF_WIDESTRING>(text.utf16());
}

// `get` takes a buffer and its length and returns a length; callers bind the document and the
// index or key in the lambda.
template <class Get>
QString text(Get&& get)
{
    return qstring(PDFiumString::utf16(std::forward<Get>(get)));
}

}  // namespace

std::vector<PDFBesideTexts::StructureText> PDFBesideTexts::structureTexts() const
{
    EngineLock lock;
    FPDF_DOCUMENT doc = PDFiumAccess::handle(document_);
    // The first call, without a buffer, gives the count. The second must report the same count, or
    // the numbers are dropped and the result is empty.
    std::vector<unsigned int> elements(FPDFTolva_GetStructElementObjectNumbers(doc, nullptr, 0));
    if (!elements.empty() &&
        FPDFTolva_GetStructElementObjectNumbers(doc, elements.data(), elements.size()) != elements.size())
        elements.clear();
    std::vector<StructureText> texts;
    for (const unsigned int element : elements) {
        // The texts of one element stay together, in the order of kStructureKeys: an element with
        // both "Alt" and "T" gives two entries.
        for (const char* key : kStructureKeys) {
            const QString value = text([&](char16_t* buffer, unsigned long length) {
                return FPDFTolva_GetObjectText(doc, element, key, buffer, length);
            });
            if (!value.isEmpty())
                texts.push_back({element, key, value});
        }
    }
    return texts;
}

bool PDFBesideTexts::setStructureText(uint32_t element, const QByteArray& key, const QString& value)
{
    EngineLock lock;
    // Null and empty differ here: a null string passes nullptr, which removes the entry, while an
    // empty one still passes a pointer, to a text of length zero.
    return FPDFTolva_SetObjectText(PDFiumAccess::handle(document_), element, key.constData(),
                                   value.isNull() ? nullptr : wide(value));
}

QStringList PDFBesideTexts::destinationNames() const
{
    EngineLock lock;
    FPDF_DOCUMENT doc = PDFiumAccess::handle(document_);
    QStringList names;
    const unsigned long count = FPDF_CountNamedDests(doc);
    for (unsigned long i = 0; i < count; ++i) {
        // An empty name is kept too, so that a position in the list is also the index
        // renameDestination hands to PDFium.
        names << text([&](char16_t* buffer, unsigned long length) {
            return FPDFTolva_GetNamedDestName(doc, int(i), buffer, length);
        });
    }
    return names;
}

bool PDFBesideTexts::renameDestination(const QString& from, const QString& to)
{
    const QStringList names = destinationNames();
    const qsizetype index = names.indexOf(from);
    // A `to` equal to `from` is refused as well, since the list already contains it.
    if (index < 0 || to.isEmpty() || names.contains(to))
        return false;
    EngineLock lock;
    return FPDFTolva_RenameNamedDest(PDFiumAccess::handle(document_), int(index), wide(to)) >= 0;
}

std::vector<PDFBesideTexts::Attachment> PDFBesideTexts::attachments() const
{
    EngineLock lock;
    FPDF_DOCUMENT doc = PDFiumAccess::handle(document_);
    std::vector<Attachment> attachments;
    const int count = FPDFDoc_GetAttachmentCount(doc);
    for (int i = 0; i < count; ++i) {
        FPDF_ATTACHMENT handle = FPDFDoc_GetAttachment(doc, i);
        // Skipping an entry shifts those after it, so a position in the result need not be the
        // index in the document; takeAttachment goes by key instead.
        if (!handle)
            continue;
        Attachment a;
        a.key = text(
            [&](char16_t* buffer, unsigned long length) { return FPDFTolva_GetAttachmentKey(doc, i, buffer, length); });
        a.name = text([&](char16_t* buffer, unsigned long length) {
            return FPDFAttachment_GetName(handle, reinterpret_cast<FPDF_WCHAR*>(buffer), length);
        });
        a.description = text([&](char16_t* buffer, unsigned long length) {
            return FPDFAttachment_GetStringValue(handle, "Desc", reinterpret_cast<FPDF_WCHAR*>(buffer), length);
        });
        unsigned long size = 0;
        // An attachment with no bytes, with more than 64 MiB (67,108,864 bytes) or with a failed
        // read stays in the list with empty content. The second call writes `size` again, and a
        // length that differs from the buffer's counts as a failure.
        if (FPDFAttachment_GetFile(handle, nullptr, 0, &size) && size > 0 && size <= kMaxAttachmentBytes) {
            a.content.resize(qsizetype(size));
            if (!FPDFAttachment_GetFile(handle, a.content.data(), size, &size) || size != ulong(a.content.size()))
                a.content.clear();
        }
        attachments.push_back(std::move(a));
    }
    return attachments;
}

uint32_t PDFBesideTexts::takeAttachment(const QString& key)
{
    EngineLock lock;
    FPDF_DOCUMENT doc = PDFiumAccess::handle(document_);
    const int count = FPDFDoc_GetAttachmentCount(doc);
    for (int i = 0; i < count; ++i) {
        const QString listed = text(
            [&](char16_t* buffer, unsigned long length) { return FPDFTolva_GetAttachmentKey(doc, i, buffer, length); });
        // The first match wins: of two entries with the same key, only the earlier one is taken.
        if (listed == key)
            return FPDFTolva_TakeAttachment(doc, i);
    }
    return 0;
}

bool PDFBesideTexts::putAttachment(const QString& key, uint32_t fileSpecification)
{
    EngineLock lock;
    return FPDFTolva_PutAttachment(PDFiumAccess::handle(document_), wide(key), fileSpecification);
}

QByteArray PDFBesideTexts::metadata() const
{
    EngineLock lock;
    FPDF_DOCUMENT doc = PDFiumAccess::handle(document_);
    const unsigned long length = FPDFTolva_GetMetadataStream(doc, nullptr, 0);
    QByteArray bytes(qsizetype(length), '\0');
    // A length of 0 skips the second call and returns the empty array.
    if (length)
        FPDFTolva_GetMetadataStream(doc, bytes.data(), length);
    return bytes;
}

bool PDFBesideTexts::setMetadata(const QByteArray& xmp)
{
    EngineLock lock;
    return FPDFTolva_SetMetadataStream(PDFiumAccess::handle(document_), xmp.constData(), ulong(xmp.size())) != 0;
}

bool PDFBesideTexts::setInformationText(const QByteArray& key, const QString& value)
{
    EngineLock lock;
    // The entry is written as a string whatever it was before, unlike PDFDocument::setAttributes,
    // which picks the type from the value.
    return FPDFTolva_SetInfoValue(PDFiumAccess::handle(document_), key.constData(), FPDF_OBJECT_STRING, wide(value));
}

uint32_t PDFBesideTexts::takeXfa()
{
    EngineLock lock;
    return FPDFTolva_TakeXFA(PDFiumAccess::handle(document_));
}

bool PDFBesideTexts::putXfa(uint32_t object)
{
    EngineLock lock;
    return FPDFTolva_PutXFA(PDFiumAccess::handle(document_), object);
}

QStringList PDFBesideTexts::actionTexts() const
{
    EngineLock lock;
    FPDF_DOCUMENT doc = PDFiumAccess::handle(document_);
    const unsigned long length = FPDFTolva_GetActionTexts(doc, nullptr, 0);
    // The length counts bytes, two for each UTF-16 unit, so 10 bytes make 5 units.
    std::vector<char16_t> units(length / 2);
    if (units.empty() || FPDFTolva_GetActionTexts(doc, units.data(), length) != length)
        return {};
    // Each text ends with a NUL.
    QStringList texts;
    size_t start = 0;
    for (size_t i = 0; i < units.size(); ++i) {
        // For the units "ab", NUL, "c", NUL the text "ab" ends at i = 2 and the next starts at 3,
        // giving "c" at i = 4. Two NULs in a row give an empty text, which keeps the positions
        // that setActionText takes.
        if (units[i] == 0) {
            texts << QString(reinterpret_cast<const QChar*>(units.data() + start), qsizetype(i - start));
            start = i + 1;
        }
    }
    return texts;
}

bool PDFBesideTexts::setActionText(int index, const QString& value)
{
    EngineLock lock;
    return FPDFTolva_SetActionText(PDFiumAccess::handle(document_), index, wide(value));
}

}  // namespace tolva
