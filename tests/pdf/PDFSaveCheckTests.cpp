// Saves never lose pages: damaged files whose trailer's /Info names the document's own structure,
// or whose catalog or page-tree root is typed /Page, save with every page; and every save is
// checked before its bytes are handed out.

#include <gtest/gtest.h>

#include "pdf/PDFDocument.h"
#include "pdfium/PDFiumDocument.h"
#include "support/PdfBuilder.h"
#include "support/PdfTestHelpers.h"
#include "support/TestFiles.h"

namespace tolva {
namespace {

using test::ref;

// Which object a damaged file's structure leans on in the wrong way.
enum class Damage { infoIsCatalog, infoIsPageTreeRoot, infoIsPage, catalogTypedPage, pageTreeRootTypedPage };

// Two pages with the words Alpha and Bravo, damaged as asked.
QByteArray damagedDocument(Damage damage)
{
    test::PdfBuilder b;
    const int pages = b.reserve();
    std::vector<int> kids;
    for (const char* word : {"Alpha", "Bravo"}) {
        const int content = b.addStream("", std::string("BT /F1 24 Tf 72 700 Td (") + word + ") Tj ET");
        kids.push_back(b.add("<< /Type /Page /Parent " + ref(pages) + " /MediaBox [0 0 612 792] /Contents " +
                             ref(content) + " /Resources " + test::standardFontResources() + " >>"));
    }
    const std::string treeType = damage == Damage::pageTreeRootTypedPage ? "/Page" : "/Pages";
    b.set(pages, "<< /Type " + treeType + " /Kids [" + ref(kids[0]) + " " + ref(kids[1]) + "] /Count 2 >>");
    const std::string catalogType = damage == Damage::catalogTypedPage ? "/Page" : "/Catalog";
    const int catalog = b.add("<< /Type " + catalogType + " /Pages " + ref(pages) + " >>");
    switch (damage) {
    case Damage::infoIsCatalog:
        return test::qbytes(b.build(catalog, "/Info " + ref(catalog)));
    case Damage::infoIsPageTreeRoot:
        return test::qbytes(b.build(catalog, "/Info " + ref(pages)));
    case Damage::infoIsPage:
        return test::qbytes(b.build(catalog, "/Info " + ref(kids[1])));
    case Damage::catalogTypedPage:
    case Damage::pageTreeRootTypedPage:
        break;
    }
    return test::qbytes(b.build(catalog));
}

// The saved bytes as independent readers see them: qpdf finds no error (the damage itself, a tree
// root typed /Page, may stay and be warned about), PDFium reads both pages with their words.
void expectBothPages(const QByteArray& bytes)
{
    test::TempDir dir;
    test::writeFile(dir / "out.pdf", test::bytesOf(bytes));
    const auto check = test::runProcess({"qpdf", "--check", (dir / "out.pdf").string()});
    EXPECT_TRUE(check.exitCode == 0 || check.exitCode == 3) << check.output;
    const auto reread = PDFDocument::fromData(bytes);
    ASSERT_TRUE(reread);
    ASSERT_EQ(reread->pageCount(), 2);
    EXPECT_EQ(reread->page(0)->string(), "Alpha");
    EXPECT_EQ(reread->page(1)->string(), "Bravo");
}

TEST(PDFSaveCheck, AttributesGoIntoADictionaryOnlyTheTrailerHolds)
{
    for (Damage damage : {Damage::infoIsCatalog, Damage::infoIsPageTreeRoot, Damage::infoIsPage}) {
        SCOPED_TRACE(int(damage));
        const auto doc = PDFDocument::fromData(damagedDocument(damage));
        ASSERT_TRUE(doc);
        // The structure's own keys are no attributes.
        EXPECT_TRUE(doc->attributes().isEmpty()) << doc->attributes().keys().join(' ').toStdString();
        doc->setAttributes({{"Title", QString("Quarterly")}});
        EXPECT_EQ(doc->attributes().value("Title").toString(), "Quarterly");
        const auto saved = doc->savedData();
        ASSERT_TRUE(saved);
        EXPECT_TRUE(saved->isClean);
        expectBothPages(saved->bytes);
        EXPECT_EQ(PDFDocument::fromData(saved->bytes)->attributes().value("Title").toString(), "Quarterly");
        // Clearing them leaves the structure alone too.
        doc->setAttributes({});
        expectBothPages(*doc->data());
    }
}

TEST(PDFSaveCheck, ACleanSaveKeepsACatalogOrTreeRootTypedPage)
{
    for (Damage damage : {Damage::catalogTypedPage, Damage::pageTreeRootTypedPage}) {
        SCOPED_TRACE(int(damage));
        const auto doc = PDFDocument::fromData(damagedDocument(damage));
        ASSERT_TRUE(doc);
        ASSERT_EQ(doc->pageCount(), 2);
        const auto saved = doc->savedData();
        ASSERT_TRUE(saved);
        EXPECT_TRUE(saved->isClean);
        expectBothPages(saved->bytes);
    }
}

TEST(PDFSaveCheck, BytesThatLosePagesFailTheCheck)
{
    const QByteArray two = test::qbytes(test::makePdf({{""}, {""}}));
    const QByteArray one = test::qbytes(test::makePdf({{""}}));
    // The second page's dictionary is gone: the tree counts it but leads nowhere.
    test::PdfBuilder b;
    const int pages = b.reserve();
    const int page = b.add("<< /Type /Page /Parent " + ref(pages) + " /MediaBox [0 0 612 792] >>");
    b.set(pages, "<< /Type /Pages /Kids [" + ref(page) + " 99 0 R] /Count 2 >>");
    const QByteArray hollow = test::qbytes(b.build(b.add("<< /Type /Catalog /Pages " + ref(pages) + " >>")));

    const auto doc = PDFiumDocument::open(test::bytesOf(two)).document;
    ASSERT_TRUE(doc);
    const struct {
        const char* name;
        QByteArray bytes;
        bool holds;
    } cases[] = {
        {"the same", two, true},
        {"a page fewer", one, false},
        {"a page without dictionary", hollow, false},
        {"cut short", two.left(two.size() / 2), false},
        {"nothing", QByteArray(), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(doc->saveHolds(test::bytesOf(c.bytes), 2), c.holds) << c.name;
}

}  // namespace
}  // namespace tolva
