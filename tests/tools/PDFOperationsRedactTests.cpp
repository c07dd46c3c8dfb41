#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "pdf/PDFPage.h"
#include "pdf/PDFReadingText.h"
#include "support/GuiApplication.h"
#include "support/PdfBuilder.h"
#include "support/PdfTestHelpers.h"
#include "support/RedactionChecks.h"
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

}  // namespace
}  // namespace tolva
