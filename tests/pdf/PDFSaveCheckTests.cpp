// Saves never lose pages: damaged files whose trailer's /Info names the document's own structure,
// whose catalog or page-tree root is typed /Page, or whose page tree lists a page or a whole branch
// more than once, save with every page; and every save is checked before its bytes are handed out.

#include <gtest/gtest.h>

#include "pdf/PDFDocument.h"
#include "pdf/PDFPage.h"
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

// Page trees that readers are left to make sense of, each over the pages Alpha (A) and Bravo (B):
enum class Tree {
    pageListedTwice,    // the root lists [A B A]
    branchListedTwice,  // the root lists [N N], N lists [A B A], as PDFium's no_page_count.pdf does
    branchTypedPage,    // the root lists [N], N lists [A B A] but is typed /Page
    branchWithoutKids,  // the root lists [E A B A], E a /Pages node without /Kids
    rootWritten,        // the catalog holds the root itself, which lists [A B A]
    streamListed,       // the root lists [A B S A], S a stream typed /Page
    rootStream,         // the root, a stream, lists [A B A]
};

QByteArray damagedTree(Tree tree)
{
    test::PdfBuilder b;
    const int root = b.reserve();
    const int branch = b.reserve();
    const bool underBranch = tree == Tree::branchListedTwice || tree == Tree::branchTypedPage;
    const int parent = underBranch ? branch : root;
    std::vector<int> pages;
    for (const char* word : {"Alpha", "Bravo"}) {
        const int content = b.addStream("", std::string("BT /F1 24 Tf 72 700 Td (") + word + ") Tj ET");
        pages.push_back(b.add("<< /Type /Page /Parent " + ref(parent) + " /Contents " + ref(content) +
                              " /Resources " + test::standardFontResources() + " >>"));
    }
    const std::string kids = ref(pages[0]) + " " + ref(pages[1]) + " " + ref(pages[0]);
    const std::string rootEntries = "/Type /Pages /MediaBox [0 0 612 792] ";
    std::string catalogPages = ref(root);
    switch (tree) {
    case Tree::pageListedTwice:
        b.set(root, "<< " + rootEntries + "/Kids [" + kids + "] /Count 3 >>");
        b.set(branch, "null");
        break;
    case Tree::branchListedTwice:
        b.set(root, "<< " + rootEntries + "/Kids [" + ref(branch) + " " + ref(branch) + "] /Count 6 >>");
        b.set(branch, "<< /Type /Pages /Parent " + ref(root) + " /Kids [" + kids + "] /Count 3 >>");
        break;
    case Tree::branchTypedPage:
        b.set(root, "<< " + rootEntries + "/Kids [" + ref(branch) + "] /Count 3 >>");
        b.set(branch, "<< /Type /Page /Parent " + ref(root) + " /Kids [" + kids + "] /Count 3 >>");
        break;
    case Tree::branchWithoutKids:
        b.set(root, "<< " + rootEntries + "/Kids [" + ref(branch) + " " + kids + "] /Count 3 >>");
        b.set(branch, "<< /Type /Pages /Parent " + ref(root) + " >>");
        break;
    case Tree::rootWritten:
        catalogPages = "<< " + rootEntries + "/Kids [" + kids + "] /Count 3 >>";
        b.set(root, "null");
        b.set(branch, "null");
        break;
    case Tree::streamListed:
        b.set(root, "<< " + rootEntries + "/Kids [" + ref(pages[0]) + " " + ref(pages[1]) + " " +
                        ref(b.addStream("/Type /Page /Parent " + ref(root), "")) + " " + ref(pages[0]) +
                        "] /Count 4 >>");
        b.set(branch, "null");
        break;
    case Tree::rootStream:
        b.setStream(root, rootEntries + "/Kids [" + kids + "] /Count 3", "");
        b.set(branch, "null");
        break;
    }
    return test::qbytes(b.build(b.add("<< /Type /Catalog /Pages " + catalogPages + " >>")));
}

// The first letter of every page's word, in page order.
QString order(const PDFDocument& doc)
{
    QString out;
    for (int i = 0; i < doc.pageCount(); ++i)
        out += doc.page(i)->string().left(1);
    return out;
}

// qpdf finds no fault in the saved bytes, and qpdf, pdftotext and a reopened document find the
// pages |expected| names by their first letters.
void expectReadersFind(const QByteArray& saved, const QString& expected)
{
    test::TempDir dir;
    const auto path = (dir / "out.pdf").string();
    test::writeFile(path, test::bytesOf(saved));
    const auto check = test::runProcess({"qpdf", "--check", path});
    EXPECT_EQ(check.exitCode, 0) << check.output;
    const auto count = test::runProcess({"qpdf", "--show-npages", path});
    EXPECT_EQ(count.output, std::to_string(expected.size()) + "\n");
    const auto text = test::runProcess({"pdftotext", "-layout", path, "-"});
    QString words;
    for (const QString& page : QString::fromStdString(text.output).split('\f', Qt::SkipEmptyParts))
        words += page.trimmed().left(1);
    EXPECT_EQ(words, expected);
    const auto reread = PDFDocument::fromData(saved);
    ASSERT_TRUE(reread);
    EXPECT_EQ(order(*reread), expected);
}

