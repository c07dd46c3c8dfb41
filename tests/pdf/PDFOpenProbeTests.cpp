// The probe opens a file in a process of its own: a file that crashes it is reported as damaged and
// the caller goes on; a file that opens, or fails the ordinary way, says so.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>


#include "pdf/PDFDocument.h"
#include "pdf/PDFOpenProbe.h"
#include "support/PdfBuilder.h"
#include "support/PdfTestHelpers.h"
#include "support/TestFiles.h"

namespace tolva {
namespace {

using Verdict = PDFOpenProbe::Verdict;

QByteArray marked(const char* what)
{
    return QByteArray(TOLVA_PROBE_TEST_MARKERS) + what + "\n" + test::qbytes(test::makeOnePagePdf(""));
}

TEST(PDFOpenProbe, TellsFilesThatOpenFromFilesThatAreRefused)
{
    test::TempDir dir;
    test::writeFile(dir / "plain.pdf", test::makePdf({{""}, {""}, {""}}));
    const auto r = test::runProcess({"qpdf", "--encrypt", "letmein", "owner", "256", "--",
                                     (dir / "plain.pdf").string(), (dir / "locked.pdf").string()});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const QByteArray plain = test::qbytes(test::readFile(dir / "plain.pdf"));
    const QByteArray locked = test::qbytes(test::readFile(dir / "locked.pdf"));

    const PDFOpenProbe probe(QStringLiteral(TOLVA_PROBE_PROGRAM));
    EXPECT_EQ(probe.check(plain), Verdict::opens);
    EXPECT_EQ(probe.check(QByteArray("plain words")), Verdict::refused);
    EXPECT_EQ(probe.check(QByteArray()), Verdict::refused);
    EXPECT_EQ(probe.check(locked), Verdict::refused);
    EXPECT_EQ(probe.check(locked, QByteArray("nope")), Verdict::refused);
    EXPECT_EQ(probe.check(locked, QByteArray("letmein")), Verdict::opens);
    // Without a program to run nothing is known, and nothing is refused for it.
    EXPECT_EQ(PDFOpenProbe(dir.path().string().c_str() + QStringLiteral("/no-probe")).check(plain),
              Verdict::inconclusive);
}

TEST(PDFOpenProbe, AFileThatCrashesTheProbeIsDamagedAndTheCallerGoesOn)
{
    const PDFOpenProbe probe(QStringLiteral(TOLVA_PROBE_WITH_MARKERS));
    // The marker build behaves like the real probe on every other file.
    EXPECT_EQ(probe.check(test::qbytes(test::makeOnePagePdf(""))), Verdict::opens);
    EXPECT_EQ(probe.check(marked("crash")), Verdict::crashed);
    const auto refused = probe.open(marked("crash"));
    EXPECT_FALSE(refused.document);
    ASSERT_EQ(refused.failure, PDFDocument::OpenFailure::damaged);
    EXPECT_EQ(PDFDocument::failureMessage(*refused.failure),
              QString::fromUtf8("This PDF is damaged and can\u2019t be opened."));
    // This process is still here, and the probe serves the next file.
    EXPECT_TRUE(probe.open(test::qbytes(test::makeOnePagePdf(""))).document);
}

// A cross-reference subsection that runs past the last object number PDFium allows: PDFium used to
// stop the process on it (a CHECK) while reading the table.
QByteArray subsectionPastTheLastObject()
{
    QByteArray pdf = "%PDF-1.7\n";
    const qsizetype catalog = pdf.size();
    pdf += "1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendobj\n";
    const qsizetype pages = pdf.size();
    pdf += "2 0 obj\n<< /Type /Pages /Kids [] /Count 0 >>\nendobj\n";
    const qsizetype xref = pdf.size();
    auto entry = [](qsizetype offset) { return QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n"; };
    pdf += "xref\n0 3\n0000000000 65535 f \n" + entry(catalog) + entry(pages) + "25165824 3\n" + entry(catalog) +
           entry(catalog) + entry(catalog);
    pdf += "trailer\n<< /Size 3 /Root 1 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

TEST(PDFOpenProbe, FilesThatStoppedPDFiumNoLongerDo)
{
    const PDFOpenProbe probe(QStringLiteral(TOLVA_PROBE_PROGRAM));
    EXPECT_NE(probe.check(subsectionPastTheLastObject()), Verdict::crashed);
    // In this process too.
    const auto opened = PDFDocument::open(subsectionPastTheLastObject());
    EXPECT_TRUE(opened.document || opened.failure == PDFDocument::OpenFailure::damaged);

    // PDFium's own test file of that fault, when its test files are at hand.
    const char* files = std::getenv("TOLVA_PDFIUM_TEST_FILES");
    if (!files || !*files)
        GTEST_SKIP() << "TOLVA_PDFIUM_TEST_FILES is not set (scripts/test.sh sets it)";
    const auto bytes = test::qbytes(test::readFile(std::filesystem::path(files) / "resources" / "bug_457855936.pdf"));
    EXPECT_EQ(probe.check(bytes), Verdict::refused);
    EXPECT_EQ(PDFDocument::open(bytes).failure, PDFDocument::OpenFailure::damaged);
}

// A file that keeps the probe past its time may hang the parser, and one that could not be checked
// at all is unknown: neither is opened in this process (the file behind the marker opens well).
TEST(PDFOpenProbe, AFileThatTookTooLongOrCouldNotBeCheckedIsNotOpened)
{
    const PDFOpenProbe probe(QStringLiteral(TOLVA_PROBE_WITH_MARKERS), 500);
    EXPECT_EQ(probe.check(marked("hang")), Verdict::timedOut);
    const auto slow = probe.open(marked("hang"));
    EXPECT_FALSE(slow.document);
    EXPECT_EQ(slow.failure, PDFDocument::OpenFailure::tooSlow);

    test::TempDir dir;
    const auto unchecked = PDFOpenProbe(QString::fromStdString((dir / "no-probe").string())).open(marked("hang"));
    EXPECT_FALSE(unchecked.document);
    EXPECT_EQ(unchecked.failure, PDFDocument::OpenFailure::unchecked);
    EXPECT_TRUE(PDFDocument::open(marked("hang")).document);
}

}  // namespace
}  // namespace tolva
