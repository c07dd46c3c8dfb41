/*
 * Makes small documents with text, links, annotations and form fields at fixed places. The plain
 * ones hand page descriptions to makePdf; those whose objects refer to each other reserve object
 * numbers first, fill in the dictionaries afterwards and build from the catalog. The coordinates
 * and strings are what tests can rely on, so changing one here may break expectations elsewhere.
 */
#include "support/PageFixtures.h"

#include "support/PdfBuilder.h"

namespace tolva::test {

// The baselines are 600 and 570, as the second Td counts from the first. The two lines go between
// parentheses unescaped, so they must hold no unbalanced parenthesis or backslash. What is passed
// as extra follows ET and needs its own BT and ET to show text.
std::string courierContent(const std::string& extra)
{
    return "BT /F3 20 Tf 100 600 Td (" + std::string(kCourierFirstLine) + ") Tj 0 -30 Td (" +
           std::string(kCourierSecondLine) + ") Tj ET " + extra;
}

std::vector<uint8_t> courierPdf(int pageCount, int rotation)
{
    std::vector<PageSpec> pages;
    for (int i = 0; i < pageCount; ++i) {
        // Each page carries its number, counted from 1, at the bottom, so pages can be told apart
        // after being moved.
        PageSpec page{courierContent("BT /F1 14 Tf 100 100 Td (Page " + std::to_string(i + 1) + ") Tj ET")};
        // Rotation 0 leaves the entry out altogether; other values must be multiples of 90.
        if (rotation)
            page.extraEntries = "/Rotate " + std::to_string(rotation);
        pages.push_back(page);
    }
    return makePdf(pages);
}

std::vector<uint8_t> linkPdf()
{
    PdfBuilder b;
    const int catalog = b.reserve();
    const int tree = b.reserve();
    int pages[4];
    // Numbered before any link is written, because the first link's destination names the third
    // page.
    for (int& page : pages)
        page = b.reserve();
    const int content = b.addStream("", "BT /F1 14 Tf 100 700 Td (Links) Tj ET");
    // A direct destination and not an action: top edge at 500, with zoom 0 meaning that the
    // current zoom is kept. The other three links carry an /A action instead.
    const int toPage = b.add("<< /Type /Annot /Subtype /Link /Rect [100 300 300 330] /Border [0 0 0] /Dest [" +
                             ref(pages[2]) + " /XYZ 0 500 0] >>");
    const int toWeb = b.add("<< /Type /Annot /Subtype /Link /Rect [100 200 300 230] /Border [0 0 0] /A << /S /URI "
                            "/URI (https://example.org/tolva) >> >>");
    const int launch = b.add("<< /Type /Annot /Subtype /Link /Rect [100 100 300 130] /Border [0 0 0] /A << /S "
                             "/Launch /F (calc) >> >>");
    const int file = b.add("<< /Type /Annot /Subtype /Link /Rect [400 100 500 130] /Border [0 0 0] /A << /S /URI "
                           "/URI (file:///etc/passwd) >> >>");
    std::string kids;
    for (int i = 0; i < 4; ++i) {
        // Only the first page has links. All four share one content stream, so their text is the
        // same.
        const std::string annots =
            i == 0 ? " /Annots [" + ref(toPage) + " " + ref(toWeb) + " " + ref(launch) + " " + ref(file) + "]" : "";
        b.set(pages[i], "<< /Type /Page /Parent " + ref(tree) + " /MediaBox [0 0 612 792] /Resources " +
                            standardFontResources() + " /Contents " + ref(content) + annots + " >>");
        kids += ref(pages[i]) + " ";
    }
    b.set(tree, "<< /Type /Pages /Kids [" + kids + "] /Count 4 >>");
    b.set(catalog, "<< /Type /Catalog /Pages " + ref(tree) + " >>");
    return b.build(catalog);
}

std::vector<uint8_t> textFieldPdf()
{
    PdfBuilder b;
    const int catalog = b.reserve();
    const int pages = b.reserve();
    const int page = b.reserve();
    const int field = b.reserve();
    const int font = b.add("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
    const int content = b.addStream("", "");
    // The field's /DA names /Helv, which is found here in /DR; the page itself has no font
    // resources.
    b.set(catalog, "<< /Type /Catalog /Pages " + ref(pages) + " /AcroForm << /Fields [" + ref(field) +
                       "] /DR << /Font << /Helv " + ref(font) + " >> >> /DA (/Helv 12 Tf 0 g) >> >>");
    b.set(pages, "<< /Type /Pages /Kids [" + ref(page) + "] /Count 1 >>");
    b.set(page, "<< /Type /Page /Parent " + ref(pages) + " /MediaBox [0 0 612 792] /Contents " + ref(content) +
                    " /Annots [" + ref(field) + "] >>");
    // Field and widget are one dictionary, listed both in /Fields and in the page's /Annots. It
    // has neither value nor appearance stream, so whatever shows it must make the appearance
    // itself.
    b.set(field, "<< /Type /Annot /Subtype /Widget /FT /Tx /T (name) /Rect [100 600 400 630] /F 4 /P " +
                     ref(page) + " /DA (/Helv 12 Tf 0 g) >>");
    return b.build(catalog);
}

std::vector<uint8_t> sharedFontPdf(int pageCount, const std::string& prefix)
{
    PdfBuilder builder;
    // Embedded once, outside the loop, and every page's own resources refer to it. The same
    // builder must go to makePdf, as it holds the font.
    const std::string font = addEmbeddedTrueTypeFont(builder, "Liberation Sans:style=Regular", "Sans");
    std::vector<PageSpec> pages;
    for (int p = 0; p < pageCount; ++p)
        pages.push_back({"BT /F1 12 Tf 72 700 Td (" + prefix + " " + std::to_string(p + 1) + ") Tj ET", 612, 792,
                         "<< /Font << /F1 " + font + " >> >>"});
    return makePdf(builder, pages);
}

std::vector<uint8_t> sharedFieldPdf()
{
    // Ten numbers are reserved because the references run in circles: field and widgets, note and
    // popup, pages and annotations.
    PdfBuilder b;
    const int catalog = b.reserve();
    const int pages = b.reserve();
    const int first = b.reserve();
    const int second = b.reserve();
    const int field = b.reserve();
    const int firstWidget = b.reserve();
    const int secondWidget = b.reserve();
    const int note = b.reserve();
    const int popup = b.reserve();
    const int square = b.reserve();
    const int font = b.add("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
    const int firstContent = b.addStream("", "BT /F1 12 Tf 72 700 Td (The secret plan) Tj ET");
    const int secondContent = b.addStream("", "BT /F1 12 Tf 72 700 Td (Second page) Tj ET");
    b.set(catalog, "<< /Type /Catalog /Pages " + ref(pages) + " /AcroForm << /Fields [" + ref(field) +
                       "] /DR << /Font << /Helv " + ref(font) + " >> >> /DA (/Helv 12 Tf 0 g) >> >>");
    b.set(pages, "<< /Type /Pages /Kids [" + ref(first) + " " + ref(second) + "] /Count 2 >>");
    // Name, type and value sit on the field alone. Its two widgets, one per page, inherit them, so
    // a change of /V concerns both pages.
    b.set(field, "<< /FT /Tx /T (shared) /V (Ada) /DA (/Helv 12 Tf 0 g) /Kids [" + ref(firstWidget) + " " +
                     ref(secondWidget) + "] >>");
    const std::string widget = "/Type /Annot /Subtype /Widget /Rect [72 500 300 530] /F 4 /Parent " + ref(field);
    b.set(firstWidget, "<< " + widget + " /P " + ref(first) + " >>");
    b.set(secondWidget, "<< " + widget + " /P " + ref(second) + " >>");
    const Rect n = kSharedFieldNote;
    // Note and popup point at each other, by /Popup here and /Parent below, and both are listed on
    // the first page. Removing one leaves a reference in the other to deal with.
    b.set(note, "<< /Type /Annot /Subtype /Text /Rect [" + std::to_string(n.minX()) + " " + std::to_string(n.minY()) +
                    " " + std::to_string(n.maxX()) + " " + std::to_string(n.maxY()) +
                    "] /Contents (Hidden remark) /Popup " + ref(popup) + " /P " + ref(first) + " >>");
    b.set(popup, "<< /Type /Annot /Subtype /Popup /Rect [300 600 500 700] /Parent " + ref(note) + " >>");
    b.set(square, "<< /Type /Annot /Subtype /Square /Rect [300 300 400 400] /C [1 0 0] /Contents (Keep me) /P " +
                      ref(second) + " >>");
    // Only this page is turned. Rectangles and text positions stay in unrotated page space, so the
    // note's bounds are not where they appear on screen.
    b.set(first, "<< /Type /Page /Parent " + ref(pages) + " /MediaBox [0 0 612 792] /Rotate 90 /Resources " +
                     standardFontResources() + " /Contents " + ref(firstContent) + " /Annots [" + ref(firstWidget) +
                     " " + ref(note) + " " + ref(popup) + "] >>");
    // The square belongs to this page alone, while the widget ties it to the first page through
    // their common field.
    b.set(second, "<< /Type /Page /Parent " + ref(pages) + " /MediaBox [0 0 612 792] /Resources " +
                      standardFontResources() + " /Contents " + ref(secondContent) + " /Annots [" +
                      ref(secondWidget) + " " + ref(square) + "] >>");
    return b.build(catalog);
}

}  // namespace tolva::test
