#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include <QString>
#include <QStringView>

namespace tolva {

class DocumentSession;
class PDFAnnotation;
class PDFOutline;
class PDFPage;

// The session's requests that move or zoom the page view: a page by index, a page number typed by the
// user, a page link of an Ask answer, an outline entry, an annotation, a zoom. Every request does
// nothing while there is no page view. Numbers from outside (typed, in links) may be anything a
// 64-bit integer holds: they land on the first or the last page.
//
// A view over a session, made where it is needed: Navigation(session).goToPage(3). Main thread only.
class Navigation {
public:
    // The scheme of the links to a page of the document: "tolva-page://N", N the 1-based number.
    static constexpr const char* pageLinkScheme = "tolva-page";

    explicit Navigation(DocumentSession& session) : session_(session) {}

    // The page at the 0-based index, clamped to the document's pages; nothing without pages.
    void goToPage(int64_t index);
    // The page of the number typed in the page field (spaces and tabs around it allowed). False,
    // and nothing moves, when the text is no whole decimal number.
    bool goToTypedPage(const QString& text);
    // Turns automatic scaling off and zooms to the percentage.
    void setZoom(int percent);
    // Turns automatic scaling off and zooms to 100 %.
    void actualSize();
    // Follows a page link, given as the raw text of the address. False, changing nothing, for any
    // other address or a page number that is no whole decimal number.
    bool handlePageLink(const QString& url);
    // The entry's destination, or that of its go-to action; nothing for an entry with neither, or
    // whose page is no longer in the document. A destination on a replaced page leads to the page
    // that replaced it.
    void goToOutline(const PDFOutline& item);
    // The annotation's page, then its bounds there; nothing when the page is not in the document.
    void revealAnnotation(const std::shared_ptr<PDFAnnotation>& annotation, const std::shared_ptr<PDFPage>& page);

    // A whole decimal number: ASCII digits with at most one leading plus or minus sign, within
    // 64 bits; none for anything else (an empty text, a lone sign, a letter, a space).
    static std::optional<int64_t> decimalNumber(QStringView text);
    // The host of an address of the scheme `pageLinkScheme` as it is written (percent escapes left
    // as they are); none for another scheme or an address without a host.
    static std::optional<QString> pageLinkHost(const QString& url);

private:
    // The 0-based index of the 1-based page number, without overflow at the 64-bit minimum.
    static int64_t indexOfNumber(int64_t number);

    DocumentSession& session_;
};

}  // namespace tolva
