/*
 * Tests the document and page objects of the framework: opening with distinct failures, page
 * identity through removal, insertion and moves, and independent copies. Most tests build a small
 * PDF whose pages carry one word each, change it, and compare both the live object and a document
 * reread from data(). Pages are shared pointers, and comparing them checks that the very same
 * object comes back, which is what an undo relies on. Some tests also ask the engine or PDFium
 * directly, so the results don't rest on the framework alone.
 */
#include <gtest/gtest.h>

#include <fpdf_annot.h>
#include <fpdf_edit.h>

#include "engine/EngineDocument.h"
#include "engine/EnginePage.h"
#include "pdf/PDFDocument.h"
#include "pdf/PDFPage.h"
#include "pdf/internal/PDFiumAccess.h"
#include "pdfium/EngineLock.h"
#include "support/PdfBuilder.h"
#include "support/PdfTestHelpers.h"
#include "support/TestFiles.h"

namespace tolva {
namespace {

using test::ref;

// A content stream that draws one word near the top left of a Letter page. /F1 must be a font in
// the page's resources, or the word can't be shown.
std::string textContent(const std::string& word)
{
    return "BT /F1 24 Tf 72 700 Td (" + word + ") Tj ET";
}

// Pages A, B, C, D (one word each).
std::shared_ptr<PDFDocument> fourPages()
{
    auto doc = test::openDocument(test::makePdf(
        {{textContent("Alpha")}, {textContent("Bravo")}, {textContent("Charlie")}, {textContent("Delta")}}));
    EXPECT_TRUE(doc);
    return doc;
}

// Sums up the page order as the first letter of each page's text, so Alpha, Charlie, Delta reads
// "ACD". A page without text adds nothing and can't be seen in the result.
QString order(const PDFDocument& doc)
{
    QString out;
    for (int i = 0; i < doc.pageCount(); ++i)
        out += doc.page(i)->string().left(1);
    return out;
}

TEST(PDFDocument, OpenReportsNoPdfAndLockedFilesDistinctly)
{
    test::TempDir dir;
    test::writeFile(dir / "plain.pdf", test::makeOnePagePdf(textContent("Secret")));
    // qpdf takes the user password, the owner password and the key length in bits, in this order;
    // "--" ends the encryption options. The user password is the one the cases below try.
    const auto r = test::runProcess({"qpdf", "--encrypt", "letmein", "owner", "256", "--",
                                     (dir / "plain.pdf").string(), (dir / "locked.pdf").string()});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const QByteArray locked = test::qbytes(test::readFile(dir / "locked.pdf"));

    using F = PDFDocument::OpenFailure;
    // An empty failure means the file has to open. The two padded cases bracket how far into the
    // file a header is still accepted: after 200 bytes it counts, so the file is a damaged PDF;
    // after 1100 bytes it doesn't, so the file is no PDF at all.
    const struct {
        const char* name;
        QByteArray bytes;
        std::optional<QByteArray> password;
        std::optional<F> failure;
    } cases[] = {
        {"empty", QByteArray(), std::nullopt, F::notPDF},
        {"words", QByteArray("not a PDF at all"), std::nullopt, F::notPDF},
        {"header only", QByteArray("%PDF-1.7\n"), std::nullopt, F::damaged},
        {"header after junk", QByteArray(200, ' ') + "%PDF-1.4\n1 0 obj\n<< /Type /Catalog", std::nullopt, F::damaged},
        {"header too late", QByteArray(1100, ' ') + "%PDF-1.4\n", std::nullopt, F::notPDF},
        {"locked without password", locked, std::nullopt, F::passwordRequired},
        {"locked with wrong password", locked, QByteArray("nope"), F::badPassword},
        {"locked with its password", locked, QByteArray("letmein"), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = PDFDocument::open(c.bytes, c.password);
        EXPECT_EQ(result.failure, c.failure);
        // A result carries either a document or a failure, never both and never neither.
        EXPECT_EQ(bool(result.document), !c.failure);
    }
    // This shortcut takes no password and gives no reason; a locked file simply yields null.
    EXPECT_FALSE(PDFDocument::fromData(locked));
    const struct {
        F failure;
        const char* message;
    } messages[] = {
        {F::notPDF, "The file isn\u2019t a PDF Tolva can read."},
        {F::damaged, "This PDF is damaged and can\u2019t be opened."},
        {F::passwordRequired, "This PDF is locked with a password."},
        {F::badPassword, "That password didn\u2019t open the PDF."},
        {F::tooSlow, "This PDF takes too long to read and wasn\u2019t opened."},
        {F::unchecked, "This PDF couldn\u2019t be checked safely and wasn\u2019t opened."},
    };
    // The whole text is compared, so a changed wording has to be changed here too.
    for (const auto& m : messages)
        EXPECT_EQ(PDFDocument::failureMessage(m.failure), QString::fromUtf8(m.message));
    const auto unlocked = PDFDocument::open(locked, QByteArray("letmein")).document;
    EXPECT_TRUE(unlocked->isEncrypted());
    EXPECT_EQ(unlocked->page(0)->string(), "Secret");
    // Its bytes stay readable with the same password.
    const auto saved = unlocked->data();
    ASSERT_TRUE(saved);
    EXPECT_EQ(PDFDocument::open(*saved, QByteArray("letmein")).document->page(0)->string(), "Secret");
}

// The engine and the framework open through one path, so they count the pages a damaged page tree
// really holds alike, and either can read every one of them.
TEST(PDFDocument, AgreesWithTheEngineOnTheRepairedPagesOfADamagedTree)
{
    const std::vector<uint8_t> bytes = test::misCountedPageTree();
    const auto framework = test::openDocument(bytes);
    ASSERT_TRUE(framework);
    const auto engine = EngineDocument::open(bytes);
    // Both counts are fatal checks, because the loop reads pages 0 to 2 from each side.
    ASSERT_EQ(framework->pageCount(), 3);
    ASSERT_EQ(engine->pageCount(), 3);
    for (int i = 0; i < 3; ++i) {
        const QString expected = QStringLiteral("page %1").arg(i + 1);
        ASSERT_TRUE(framework->page(i)) << i;
        EXPECT_EQ(framework->page(i)->string(), expected);
        EXPECT_EQ(QString::fromStdString(engine->page(i)->text()), expected);
    }
    // The engine reports an index past the end with an exception, where the framework's page()
    // returns null.
    EXPECT_THROW(engine->page(3), EngineError);
    // Each side also has to write a file that still gives three pages when it is read again.
    EXPECT_EQ(EngineDocument::open(engine->data())->pageCount(), 3);
    EXPECT_EQ(PDFDocument::fromData(*framework->data())->pageCount(), 3);
}

TEST(PDFDocument, OwnsItsBuffer)
{
    QByteArray bytes = test::qbytes(test::makePdf({{textContent("Alpha")}, {textContent("Bravo")}}));
    auto doc = PDFDocument::fromData(bytes);
    // Overwrites the caller's buffer before letting it go. If the document shares the QByteArray,
    // fill detaches and leaves its share alone; if it had kept just a pointer, it would now read a
    // run of x.
    bytes.fill('x');
    bytes.clear();
    EXPECT_EQ(doc->pageCount(), 2);
    EXPECT_EQ(doc->page(1)->string(), "Bravo");
}

TEST(PDFDocument, PagesKeepTheirIdentity)
{
    auto doc = fourPages();
    ASSERT_EQ(doc->pageCount(), 4);
    // The pointer is held for the whole test and compared after each change.
    const auto b = doc->page(1);
    EXPECT_EQ(doc->page(1), b);
    EXPECT_EQ(doc->indexOf(b), 1);
    EXPECT_EQ(b->document(), doc);
    EXPECT_EQ(b->index(), 1);
    // Indexes outside 0 to 3 give null, on both sides of the range.
    EXPECT_FALSE(doc->page(-1));
    EXPECT_FALSE(doc->page(4));

    // Removed: no index, no document, but still the same page with its text.
    EXPECT_EQ(doc->removePage(1), b);
    EXPECT_EQ(order(*doc), "ACD");
    EXPECT_EQ(doc->indexOf(b), PDFDocument::notFound);
    EXPECT_FALSE(b->document());
    EXPECT_EQ(b->string(), "Bravo");

    // Back in at another place: the very object.
    ASSERT_TRUE(doc->insertPage(b, 3));
    EXPECT_EQ(order(*doc), "ACDB");
    EXPECT_EQ(doc->page(3), b);
    EXPECT_EQ(doc->indexOf(b), 3);
    EXPECT_FALSE(doc->insertPage(b, 0)) << "a page is in a document once";

    // Moves keep identity.
    const auto a = doc->page(0);
    // The target is the index the page has afterwards: taking A out of "ACDB" leaves "CDB", and
    // putting it in at 3 gives "CDBA". B slides from 3 to 2.
    ASSERT_TRUE(doc->movePage(0, 3));
    EXPECT_EQ(order(*doc), "CDBA");
    EXPECT_EQ(doc->page(3), a);
    EXPECT_EQ(doc->indexOf(b), 2);

    // Out-of-range requests change nothing.
    EXPECT_FALSE(doc->removePage(4));
    EXPECT_FALSE(doc->insertPage(PDFPage::blank(Rect(0, 0, 100, 100)), 5));
    EXPECT_FALSE(doc->movePage(0, 4));
    EXPECT_EQ(order(*doc), "CDBA");

    // A page of another document is not found here.
    auto other = fourPages();
    // The other document has the same words in the same places, so a lookup by content or by index
    // would wrongly find a match.
    EXPECT_EQ(doc->indexOf(other->page(0)), PDFDocument::notFound);

    // The bytes hold the new order.
    const auto saved = PDFDocument::fromData(*doc->data());
    EXPECT_EQ(order(*saved), "CDBA");
}

TEST(PDFDocument, UndoLikeSequencesPutBackTheSamePages)
{
    auto doc = fourPages();
    std::vector<std::shared_ptr<PDFPage>> before;
    for (int i = 0; i < 4; ++i)
        before.push_back(doc->page(i));
    // Delete {1, 3} from the highest index down, then restore in ascending order.
    auto d = doc->removePage(3);
    auto b = doc->removePage(1);
    EXPECT_EQ(order(*doc), "AC");
    ASSERT_TRUE(doc->insertPage(b, 1));
    // Works only after B is back. With just A and C in the document, index 3 would lie past the
    // end.
    ASSERT_TRUE(doc->insertPage(d, 3));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(doc->page(i), before[size_t(i)]) << i;
    // Restore a whole page order after a reshuffle.
    doc->movePage(0, 2);
    doc->movePage(3, 0);
    // The rest moves up after each removal, so index 0 names the next page until none is left. The
    // pages themselves live on in the vector.
    while (doc->pageCount() > 0)
        doc->removePage(0);
    // Ascending order makes each insertion an append, so the index never exceeds the count.
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(doc->insertPage(before[size_t(i)], i));
    EXPECT_EQ(order(*doc), "ABCD");
    EXPECT_EQ(PDFDocument::fromData(*doc->data())->pageCount(), 4);
}

TEST(PDFDocument, APageOfAnotherDocumentMovesAndStaysTheSameObject)
{
    auto doc = fourPages();
    auto source = test::openDocument(test::makeOnePagePdf(textContent("Echo")));
    const auto echo = source->page(0);
    // Inserting a page that belongs to another document moves it instead of copying it; copy() is
    // the way to leave the source as it was.
    ASSERT_TRUE(doc->insertPage(echo, 2));
    EXPECT_EQ(order(*doc), "ABECD");
    EXPECT_EQ(doc->page(2), echo);
    EXPECT_EQ(echo->document(), doc);
    EXPECT_EQ(source->pageCount(), 0) << "the page left its old document";
    EXPECT_EQ(echo->string(), "Echo");

    // Removed and put back, it is still that object.
    auto removed = doc->removePage(2);
    EXPECT_EQ(removed, echo);
    ASSERT_TRUE(doc->insertPage(echo, 0));
    EXPECT_EQ(order(*doc), "EABCD");
    // The source document may go; the page lives on in its new one.
    source.reset();
    EXPECT_EQ(PDFDocument::fromData(*doc->data())->page(0)->string(), "Echo");
}

TEST(PDFDocument, EmptyDocumentTakesBlankPages)
{
    auto doc = PDFDocument::create();
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->pageCount(), 0);
    const auto page = PDFPage::blank(Rect(0, 0, 612, 792));
    ASSERT_TRUE(doc->insertPage(page, 0));
    EXPECT_EQ(doc->page(0), page);
    const auto bytes = doc->data();
    ASSERT_TRUE(bytes);
    const auto reread = PDFDocument::fromData(*bytes);
    ASSERT_EQ(reread->pageCount(), 1);
    EXPECT_EQ(reread->page(0)->bounds(PDFPage::Box::media), Rect(0, 0, 612, 792));
    // The engine has to accept the written file as well, not only the framework that wrote it.
    EXPECT_NO_THROW(EngineDocument::open(test::bytesOf(*bytes)));
    // A box without width makes no page, so blank() returns null and callers have to check.
    EXPECT_FALSE(PDFPage::blank(Rect(0, 0, 0, 100)));
}

TEST(PDFPage, BlankPageKeepsAMediaBoxAwayFromTheOrigin)
{
    auto doc = fourPages();
    const auto page = PDFPage::blank(Rect(-50, 100, 300, 400));
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->document());
    EXPECT_EQ(page->bounds(PDFPage::Box::media), Rect(-50, 100, 300, 400));
    // In PDF, a page without a crop box of its own uses its media box.
    EXPECT_EQ(page->bounds(PDFPage::Box::crop), Rect(-50, 100, 300, 400));
    ASSERT_TRUE(doc->insertPage(page, 1));
    EXPECT_EQ(doc->page(1), page);
    // Insertion must not shift the box to the origin; the reread below checks the same for the
    // written file.
    EXPECT_EQ(page->bounds(PDFPage::Box::media), Rect(-50, 100, 300, 400));
    const auto reread = PDFDocument::fromData(*doc->data());
    EXPECT_EQ(reread->page(1)->bounds(PDFPage::Box::media), Rect(-50, 100, 300, 400));
    EXPECT_EQ(reread->page(1)->string(), "");
}

TEST(PDFPage, CopyIsIndependentWithRotationAndAnnotations)
{
    test::PdfBuilder b;
    const int content = b.addStream("", textContent("Foxtrot"));
    const int annot = b.add("<< /Type /Annot /Subtype /Square /Rect [100 100 200 200] /Contents (note) >>");
    // Reserved because the page refers to its parent before the parent can list the page.
    const int pages = b.reserve();
    const int page = b.add("<< /Type /Page /Parent " + ref(pages) +
                           " /MediaBox [0 0 612 792] /Rotate 90 /Contents " + ref(content) +
                           " /Annots [" + ref(annot) + "] /Resources << /Font << /F1 << /Type /Font "
                           "/Subtype /Type1 /BaseFont /Helvetica >> >> >> >>");
    b.set(pages, "<< /Type /Pages /Kids [" + ref(page) + "] /Count 1 >>");
    const int catalog = b.add("<< /Type /Catalog /Pages " + ref(pages) + " >>");
    auto doc = test::openDocument(b.build(catalog));
    const auto original = doc->page(0);

    const auto copy = original->copy();
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, original);
    EXPECT_FALSE(copy->document());
    EXPECT_EQ(copy->rotation(), 90);
    EXPECT_EQ(copy->string(), "Foxtrot");
    {
        // Calls PDFium directly on the page's handle, so the engine lock has to be held. The block
        // ends before the framework is used again, which releases the lock.
        EngineLock lock;
        EXPECT_EQ(FPDFPage_GetAnnotCount(PDFiumAccess::handle(*copy)), 1);
    }
    // Independent: rotating the copy leaves the original alone.
    copy->setRotation(180);
    EXPECT_EQ(original->rotation(), 90);

