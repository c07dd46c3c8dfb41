#pragma once

// The framework's own way to the PDFium objects behind its public types. Only the framework includes
// this (its page view too): code above the framework never sees a PDFium handle, and so never calls
// PDFium past the engine lock. Every handle is used with the lock held.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QByteArray>
#include <QString>

#include <fpdfview.h>

#include "pdfium/PDFiumDocument.h"

namespace tolva {

class PDFAppearance;
class PDFDocument;
class PDFPage;
class PDFPageCompanion;
class PDFiumPage;

struct PDFiumAccess {
    // The PDFium document of a framework document.
    static const std::shared_ptr<PDFiumDocument>& store(const PDFDocument& document);
    static FPDF_DOCUMENT handle(const PDFDocument& document);

    // Tells the document that form fields came or went behind its back (a redaction took widgets off
    // a page): the form is read again.
    static void fieldsDidChange(PDFDocument& document);
    // Commits a value being typed into a field, so that a copy of its page takes it.
    static void endFieldEdit(const PDFDocument& document);

    // The PDFium document a page lives in now.
    static const std::shared_ptr<PDFiumDocument>& store(const PDFPage& page);
    static FPDF_DOCUMENT documentHandle(const PDFPage& page);
    // The page's handle, loaded on first use; null when PDFium cannot load it. Do not keep it across
    // operations that insert the page into another document.
    static FPDF_PAGE handle(const PDFPage& page);
    // Loads the page again from its dictionary, after its content was replaced there.
    static void reload(PDFPage& page);
    // Runs `body` with the page loaded: its kept handle, or one loaded for the call only (reading
    // does not need the parsed content to stay in memory). Nothing when PDFium cannot load it.
    static void withLoaded(const PDFPage& page, const std::function<void(const PDFiumPage&)>& body);

    // What lives with the page; made by its owner on first use.
    static const std::shared_ptr<PDFPageCompanion>& companion(const PDFPage& page);
    static void setCompanion(const PDFPage& page, std::shared_ptr<PDFPageCompanion> companion);

    // The document an appearance draws for, and the page objects drawn so far (handed over).
    static FPDF_DOCUMENT document(const PDFAppearance& appearance);
    static void add(PDFAppearance& appearance, FPDF_PAGEOBJECT object);
    static std::vector<FPDF_PAGEOBJECT> take(PDFAppearance& appearance);
};

// PDFium's strings as Qt's: a text that PDFium did not answer is the null QString.
inline QString qstring(const std::optional<std::u16string>& text)
{
    if (!text)
        return {};
    return QString(reinterpret_cast<const QChar*>(text->data()), qsizetype(text->size()));
}

// An empty byte string is the null QByteArray.
inline QByteArray qbytes(const std::string& bytes)
{
    return bytes.empty() ? QByteArray() : QByteArray(bytes.data(), qsizetype(bytes.size()));
}

inline QByteArray qbytes(const std::vector<uint8_t>& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

}  // namespace tolva
