/*
 * Follows a click on a page to the annotation it places: the bounds of signature stamps and text
 * boxes, their fonts, dates and ink, and finally the pixels they leave. The geometry tests call
 * the `placements` functions directly and then go through `placementAnnotation`, which returns an
 * annotation that still has to be added to a page. The last two tests add annotations and count
 * dark pixels, one of them after a save and with two renderers. Bounds are in points from the
 * bottom left of the page, image rows count from the top.
 */
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>

#include <gtest/gtest.h>

#include "SignatureFixtures.h"
#include "pdf/PDFAnnotation.h"
#include "pdf/PDFDocument.h"
#include "pdf/PDFPage.h"
#include "signatures/PlacementAnnotation.h"
#include "signatures/SignatureAnnotation.h"
#include "signatures/SignatureInks.h"
#include "signatures/SignatureRendering.h"
#include "signatures/SignatureStore.h"
#include "support/GuiApplication.h"
#include "support/TestFiles.h"

namespace tolva {
namespace {

// Compares the lower left corner and the size, each within 0.005 point, which leaves room for
// rounding in stored bounds.
void expectRect(const Rect& actual, const Rect& expected)
{
    EXPECT_NEAR(actual.minX(), expected.minX(), 0.005);
    EXPECT_NEAR(actual.minY(), expected.minY(), 0.005);
    EXPECT_NEAR(actual.width(), expected.width(), 0.005);
    EXPECT_NEAR(actual.height(), expected.height(), 0.005);
}

// Makes a signature from a one-page PDF built in memory. Each call draws a fresh id, so two
// signatures of the same size are still different ones. The page is null if the PDF cannot be
// read, and the file name stands for no file on disk.
Signature signatureOfSize(Size size)
{
    const auto document = PDFDocument::fromData(test::onePagePdf(size));
    return Signature{QUuid::createUuid(), QStringLiteral("in-memory.pdf"), document ? document->page(0) : nullptr};
}

// Fonts and their metrics need a running QGuiApplication, so it is set up before each test body.
class Placements : public ::testing::Test {
protected:
    void SetUp() override { test::guiApplication(); }
};

TEST_F(Placements, SignatureGeometry)
{
    struct Case {
        Size media;
        Point click;
        Rect bounds;
    };
    // The box is centred on the click. 300 x 100 shrinks by 170/300 to 170 x 56.67, which puts the
    // corner at 200 - 85 = 115 and 400 - 28.33. A click at the origin gives negative coordinates:
    // the box is not pushed back onto the page. The height follows from the width, so a width of 0
    // makes it 0 too.
    const Case cases[] = {
        {{300, 100}, {200, 400}, {115, 400 - 85.0 / 3, 170, 170.0 / 3}},  // capped at 170 wide, aspect kept
        {{120, 40}, {200, 400}, {140, 380, 120, 40}},                       // never enlarged
        {{170, 10}, {0, 0}, {-85, -5, 170, 10}},
        {{0, 50}, {10, 20}, {10, 20, 0, 0}},  // no width: a point, the divisor at least 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.media.width);
        expectRect(placements::signatureBounds(c.media, c.click), c.bounds);
    }
    // Through the annotation as well.
    const auto annotation =
        placements::placementAnnotation(Placement::ofSignature(signatureOfSize({300, 100})), {200, 400});
    ASSERT_TRUE(annotation);
    expectRect(annotation->bounds(), {115, 400 - 85.0 / 3, 170, 170.0 / 3});
}

TEST_F(Placements, BoxGeometry)
{
    struct Case {
        double width;
        double fontSize;
        Point click;
        Rect bounds;
    };
    // The height is one and a half times the font size, the left edge lies 4 points before the
    // click, and the box is centred on it vertically. For 12 points at (50, 700): height 18, left
    // 50 - 4 = 46, bottom 700 - 9 = 691.
    const Case cases[] = {
        {24, 18, {100, 100}, {96, 86.5, 24, 27}},   // a mark: 27 high, its bottom 13.5 below the click
        {160, 12, {50, 700}, {46, 691, 160, 18}},   // a text box
        {90, 12, {300, 300}, {296, 291, 90, 18}},   // a date measured 80 wide
    };
    for (const Case& c : cases)
        expectRect(placements::boxBounds(c.width, c.fontSize, c.click), c.bounds);

    const auto text = placements::placementAnnotation(Placement::text(), {50, 700});
    ASSERT_TRUE(text);
    expectRect(text->bounds(), {46, 691, 160, 18});
    // The width is left out here because it depends on how wide the installed font draws the mark.
    const auto check = placements::placementAnnotation(Placement::check(), {100, 100});
    ASSERT_TRUE(check);
    EXPECT_NEAR(check->bounds().minX(), 96, 1e-9);
    EXPECT_NEAR(check->bounds().minY(), 86.5, 1e-9);
    EXPECT_NEAR(check->bounds().height(), 27, 1e-9);
}

TEST_F(Placements, BoxWidthIsTheMeasuredTextPlusTenAndAtLeast24)
{
    const QFont mark = placements::boxFont(Placement::Kind::check);
    EXPECT_EQ(mark.pointSizeF(), 18);
    EXPECT_EQ(placements::boxFont(Placement::Kind::date).pointSizeF(), 12);
    // A mark is narrow: the minimum or a little more.
    const double markWidth = placements::boxWidth(Placement::Kind::check, QStringLiteral("\u2713"), mark);
    // A range, since the glyph's width varies with the fonts of the machine.
    EXPECT_GE(markWidth, 24);
    EXPECT_LE(markWidth, 32);
    // A full stop at 12 points plus the padding stays below 24, so the minimum applies exactly.
    EXPECT_EQ(placements::boxWidth(Placement::Kind::check, QStringLiteral("."), placements::boxFont(Placement::Kind::date)),
              24);
    // An empty text box has nothing to measure and gets the fixed width of 160.
    EXPECT_EQ(placements::boxWidth(Placement::Kind::text, QString(), placements::boxFont(Placement::Kind::text)), 160);
    const QFont dateFont = placements::boxFont(Placement::Kind::date);
    const QString date = QStringLiteral("December 17, 2026");
    const double width = placements::boxWidth(Placement::Kind::date, date, dateFont);
    // The padding of 10 counts once per box. A width over 60 therefore means over 50 of measured
    // text, and that is what the doubled date must add.
    EXPECT_GT(width, 60);
    EXPECT_LT(width, 160);
    // A longer date gets a wider box.
    EXPECT_GT(placements::boxWidth(Placement::Kind::date, date + date, dateFont), width + 50);
}

TEST_F(Placements, TheDateIsTheLongStyleWithoutTheWeekday)
{
    // The order of the parts, the German full stop after the day and the unpadded day all come
    // from the locale; only the weekday and its separator are gone.
    EXPECT_EQ(placements::longDate(QDate(2026, 12, 17), QStringLiteral("en_US")), QStringLiteral("December 17, 2026"));
    EXPECT_EQ(placements::longDate(QDate(2027, 1, 5), QStringLiteral("en_GB")), QStringLiteral("5 January 2027"));
    EXPECT_EQ(placements::longDate(QDate(2027, 1, 5), QStringLiteral("de_DE")), QStringLiteral("5. Januar 2027"));
}

TEST_F(Placements, TextBoxesAreFramelessClearAndInTheDarkInk)
{
    struct Case {
        Placement placement;
        QString text;
        double fontSize;
    };
    const Case cases[] = {
        {Placement::text(), QString(), 12},
        {Placement::date(), placements::longDate(QDate::currentDate(), QLocale().name()), 12},
        {Placement::check(), QStringLiteral("✓"), 18},
        {Placement::cross(), QStringLiteral("✗"), 18},
    };
    for (const Case& c : cases) {
        const auto annotation = placements::placementAnnotation(c.placement, {200, 200});
        ASSERT_TRUE(annotation);
        EXPECT_EQ(annotation->type(), QLatin1String(PDFAnnotation::freeTextType));
        EXPECT_EQ(annotation->contents(), c.text);
        ASSERT_TRUE(annotation->font());
        EXPECT_EQ(annotation->font()->pointSizeF(), c.fontSize);
        ASSERT_TRUE(annotation->fontColor());
        // rgb() carries no alpha, so this compares the ink's red, green and blue alone.
        EXPECT_EQ(annotation->fontColor()->rgb(), signatureInks::dark().rgb());
        EXPECT_EQ(annotation->color().alpha(), 0);
        // The width has to be set to 0 explicitly; an unset optional would not compare equal.
        EXPECT_EQ(annotation->borderLineWidth(), std::optional<double>(0));
        // Not attached yet: adding it to a page is left to the caller.
        EXPECT_FALSE(annotation->page());
    }
}

TEST_F(Placements, Equality)
{
    // Identity rests on the id alone. `sameId` has another size, page and path but equals `a`,
    // while `b` has the same size and path and does not.
    const Signature a = signatureOfSize({100, 30});
    Signature sameId = signatureOfSize({50, 50});
    sameId.id = a.id;
    sameId.filePath = QStringLiteral("elsewhere.pdf");
    const Signature b = signatureOfSize({100, 30});
    struct Case {
        Placement left, right;
        bool equal;
    };
    const Case cases[] = {
        {Placement::ofSignature(a), Placement::ofSignature(sameId), true},
        {Placement::ofSignature(a), Placement::ofSignature(b), false},
        {Placement::check(), Placement::cross(), false},
        {Placement::text(), Placement::text(), true},
        {Placement::date(), Placement::date(), true},
        {Placement::ofSignature(a), Placement::text(), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.left == c.right, c.equal);
}

TEST_F(Placements, SignatureStampCarriesItsNames)
{
    const auto annotation = placements::placementAnnotation(Placement::ofSignature(signatureOfSize({120, 40})), {0, 0});
    // The factory returns the base type for every kind of placement; the cast proves that a
    // signature gives the class that holds the signature's page.
    const auto stamp = std::dynamic_pointer_cast<SignatureAnnotation>(annotation);
    ASSERT_TRUE(stamp);
    EXPECT_EQ(stamp->type(), QLatin1String(PDFAnnotation::stampType));
    EXPECT_EQ(stamp->stampName(), QStringLiteral("Signature"));
    EXPECT_EQ(stamp->contents(), QStringLiteral("Signature"));
    EXPECT_TRUE(stamp->signaturePage());
}

// The page drawn by PDFium at 2 pixels a point.
QImage render(const std::shared_ptr<PDFPage>& page)
{
    return page->render({2, {}}, PDFPage::Box::media);
}

// The pixels of a page-space rectangle in an image of a 612 x 792 page drawn at `scale`.
QRect pixelsOf(const Rect& r, double scale, double pageHeight = 792)
{
    // Flips the vertical axis: the top row comes from the rectangle's upper edge. Rect(100, 250,
    // 450, 420) at scale 2 starts at x 200 and y (792 - 670) * 2 = 244 and measures 900 x 840.
    // Fractions are cut off, and a page of another height must pass its own `pageHeight`.
    return QRect(int(r.minX() * scale), int((pageHeight - r.maxY()) * scale), int(r.width() * scale),
                 int(r.height() * scale));
}

TEST_F(Placements, APlacedSignatureAndCheckMarkShowAfterSavingInPDFiumAndPoppler)
{
    test::TempDir temp;
    SignatureStore store(QString::fromStdString((temp / "Signatures").string()));
    // One zigzag stroke through five points, 120 wide and 30 high.
    const QByteArray strokes =
        signatureRendering::pdfDataStrokes({{{0, 0}, {30, 30}, {60, 0}, {90, 30}, {120, 0}}}, signatureInks::dark());
    const auto added = store.add(strokes);
    ASSERT_TRUE(added.signature);

    const auto document = PDFDocument::create();
    ASSERT_TRUE(document->insertPage(PDFPage::blank(Rect(0, 0, 612, 792)), 0));
    const auto page = document->page(0);
    const auto signature = placements::placementAnnotation(Placement::ofSignature(*added.signature), {200, 600});
    const auto check = placements::placementAnnotation(Placement::check(), {400, 300});
    ASSERT_TRUE(signature && check);
    ASSERT_TRUE(page->addAnnotation(signature));
    ASSERT_TRUE(page->addAnnotation(check));
    // Taken before the save, so the reopened page is measured against where the annotations were
    // placed.
    const Rect signatureBox = signature->bounds();
    const Rect checkBox = check->bounds();

    // The signature is deleted before the save: the placed stamp keeps its page.
    store.deleteSignature(*added.signature);
    ASSERT_TRUE(store.list().empty());

    const auto saved = document->data();
    ASSERT_TRUE(saved);
    const auto reopened = PDFDocument::fromData(*saved);
    ASSERT_TRUE(reopened);
    // The order of adding survives the round trip: the stamp first, then the check mark.
    const auto annotations = reopened->page(0)->annotations();
    ASSERT_EQ(annotations.size(), 2u);
    EXPECT_EQ(annotations[0]->type(), QLatin1String(PDFAnnotation::stampType));
    EXPECT_EQ(annotations[0]->stampName(), QStringLiteral("Signature"));
    EXPECT_EQ(annotations[1]->type(), QLatin1String(PDFAnnotation::freeTextType));
    EXPECT_EQ(annotations[1]->contents(), QStringLiteral("✓"));

    const QImage pdfium = render(reopened->page(0));
    // Kept as an artifact of the run, to look at.
    const QString folder = qEnvironmentVariable("TOLVA_SCREENSHOT_DIR", QDir::currentPath());
    QDir().mkpath(folder);
    pdfium.copy(pixelsOf(Rect(100, 250, 450, 420), 2)).save(QDir(folder).filePath(QStringLiteral("signature-placed-pdfium.png")));
    // The thresholds only ask for visible ink, as both shapes are thin strokes. The two boxes lie
    // far apart, around (200, 600) and (400, 300), so the sum further down counts no pixel twice.
    EXPECT_GT(test::darkPixels(pdfium, pixelsOf(signatureBox, 2)), 200);
    EXPECT_GT(test::darkPixels(pdfium, pixelsOf(checkBox, 2)), 20);
    // Outside the boxes the page stays blank.
    EXPECT_EQ(test::darkPixels(pdfium, pdfium.rect()),
              test::darkPixels(pdfium, pixelsOf(signatureBox, 2)) + test::darkPixels(pdfium, pixelsOf(checkBox, 2)));

    // Comes after the PDFium checks, so those still count on a machine without the tool.
    if (!test::haveTool("pdftoppm"))
        GTEST_SKIP() << "pdftoppm is missing";
    test::writeFile(temp / "placed.pdf", test::bytesOf(saved->toStdString()));
    // 144 dots per inch is 2 pixels a point, the scale of the PDFium image, so `pixelsOf` serves
    // both. With -singlefile the output is named poppler.png, without a page number.
    const auto run = test::runProcess({"pdftoppm", "-r", "144", "-png", "-singlefile", (temp / "placed.pdf").string(),
                                       (temp / "poppler").string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const QImage poppler(QString::fromStdString((temp / "poppler.png").string()));
    // 612 x 792 points doubled. An image that failed to load has no size and stops the test here.
    ASSERT_EQ(poppler.size(), QSize(1224, 1584));
    EXPECT_GT(test::darkPixels(poppler, pixelsOf(signatureBox, 2)), 200);
    EXPECT_GT(test::darkPixels(poppler, pixelsOf(checkBox, 2)), 20);
}

TEST_F(Placements, ASignatureFillsItsBoundsStretchedWhenTheirAspectDiffers)
{
    // A 20 x 20 signature that is one black square, placed and then made 80 x 20.
    const auto document = PDFDocument::create();
    ASSERT_TRUE(document->insertPage(PDFPage::blank(Rect(0, 0, 200, 100)), 0));
    const auto page = document->page(0);
    const auto square = PDFDocument::fromData(PDFPageDrawing::onePageData({20, 20}, [](PDFAppearance& p) {
                                                  QPainterPath all;
                                                  all.addRect(QRectF(0, 0, 20, 20));
                                                  p.fill(all, Qt::black);
                                              }).value_or(QByteArray()));
    ASSERT_TRUE(square);
    // Made directly with its bounds, because `placementAnnotation` would keep the aspect. The
    // square is stretched four times across and not at all upwards.
    const auto stamp = SignatureAnnotation::make(Signature{QUuid::createUuid(), {}, square->page(0)}, Rect(50, 40, 80, 20));
    ASSERT_TRUE(stamp);
    ASSERT_TRUE(page->addAnnotation(stamp));
    // One pixel a point. The box runs from 40 to 60 on a page 100 high, so its rows are the same
    // from the top as from the bottom.
    const QImage image = page->render({1, {}}, PDFPage::Box::media);
    // Rows 40 to 60 from the top, columns 50 to 130, all black; nothing beside.
    EXPECT_GT(test::darkPixels(image, QRect(51, 41, 78, 18)), 78 * 18 - 5);
    // The gaps around columns 50 and 130 leave room for softened edges. The count above leaves out
    // a one-pixel rim and asks for more than 1399 of 1404 pixels; an unstretched square would
    // cover only about 400.
    EXPECT_EQ(test::darkPixels(image, QRect(0, 0, 49, 100)), 0);
    EXPECT_EQ(test::darkPixels(image, QRect(132, 0, 68, 100)), 0);
}

}  // namespace
}  // namespace tolva