// Every page a damaged tree lists is a page of its own: removing, moving and saving one touches
// that page only, and qpdf, pdftotext and a reopened document find the pages this document shows.
// So is a page under a root without an object number of its own; a stream listed as a page is none.
TEST(PDFSaveCheck, EveryPageADamagedTreeListsIsAPageOfItsOwn)
{
    const struct {
        const char* name;
        Tree tree;
        QString opened, edited;
    } cases[] = {
        {"a page listed twice", Tree::pageListedTwice, "ABA", "BA"},
        {"a branch listed twice", Tree::branchListedTwice, "ABAABA", "BAABA"},
        {"a branch typed /Page", Tree::branchTypedPage, "ABA", "BA"},
        {"a branch without /Kids", Tree::branchWithoutKids, "ABA", "BA"},
        {"the root written into the catalog", Tree::rootWritten, "ABA", "BA"},
        {"a stream listed as a page", Tree::streamListed, "ABA", "BA"},
        {"a root that is a stream", Tree::rootStream, "ABA", "BA"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto doc = PDFDocument::fromData(damagedTree(c.tree));
        ASSERT_TRUE(doc);
        ASSERT_EQ(order(*doc), c.opened);
        // The last listing goes, the first moves to the end: every other page stays.
        ASSERT_TRUE(doc->removePage(doc->pageCount() - 1));
        ASSERT_TRUE(doc->movePage(0, doc->pageCount() - 1));
        ASSERT_EQ(order(*doc), c.edited);
        const auto saved = doc->savedData();
        ASSERT_TRUE(saved);
        EXPECT_TRUE(saved->isClean);
        expectReadersFind(saved->bytes, c.edited);
    }
}

// A page-tree root without a /Kids array lists no page, whatever its /Count says (before, the
// count made pages that loaded as the root itself or not at all, and could not be removed). The
// document opens empty, and pages put into it are removed, moved and saved as in any other.
TEST(PDFSaveCheck, ARootWhoseKidsIsNoArrayListsNoPage)
{
    const auto source = PDFDocument::fromData(test::qbytes(test::makePdf(
        {{"BT /F1 24 Tf 72 700 Td (Alpha) Tj ET"}, {"BT /F1 24 Tf 72 700 Td (Bravo) Tj ET"},
         {"BT /F1 24 Tf 72 700 Td (Charlie) Tj ET"}})));
    ASSERT_TRUE(source);
    const struct {
        const char* name;
        std::string kids;
    } cases[] = {
        {"a number", "/Kids 3"},
        {"a page dictionary", "/Kids << /Type /Page /MediaBox [0 0 612 792] >>"},
        {"a reference to a page", "/Kids PAGE"},
        {"null", "/Kids null"},
        {"none", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::PdfBuilder b;
        const int pages = b.reserve();
        const int content = b.addStream("", "BT /F1 24 Tf 72 700 Td (Stray) Tj ET");
        const int page = b.add("<< /Type /Page /Parent " + ref(pages) + " /MediaBox [0 0 612 792] /Contents " +
                               ref(content) + " /Resources " + test::standardFontResources() + " >>");
        b.set(pages, "<< /Type /Pages /Count 4 " + (c.kids == "/Kids PAGE" ? "/Kids " + ref(page) : c.kids) + " >>");
        const auto doc = PDFDocument::fromData(test::qbytes(b.build(b.add("<< /Type /Catalog /Pages " +
                                                                          ref(pages) + " >>"))));
        ASSERT_TRUE(doc);
        ASSERT_EQ(doc->pageCount(), 0);
        ASSERT_TRUE(doc->insertPages(*source, {0, 1, 2}, 0));
        ASSERT_EQ(order(*doc), "ABC");
        ASSERT_TRUE(doc->removePage(2));
        ASSERT_TRUE(doc->movePage(0, 1));
        const auto saved = doc->savedData();
        ASSERT_TRUE(saved);
        EXPECT_TRUE(saved->isClean);
        expectReadersFind(saved->bytes, "BA");
    }
}

// A page-tree root typed /Page without a /Kids array is the document's one page, as PDFium's lookup
// finds it, whatever its /Count says (before, a /Count of 4 made four pages of it, none of which
// could be removed).
TEST(PDFSaveCheck, ARootTypedPageWithoutKidsIsTheOnePage)
{
    for (const std::string kids : {"", "/Kids 3 "}) {
        SCOPED_TRACE(kids);
        test::PdfBuilder b;
        const int content = b.addStream("", "BT /F1 24 Tf 72 700 Td (Root) Tj ET");
        const int pages = b.add("<< /Type /Page /Count 4 " + kids + "/MediaBox [0 0 612 792] /Contents " +
                                ref(content) + " /Resources " + test::standardFontResources() + " >>");
        const auto doc = PDFDocument::fromData(test::qbytes(b.build(b.add("<< /Type /Catalog /Pages " +
                                                                          ref(pages) + " >>"))));
        ASSERT_TRUE(doc);
        ASSERT_EQ(order(*doc), "R");
        const auto saved = doc->savedData();
        ASSERT_TRUE(saved);
        EXPECT_TRUE(saved->isClean);
        const auto reread = PDFDocument::fromData(saved->bytes);
        ASSERT_TRUE(reread);
        EXPECT_EQ(order(*reread), "R");
    }
}

// A damaged page whose /Parent is a page that is not in the tree inherits its size and fonts from
// it; the clean save drops that page and keeps what the page showed.
TEST(PDFSaveCheck, ACleanSaveKeepsWhatAPageInheritsFromAStrayParent)
{
    test::PdfBuilder b;
    const int pages = b.reserve();
    const int stray = b.add("<< /Type /Page /MediaBox [0 0 300 400] /Resources " + test::standardFontResources() + " >>");
    const int content = b.addStream("", "BT /F1 24 Tf 30 300 Td (Alpha) Tj ET");
    const int page = b.add("<< /Type /Page /Parent " + ref(stray) + " /Contents " + ref(content) + " >>");
    b.set(pages, "<< /Type /Pages /Kids [" + ref(page) + "] /Count 1 >>");
    const auto doc = PDFDocument::fromData(test::qbytes(b.build(b.add("<< /Type /Catalog /Pages " + ref(pages) + " >>"))));
    ASSERT_TRUE(doc);
    ASSERT_EQ(doc->page(0)->string(), "Alpha");
    ASSERT_EQ(doc->page(0)->bounds(PDFPage::Box::media).size.width, 300);
    const auto saved = doc->savedData();
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->isClean);
    const auto reread = PDFDocument::fromData(saved->bytes);
    ASSERT_TRUE(reread);
    ASSERT_EQ(reread->pageCount(), 1);
    EXPECT_EQ(reread->page(0)->string(), "Alpha");
    EXPECT_EQ(reread->page(0)->bounds(PDFPage::Box::media).size.width, 300);
    EXPECT_EQ(reread->page(0)->bounds(PDFPage::Box::media).size.height, 400);
}

// A damaged file lists a radio button's field in its page tree, so that the field's widgets count as
// pages (which do not load), and the widgets name a page outside the tree: the clean-up of
// references to such pages took the widgets out of the field, and so out of the tree. They stay,
// and the save stays clean (a save that reopened with fewer pages would be caught and the whole
// document saved instead, which could not prove removed content gone).
TEST(PDFSaveCheck, ASaveKeepsPageTreeEntriesThatAreAlsoFieldWidgets)
{
    test::PdfBuilder b;
    const int pages = b.reserve();
    const int field = b.reserve();
    const int content = b.addStream("", "BT /F1 24 Tf 30 300 Td (Alpha) Tj ET");
    const int page = b.add("<< /Type /Page /Parent " + ref(pages) + " /MediaBox [0 0 300 400] /Contents " +
                           ref(content) + " /Resources " + test::standardFontResources() + " >>");
    const int stray = b.add("<< /Type /Page /MediaBox [0 0 100 100] >>");
    std::string widgets;
    for (const char* rect : {"[0 0 10 10]", "[20 0 30 10]"})
        widgets += ref(b.add("<< /Type /Annot /Subtype /Widget /Parent " + ref(field) + " /P " + ref(stray) +
                             " /Rect " + rect + " >>")) + " ";
    b.set(field, "<< /FT /Btn /Ff 49152 /T (choice) /Parent " + ref(pages) + " /Kids [" + widgets + "] >>");
    b.set(pages, "<< /Type /Pages /Kids [" + ref(page) + " " + ref(field) + "] /Count 3 >>");
    const int catalog = b.add("<< /Type /Catalog /Pages " + ref(pages) + " /AcroForm << /Fields [" + ref(field) + "] >> >>");
    const auto doc = PDFDocument::fromData(test::qbytes(b.build(catalog)));
    ASSERT_TRUE(doc);
    ASSERT_EQ(doc->pageCount(), 3);
    const auto saved = doc->savedData();
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->isClean);
    const auto reread = PDFDocument::fromData(saved->bytes);
    ASSERT_TRUE(reread);
    EXPECT_EQ(reread->pageCount(), 3);
    EXPECT_EQ(reread->page(0)->string(), "Alpha");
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
