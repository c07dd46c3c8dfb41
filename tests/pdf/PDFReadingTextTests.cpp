#include <gtest/gtest.h>

#include "pdf/PDFDocument.h"
#include "pdf/PDFPage.h"
#include "pdf/PDFReadingText.h"
#include "support/GuiApplication.h"
#include "support/PdfBuilder.h"
#include "support/PdfTestHelpers.h"
#include "support/TurnedTextFixture.h"

namespace tolva {
namespace {

// The letters of page characters, sorted: the page text may hold them in another order.
QString lettersOf(const PDFPage& page, const std::vector<int>& characters)
{
    QString text;
    const auto pageText = page.text();
    for (const int c : characters) {
        const auto [unit, units] = pageText->units(c, 1);
        text += pageText->string.mid(unit, units);
    }
    std::sort(text.begin(), text.end());
    return text;
}

QString sorted(QString text)
{
    std::sort(text.begin(), text.end());
    return text;
}

TEST(PDFReadingText, ReadsALineAlongItsOwnBaselineAtAnyAngle)
{
    test::guiApplication();
    const struct {
        double angle;
        QString line;
    } cases[] = {
        {0, QStringLiteral("Level with the page: anna@example.com here")},
        {90, QStringLiteral("Turned up: bob@example.org today")},
        {180, QStringLiteral("Upside down carol@example.net there")},
        {270, QStringLiteral("Turned down dave@example.com now")},
        {30, QStringLiteral("Slanted erin@example.com line")},
        {-135, QStringLiteral("Far round frank@example.com too")},
    };
    for (const auto& c : cases) {
        const auto document = test::openDocument(test::turnedTextPdf({{c.angle, c.line, 300, 400}}));
        const auto page = document->page(0);
        const PDFReadingText reading = PDFReadingText::of(*page);
        // Qt writes no glyph for a space: the reading puts the spaces back where the words stand apart.
        EXPECT_TRUE(reading.string().contains(c.line)) << c.angle << ": " << reading.string().toStdString();
        EXPECT_TRUE(reading.string().contains(QStringLiteral("An ordinary line of text at the top of the page.")));
        // A stretch of the reading leads back to exactly those characters of the page.
        const QString address = c.line.section(u' ', -2, -2);
        const int at = int(reading.string().indexOf(address));
        ASSERT_GE(at, 0);
        const std::vector<int> characters = reading.characters(at, int(address.size()));
        EXPECT_EQ(lettersOf(*page, characters), sorted(address)) << c.angle;
        const PDFSelection selection = reading.selection(page, at, int(address.size()));
        EXPECT_EQ(selection.pages(), std::vector<std::shared_ptr<PDFPage>>{page});
        EXPECT_FALSE(selection.bounds(*page).isNull());
    }
}

TEST(PDFReadingText, LinesAndColumnsStayApart)
{
    // Two lines of one direction and two columns on one baseline, glyph by glyph.
    test::guiApplication();
    const auto document = test::openDocument(test::turnedTextPdf({{90, QStringLiteral("first line"), 300, 500},
                                                                  {90, QStringLiteral("second line"), 316, 500},
                                                                  {0, QStringLiteral("left column"), 72, 200},
                                                                  {0, QStringLiteral("right column"), 300, 200}}));
    const QString reading = PDFReadingText::of(*document->page(0)).string();
    EXPECT_TRUE(reading.contains(QStringLiteral("first line\n"))) << reading.toStdString();
    EXPECT_TRUE(reading.contains(QStringLiteral("second line"))) << reading.toStdString();
    EXPECT_TRUE(reading.contains(QStringLiteral("left column\nright column"))) << reading.toStdString();
}

TEST(PDFReadingText, WhatMarksCoverAsTextAndAsWholeWords)
{
    test::guiApplication();
    const auto document = test::openDocument(
        test::makeOnePagePdf("BT /F1 12 Tf 72 700 Td (Happy birthday to you) Tj ET"));
    const auto page = document->page(0);
    const PDFReadingText reading = PDFReadingText::of(*page);
    EXPECT_EQ(reading.string(), QStringLiteral("Happy birthday to you"));
    // A mark over the end of one word and the start of the next covers those letters, and names
    // both words whole.
    const Rect mark = page->characterBounds(3).united(page->characterBounds(7));
    EXPECT_EQ(reading.textCovered({mark}), QStringLiteral("py bi"));
    EXPECT_EQ(reading.wordsCovered({mark}), (QStringList{"Happy", "birthday"}));
    // A mark that only touches the edge of a letter covers nothing.
    const Rect y = page->characterBounds(4);
    const Rect edge(y.maxX() - 0.5, y.minY(), 0.5, y.height());
    EXPECT_TRUE(reading.wordsCovered({edge}).isEmpty());
    EXPECT_TRUE(reading.textCovered({Rect(0, 0, 10, 10)}).isEmpty());
    EXPECT_TRUE(PDFReadingText::of(*test::openDocument(test::makeOnePagePdf(""))->page(0)).string().isEmpty());
}

}  // namespace
}  // namespace tolva
