#include "engine/DocumentTexts.h"

#include <algorithm>
#include <memory>
#include <set>

#include <fpdf_annot.h>
#include <fpdf_attachment.h>
#include <fpdf_doc.h>
#include <fpdf_formfill.h>
#include <fpdf_structtree.h>
#include <fpdf_tolva_doc.h>
#include <fpdf_tolva_texts.h>

#include "engine/Utf.h"
#include "pdfium/EngineLock.h"
#include "pdfium/PDFiumPage.h"
#include "pdfium/PDFiumString.h"

namespace tolva {
namespace {

// Enough for any real outline; a hostile one that loops or never ends is cut off here.
constexpr int kMaxOutlineEntries = 100'000;

// Enough structure elements for any real page; a hostile tree is cut off here.
constexpr int kMaxStructureElements = 100'000;

// Attached files and XFA packets larger than this are not read as text.
constexpr unsigned long kMaxAttachmentBytes = 64ul << 20;

// The annotation entries that hold text a reader sees or a tool extracts.
constexpr const char* kAnnotationKeys[] = {"Contents", "T", "Subj", "RC"};

class Collector {
public:
    explicit Collector(std::vector<DocumentText>& texts) : texts_(texts) {}

    void add(DocumentText::Place place, const std::optional<std::u16string>& text, const std::string& owner = {})
    {
        if (text && !text->empty())
            texts_.push_back({place, utf8FromUtf16(*text), owner});
    }
    void add(DocumentText::Place place, std::string text, const std::string& owner = {})
    {
        if (!text.empty())
            texts_.push_back({place, std::move(text), owner});
    }

private:
    std::vector<DocumentText>& texts_;
};

void collectOutline(FPDF_DOCUMENT doc, Collector& out)
{
    std::set<FPDF_BOOKMARK> seen;
    std::vector<FPDF_BOOKMARK> pending;
    for (FPDF_BOOKMARK b = FPDFBookmark_GetFirstChild(doc, nullptr); b; b = FPDFBookmark_GetNextSibling(doc, b)) {
        if (!seen.insert(b).second)
            break;
        pending.push_back(b);
    }
    // Depth first, each entry before its children, siblings in order.
    std::reverse(pending.begin(), pending.end());
    while (!pending.empty() && int(seen.size()) < kMaxOutlineEntries) {
        FPDF_BOOKMARK b = pending.back();
        pending.pop_back();
        out.add(DocumentText::Place::outline, PDFiumString::utf16([&](char16_t* buffer, unsigned long length) {
                    return FPDFBookmark_GetTitle(b, buffer, length);
                }));
        std::vector<FPDF_BOOKMARK> children;
        for (FPDF_BOOKMARK c = FPDFBookmark_GetFirstChild(doc, b); c; c = FPDFBookmark_GetNextSibling(doc, c)) {
            if (!seen.insert(c).second || int(seen.size()) >= kMaxOutlineEntries)
                break;
            children.push_back(c);
        }
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
}

// The name, description and, when it reads as text, content of one attached file.
void collectAttachment(FPDF_ATTACHMENT attachment, Collector& out)
{
    const std::optional<std::u16string> name = PDFiumString::utf16([&](char16_t* buffer, unsigned long length) {
        return FPDFAttachment_GetName(attachment, reinterpret_cast<FPDF_WCHAR*>(buffer), length);
    });
    const std::string owner = name ? utf8FromUtf16(*name) : std::string();
    out.add(DocumentText::Place::attachment, name, owner);
    out.add(DocumentText::Place::attachment, PDFiumString::utf16([&](char16_t* buffer, unsigned long length) {
                return FPDFAttachment_GetStringValue(attachment, "Desc", reinterpret_cast<FPDF_WCHAR*>(buffer), length);
            }),
            owner);
    unsigned long size = 0;
    if (!FPDFAttachment_GetFile(attachment, nullptr, 0, &size) || size == 0 || size > kMaxAttachmentBytes)
        return;
    std::string bytes(size, '\0');
    if (FPDFAttachment_GetFile(attachment, bytes.data(), size, &size) && size == bytes.size()) {
        if (std::optional<std::string> text = attachmentText(bytes))
            out.add(DocumentText::Place::attachment, std::move(*text), owner);
    }
}

void collectAnnotations(FPDF_DOCUMENT doc, Collector& out)
{
    FPDF_FORMFILLINFO info{};
    info.version = 2;
    std::unique_ptr<std::remove_pointer_t<FPDF_FORMHANDLE>, decltype(&FPDFDOC_ExitFormFillEnvironment)> form(
        FPDFDOC_InitFormFillEnvironment(doc, &info), &FPDFDOC_ExitFormFillEnvironment);
    const int pageCount = FPDF_GetPageCount(doc);
    for (int i = 0; i < pageCount; ++i) {
        FPDF_PAGE handle = FPDF_LoadPage(doc, i);
        if (!handle)
            continue;
        const PDFiumPage page(handle);
        const int count = FPDFPage_GetAnnotCount(handle);
        for (int a = 0; a < count; ++a) {
            FPDF_ANNOTATION annot = FPDFPage_GetAnnot(handle, a);
            if (!annot)
                continue;
            const bool isWidget = FPDFAnnot_GetSubtype(annot) == FPDF_ANNOT_WIDGET;
            for (const char* key : kAnnotationKeys) {
                // A widget's /T is (part of) its field's name, told below as such.
                if (isWidget && std::string_view(key) == "T")
                    continue;
                out.add(DocumentText::Place::annotation,
                        PDFiumString::utf16([&](char16_t* buffer, unsigned long length) {
                            return FPDFAnnot_GetStringValue(annot, key, reinterpret_cast<FPDF_WCHAR*>(buffer), length);
                        }));
            }
            // A file attached to the page by an annotation.
            if (FPDFAnnot_GetSubtype(annot) == FPDF_ANNOT_FILEATTACHMENT) {
                if (FPDF_ATTACHMENT attachment = FPDFAnnot_GetFileAttachment(annot))
                    collectAttachment(attachment, out);
            }
            if (isWidget) {
                // The whole name, so that a word in the name of a parent field is found too.
                out.add(DocumentText::Place::fieldName,
                        form ? PDFiumString::utf16([&](char16_t* buffer, unsigned long length) {
                            return FPDFAnnot_GetFormFieldName(form.get(), annot, reinterpret_cast<FPDF_WCHAR*>(buffer),
                                                              length);
                        })
                             : PDFiumString::utf16([&](char16_t* buffer, unsigned long length) {
                                   return FPDFAnnot_GetStringValue(annot, "T", reinterpret_cast<FPDF_WCHAR*>(buffer),
                                                                   length);
                               }));
            }
            if (form && isWidget) {
                out.add(DocumentText::Place::formField,
                        PDFiumString::utf16([&](char16_t* buffer, unsigned long length) {
                            return FPDFAnnot_GetFormFieldValue(form.get(), annot, reinterpret_cast<FPDF_WCHAR*>(buffer),
                                                               length);
                        }));
            }
            FPDFPage_CloseAnnot(annot);
        }
    }
}

void collectInformation(FPDF_DOCUMENT doc, Collector& out)
{
    const int count = FPDFTolva_GetInfoKeyCount(doc);
    for (int i = 0; i < count; ++i) {
        const std::string key = PDFiumString::bytes(
            [&](char* buffer, unsigned long length) { return FPDFTolva_GetInfoKey(doc, i, buffer, length); });
        if (key.empty())
            continue;
        out.add(DocumentText::Place::information, PDFiumString::utf16([&](char16_t* buffer, unsigned long length) {
                    return FPDFTolva_GetInfoValue(doc, key.c_str(), buffer, length);
                }));
    }
}

void collectMetadata(FPDF_DOCUMENT doc, std::vector<DocumentText>& texts)
{
    const unsigned long length = FPDFTolva_GetMetadataStream(doc, nullptr, 0);
    if (length == 0)
        return;
    std::string bytes(length, '\0');
    FPDFTolva_GetMetadataStream(doc, bytes.data(), length);
    // XMP is XML in UTF-8 (or, rarely, UTF-16 with a byte order mark, which reads as noise here and
    // is found by nobody else either).
    texts.push_back({DocumentText::Place::metadata, validUtf8(bytes)});
}

void collectAttachments(FPDF_DOCUMENT doc, Collector& out)
{
    const int count = FPDFDoc_GetAttachmentCount(doc);
    for (int i = 0; i < count; ++i) {
        FPDF_ATTACHMENT attachment = FPDFDoc_GetAttachment(doc, i);
        if (!attachment)
            continue;
        collectAttachment(attachment, out);
        // The key it is listed under, which readers show as its name too.
        out.add(DocumentText::Place::attachment, PDFiumString::utf16([&](char16_t* buffer, unsigned long length) {
                    return FPDFTolva_GetAttachmentKey(doc, i, buffer, length);
                }));
    }
}

// The names of named destinations, also of those that lead nowhere.
void collectDestinations(FPDF_DOCUMENT doc, Collector& out)
{
    const unsigned long count = FPDF_CountNamedDests(doc);
    for (unsigned long i = 0; i < count; ++i) {
        out.add(DocumentText::Place::destination, PDFiumString::utf16([&](char16_t* buffer, unsigned long length) {
                    return FPDFTolva_GetNamedDestName(doc, int(i), buffer, length);
                }));
    }
}

// The addresses of links and the other texts of actions that reach outside the document.
void collectActions(FPDF_DOCUMENT doc, Collector& out)
{
    const unsigned long length = FPDFTolva_GetActionTexts(doc, nullptr, 0);
    std::u16string units(length / 2, u'\0');
    if (units.empty() || FPDFTolva_GetActionTexts(doc, units.data(), length) != length)
        return;
    // Each text ends with a NUL.
    size_t start = 0;
    for (size_t end = units.find(u'\0'); end != std::u16string::npos; end = units.find(u'\0', start)) {
        out.add(DocumentText::Place::action, std::u16string(units.substr(start, end - start)));
        start = end + 1;
    }
}

// The alternate text (/Alt), replacement text (/ActualText) and title (/T) of every structure
// element that a page's tree reaches: screen readers and text extraction read them.
void collectStructure(FPDF_DOCUMENT doc, Collector& out)
{
    using StructText = unsigned long (*)(FPDF_STRUCTELEMENT, void*, unsigned long);
    constexpr StructText kTexts[] = {&FPDF_StructElement_GetAltText, &FPDF_StructElement_GetActualText,
                                     &FPDF_StructElement_GetExpansion, &FPDF_StructElement_GetTitle};
    int visited = 0;
    const int pageCount = FPDF_GetPageCount(doc);
    for (int i = 0; i < pageCount && visited < kMaxStructureElements; ++i) {
        FPDF_PAGE handle = FPDF_LoadPage(doc, i);
        if (!handle)
            continue;
        const PDFiumPage page(handle);
        std::unique_ptr<std::remove_pointer_t<FPDF_STRUCTTREE>, decltype(&FPDF_StructTree_Close)> tree(
            FPDF_StructTree_GetForPage(handle), &FPDF_StructTree_Close);
        if (!tree)
            continue;
        std::vector<FPDF_STRUCTELEMENT> pending;
        for (int c = FPDF_StructTree_CountChildren(tree.get()) - 1; c >= 0; --c) {
            if (FPDF_STRUCTELEMENT element = FPDF_StructTree_GetChildAtIndex(tree.get(), c))
                pending.push_back(element);
        }
        while (!pending.empty() && ++visited <= kMaxStructureElements) {
            FPDF_STRUCTELEMENT element = pending.back();
            pending.pop_back();
            for (const StructText text : kTexts) {
                out.add(DocumentText::Place::structure,
                        PDFiumString::utf16(
                            [&](char16_t* buffer, unsigned long length) { return text(element, buffer, length); }));
            }
            for (int c = FPDF_StructElement_CountChildren(element) - 1; c >= 0; --c) {
                if (FPDF_STRUCTELEMENT child = FPDF_StructElement_GetChildAtIndex(element, c))
                    pending.push_back(child);
            }
        }
    }
}

// The same texts of every element of the structure tree, also of those that own no content on a
// page.
void collectStructureTree(FPDF_DOCUMENT doc, Collector& out)
{
    std::vector<unsigned int> elements(FPDFTolva_GetStructElementObjectNumbers(doc, nullptr, 0));
    if (elements.empty() ||
        FPDFTolva_GetStructElementObjectNumbers(doc, elements.data(), elements.size()) != elements.size())
        return;
    for (const unsigned int element : elements) {
        for (const char* key : {"Alt", "ActualText", "E", "T"}) {
            out.add(DocumentText::Place::structure, PDFiumString::utf16([&](char16_t* buffer, unsigned long length) {
                        return FPDFTolva_GetObjectText(doc, element, key, buffer, length);
                    }));
        }
    }
}

// The XML of each packet of the form's XFA version (the template, the data filled in, ...), whose
// texts a reader of XFA forms shows in place of the fields'.
void collectXfa(FPDF_DOCUMENT doc, std::vector<DocumentText>& texts)
{
    const int count = FPDF_GetXFAPacketCount(doc);
    for (int i = 0; i < count; ++i) {
        unsigned long length = 0;
        if (!FPDF_GetXFAPacketContent(doc, i, nullptr, 0, &length) || length == 0 || length > kMaxAttachmentBytes)
            continue;
        std::string bytes(length, '\0');
        if (FPDF_GetXFAPacketContent(doc, i, bytes.data(), length, &length) && length == bytes.size())
            texts.push_back({DocumentText::Place::xfa, validUtf8(bytes)});
    }
}

}  // namespace

std::optional<std::string> attachmentText(std::string_view bytes)
{
    const auto byte = [&](size_t i) { return uint8_t(bytes[i]); };
    if (bytes.size() >= 2 && ((byte(0) == 0xFF && byte(1) == 0xFE) || (byte(0) == 0xFE && byte(1) == 0xFF))) {
        const bool little = byte(0) == 0xFF;
        std::u16string units;
        for (size_t i = 2; i + 1 < bytes.size(); i += 2)
            units.push_back(char16_t(little ? byte(i) | byte(i + 1) << 8 : byte(i) << 8 | byte(i + 1)));
        return utf8FromUtf16(units);
    }
    for (size_t i = 0; i < bytes.size(); ++i) {
        const uint8_t c = byte(i);
        if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f') || c == 0x7F)
            return std::nullopt;
    }
    const std::string_view text = bytes.substr(bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0);
    if (validUtf8(text) == text)
        return std::string(text);
    std::string latin1;
    for (const char c : text)
        appendUtf8(latin1, char32_t(uint8_t(c)));
    return latin1;
}

std::vector<DocumentText> textsBesidePages(EngineDocument& document)
{
    EngineLock lock;
    std::vector<DocumentText> texts;
    Collector out(texts);
    FPDF_DOCUMENT doc = document.handle();
    collectOutline(doc, out);
    collectAnnotations(doc, out);
    collectInformation(doc, out);
    collectMetadata(doc, texts);
    collectAttachments(doc, out);
    collectStructure(doc, out);
    collectStructureTree(doc, out);
    collectDestinations(doc, out);
    collectActions(doc, out);
    collectXfa(doc, texts);
    return texts;
}

}  // namespace tolva