    // Insertable into another document, where it keeps rotation and annotation.
    auto other = PDFDocument::create();
    ASSERT_TRUE(other->insertPage(copy, 0));
    EXPECT_EQ(other->page(0), copy);
    const auto reread = PDFDocument::fromData(*other->data());
    ASSERT_EQ(reread->pageCount(), 1);
    EXPECT_EQ(reread->page(0)->rotation(), 180);
    // Declared last, so it is destroyed first: the lock is free again before the documents and
    // pages of this test go away.
    EngineLock lock;
    EXPECT_EQ(FPDFPage_GetAnnotCount(PDFiumAccess::handle(*reread->page(0))), 1);
}

TEST(PDFPage, RotationTakesMultiplesOfNinety)
{
    auto doc = fourPages();
    const auto page = doc->page(0);
    // The cases run in order on one page, so each starts from the rotation the previous one left.
    // Values are brought into 0 to 359: -90 becomes 270, and 450 becomes 450 - 360 = 90. The
    // refused 45 has to leave that 90 standing.
    const struct {
        int set;
        bool accepted;
        int expected;
    } cases[] = {{90, true, 90}, {-90, true, 270}, {450, true, 90}, {45, false, 90}, {180, true, 180}, {0, true, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(page->setRotation(c.set), c.accepted) << c.set;
        EXPECT_EQ(page->rotation(), c.expected) << c.set;
    }
}

}  // namespace
}  // namespace tolva
