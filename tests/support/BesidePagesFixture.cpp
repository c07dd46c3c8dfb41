/*
 * Builds the bytes of a one-page PDF that carries the word Nightingale in the chosen places around
 * the page text. Each chosen place adds its own objects to the builder and appends fragments to
 * shared strings for the content, the annotations, the catalog or the trailer. The page, the page
 * tree and the catalog are written from those strings at the end, so a new place has to add its
 * fragments before that. Objects that refer to each other get a reserved number first and their
 * body later.
 */
#include "support/BesidePagesFixture.h"

#include <string>

#include "support/PdfBuilder.h"

namespace tolva::test {

// The places are independent and can be combined. With an empty set and onPage false the word is
// nowhere in the file, which gives a clean counterpart to compare with.
std::vector<uint8_t> secretBesidePage(const std::set<SecretPlace>& places, bool onPage)
{
    const auto has = [&](SecretPlace p) { return places.count(p) > 0; };
    PdfBuilder b;
    // The page names the tree as its parent and the tree lists the page as its kid, so both
    // numbers are needed before either body can be written.
    const int tree = b.reserve();
    const int page = b.reserve();
    const int helvetica = b.add("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");

    std::string content = onPage ? "BT /F1 12 Tf 72 700 Td (The Nightingale file is closed.) Tj ET\n"
                                 : "BT /F1 12 Tf 72 700 Td (The file is closed.) Tj ET\n";
    std::string annots;
    std::string catalog;
    std::string trailer;

    // The structure: a figure and a span with their marked content on the page.
    if (has(SecretPlace::alternateText) || has(SecretPlace::replacementText)) {
        // Either of the two places brings in both elements; just the /Alt or /ActualText entry
        // depends on the set. The MCID numbers 0 and 1 must match the /K values of the figure and
        // the span below.
        content += "/Figure <</MCID 0>> BDC 72 600 100 50 re f EMC\n"
                   "/Span <</MCID 1>> BDC BT /F1 12 Tf 72 560 Td (N. G.) Tj ET EMC\n";
        const int root = b.reserve();
        const int document = b.reserve();
        const int figure = b.add("<< /Type /StructElem /S /Figure /P " + ref(document) + " /Pg " + ref(page) + " /K 0" +
                                 (has(SecretPlace::alternateText) ? " /Alt (Photo of Nightingale)" : "") + " >>");
        const int span = b.add("<< /Type /StructElem /S /Span /P " + ref(document) + " /Pg " + ref(page) + " /K 1" +
                               (has(SecretPlace::replacementText) ? " /ActualText (Nightingale)" : "") + " >>");
        b.set(document,
              "<< /Type /StructElem /S /Document /P " + ref(root) + " /K [" + ref(figure) + " " + ref(span) + "] >>");
        // Key 0 of the parent tree is the page's /StructParents value, and the position in its
        // array is the MCID: 0 leads to the figure, 1 to the span.
        b.set(root, "<< /Type /StructTreeRoot /K [" + ref(document) + "] /ParentTree << /Nums [0 [" + ref(figure) +
                        " " + ref(span) + "]] >> >>");
        catalog += " /MarkInfo << /Marked true >> /StructTreeRoot " + ref(root);
    }
    if (has(SecretPlace::bookmark)) {
        const int outlines = b.reserve();
        // The destination is the top left corner of the page, which is 792 high; a zoom of 0
        // leaves the reader's zoom unchanged.
        const int item = b.add("<< /Title (Letters to Nightingale) /Parent " + ref(outlines) + " /Dest [" + ref(page) +
                               " /XYZ 0 792 0] >>");
        b.set(outlines, "<< /Type /Outlines /First " + ref(item) + " /Last " + ref(item) + " /Count 1 >>");
        catalog += " /Outlines " + ref(outlines);
    }
    if (has(SecretPlace::comment))
        annots += ref(b.add("<< /Type /Annot /Subtype /Text /Rect [400 740 420 760] /Contents (Call Nightingale at "
                            "noon) /T (Clerk) /P " +
                            ref(page) + " >>")) +
                  " ";
    // Here the word is the whole comment, with no author, while the comment above has it inside a
    // sentence.
    if (has(SecretPlace::commentAlone))
        annots += ref(b.add("<< /Type /Annot /Subtype /Text /Rect [440 740 460 760] /Contents (Nightingale) /P " +
                            ref(page) + " >>")) +
                  " ";
    // A field is a widget on the page and an entry of the form at once, so its reference goes into
    // both annots and fields.
    std::string fields;
    if (has(SecretPlace::fieldValue)) {
        // The word is in the file twice for this place: as the value /V and in the stream that
        // draws it. The box of 228 x 20 matches the widget's rectangle, 300 - 72 by 420 - 400.
        const int appearance = b.addStream("/Type /XObject /Subtype /Form /BBox [0 0 228 20] /Resources << /Font << "
                                           "/Helv " +
                                               ref(helvetica) + " >> >>",
                                           "/Tx BMC BT /Helv 12 Tf 2 5 Td (Nightingale) Tj ET EMC");
        const int field = b.add("<< /Type /Annot /Subtype /Widget /FT /Tx /T (contact) /V (Nightingale) /DA (/Helv "
                                "12 Tf 0 g) /Rect [72 400 300 420] /F 4 /P " +
                                ref(page) + " /AP << /N " + ref(appearance) + " >> >>");
        annots += ref(field) + " ";
        fields += ref(field) + " ";
    }
    // Here the word is the field's name, and the value is a plain "yes".
    if (has(SecretPlace::fieldName)) {
        const int field = b.add("<< /Type /Annot /Subtype /Widget /FT /Tx /T (Nightingale) /V (yes) /DA (/Helv 12 "
                                "Tf 0 g) /Rect [72 370 300 390] /F 4 /P " +
                                ref(page) + " >>");
        annots += ref(field) + " ";
        fields += ref(field) + " ";
    }
    std::string xfa;
    if (has(SecretPlace::xfaForm)) {
        const int field = b.add("<< /Type /Annot /Subtype /Widget /FT /Tx /T (reply) /V (yes) /DA (/Helv 12 Tf 0 g) "
                                "/Rect [72 340 300 360] /F 4 /P " +
                                ref(page) + " >>");
        annots += ref(field) + " ";
        fields += ref(field) + " ";
        // The four streams are pieces of one XML document: the first opens the xdp element and the
        // last closes it, so their order in the /XFA array matters. The word is in the template's
        // caption and again in the data.
        const int xdp = b.addStream("", "<xdp:xdp xmlns:xdp=\"http://ns.adobe.com/xdp/\">");
        const int tmpl = b.addFlateStream(
            "", "<template xmlns=\"http://www.xfa.org/schema/xfa-template/3.3/\"><subform name=\"form1\"><field "
                "name=\"reply\"><caption><value><text>Ask Nightingale</text></value></caption></field></subform>"
                "</template>");
        const int data = b.addStream("", "<xfa:datasets xmlns:xfa=\"http://www.xfa.org/schema/xfa-data/1.0/\">"
                                         "<xfa:data><form1><reply>yes</reply><contact>Nightingale</contact></form1>"
                                         "</xfa:data></xfa:datasets>");
        const int end = b.addStream("", "</xdp:xdp>");
        xfa = " /XFA [(preamble) " + ref(xdp) + " (template) " + ref(tmpl) + " (datasets) " + ref(data) +
              " (postamble) " + ref(end) + "]";
    }
    // The XFA place adds a field of its own, so fields is never empty when xfa is set and the
    // entry is not lost. /DR supplies the font that the fields' /DA strings call /Helv.
    if (!fields.empty())
        catalog += " /AcroForm << /Fields [" + fields + "] /DR << /Font << /Helv " + ref(helvetica) +
                   " >> >> /DA (/Helv 0 Tf 0 g)" + xfa + " >>";

    std::string names;
    if (has(SecretPlace::destinationName)) {
        // The link finds its target by this string, so the key here and the link's /Dest must stay
        // identical.
        names += " /Dests << /Names [(Nightingale notes) [" + ref(page) + " /XYZ 0 792 0]] >>";
        annots += ref(b.add("<< /Type /Annot /Subtype /Link /Rect [72 300 200 320] /Border [0 0 0] /Dest "
                            "(Nightingale notes) >>")) +
                  " ";
    }
    std::string files;
    // Appends a pair, the name and its file specification, which is the form the /Names array
    // needs.
    const auto attach = [&](const std::string& name, const std::string& data) {
        const int file = b.addFlateStream("/Type /EmbeddedFile", data);
        const int fileSpec = b.add("<< /Type /Filespec /F " + pdfLiteral(name) + " /UF " + pdfLiteral(name) +
                               " /EF << /F " + ref(file) + " >> >>");
        files += pdfLiteral(name) + " " + ref(fileSpec) + " ";
    };
    // Listed in the order of their names, as a name tree must be.
    if (has(SecretPlace::attachmentName))
        attach("Nightingale.txt", "A short note.\n");
    // The file's name is harmless and the word is in its data. It has to come second: names
    // compare by bytes, and 'N' (78) is before 'c' (99).
    if (has(SecretPlace::attachmentContent))
        attach("contacts.csv", "name,phone\nNightingale,555-0100\n");
    if (!files.empty())
        names += " /EmbeddedFiles << /Names [" + files + "] >>";
    if (!names.empty())
        catalog += " /Names <<" + names + " >>";

    // The address has the word in lower case, so a search that respects case does not find it
    // here.
    if (has(SecretPlace::linkTarget))
        annots += ref(b.add("<< /Type /Annot /Subtype /Link /Rect [72 250 200 270] /Border [0 0 0] /A << /S /URI "
                            "/URI (https://example.com/nightingale) >> >>")) +
                  " ";
    // This file hangs on the annotation and is not listed in the name tree, so looking through
    // /EmbeddedFiles does not reach it.
    if (has(SecretPlace::fileAnnotation)) {
        const int file = b.addFlateStream("/Type /EmbeddedFile", "Ask Nightingale.\n");
        annots += ref(b.add("<< /Type /Annot /Subtype /FileAttachment /Rect [500 740 520 760] /FS << /Type "
                            "/Filespec /F (notes.txt) /UF (notes.txt) /EF << /F " +
                            ref(file) + " >> >> >>")) +
                  " ";
    }
    // The author is recorded twice, in the XMP stream and in the trailer's /Info, so removing one
    // leaves the other.
    if (has(SecretPlace::details)) {
        const std::string xmp = "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF "
                                "xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\"><rdf:Description "
                                "xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:title>Notes</dc:title>"
                                "<dc:creator>Nightingale</dc:creator></rdf:Description></rdf:RDF></x:xmpmeta>";
        catalog += " /Metadata " + ref(b.addStream("/Type /Metadata /Subtype /XML", xmp));
        trailer = "/Info " + ref(b.add("<< /Title (Notes) /Author (Nightingale) >>"));
    }

    std::string pageEntries = "/Type /Page /Parent " + ref(tree) +
                              " /MediaBox [0 0 612 792] /Resources << /Font << /F1 " + ref(helvetica) +
                              " >> >> /Contents " + ref(b.addStream("", content));
    if (!annots.empty())
        pageEntries += " /Annots [" + annots + "]";
    // The same condition as for the structure above: the key 0 has a meaning only when the parent
    // tree was written.
    if (has(SecretPlace::alternateText) || has(SecretPlace::replacementText))
        pageEntries += " /StructParents 0";
    b.set(page, "<< " + pageEntries + " >>");
    b.set(tree, "<< /Type /Pages /Kids [" + ref(page) + "] /Count 1 >>");
    const int root = b.add("<< /Type /Catalog /Pages " + ref(tree) + catalog + " >>");
    return b.build(root, trailer);
}

}  // namespace tolva::test
