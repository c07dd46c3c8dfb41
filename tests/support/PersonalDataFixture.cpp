/*
 * Builds a two-page letter whose personal data sits in several places at once: compressed page
 * content and, depending on the options, a bookmark title, the information dictionary and XMP
 * metadata. The pages come first; each option then adds its objects and appends its entry to the
 * catalog text or the trailer. The catalog is therefore added last, when its text is complete.
 */
#include "support/PersonalDataFixture.h"

#include "support/PdfBuilder.h"

namespace tolva::test {

std::vector<uint8_t> personalDataLetter(const PersonalDataLetter& options)
{
    // T* moves down by the leading set with TL, so from 700 the lines stand at 684, 668 and 652.
    // pdfLiteral escapes the parentheses of the phone number.
    const auto line = [](const std::string& text) { return pdfLiteral(text) + " Tj T*\n"; };
    const std::string first = std::string("BT /F1 12 Tf 16 TL 72 700 Td\n") + line("Dear committee,") +
                              line(std::string("my name is ") + kLetterName + ", write to " + kLetterEmail) +
                              line(std::string("or call ") + kLetterPhone + " before " + kLetterDate + ".") +
                              line(std::string("Card ") + kLetterCard + " and SSN " + kLetterSsn + " attached.") + "ET";
    // The name returns on this page, and the date here is spelled out, unlike kLetterDate.
    const std::string second = std::string("BT /F1 12 Tf 16 TL 72 700 Td\n") + line("Kind regards,") +
                               line(kLetterName) + line("Signed March 5, 2024") + "ET";

    PdfBuilder b;
    const int fonts = b.add(standardFontResources());
    const int tree = b.reserve();
    // Both page numbers are fixed before the tree and the bookmark refer to them.
    const int page1 = b.reserve(), page2 = b.reserve();
    b.set(page1, "<< /Type /Page /Parent " + ref(tree) + " /MediaBox [0 0 612 792] /Resources " + ref(fonts) +
                     " /Contents " + ref(b.addFlateStream("", first)) + " >>");
    b.set(page2, "<< /Type /Page /Parent " + ref(tree) + " /MediaBox [0 0 612 792] /Resources " + ref(fonts) +
                     " /Contents " + ref(b.addFlateStream("", second)) + " >>");
    b.set(tree, "<< /Type /Pages /Kids [" + ref(page1) + " " + ref(page2) + "] /Count 2 >>");
    std::string catalog = "<< /Type /Catalog /Pages " + ref(tree);
    if (!options.bookmarkTitle.empty()) {
        // The outline root and its item name each other, so the root's number is reserved before
        // the item is written.
        const int outlines = b.reserve();
        const int item = b.add("<< /Title " + pdfLiteral(options.bookmarkTitle) + " /Parent " + ref(outlines) +
                               " /Dest [" + ref(page2) + " /Fit] >>");
        b.set(outlines, "<< /Type /Outlines /First " + ref(item) + " /Last " + ref(item) + " /Count 1 >>");
        catalog += " /Outlines " + ref(outlines);
    }
    std::string trailer;
    if (options.hasDetails) {
        // Title and name go into the XML unescaped, so these constants must stay free of "&" and
        // "<".
        const std::string xmp = std::string("<?xpacket begin=\"\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>"
                                            "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF "
                                            "xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">"
                                            "<rdf:Description xmlns:dc=\"http://purl.org/dc/elements/1.1/\">"
                                            "<dc:title>") +
                                kLetterTitle + "</dc:title><dc:creator>" + kLetterName +
                                "</dc:creator></rdf:Description></rdf:RDF></x:xmpmeta><?xpacket end=\"w\"?>";
        // Stored without a filter, so the name stands readable in the file's raw bytes here,
        // unlike on the pages.
        catalog += " /Metadata " + ref(b.addStream("/Type /Metadata /Subtype /XML", xmp));
        const int info = b.add("<< /Title " + pdfLiteral(kLetterTitle) + " /Author " + pdfLiteral(kLetterName) + " >>");
        trailer = "/Info " + ref(info);
    }
    // Closes the dictionary left open above. With the default options this is object 9, after the
    // metadata (7) and the information dictionary (8).
    const int root = b.add(catalog + " >>");
    return b.build(root, trailer);
}

}  // namespace tolva::test
