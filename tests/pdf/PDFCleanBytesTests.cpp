// The bytes of a document hold only what it shows: pages that were removed or replaced leave no
// trace, whatever pointed at them, also after undo-like re-insertion and removal. Checked byte by
// byte (every stream inflated) and with qpdf and pdftotext as independent readers.

#include <gtest/gtest.h>

#include "engine/EngineDocument.h"
#include "pdf/PDFDocument.h"
#include "pdf/PDFOutline.h"
#include "support/PdfBuilder.h"
#include "support/PdfTestHelpers.h"
#include "support/TestFiles.h"

namespace tolva {
namespace {

using test::ref;

constexpr const char* kMarker = "Zanzibarquetzal";

// Pages "Alpha", a marker page, "Charlie". The marker page is the target of an outline entry, a
// named destination, a link on page 0 and the open action, and holds a filled form field. Its
// content stream is compressed, so only inflating finds the marker.
QByteArray markedDocument()
{
    test::PdfBuilder b;
    const int pages = b.reserve();
    const int markerPage = b.reserve();
    auto page = [&](int number, const std::string& text, const std::string& extra) {
        const int content = b.addFlateStream("", "BT /F1 18 Tf 72 700 Td (" + text + ") Tj ET");
        b.set(number, "<< /Type /Page /Parent " + ref(pages) + " /MediaBox [0 0 612 792] /Contents " + ref(content) +
                          " /Resources " + test::standardFontResources() + " " + extra + " >>");
    };
    const int link = b.add("<< /Type /Annot /Subtype /Link /Rect [72 600 200 620] /Border [0 0 0] /Dest [" +
                           ref(markerPage) + " /Fit] >>");
    const int first = b.reserve();
    page(first, "Alpha", "/Annots [" + ref(link) + "]");
    const int widget = b.add("<< /Type /Annot /Subtype /Widget /FT /Tx /T (field) /V (" + std::string(kMarker) +
                             " field) /Rect [72 500 300 520] /P " + ref(markerPage) + " >>");
    page(markerPage, std::string("Secret ") + kMarker, "/Annots [" + ref(widget) + "]");
    const int third = b.reserve();
    page(third, "Charlie", "");
    b.set(pages, "<< /Type /Pages /Kids [" + ref(first) + " " + ref(markerPage) + " " + ref(third) + "] /Count 3 >>");
    const int outlines = b.reserve();
    const int entry = b.add("<< /Title (Secret section) /Parent " + ref(outlines) + " /Dest [" + ref(markerPage) +
                            " /XYZ 0 792 0] >>");
    b.set(outlines, "<< /Type /Outlines /First " + ref(entry) + " /Last " + ref(entry) + " /Count 1 >>");
    const int catalog = b.add("<< /Type /Catalog /Pages " + ref(pages) + " /Outlines " + ref(outlines) +
                              " /OpenAction [" + ref(markerPage) + " /Fit] /AcroForm << /Fields [" + ref(widget) +
                              "] >> /Names << /Dests << /Names [(secret) [" + ref(markerPage) + " /Fit]] >> >> >>");
    return test::qbytes(b.build(catalog));
}

struct Checked {
    bool hasMarker;
    std::shared_ptr<PDFDocument> reread;
};

// Saves, checks the bytes with every reader, and says whether the marker is anywhere in them.
Checked save(const PDFDocument& doc)
{
    const auto bytes = doc.data();
    EXPECT_TRUE(bytes);
    if (!bytes)
        return {true, nullptr};
    test::TempDir dir;
    test::writeFile(dir / "out.pdf", test::bytesOf(*bytes));
    const auto check = test::runProcess({"qpdf", "--check", (dir / "out.pdf").string()});
    EXPECT_EQ(check.exitCode, 0) << check.output;
    const auto text = test::runProcess({"pdftotext", (dir / "out.pdf").string(), "-"});
    EXPECT_EQ(text.exitCode, 0) << text.output;
    EXPECT_NO_THROW(EngineDocument::open(test::bytesOf(*bytes)));
    const bool inBytes = test::inflatedPdfText(test::bytesOf(*bytes)).find(kMarker) != std::string::npos;
    const bool inText = text.output.find(kMarker) != std::string::npos;
    EXPECT_TRUE(inBytes || !inText);
    return {inBytes, PDFDocument::fromData(*bytes)};
}

QString pageWords(const PDFDocument& doc)
{
    QStringList words;
    for (int i = 0; i < doc.pageCount(); ++i)
        words << doc.page(i)->string().section(u' ', 0, 0);
    return words.join(u',');
}

TEST(PDFCleanBytes, TheFixtureShowsTheMarkerEverywhere)
{
    const auto doc = PDFDocument::fromData(markedDocument());
    const auto saved = save(*doc);
    EXPECT_TRUE(saved.hasMarker);
    EXPECT_EQ(test::inflatedPdfText(test::bytesOf(markedDocument())).find(kMarker) != std::string::npos, true);
    EXPECT_EQ(saved.reread->outlineRoot()->childAt(0)->destination()->page(), saved.reread->page(1));
}

TEST(PDFCleanBytes, AReplacedPageIsGoneAndItsDestinationsFollowTheReplacement)
{
    const auto doc = PDFDocument::fromData(markedDocument());
    const auto old = doc->page(1);
    const auto replacement = test::openDocument(test::makeOnePagePdf(
        "BT /F1 18 Tf 72 700 Td (Bravo) Tj ET"))->page(0);
    ASSERT_TRUE(doc->replacePage(old, replacement));
    EXPECT_EQ(doc->page(1), replacement);

    const auto saved = save(*doc);
    EXPECT_FALSE(saved.hasMarker);
    ASSERT_TRUE(saved.reread);
    EXPECT_EQ(pageWords(*saved.reread), "Alpha,Bravo,Charlie");
    // The outline entry now leads to the page that took the old one's place.
    const auto entry = saved.reread->outlineRoot()->childAt(0);
    EXPECT_EQ(entry->label(), "Secret section");
    EXPECT_EQ(entry->destination()->page(), saved.reread->page(1));

    // Undo brings the very page back, marker and all; redo takes it out again.
    ASSERT_TRUE(doc->replacePage(replacement, old));
    EXPECT_EQ(doc->page(1), old);
    EXPECT_TRUE(save(*doc).hasMarker);
    ASSERT_TRUE(doc->replacePage(old, replacement));
    EXPECT_FALSE(save(*doc).hasMarker);

    // Then the replacement is deleted as well: the entry is left without a page.
    ASSERT_EQ(doc->removePage(1), replacement);
    const auto afterDelete = save(*doc);
    EXPECT_FALSE(afterDelete.hasMarker);
    EXPECT_EQ(pageWords(*afterDelete.reread), "Alpha,Charlie");
    const auto dest = afterDelete.reread->outlineRoot()->childAt(0)->destination();
    EXPECT_FALSE(dest && dest->page());
}

TEST(PDFCleanBytes, ADeletedPageIsGoneAlsoAfterUndoAndRedo)
{
    const auto doc = PDFDocument::fromData(markedDocument());
    auto removed = doc->removePage(1);
    ASSERT_TRUE(removed);
    auto saved = save(*doc);
    EXPECT_FALSE(saved.hasMarker);
    EXPECT_EQ(pageWords(*saved.reread), "Alpha,Charlie");
    // The outline entry stays, without a page.
    const auto entry = saved.reread->outlineRoot()->childAt(0);
    EXPECT_EQ(entry->label(), "Secret section");
    EXPECT_FALSE(entry->destination() && entry->destination()->page());

    // Undo: the very page back in its place, with what pointed at it.
    ASSERT_TRUE(doc->insertPage(removed, 1));
    saved = save(*doc);
    EXPECT_TRUE(saved.hasMarker);
    EXPECT_EQ(saved.reread->outlineRoot()->childAt(0)->destination()->page(), saved.reread->page(1));

    // Redo, and once more for good measure.
    for (int round = 0; round < 2; ++round) {
        ASSERT_EQ(doc->removePage(1), removed);
        EXPECT_FALSE(save(*doc).hasMarker) << round;
        ASSERT_TRUE(doc->insertPage(removed, 1));
    }
    EXPECT_TRUE(save(*doc).hasMarker);
}

TEST(PDFCleanBytes, PagesAddedAndRemovedDuringTheSessionLeaveNothing)
{
    const auto doc = test::openDocument(test::makeOnePagePdf("BT /F1 18 Tf 72 700 Td (Alpha) Tj ET"));
    const auto source = PDFDocument::fromData(markedDocument());
    // A copy and a moved page, both made in this session, then removed again.
    ASSERT_TRUE(doc->insertPage(source->page(1)->copy(), 1));
    ASSERT_TRUE(doc->insertPage(source->page(1), 0));
    EXPECT_TRUE(save(*doc).hasMarker);
    doc->removePage(0);
    doc->removePage(1);
    const auto saved = save(*doc);
    EXPECT_FALSE(saved.hasMarker);
    EXPECT_EQ(pageWords(*saved.reread), "Alpha");
}

TEST(PDFCleanBytes, ObjectsThatNothingReferencesAreDropped)
{
    // An orphan object in the file, and an older revision of the page's content that an incremental
    // update replaced: neither is part of the document.
    test::PdfBuilder b;
    const int pages = b.reserve();
    b.addFlateStream("", std::string("BT (orphan ") + kMarker + ") Tj ET");
    const int content = b.addStream("", std::string("BT /F1 18 Tf 72 700 Td (Old ") + kMarker + ") Tj ET");
    const int page = b.add("<< /Type /Page /Parent " + ref(pages) + " /MediaBox [0 0 612 792] /Contents " +
                           ref(content) + " /Resources " + test::standardFontResources() + " >>");
    b.set(pages, "<< /Type /Pages /Kids [" + ref(page) + "] /Count 1 >>");
    const int catalog = b.add("<< /Type /Catalog /Pages " + ref(pages) + " >>");
    const auto original = b.build(catalog);
    std::string file(original.begin(), original.end());
    const size_t at = file.rfind("startxref");
    const std::string previousXref = file.substr(at + 10, file.find('\n', at + 10) - (at + 10));
    const std::string data = "BT /F1 18 Tf 72 700 Td (Alpha) Tj ET";
    const size_t objectOffset = file.size();
    file += std::to_string(content) + " 0 obj\n<< /Length " + std::to_string(data.size()) + " >>\nstream\n" + data +
            "\nendstream\nendobj\n";
    const size_t xrefOffset = file.size();
    char entry[32];
    std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", objectOffset);
    file += "xref\n" + std::to_string(content) + " 1\n" + entry + "trailer\n<< /Size " + std::to_string(catalog + 1) +
            " /Root " + ref(catalog) + " /Prev " + previousXref + " >>\nstartxref\n" + std::to_string(xrefOffset) +
            "\n%%EOF\n";

    const auto doc = PDFDocument::fromData(QByteArray(file.data(), qsizetype(file.size())));
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->page(0)->string(), "Alpha");
    const auto saved = save(*doc);
    EXPECT_FALSE(saved.hasMarker);
    EXPECT_EQ(pageWords(*saved.reread), "Alpha");
}

TEST(PDFCleanBytes, ANewDocumentHoldsOnlyItsPages)
{
    const auto doc = PDFDocument::create();
    const auto source = PDFDocument::fromData(markedDocument());
    ASSERT_TRUE(doc->insertPage(PDFPage::blank(Rect(0, 0, 612, 792)), 0));
    ASSERT_TRUE(doc->insertPage(source->page(1)->copy(), 1));
    EXPECT_TRUE(save(*doc).hasMarker);
    doc->removePage(1);
    const auto saved = save(*doc);
    EXPECT_FALSE(saved.hasMarker);
    EXPECT_EQ(saved.reread->pageCount(), 1);
}

}  // namespace
}  // namespace tolva
