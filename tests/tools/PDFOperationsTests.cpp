/*
 * Runs the whole-file PDF operations from the outside: a named file of bytes goes in, bytes come
 * out, and the result is opened again to see what a reader would find there. The input PDFs are
 * built in memory, so the expected text, links and rotation are known beforehand. Operations
 * report trouble by throwing a Failure, which failureOf turns into a value whose kind, detail and
 * message can be compared. Page text is read back through pageTexts, while PDFium, qpdf and
 * pdftotext look at what that text does not show. Messages with a page count need the application
 * object first, as their plural forms come from its catalogue.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <fpdf_annot.h>
#include <fpdf_doc.h>
#include <fpdf_edit.h>
#include <fpdfview.h>

#include "pdf/PDFDocument.h"
#include "pdf/PDFOutline.h"
#include "pdf/PDFPage.h"
#include "support/GuiApplication.h"
#include "support/PdfBuilder.h"
#include "support/PdfTestHelpers.h"
#include "support/PersonalDataFixture.h"
#include "support/RedactionChecks.h"
#include "support/ScanFixtures.h"
#include "support/TestFiles.h"
#include "tools/PDFOperations.h"
#include "tools/TextRecognizer.h"

namespace tolva {
namespace {

using PDFOperations::Failure;

// Both ends are included and zero-based: range(2, 9) stands for pages 3 to 10, which is what "3-"
// means in a document of ten pages. With from above to, the loop does not run and the set is
// empty.
std::set<int> range(int from, int to)
{
    std::set<int> indexes;
    for (int i = from; i <= to; ++i)
        indexes.insert(i);
    return indexes;
}

// The failure an operation throws; fails the test when it throws none.
template <typename Operation>
Failure failureOf(Operation operation)
{
    // Only a Failure is caught. Another type of exception leaves this function, and GoogleTest
    // reports it against the running test.
    try {
        operation();
    } catch (const Failure& failure) {
        return failure;
    }
    // ADD_FAILURE records the failure but does not leave the function, so something must still be
    // returned. The record, not the returned value, is what fails the test, which matters for
    // tests that expect Kind::empty.
    ADD_FAILURE() << "no failure";
    return Failure::empty();
}

// A page that says its number, "Page 1", "Page 2" ...
test::PageSpec numberedPage(int number, const std::string& extraEntries = {})
{
    // The page measures 612 by 792 points, US Letter. PDF counts y upwards from the bottom, so a
    // baseline at 700 is near the top.
    return {"BT /F1 24 Tf 72 700 Td (Page " + std::to_string(number) + ") Tj ET", 612, 792, {}, extraEntries};
}

// The name is a label for failure messages; nothing is written to disk under it. The pages say
// "Page 1" up to the given number, so texts from several such files repeat.
PDFOperations::File numberedFile(const QString& name, int pages)
{
    std::vector<test::PageSpec> specs;
    for (int i = 1; i <= pages; ++i)
        specs.push_back(numberedPage(i));
    return {name, test::qbytes(test::makePdf(specs))};
}

// The text of every page of a PDF, as the framework reads it.
std::vector<QString> pageTexts(const QByteArray& bytes)
{
    std::vector<QString> texts;
    const auto document = PDFDocument::fromData(bytes);
    // EXPECT_TRUE goes on after a failure, which is why the loop tests the document again: a PDF
    // that does not open gives a recorded failure and an empty list instead of a null dereference.
    EXPECT_TRUE(document);
    for (int i = 0; document && i < document->pageCount(); ++i)
        texts.push_back(document->page(i)->text()->string.trimmed());
    return texts;
}

// The text counts pages from 1, the result from 0. The result is a set, so order and repeats in
// the text are lost: "3, 1" gives {0, 2} and "1,1,1" gives {0}.
TEST(PDFOperationsPageIndexes, TheRangeTable)
{
    // What is tolerated: open ends, which reach to the first or last page ("-4" is indexes 0 to
    // 3); spaces, tabs and the no-break space U+00A0 around numbers; an empty item between commas;
    // a plus sign; leading zeros.
    const std::pair<const char*, std::set<int>> good[] = {
        {"1-3, 5", {0, 1, 2, 4}}, {"3, 1", {0, 2}},     {"1,1,1", {0}},      {"3-", range(2, 9)}, {"-4", range(0, 3)},
        {"-", range(0, 9)},       {"1 - 3", {0, 1, 2}}, {"2 , , 4", {1, 3}}, {"+3", {2}},         {"007", {6}},
        {"\t2\u00A0", {1}},       {"10", {9}},
    };
    for (const auto& [text, indexes] : good)
        EXPECT_EQ(PDFOperations::pageIndexes(QString::fromUtf8(text), 10), indexes) << text;

    // What is refused: nothing but separators, page 0, a range running backwards, two dashes, an
    // en dash in place of the hyphen, and a line break even at the end, although a tab passes. The
    // last number does not fit in 64 bits and must still be a bad range, not a page past the end.
    const char* const bad[] = {"",     " , ,", "0",    "4-2", "1-2-3",        "1\u20133", "1, x", "1\n",
                               "2-\n3", "-0",   "++1",  "1.5", "99999999999999999999"};
    for (const char* text : bad) {
        const Failure failure = failureOf([&] { PDFOperations::pageIndexes(QString::fromUtf8(text), 10); });
        EXPECT_EQ(failure.kind(), Failure::Kind::badRange) << text;
        // The whole text, untrimmed, goes into the message.
        EXPECT_EQ(failure.detail(), QString::fromUtf8(text));
    }
    EXPECT_EQ(failureOf([] { PDFOperations::pageIndexes("1, x", 10); }).errorDescription(),
              QString::fromUtf8("\u201C1, x\u201D isn't a page range Tolva understands. Try something like 1-3, 5."));

    // Past the last page: the message says how many pages there are, in the application's English
    // plural forms (its catalogue).
    test::guiApplication();
    // One page too many refuses the whole text: in "3, 40-41" page 3 exists, yet the range is not
    // cut down to it. "12-" starts behind page 10 and counts as past the end, not as a backwards
    // range.
    for (const char* text : {"11", "2-11", "12-", "3, 40-41"}) {
        const Failure failure = failureOf([&] { PDFOperations::pageIndexes(QString::fromUtf8(text), 10); });
        EXPECT_EQ(failure.kind(), Failure::Kind::pastTheEnd) << text;
        EXPECT_EQ(failure.detail(), QString::fromUtf8(text));
        EXPECT_EQ(failure.pageCount(), 10);
    }
    EXPECT_EQ(failureOf([] { PDFOperations::pageIndexes("2-11", 10); }).errorDescription(),
              QString::fromUtf8("\u201C2-11\u201D goes past the last page: the document has 10 pages."));
    EXPECT_EQ(failureOf([] { PDFOperations::pageIndexes("2", 1); }).errorDescription(),
              QString::fromUtf8("\u201C2\u201D goes past the last page: the document has 1 page."));

    // A document without pages has no range at all.
    for (const char* text : {"1", "-", "1-"})
        EXPECT_EQ(failureOf([&] { PDFOperations::pageIndexes(text, 0); }).kind(), Failure::Kind::badRange) << text;
}

TEST(PDFOperationsExtract, KeepsTheChosenPagesWithTheirAnnotationsLinksAndRotation)
{
    // Page 2 links to page 3 and to page 1 and carries a note; page 3 is turned.
    test::PdfBuilder b;
    // Links name their target page by object number, and page 2 links both forwards and backwards.
    // The numbers are therefore reserved first and the page objects filled in later with set.
    const int page1 = b.reserve(), page2 = b.reserve(), page3 = b.reserve();
    // The rectangle is left, bottom, right, top, so the point (100, 610) used below lies inside
    // this link, and (100, 570) inside the next one.
    const int toPage3 = b.add("<< /Type /Annot /Subtype /Link /Rect [72 600 200 620] /Border [0 0 0] /Dest [" +
                              test::ref(page3) + " /XYZ 0 792 0] >>");
    const int toPage1 = b.add("<< /Type /Annot /Subtype /Link /Rect [72 560 200 580] /Border [0 0 0] /Dest [" +
                              test::ref(page1) + " /Fit] >>");
    const int note = b.add("<< /Type /Annot /Subtype /Text /Rect [300 600 320 620] /Contents (A note) >>");
    const int fonts = b.add(test::standardFontResources());
    const int tree = b.reserve();
    // The pages share one font resource object, while each call adds its own content stream. The
    // extra entries go straight into the page dictionary, which is how page 2 gets its annotations
    // and page 3 its rotation.
    const auto page = [&](int number, int self, const std::string& extra) {
        const int content = b.addStream("", "BT /F1 24 Tf 72 700 Td (Page " + std::to_string(number) + ") Tj ET");
        b.set(self, "<< /Type /Page /Parent " + test::ref(tree) + " /MediaBox [0 0 612 792] /Resources " +
                        test::ref(fonts) + " /Contents " + test::ref(content) + " " + extra + " >>");
    };
    page(1, page1, "");
    page(2, page2, "/Annots [" + test::ref(toPage3) + " " + test::ref(toPage1) + " " + test::ref(note) + "]");
    page(3, page3, "/Rotate 90");
    b.set(tree, "<< /Type /Pages /Kids [" + test::ref(page1) + " " + test::ref(page2) + " " + test::ref(page3) +
                    "] /Count 3 >>");
    const int catalog = b.add("<< /Type /Catalog /Pages " + test::ref(tree) + " >>");
    const PDFOperations::File file{"Links.pdf", test::qbytes(b.build(catalog))};

    // The range names page 3 first, but the indexes form a set, so the pages come out in document
    // order.
    const QByteArray extracted = PDFOperations::extractPages(file, "3, 2");
    EXPECT_EQ(pageTexts(extracted), (std::vector<QString>{"Page 2", "Page 3"}));
    {
        test::PdfiumFile pdf(extracted);
        ASSERT_TRUE(pdf.firstPage());
        // The two links and the note all come along, even the link whose target page stays behind.
        ASSERT_EQ(FPDFPage_GetAnnotCount(pdf.firstPage()), 3);
        // The link to page 3 leads to its copy, the second page; the one to page 1, which was not
        // taken, leads nowhere.
        FPDF_LINK link = FPDFLink_GetLinkAtPoint(pdf.firstPage(), 100, 610);
        ASSERT_TRUE(link);
        FPDF_DEST dest = FPDFLink_GetDest(pdf.document(), link);
        ASSERT_TRUE(dest);
        // The target had index 2 in the source and has index 1 here, so a destination that was not
        // adjusted would show.
        EXPECT_EQ(FPDFDest_GetDestPageIndex(pdf.document(), dest), 1);
        FPDF_LINK dropped = FPDFLink_GetLinkAtPoint(pdf.firstPage(), 100, 570);
        // Either outcome will do: no link at that point, or a link without a page behind it, for
        // which PDFium gives -1.
        EXPECT_TRUE(!dropped ||
                    FPDFDest_GetDestPageIndex(pdf.document(), FPDFLink_GetDest(pdf.document(), dropped)) < 0);
        FPDF_PAGE second = FPDF_LoadPage(pdf.document(), 1);
        ASSERT_TRUE(second);
        // PDFium counts quarter turns clockwise, so 1 stands for /Rotate 90.
        EXPECT_EQ(FPDFPage_GetRotation(second), 1);
        // A page has to be closed before its document, which goes when pdf leaves this block.
        FPDF_ClosePage(second);
    }
    // Checks the file structure, which a tolerant reader could pass over. qpdf exits with 0 when
    // it finds neither errors nor warnings; without the tool this step is skipped.
    if (test::haveTool("qpdf")) {
        test::TempDir dir;
        test::writeFile(dir / "out.pdf", test::bytesOf(extracted));
        EXPECT_EQ(test::runProcess({"qpdf", "--check", (dir / "out.pdf").string()}).exitCode, 0);
    }
}

TEST(PDFOperationsExtract, Failures)
{
    const PDFOperations::File file = numberedFile("Ten.pdf", 10);
    EXPECT_EQ(failureOf([&] { PDFOperations::extractPages(file, "1, x"); }).kind(), Failure::Kind::badRange);
    EXPECT_EQ(failureOf([&] { PDFOperations::extractPages(file, "11"); }).kind(), Failure::Kind::pastTheEnd);
    // The range is good here, so the failure comes from the bytes, and the message names the file
    // instead of the range.
    const Failure unreadable = failureOf([] { PDFOperations::extractPages({"Notes.pdf", "not a PDF"}, "1"); });
    EXPECT_EQ(unreadable.kind(), Failure::Kind::unreadable);
    EXPECT_EQ(unreadable.errorDescription(), QString::fromUtf8("\u201CNotes.pdf\u201D isn\u2019t a PDF Tolva can read."));
    // A PDF without pages does open, so the failure is about the range and not about an unreadable
    // file.
    EXPECT_EQ(
        failureOf([] { PDFOperations::extractPages({"Empty.pdf", test::qbytes(test::makePdf({}))}, "1"); }).kind(),
        Failure::Kind::badRange);
}

TEST(PDFOperationsMerge, EveryPageOfEveryFileInOrder)
{
    // Numbering starts again in each file, so the texts show the order of the files as well as
    // that of the pages within them: 2 + 1 + 3 pages.
    const QByteArray merged = PDFOperations::merge(
        {numberedFile("A.pdf", 2), numberedFile("B.pdf", 1), numberedFile("C.pdf", 3)});
    EXPECT_EQ(pageTexts(merged), (std::vector<QString>{"Page 1", "Page 2", "Page 1", "Page 1", "Page 2", "Page 3"}));
    // One file alone is copied whole.
    EXPECT_EQ(pageTexts(PDFOperations::merge({numberedFile("A.pdf", 2)})).size(), 2u);
}

TEST(PDFOperationsMerge, Failures)
{
    // A file that does not open fails the merge at once, named, also after a good one.
    const Failure unreadable = failureOf([] {
        // The broken file begins with a PDF header but has no objects behind it, so looking at the
        // header alone would not reveal it.
        PDFOperations::merge({numberedFile("A.pdf", 1), {"Broken.pdf", "%PDF-1.7 nothing"}, numberedFile("C.pdf", 1)});
    });
    EXPECT_EQ(unreadable.kind(), Failure::Kind::unreadable);
    EXPECT_EQ(unreadable.detail(), "Broken.pdf");
    // Nothing to merge.
    EXPECT_EQ(failureOf([] { PDFOperations::merge({}); }).kind(), Failure::Kind::empty);
    EXPECT_EQ(failureOf([] { PDFOperations::merge({}); }).errorDescription(), "There were no pages to work with.");
    const PDFOperations::File noPages{"None.pdf", test::qbytes(test::makePdf({}))};
    // Both files open, so neither is unreadable; it is the total of zero pages that fails.
    EXPECT_EQ(failureOf([&] { PDFOperations::merge({noPages, noPages}); }).kind(), Failure::Kind::empty);
}

TEST(PDFOperationsCompress, AFileThatCannotShrinkComesBackByteForByte)
{
    const PDFOperations::File file = numberedFile("Text.pdf", 2);
    // The same bytes are expected, not just the same text: when nothing is gained, the input is
    // handed back instead of a rewritten file.
    EXPECT_EQ(PDFOperations::compress(file, CompressionSettings::smallest), file.bytes);

    // A scan stored at 300 dpi shrinks at 96 dpi and keeps its pages.
    const PDFOperations::File scan{"Scan.pdf", test::qbytes(test::scannedDocument({{{"Some words"}}, {{"More"}}}))};
    const QByteArray smaller = PDFOperations::compress(scan, CompressionSettings::smallest);
    // An operation that handed back its input each time would pass the check above but fail this
    // one.
    EXPECT_LT(smaller.size(), scan.bytes.size());
    EXPECT_EQ(PDFDocument::fromData(smaller)->pageCount(), 2);

    EXPECT_EQ(failureOf([] { PDFOperations::compress({"Junk.pdf", "junk"}, CompressionSettings::balanced); }).detail(),
              "Junk.pdf");
}

// Reads every page as one line of fixed words.
class OneLineRecognizer final : public TextRecognizer {
public:
    // The arguments have no names because the answer does not depend on them, which makes the text
    // a marker for pages that went through recognition.
    std::vector<LineObservation> recognize(const PixelImage&, double) override
    {
        // The second point differs from the first in x alone and the third in y alone, so the line
        // is upright, 0.5 wide and 0.03 high.
        return {{"Recognised words", {0.1, 0.8}, {0.6, 0.8}, {0.1, 0.83}}};
    }
};

TEST(PDFOperationsMakeSearchable, ScannedPagesGetTextOthersStayAsTheyAre)
{
    const QByteArray scans = test::qbytes(
        test::scannedDocument({{{"Scanned"}}, {{"Turned", "scan"}, 14, 300, "/Rotate 270"}}));
    // merge builds the mixed file, so the rotation checked below has to survive both the merge and
    // the recognition.
    const QByteArray mixed = PDFOperations::merge({{"Scans.pdf", scans}, numberedFile("Text.pdf", 1)});
    OneLineRecognizer recognizer;
    const QByteArray searchable = PDFOperations::makeSearchable({"Mixed.pdf", mixed}, recognizer);
    EXPECT_EQ(pageTexts(searchable), (std::vector<QString>{"Recognised words", "Recognised words", "Page 1"}));
    const auto document = PDFDocument::fromData(searchable);
    EXPECT_EQ(document->page(1)->rotation(), 270);

    // Without scans nothing is read, and the pages stay.
    const QByteArray text = numberedFile("Text.pdf", 2).bytes;
    // The recognizer would turn these pages into "Recognised words" if it were asked about pages
    // that already have text.
    EXPECT_EQ(pageTexts(PDFOperations::makeSearchable({"Text.pdf", text}, recognizer)), pageTexts(text));
    EXPECT_EQ(failureOf([&] { PDFOperations::makeSearchable({"Junk.pdf", "junk"}, recognizer); }).kind(),
              Failure::Kind::unreadable);
}

std::vector<uint8_t> bytesVector(const QByteArray& bytes)
{
    // The char iterators select the range constructor, and converting to uint8_t keeps the byte
    // values above 127.
    return {bytes.begin(), bytes.end()};
}

const std::set<RedactionPattern> kEveryPattern{RedactionPattern::email, RedactionPattern::phone, RedactionPattern::card,
                                               RedactionPattern::ssn, RedactionPattern::date};

TEST(PDFOperationsRedact, ThePhraseAndThePersonalDataLeaveNoTrace)
{
    const PDFOperations::File file{"Letter.pdf", test::qbytes(test::personalDataLetter())};
    // The phrase has outer spaces and mixed case but must still find "Jane Doe". The last argument
    // asks for the document details to be cleared.
    const PDFOperations::Redacted redacted = PDFOperations::redact(file, "  jane DOE ", kEveryPattern, true);
    EXPECT_GE(redacted.matches, 8);
    EXPECT_TRUE(redacted.report.isClean());
    EXPECT_GT(redacted.report.charactersRemoved, 60);
    const std::vector<uint8_t> bytes = bytesVector(redacted.bytes);
    // The two names are looked for singly as well, since half a name left behind would still be a
    // trace. An empty string from traceOf means that nothing was found.
    for (const char* word : {"Jane", "Doe", test::kLetterEmail, test::kLetterPhone, test::kLetterSsn,
                             test::kLetterDate, "March 5, 2024", test::kLetterTitle})
        EXPECT_EQ(test::traceOf(bytes, word), "") << word;
    // Pieces of the numbers are too short to look for among all the file's bytes, where cross-reference offsets
    // and the random document ID hold such digits by chance; no reading of the pages may show them.
    const std::string pageText = test::pdftotextOf(bytes);
    for (const char* piece : {"555", "4111"})
        EXPECT_EQ(pageText.find(piece), std::string::npos) << piece;
    // The counterpart to the searches above, which a redaction that blanked whole pages would pass
    // as well.
    for (const char* word : test::kLetterKeptWords)
        EXPECT_NE(test::pdftotextOf(bytes).find(word), std::string::npos) << word;
    // The details went, their XMP with them.
    const auto document = PDFDocument::fromData(redacted.bytes);
    EXPECT_TRUE(document->attributes().isEmpty());
    EXPECT_FALSE(document->hasMetadataStream());
}

TEST(PDFOperationsRedact, WordsBesideThePagesAreTakenOutOfThemAndListed)
{
    // The name also stands in a bookmark, and, with the details kept, in the author.
    const PDFOperations::File bookmarked{
        "Letter.pdf", test::qbytes(test::personalDataLetter({.bookmarkTitle = "Letters of Jane Doe"}))};
    const PDFOperations::Redacted titled = PDFOperations::redact(bookmarked, "Jane Doe", {}, true);
    // The report quotes the bookmark as it reads after the removal, so it does not repeat the
    // removed name. The details were cleared as a whole and get no line of their own.
    EXPECT_EQ(titled.report.cleaned, std::vector<std::string>{"Removed from the bookmark \u201CLetters of\u201D"});
    EXPECT_EQ(PDFDocument::fromData(titled.bytes)->outlineRoot()->childAt(0)->label(), "Letters of");
    EXPECT_EQ(test::traceOf(bytesVector(titled.bytes), "Jane Doe"), "");

    const PDFOperations::File letter{"Letter.pdf", test::qbytes(test::personalDataLetter())};
    // With false the details stay, so the phrase is cut out of them instead, once in the document
    // details and once in the XMP copy. The title does not contain the phrase and survives.
    const PDFOperations::Redacted detailed = PDFOperations::redact(letter, "jane doe", {}, false);
    EXPECT_EQ(detailed.report.cleaned,
              (std::vector<std::string>{"Removed from the document details", "Removed from the XMP metadata"}));
    EXPECT_EQ(PDFDocument::fromData(detailed.bytes)->attributes().value("Title").toString(), test::kLetterTitle);
    EXPECT_EQ(test::traceOf(bytesVector(detailed.bytes), "Jane Doe"), "");
    // Patterns that do not touch the details pass with them kept.
    const PDFOperations::Redacted kept = PDFOperations::redact(letter, {}, {RedactionPattern::ssn}, false);
    EXPECT_TRUE(kept.report.cleaned.empty());
    EXPECT_EQ(PDFDocument::fromData(kept.bytes)->attributes().value("Title").toString(), test::kLetterTitle);
    EXPECT_EQ(test::traceOf(bytesVector(kept.bytes), test::kLetterSsn), "");
}

TEST(PDFOperationsRedact, NothingFoundGivesTheFileBackWithItsDetailsClearedWhenAsked)
{
    const PDFOperations::File letter{"Letter.pdf", test::qbytes(test::personalDataLetter())};
    // A phrase of blanks counts as no phrase, and there are no patterns either. That is not a
    // failure: the input comes back unchanged with an empty report.
    const PDFOperations::Redacted untouched = PDFOperations::redact(letter, "  ", {}, false);
    EXPECT_EQ(untouched.bytes, letter.bytes);
    EXPECT_EQ(untouched.matches, 0);
    EXPECT_EQ(untouched.report, RedactionReport{});
    EXPECT_EQ(PDFOperations::redact(letter, "no such words", {}, false).bytes, letter.bytes);

    // No match on the pages, yet the file has to be rewritten, because clearing the details was
    // asked for separately.
    const PDFOperations::Redacted cleared = PDFOperations::redact(letter, "no such words", {}, true);
    EXPECT_EQ(cleared.matches, 0);
    EXPECT_EQ(test::traceOf(bytesVector(cleared.bytes), test::kLetterTitle), "");
    // Clearing the details must leave the page text alone, so the name can still be read there.
    EXPECT_NE(test::pdftotextOf(bytesVector(cleared.bytes)).find("Jane Doe"), std::string::npos);

    EXPECT_EQ(failureOf([] { PDFOperations::redact({"Junk.pdf", "junk"}, "x", {}, true); }).detail(), "Junk.pdf");
}

}  // namespace
}  // namespace tolva
