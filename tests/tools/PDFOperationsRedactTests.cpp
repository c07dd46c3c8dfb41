#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "pdf/PDFAnnotation.h"
#include "pdf/PDFBesideTexts.h"
#include "pdf/PDFForm.h"
#include "pdf/PDFLink.h"
#include "pdf/PDFOutline.h"
#include "pdf/PDFPage.h"
#include "pdf/PDFReadingText.h"
#include "support/BesidePagesFixture.h"
#include "support/GuiApplication.h"
#include "support/PdfBuilder.h"
#include "support/PdfTestHelpers.h"
#include "support/RedactionChecks.h"
#include "support/TestFiles.h"
#include "support/TurnedTextFixture.h"
#include "tools/PDFOperations.h"

namespace tolva {
namespace {

std::vector<uint8_t> bytesVector(const QByteArray& bytes)
{
    return {bytes.begin(), bytes.end()};
}

TEST(PDFOperationsRedactReading, AnAddressSetAtAnyAngleIsFoundAndRemoved)
{
    test::guiApplication();
    const struct {
        const char* name;
        std::vector<uint8_t> pdf;
    } cases[] = {
        // Glyph by glyph, as Qt, cairo and printer drivers write.
        {"90 degrees, glyph by glyph", test::turnedTextPdf({{90, "Write to jane@example.com today", 300, 600}})},
        {"180 degrees, glyph by glyph", test::turnedTextPdf({{180, "Write to jane@example.com today", 400, 400}})},
        {"270 degrees, glyph by glyph", test::turnedTextPdf({{270, "Write to jane@example.com today", 300, 200}})},
        {"30 degrees, glyph by glyph", test::turnedTextPdf({{30, "Write to jane@example.com today", 100, 600}})},
        // One string in a turned text matrix.
        {"90 degrees, one string",
         test::makeOnePagePdf("BT /F1 12 Tf 72 720 Td (A line across the page.) Tj ET "
                              "BT /F1 12 Tf 0 1 -1 0 300 200 Tm (Write to jane@example.com today) Tj ET")},
    };
    for (const auto& c : cases) {
        const PDFOperations::File file{"Turned.pdf", test::qbytes(c.pdf)};
        ASSERT_NE(test::pdftotextOf(c.pdf).find("@"), std::string::npos) << c.name;
        const PDFOperations::Redacted redacted = PDFOperations::redact(file, {}, {RedactionPattern::email}, false);
        EXPECT_EQ(redacted.matches, 1) << c.name;
        EXPECT_TRUE(redacted.report.isClean()) << c.name;
        const std::vector<uint8_t> bytes = bytesVector(redacted.bytes);
        EXPECT_EQ(test::traceOf(bytes, "jane@example.com"), "") << c.name;
        const std::string text = test::pdftotextOf(bytes);
        for (const char* piece : {"jane", "example", "@"})
            EXPECT_EQ(text.find(piece), std::string::npos) << c.name << ": " << piece << " in " << text;
        // The words around it stay (pdftotext reads a slanted line as scattered letters).
        const QString kept = PDFReadingText::of(*test::openDocument(bytes)->page(0)).string();
        EXPECT_TRUE(kept.contains(QStringLiteral("Write to")) && kept.contains(QStringLiteral("today")))
            << c.name << ": " << kept.toStdString();
    }
}

using test::SecretPlace;

// The annotation of a subtype on the first page; none when there is none.
std::shared_ptr<PDFAnnotation> annotationOf(const PDFDocument& document, const char* type)
{
    for (const auto& annotation : document.page(0)->annotations())
        if (annotation->type() == QLatin1String(type))
            return annotation;
    return nullptr;
}

// One secret on the page and in one place beside it, each placed one way: after the redaction of
// the word, the place is cleaned and listed, what else it said stays, and the word is in no byte of
// the file (as written, inflated by qpdf, in any page's text or by pdftotext).
TEST(PDFOperationsRedactBeside, EachPlaceBesideThePageIsCleanedAndListed)
{
    test::guiApplication();
    using Check = std::function<void(PDFDocument&)>;
    const struct {
        SecretPlace place;
        const char* cleaned;
        Check stays;
    } cases[] = {
        {SecretPlace::bookmark, "Removed from the bookmark \u201CLetters to\u201D",
         [](PDFDocument& d) {
             const auto entry = d.outlineRoot()->childAt(0);
             EXPECT_EQ(entry->label(), "Letters to");
             EXPECT_EQ(entry->destination()->page(), d.page(0));
         }},
        {SecretPlace::comment, "Removed from an annotation",
         [](PDFDocument& d) { EXPECT_EQ(annotationOf(d, PDFAnnotation::textType)->contents(), "Call at noon"); }},
        {SecretPlace::commentAlone, "Removed an annotation",
         [](PDFDocument& d) { EXPECT_FALSE(annotationOf(d, PDFAnnotation::textType)); }},
        {SecretPlace::fieldValue, "Removed from a form field",
         [](PDFDocument& d) {
             ASSERT_TRUE(d.form());
             const auto fields = d.form()->textFields();
             ASSERT_EQ(fields.size(), 1u);
             EXPECT_EQ(fields[0].name, "contact");
             EXPECT_EQ(fields[0].value, "");
         }},
        {SecretPlace::alternateText, "Removed from the alternate text of the structure tree",
         [](PDFDocument& d) {
             const auto texts = PDFBesideTexts(d).structureTexts();
             ASSERT_EQ(texts.size(), 1u);
             EXPECT_EQ(texts[0].key, "Alt");
             EXPECT_EQ(texts[0].text, "Photo of");
         }},
        {SecretPlace::replacementText, "Removed from the alternate text of the structure tree",
         [](PDFDocument& d) { EXPECT_TRUE(PDFBesideTexts(d).structureTexts().empty()); }},
        {SecretPlace::destinationName, "Removed from the name of a destination, now \u201CDestination 1\u201D",
         [](PDFDocument& d) {
             EXPECT_EQ(PDFBesideTexts(d).destinationNames(), QStringList{"Destination 1"});
             // The link that used the name still leads to the page.
             const auto links = d.page(0)->links();
             ASSERT_EQ(links.size(), 1u);
             ASSERT_TRUE(links[0].action.destination);
             EXPECT_EQ(links[0].action.destination->page(), d.page(0));
         }},
        {SecretPlace::attachmentContent, "Removed the attached file \u201Ccontacts.csv\u201D",
         [](PDFDocument& d) { EXPECT_TRUE(PDFBesideTexts(d).attachments().empty()); }},
        {SecretPlace::attachmentName, "Removed the attached file \u201C.txt\u201D",
         [](PDFDocument& d) { EXPECT_TRUE(PDFBesideTexts(d).attachments().empty()); }},
        {SecretPlace::details, "Removed from the document details",
         [](PDFDocument& d) {
             EXPECT_EQ(d.attributes().value("Title").toString(), "Notes");
             EXPECT_TRUE(d.attributes().value("Author").toString().isEmpty());
             EXPECT_TRUE(PDFBesideTexts(d).metadata().contains("<dc:title>Notes</dc:title>"));
         }},
        {SecretPlace::fileAnnotation, "Removed the attached file \u201Cnotes.txt\u201D",
         [](PDFDocument& d) { EXPECT_FALSE(annotationOf(d, PDFAnnotation::fileAttachmentType)); }},
        {SecretPlace::linkTarget, "Removed from the target of a link or action",
         [](PDFDocument& d) {
             const auto links = d.page(0)->links();
             ASSERT_EQ(links.size(), 1u);
             EXPECT_EQ(links[0].action.uri, "https://example.com/");
         }},
        {SecretPlace::xfaForm, "Removed the XFA version of the form (its fields stay)",
         [](PDFDocument& d) {
             ASSERT_TRUE(d.form());
             const auto fields = d.form()->textFields();
             ASSERT_EQ(fields.size(), 1u);
             EXPECT_EQ(fields[0].name, "reply");
             EXPECT_EQ(fields[0].value, "yes");
             EXPECT_EQ(PDFBesideTexts(d).takeXfa(), 0u) << "the XFA form is still there";
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.place));
        const std::vector<uint8_t> pdf = test::secretBesidePage({c.place});
        const PDFOperations::File file{"Note.pdf", test::qbytes(pdf)};
        PDFOperations::Redacted redacted;
        try {
            redacted = PDFOperations::redact(file, test::kBesideSecret, {}, false);
        } catch (const PDFOperations::Failure& failure) {
            ADD_FAILURE() << failure.errorDescription().toStdString();
            continue;
        }
        EXPECT_NE(std::find(redacted.report.cleaned.begin(), redacted.report.cleaned.end(), c.cleaned),
                  redacted.report.cleaned.end())
            << (redacted.report.cleaned.empty() ? std::string("nothing listed") : redacted.report.cleaned.front());
        const std::vector<uint8_t> bytes = bytesVector(redacted.bytes);
        EXPECT_EQ(test::traceOf(bytes, test::kBesideSecret), "");
        EXPECT_EQ(test::traceOf(bytes, "nightingale"), "");
        const auto document = test::openDocument(bytes);
        ASSERT_TRUE(document);
        c.stays(*document);
    }
}

// A place that is not cleaned fails the run, naming the place, and no bytes come out: a field
// named after the word (renaming it would break the form).
TEST(PDFOperationsRedactBeside, APlaceThatIsNotCleanedFailsTheRunNamingIt)
{
    test::guiApplication();
    const struct {
        SecretPlace place;
        const char* remained;
    } cases[] = {
        {SecretPlace::fieldName, "\u201CNightingale\u201D in the name of a form field"},
    };
    for (const auto& c : cases) {
        const PDFOperations::File file{"Note.pdf", test::qbytes(test::secretBesidePage({c.place}))};
        try {
            PDFOperations::redact(file, test::kBesideSecret, {}, true);
            ADD_FAILURE() << "the run passed: " << c.remained;
        } catch (const PDFOperations::Failure& failure) {
            EXPECT_EQ(failure.kind(), PDFOperations::Failure::Kind::notVerified);
            EXPECT_EQ(failure.errorDescription(),
                      QString("Redaction couldn't be verified; text remained: ") + QString::fromUtf8(c.remained));
        }
    }
}

// A word the phrase or a pattern finds only beside the pages (an address in an attached file and
// in a destination's name) is cleaned there too: the file passes its check and holds none of it.
TEST(PDFOperationsRedactBeside, WhatIsFoundOnlyBesideThePagesIsCleanedToo)
{
    test::guiApplication();
    test::PdfBuilder b;
    const int tree = b.reserve(), page = b.reserve();
    const int file = b.addFlateStream("/Type /EmbeddedFile", "name,email\nJo,jo.roe@example.org\n");
    const int fileSpec = b.add("<< /Type /Filespec /F (list.csv) /UF (list.csv) /EF << /F " + test::ref(file) + " >> >>");
    b.set(page, "<< /Type /Page /Parent " + test::ref(tree) + " /MediaBox [0 0 612 792] /Resources " +
                    test::standardFontResources() + " /Contents " +
                    test::ref(b.addStream("", "BT /F1 12 Tf 72 700 Td (Nothing personal here.) Tj ET")) + " >>");
    b.set(tree, "<< /Type /Pages /Kids [" + test::ref(page) + "] /Count 1 >>");
    const int root = b.add("<< /Type /Catalog /Pages " + test::ref(tree) +
                           " /Names << /Dests << /Names "
                           "[(mail jo.roe@example.org) [" +
                           test::ref(page) +
                           " /Fit]] >> /EmbeddedFiles << /Names "
                           "[(list.csv) " +
                           test::ref(fileSpec) + "] >> >> >>");
    const PDFOperations::File input{"List.pdf", test::qbytes(b.build(root))};
    const PDFOperations::Redacted redacted = PDFOperations::redact(input, {}, {RedactionPattern::email}, false);
    EXPECT_EQ(redacted.matches, 1);
    EXPECT_EQ(redacted.report.cleaned,
              (std::vector<std::string>{"Removed from the name of a destination, now \u201CDestination 1\u201D",
                                        "Removed the attached file \u201Clist.csv\u201D"}));
    EXPECT_EQ(test::traceOf(bytesVector(redacted.bytes), "jo.roe@example.org"), "");
}

// A page that draws its one line through a form XObject; `drawsItself` makes the form draw itself
// as well (a cycle, which is never followed).
std::vector<uint8_t> lineInGroup(const std::string& line, bool drawsItself = false)
{
    test::PdfBuilder b;
    const int form = b.reserve();
    b.setStream(form,
                "/Type /XObject /Subtype /Form /BBox [0 0 500 40] /Resources << /Font << /F1 << /Type /Font "
                "/Subtype /Type1 /BaseFont /Helvetica >> >> /XObject << /Self " +
                    test::ref(form) + " >> >>",
                "BT /F1 12 Tf 0 10 Td " + test::pdfLiteral(line) + " Tj ET" + (drawsItself ? " /Self Do" : ""));
    return test::makePdf(b, {{"BT /F1 12 Tf 72 700 Td (The file is closed.) Tj ET q 1 0 0 1 72 600 cm /Line Do Q",
                               612, 792,
                               "<< /Font << /F1 << /Type /Font /Subtype /Type1 /BaseFont /Helvetica >> >> /XObject << "
                               "/Line " + test::ref(form) + " >> >>",
                               {}}});
}

// One secret per one-page document, standing in one place only, redacted as tolva-cli redact does
// with a phrase and all five kinds of personal data (and the details removed): each comes out removed and listed, or the run
// is refused naming the place; none passes while the secret is still anywhere in the file.
TEST(PDFOperationsRedactOnePlace, EachSecretIsRemovedAndListedOrRefusedNamingThePlace)
{
    test::guiApplication();
    const std::string address = "jo.roe@example.org";
    const std::string line = "Write to " + address + " today";
    const std::string kClosed = "BT /F1 12 Tf 72 700 Td (The file is closed.) Tj ET ";
    using test::SecretPlace;
    const struct {
        const char* name;
        std::vector<uint8_t> pdf;
        std::string secret;
        // What the run lists: a sentence of the report, or what a refusal names.
        const char* listed;
        bool isRefused = false;
        const char* kept = "The file is closed";  // the page's other text
    } cases[] = {
        {"text turned by 90 degrees", test::turnedTextPdf({{90, QString::fromStdString(line), 300, 600}}), address, nullptr,
         false, "An ordinary line"},
        {"text turned by 270 degrees", test::turnedTextPdf({{270, QString::fromStdString(line), 300, 200}}), address,
         nullptr, false, "An ordinary line"},
        {"a page turned by 90 degrees",
         test::makePdf({{kClosed + "BT /F1 12 Tf 72 600 Td " + test::pdfLiteral(line) + " Tj ET", 612, 792, {}, "/Rotate 90"}}),
         address, nullptr},
        {"a page turned by 270 degrees",
         test::makePdf({{kClosed + "BT /F1 12 Tf 72 600 Td " + test::pdfLiteral(line) + " Tj ET", 612, 792, {}, "/Rotate 270"}}),
         address, nullptr},
        {"a form XObject", lineInGroup(line), address, nullptr},
        {"a named destination's key", test::secretBesidePage({SecretPlace::destinationName}, false),
         test::kBesideSecret, "Removed from the name of a destination, now \u201CDestination 1\u201D"},
        {"an embedded file", test::secretBesidePage({SecretPlace::attachmentContent}, false), test::kBesideSecret,
         "Removed the attached file \u201Ccontacts.csv\u201D"},
        {"a bookmark title", test::secretBesidePage({SecretPlace::bookmark}, false), test::kBesideSecret,
         "Removed from the bookmark \u201CLetters to\u201D"},
        {"an /Alt", test::secretBesidePage({SecretPlace::alternateText}, false), test::kBesideSecret,
         "Removed from the alternate text of the structure tree"},
        {"an XFA form", test::secretBesidePage({SecretPlace::xfaForm}, false), test::kBesideSecret,
         "Removed the XFA version of the form (its fields stay)"},
        // What cannot be cleaned fails the run, and says where it is.
        {"a form that draws itself", lineInGroup(line, true), address,
         "A group of objects on page 1 draws itself and couldn't be redacted.", true},
        {"a field's name", test::secretBesidePage({SecretPlace::fieldName}, false), test::kBesideSecret,
         "\u201CNightingale\u201D in the name of a form field", true},
    };
    const std::set<RedactionPattern> allKinds = {RedactionPattern::email, RedactionPattern::phone,
                                                 RedactionPattern::card, RedactionPattern::ssn, RedactionPattern::date};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(test::traceOf(c.pdf, c.secret), "");
        const PDFOperations::File file{"One.pdf", test::qbytes(c.pdf)};
        try {
            const PDFOperations::Redacted redacted = PDFOperations::redact(file, test::kBesideSecret, allKinds, true);
            EXPECT_FALSE(c.isRefused) << "passed";
            // Nothing of it anywhere: the bytes, qpdf's inflated reading, any page's text, pdftotext.
            EXPECT_EQ(test::traceOf(bytesVector(redacted.bytes), c.secret), "");
            EXPECT_TRUE(redacted.report.isClean());
            EXPECT_GE(redacted.matches, 1);
            if (c.listed)
                EXPECT_NE(std::find(redacted.report.cleaned.begin(), redacted.report.cleaned.end(), c.listed),
                          redacted.report.cleaned.end())
                    << (redacted.report.cleaned.empty() ? std::string("nothing listed")
                                                        : redacted.report.cleaned.front());
            // The page's other text stays.
            EXPECT_NE(test::pdftotextOf(bytesVector(redacted.bytes)).find(c.kept), std::string::npos);
        } catch (const PDFOperations::Failure& failure) {
            EXPECT_TRUE(c.isRefused) << failure.errorDescription().toStdString();
            EXPECT_EQ(failure.kind(), PDFOperations::Failure::Kind::notVerified);
            EXPECT_TRUE(failure.errorDescription().contains(QString::fromUtf8(c.listed)))
                << failure.errorDescription().toStdString();
        }
    }
}

// PDFium's XFA sample names "Pictures" on its page and in its XFA packets (compressed, in object
// streams): the redaction of the word leaves it in no byte.
TEST(PDFOperationsRedactCorpus, AnXfaFormOfPDFiumsTestFilesHoldsNothingOfTheWord)
{
    test::guiApplication();
    const char* files = std::getenv("TOLVA_PDFIUM_TEST_FILES");
    if (!files || !*files)
        GTEST_SKIP() << "TOLVA_PDFIUM_TEST_FILES is not set (scripts/test.sh sets it)";
    const std::filesystem::path path =
        std::filesystem::path(files) / "resources" / "pixel" / "xfa_specific" / "standard_symbols.pdf";
    if (!std::filesystem::exists(path))
        GTEST_SKIP() << path << " is not there";
    const std::vector<uint8_t> pdf = test::readFile(path);
    ASSERT_NE(test::traceOf(pdf, "Pictures"), "");
    const PDFOperations::Redacted redacted =
        PDFOperations::redact({"standard_symbols.pdf", test::qbytes(pdf)}, QStringLiteral("Pictures"), {}, false);
    EXPECT_TRUE(redacted.report.isClean());
    EXPECT_NE(std::find(redacted.report.cleaned.begin(), redacted.report.cleaned.end(),
                        "Removed the XFA version of the form (its fields stay)"),
              redacted.report.cleaned.end());
    EXPECT_EQ(test::traceOf(bytesVector(redacted.bytes), "Pictures"), "");
}

}  // namespace
}  // namespace tolva
