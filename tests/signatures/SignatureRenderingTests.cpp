/*
 * Checks how signatures become one-page PDFs and how a photo is turned into ink on a clear ground.
 * The smoothing, point filter and clean-up tests compare returned values with worked numbers,
 * while the page tests go the whole way round: PDF bytes are made, parsed again, measured by their
 * media box, rendered and judged by counting dark pixels. The small helpers at the top carry that
 * round trip, and each step gives an empty result when the one before it fails. Tests that use
 * fonts or render pages need the GUI application, which the fixture starts before each of them.
 */
#include <cmath>

#include <QDir>
#include <QPainter>

#include <gtest/gtest.h>

#include "SignatureFixtures.h"
#include "pdf/PDFDocument.h"
#include "pdf/PDFPage.h"
#include "signatures/SignatureFonts.h"
#include "signatures/SignatureInks.h"
#include "signatures/SignatureRendering.h"
#include "signatures/SignatureStrokes.h"
#include "support/GuiApplication.h"
#include "support/TestFiles.h"

namespace tolva {
namespace {

namespace rendering = signatureRendering;

// A document with two or more pages gives null just as unreadable bytes do, so whatever goes
// through here also proves that exactly one page was written.
std::shared_ptr<PDFPage> firstPage(const QByteArray& bytes)
{
    const auto document = PDFDocument::fromData(bytes);
    return document && document->pageCount() == 1 ? document->page(0) : nullptr;
}

// Also checks that the media box starts at (0, 0). The pixel positions worked out in the tests
// below count from that corner, so a shifted box would make them wrong even with the right size.
Size mediaSize(const QByteArray& bytes)
{
    const auto page = firstPage(bytes);
    if (!page)
        return {};
    const Rect media = page->bounds(PDFPage::Box::media);
    EXPECT_EQ(media.minX(), 0);
    EXPECT_EQ(media.minY(), 0);
    return media.size;
}

// The page drawn at `scale` pixels a point, its top-left corner at pixel (0, 0).
QImage rendered(const QByteArray& bytes, double scale)
{
    // Unreadable bytes give a null image, in which darkPixels counts 0. A test that expects no
    // dark pixels therefore needs another check beside it that the page was drawn at all.
    const auto page = firstPage(bytes);
    return page ? page->render({scale, {}}, PDFPage::Box::media) : QImage();
}

// --- Smoothing and the pad's point filter ----------------------------------------------------------

struct Curve {
    QPointF c1, c2, to;
};

// Picks the cubic segments out of a path. Qt stores a cubic as three elements in a row: a
// CurveToElement holding the first control point, then two data elements holding the second
// control point and the end. The bound on i + 2 keeps a cut-off curve from being read past the
// end.
std::vector<Curve> curves(const QPainterPath& path)
{
    std::vector<Curve> out;
    for (int i = 0; i < path.elementCount(); ++i) {
        if (path.elementAt(i).type == QPainterPath::CurveToElement && i + 2 < path.elementCount())
            out.push_back({path.elementAt(i), path.elementAt(i + 1), path.elementAt(i + 2)});
    }
    return out;
}

// The 0.005 tolerance absorbs rounding in the thirds and sixths of the expected values. Failures
// don't stop the test, so one run shows all the points that are off.
void expectNear(const QPointF& actual, const QPointF& expected, const char* what)
{
    EXPECT_NEAR(actual.x(), expected.x(), 0.005) << what;
    EXPECT_NEAR(actual.y(), expected.y(), 0.005) << what;
}

// With the end points repeated, the first segment has c1 = 0 + (10 - 0) / 6 = 10/6 and c2 = 10 -
// (20 - 0) / 6 = 20/3. The second has c1 = 10 + 20 / 6 = 40/3 and c2 = 20 - (20 - 10) / 6 = 55/3.
TEST(SmoothPath, ThreePointsGiveTwoCatmullRomSegmentsThroughEveryPoint)
{
    const QPainterPath path = signatureStrokes::smoothPath({{0, 0}, {10, 0}, {20, 0}});
    ASSERT_EQ(path.elementAt(0).type, QPainterPath::MoveToElement);
    expectNear(path.elementAt(0), {0, 0}, "start");
    const auto segments = curves(path);
    // Has to stop the test on failure, since the lines below index both segments.
    ASSERT_EQ(segments.size(), 2u);
    expectNear(segments[0].c1, {10.0 / 6, 0}, "first c1");
    expectNear(segments[0].c2, {20.0 / 3, 0}, "first c2");
    expectNear(segments[0].to, {10, 0}, "first end");
    expectNear(segments[1].c1, {40.0 / 3, 0}, "second c1");
    expectNear(segments[1].c2, {55.0 / 3, 0}, "second c2");
    expectNear(segments[1].to, {20, 0}, "second end");
}

// The zigzag makes the neighbours matter, which points on a straight line can't show. For the
// middle segment c1 = (10, 10) + (20, 0) / 6 = (13.33, 10) and c2 = (20, 0) - (20, 0) / 6 =
// (16.67, 0), so the curve runs level through both inner points.
TEST(SmoothPath, InnerControlPointsFollowTheNeighbours)
{
    const SignatureStroke p = {{0, 0}, {10, 10}, {20, 0}, {30, 10}};
    const auto segments = curves(signatureStrokes::smoothPath(p));
    ASSERT_EQ(segments.size(), 3u);
    // Segment k: c1 = p[k-1] + (p[k] - p[k-2]) / 6, c2 = p[k] - (p[k+1] - p[k-1]) / 6, ends repeated.
    expectNear(segments[0].c1, p[0] + (p[1] - p[0]) / 6, "c1 of the first");
    expectNear(segments[0].c2, p[1] - (p[2] - p[0]) / 6, "c2 of the first");
    expectNear(segments[1].c1, p[1] + (p[2] - p[0]) / 6, "c1 of the middle");
    expectNear(segments[1].c2, p[2] - (p[3] - p[1]) / 6, "c2 of the middle");
    expectNear(segments[2].c1, p[2] + (p[3] - p[1]) / 6, "c1 of the last");
    expectNear(segments[2].c2, p[3] - (p[3] - p[2]) / 6, "c2 of the last");
}

// Strokes too short to smooth: none gives an empty path, one point gives a stub 0.1 long so that
// there is a line to draw, and two points give a straight line with no curve element.
TEST(SmoothPath, ShortStrokes)
{
    EXPECT_EQ(signatureStrokes::smoothPath({}).elementCount(), 0);
    const QPainterPath dot = signatureStrokes::smoothPath({{5, 5}});
    ASSERT_EQ(dot.elementCount(), 2);
    expectNear(dot.elementAt(1), {5.1, 5}, "the dot's stub");
    const QPainterPath line = signatureStrokes::smoothPath({{5, 5}, {9, 8}});
    ASSERT_EQ(line.elementCount(), 2);
    EXPECT_EQ(line.elementAt(1).type, QPainterPath::LineToElement);
    expectNear(line.elementAt(1), {9, 8}, "the line's end");
}

TEST(PadPointFilter, PointsNearerThanTheMinimumDistanceAreNotRecorded)
{
    struct Case {
        SignatureStroke stroke;
        QPointF point;
        bool recorded;
    };
    const Case cases[] = {
        {{}, {0, 0}, true},
        {{{0, 0}}, {1.19, 0}, false},
        {{{0, 0}}, {1.2, 0}, true},
        {{{0, 0}}, {0.72, 0.96}, true},  // exactly 1.2 away on a slant
        {{{0, 0}}, {0.7, 0.9}, false},
        {{{0, 0}, {10, 0}}, {10.5, 0.5}, false},  // measured from the last point only
    };
    for (const Case& c : cases)
        EXPECT_EQ(signatureStrokes::recordsPoint(c.stroke, c.point), c.recorded) << c.point.x() << "," << c.point.y();
    // One-point and empty strokes alone don't count as a drawing; one stroke with two points is
    // enough, whatever stands beside it. This is stricter than pdfDataStrokes, which draws a lone
    // point as a dot.
    EXPECT_FALSE(signatureStrokes::hasDrawing({{{1, 1}}, {}}));
    EXPECT_TRUE(signatureStrokes::hasDrawing({{{1, 1}}, {{1, 1}, {3, 3}}}));
}

// --- Pages of strokes, typed names and images -------------------------------------------------

class SignatureRendering : public ::testing::Test {
protected:
    void SetUp() override { test::guiApplication(); }
};

// The stroke is 100 wide and has no height, so 3 points on either side give 106 by 6. The margin
// leaves room for half the line's width and for the round caps, which reach beyond the stroke's
// own points.
TEST_F(SignatureRendering, OneStrokeGivesAPageThreePointsLargerOnEverySide)
{
    const QByteArray pdf = rendering::pdfDataStrokes({{{10, 50}, {110, 50}}}, signatureInks::dark());
    const Size size = mediaSize(pdf);
    EXPECT_EQ(size.width, 106);
    EXPECT_EQ(size.height, 6);

    // The line runs at y = 3 from x = 3 to x = 103 (scale 4: row 12 from the top, columns 12 to 412).
    const QImage image = rendered(pdf, 4);
    // 106 * 4 by 6 * 4. This also rules out a null image, for which the zero counts below would
    // pass.
    ASSERT_EQ(image.size(), QSize(424, 24));
    // The two rows on either side of the line's centre, without the ends, hold 792 pixels. More
    // than 390 of them dark means about one full row of 396, so a gap in the line would show.
    EXPECT_GT(test::darkPixels(image, QRect(14, 11, 396, 2)), 390);
    EXPECT_EQ(test::darkPixels(image, QRect(0, 0, 424, 4)), 0);       // above the line's width
    EXPECT_EQ(test::darkPixels(image, QRect(0, 20, 424, 4)), 0);      // below it
    EXPECT_EQ(test::darkPixels(image, QRect(0, 0, 6, 24)), 0);        // left of the round cap
    EXPECT_EQ(test::darkPixels(image, QRect(418, 0, 6, 24)), 0);      // right of it
    // Neither text nor a font: only the path.
    EXPECT_TRUE(firstPage(pdf)->string().isEmpty());
}

TEST_F(SignatureRendering, StrokesFarApartShareOnePageAndAOnePointStrokeIsADot)
{
    // The leading empty stroke must be skipped without adding anything to the bounds. The others
    // are a curve, a straight line and a single point lying inside the box of the first two, so
    // that the dot can't change the page's size.
    const SignatureStrokes strokes = {{}, {{0, 0}, {20, 10}, {40, 0}}, {{200, 100}, {230, 100}}, {{100, 60}}};
    const QByteArray pdf = rendering::pdfDataStrokes(strokes, signatureInks::blue());
    const Size size = mediaSize(pdf);
    // x from 0 to 230, y from the first curve's lowest point (0) to 100, 3 points around.
    EXPECT_NEAR(size.width, 236, 0.001);
    EXPECT_NEAR(size.height, 106, 0.001);
    // The positions below are page points times 4, with y turned over because image rows count
    // downwards from the page's top.
    const QImage image = rendered(pdf, 4);
    // The dot at (100, 60) is at x 103, y 63 on the page: (412, (106 - 63) * 4 = 172) in the image.
    EXPECT_GT(test::darkPixels(image, QRect(408, 168, 8, 8)), 20);
    // The blue ink is blue.
    const QColor middle = image.pixelColor(4 * 218, 4 * 3);
    // The pixel is page point x = 218, 3 below the top, which is (215, 100) in the drawing: the
    // middle of the straight stroke. The margin of 40 tells blue from black or grey, whose
    // channels are equal.
    EXPECT_GT(middle.blue(), middle.red() + 40) << middle.name().toStdString();
    // With no points there is no box to make a page from, and the answer is empty data. A list
    // holding only empty strokes counts the same as an empty list.
    EXPECT_TRUE(rendering::pdfDataStrokes({}, signatureInks::dark()).isEmpty());
    EXPECT_TRUE(rendering::pdfDataStrokes({{}, {}}, signatureInks::dark()).isEmpty());
}

// Runs the same name through each installed face. The outline's bounding box gives the expected
// page size, so no numbers tied to one font are needed.
TEST_F(SignatureRendering, TypedNameIsFilledOutlinesOnAPageFourPointsLargerAndSpacesChangeNothing)
{
    const QStringList fonts = signatureFonts::installed();
    ASSERT_FALSE(fonts.isEmpty()) << "no handwriting face installed (scripts/setup.sh installs them)";
    // Every face's page, one under the other, kept as an artifact of the run to look at.
    QImage sheet(700, 130 * int(fonts.size()), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter sheetPainter(&sheet);
    int row = 0;
    for (const QString& font : fonts) {
        // Adds the face's name to failures in this round, as the checks are the same for each
        // face.
        SCOPED_TRACE(font.toStdString());
        const QPainterPath outline = rendering::typedNameOutline(QStringLiteral("Ada Lovelace"), font);
        const QRectF box = outline.boundingRect();
        ASSERT_FALSE(box.isEmpty());
        // Set at 64 points: capitals stand well above the baseline.
        EXPECT_GT(box.height(), 30);
        EXPECT_GT(box.width(), 150);

        const QByteArray pdf = rendering::pdfDataTypedName(QStringLiteral("Ada Lovelace"), font, signatureInks::dark());
        const Size size = mediaSize(pdf);
        // 4 points on either side make 8 in each direction. The PDF keeps rounded numbers, hence
        // the tolerance.
        EXPECT_NEAR(size.width, box.width() + 8, 0.01);
        EXPECT_NEAR(size.height, box.height() + 8, 0.01);
        // Spaces around the name must be trimmed before it is laid out; otherwise leading ones
        // could shift or widen the page.
        const Size spaced = mediaSize(rendering::pdfDataTypedName(QStringLiteral("  Ada Lovelace  "), font,
                                                                   signatureInks::dark()));
        EXPECT_NEAR(spaced.width, size.width, 0.01);
        EXPECT_NEAR(spaced.height, size.height, 0.01);

        // Outlines, no text: nothing to extract, no font in the file.
        const auto page = firstPage(pdf);
        ASSERT_TRUE(page);
        EXPECT_TRUE(page->string().isEmpty());
        // Content streams in a PDF may be compressed, so a search of the raw bytes could miss a
        // font that is there. Tf is the operator that selects a font in page content.
        const std::string inflated = test::inflatedPdfText(test::bytesOf(pdf.toStdString()));
        EXPECT_EQ(inflated.find("/Font"), std::string::npos);
        EXPECT_EQ(inflated.find(" Tf"), std::string::npos);
        const QImage picture = rendered(pdf, 1);
        // The oversized rectangle simply means the whole picture, because darkPixels cuts it down
        // to the image.
        EXPECT_GT(test::darkPixels(picture, QRect(0, 0, 10000, 10000)), 200);
        sheetPainter.drawImage(10, 10 + 130 * row, picture);
        // The frame shows the page's edge on the white sheet. The row moves on here, after the
        // picture above has used its old value.
        sheetPainter.drawRect(QRect(10, 10 + 130 * row++, picture.width(), picture.height()));
    }
    // Drawing is finished before the sheet is saved. An ASSERT that fails in the loop leaves the
    // test early, and then no sheet is kept.
    sheetPainter.end();
    const QString folder = qEnvironmentVariable("TOLVA_SCREENSHOT_DIR", QDir::currentPath());
    QDir().mkpath(folder);
    sheet.save(QDir(folder).filePath(QStringLiteral("signature-typed-faces.png")));
}

// The name has to match in letter case, and the family name with its space is no substitute. This
// test, like those below that name the face, needs DancingScript on the machine.
TEST_F(SignatureRendering, TypedNameFacesAreFoundByExactPostScriptName)
{
    EXPECT_TRUE(signatureFonts::isInstalled(QStringLiteral("DancingScript")));
    EXPECT_FALSE(signatureFonts::isInstalled(QStringLiteral("dancingscript")));
    EXPECT_FALSE(signatureFonts::isInstalled(QStringLiteral("Dancing Script")));
    // The classic faces come first when a machine has them; the free ones follow in a fixed order.
    const QStringList all = signatureFonts::candidates();
    ASSERT_GE(all.size(), 5);
    EXPECT_EQ(all.mid(0, 5), (QStringList{"SnellRoundhand", "Zapfino", "BradleyHandITCTT-Bold", "SavoyeLetPlain",
                                          "Noteworthy-Light"}));
    // The installed list must be the candidates with the absent ones left out, in the same order.
    // Building it here from isInstalled keeps the test independent of which faces a machine has.
    QStringList expected;
    for (const QString& name : all) {
        if (signatureFonts::isInstalled(name))
            expected << name;
    }
    EXPECT_EQ(signatureFonts::installed(), expected);
}

TEST_F(SignatureRendering, CharactersTheFaceLacksComeFromAFallbackFace)
{
    // Dancing Script has no Greek; the name still draws in full.
    const QPainterPath latin = rendering::typedNameOutline(QStringLiteral("Ab"), QStringLiteral("DancingScript"));
    // If the Greek letters were dropped, the space before them would add no outline and the box
    // would stay as wide as that of "Ab". Another 40 points of width can only come from drawn
    // glyphs.
    const QPainterPath mixed = rendering::typedNameOutline(QStringLiteral("Ab ΩΨ"), QStringLiteral("DancingScript"));
    EXPECT_GT(mixed.boundingRect().width(), latin.boundingRect().width() + 40);
}

// Empty data is the sign that there is nothing to save, for a name of spaces as for an empty one.
TEST_F(SignatureRendering, ANameWithoutOutlinesGivesNothingToSave)
{
    EXPECT_TRUE(rendering::pdfDataTypedName(QStringLiteral("   "), QStringLiteral("DancingScript"),
                                            signatureInks::dark()).isEmpty());
    EXPECT_TRUE(rendering::pdfDataTypedName(QString(), QStringLiteral("DancingScript"), signatureInks::dark()).isEmpty());
}

// At one point a pixel, 600 by 200 exceeds the limit and is halved to 300 by 100, keeping its
// proportions. Smaller images are not enlarged: 100 by 50 and even 1 by 7 keep their size.
TEST_F(SignatureRendering, ImagesWiderThan300PointsAreScaledDownAndKeepTheirPixels)
{
    struct Case {
        QSize pixels;
        Size page;
    };
    const Case cases[] = {{{600, 200}, {300, 100}}, {{100, 50}, {100, 50}}, {{1, 7}, {1, 7}}};
    for (const Case& c : cases) {
        QImage image(c.pixels, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        // The painter is a temporary, gone at the end of the statement, so the image is no longer
        // being painted on when it is handed over. Halving a QSize rounds, so the 1 by 7 image
        // still gets a mark, 1 by 4.
        QPainter(&image).fillRect(QRect(QPoint(0, 0), c.pixels / 2), Qt::black);
        const QByteArray pdf = rendering::pdfDataImage(image);
        const Size size = mediaSize(pdf);
        EXPECT_NEAR(size.width, c.page.width, 0.001) << c.pixels.width();
        EXPECT_NEAR(size.height, c.page.height, 0.001) << c.pixels.width();
    }
    EXPECT_TRUE(rendering::pdfDataImage(QImage()).isEmpty());
}

// The image is under the width limit, so at scale 1 a page pixel matches an image pixel. The
// sampled squares stay 10 pixels clear of the edges and of the boundary at x = 100, where
// smoothing could blur the result.
TEST_F(SignatureRendering, AnImageKeepsItsTransparency)
{
    QImage image(200, 100, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter(&image).fillRect(QRect(0, 0, 100, 100), Qt::black);  // the left half is ink
    const QByteArray pdf = rendering::pdfDataImage(image);
    // Drawn on white: the transparent half shows the paper.
    const QImage page = rendered(pdf, 1);
    // Of 6400 pixels more than 6000 must be dark, which shows that the ink half was drawn and that
    // the 0 below isn't the count of an empty picture.
    EXPECT_GT(test::darkPixels(page, QRect(10, 10, 80, 80)), 6000);
    EXPECT_EQ(test::darkPixels(page, QRect(110, 10, 80, 80)), 0);
    // SMask is the entry by which a PDF image refers to its soft mask, where transparency is kept.
    EXPECT_NE(test::inflatedPdfText(test::bytesOf(pdf.toStdString())).find("/SMask"), std::string::npos);
}

// --- The photo clean-up ------------------------------------------------------------------------

QImage photo(QSize size, QColor paper = Qt::white)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(paper);
    return image;
}

TEST(PhotoCleanUp, PixelTable)
{
    struct Case {
        QColor in;
        double alpha;
        QColor out;  // alpha aside
    };
    const double grey = 0.5;  // luminance 0.5
    const Case cases[] = {
        {QColor::fromRgbF(grey, grey, grey), 0.88, QColor::fromRgbF(0.3f, 0.3f, 0.3f)},
        {QColor::fromRgbF(1, 0, 0), 1.0, QColor::fromRgbF(0.6f, 0, 0)},  // luminance 0.299: full ink
        {QColor::fromRgbF(0.8f, 0.8f, 0.8f), 0.0, QColor::fromRgbF(0.48f, 0.48f, 0.48f)},  // paper
        {QColor::fromRgbF(0, 0, 0), 1.0, QColor::fromRgbF(0, 0, 0)},
        {QColor::fromRgbF(1, 1, 1), 0.0, QColor::fromRgbF(0.6f, 0.6f, 0.6f)},
    };
    for (const Case& c : cases) {
        // The pixel under test among two ink pixels that make the crop span two rows and columns.
        QImage image = photo({3, 3});
        image.setPixelColor(0, 0, Qt::black);
        image.setPixelColor(2, 2, Qt::black);
        image.setPixelColor(1, 1, c.in);
        const auto cleaned = signatureRendering::cleanedSignature(image);
        ASSERT_TRUE(cleaned);
        // The black corners make the crop the whole 3 by 3 image, so the pixel under test is still
        // at (1, 1).
        ASSERT_EQ(cleaned->size(), QSize(3, 3));
        const QRgb pixel = cleaned->pixel(1, 1);
        SCOPED_TRACE(c.in.name().toStdString());
        EXPECT_NEAR(qAlpha(pixel) / 255.0, c.alpha, 0.01);  // 8-bit input: 0.5 is 128 / 255
        // Colour is compared even where alpha is 0. The result must therefore not be stored
        // premultiplied, as that would turn the channels of clear pixels to 0.
        EXPECT_NEAR(qRed(pixel), c.out.red(), 1);
        EXPECT_NEAR(qGreen(pixel), c.out.green(), 1);
        EXPECT_NEAR(qBlue(pixel), c.out.blue(), 1);
    }
}

// The crop includes both outermost ink pixels: columns 2 to 5 give a width of 4 and rows 3 to 7 a
// height of 5. The two dots then lie in opposite corners, with clear paper between them.
TEST(PhotoCleanUp, CropsToTheInkAndFindsNoneOnBlankPaper)
{
    QImage twoDots = photo({10, 10});
    twoDots.setPixelColor(2, 3, Qt::black);
    twoDots.setPixelColor(5, 7, Qt::black);
    const auto cropped = signatureRendering::cleanedSignature(twoDots);
    ASSERT_TRUE(cropped);
    EXPECT_EQ(cropped->size(), QSize(4, 5));
    EXPECT_EQ(qAlpha(cropped->pixel(0, 0)), 255);
    EXPECT_EQ(qAlpha(cropped->pixel(3, 4)), 255);
    EXPECT_EQ(qAlpha(cropped->pixel(1, 1)), 0);

    EXPECT_FALSE(signatureRendering::cleanedSignature(photo({50, 20})));
    // Ink confined to a single column, or a single row below, counts as no signature although it
    // has ten dark pixels. The crop has to span at least two of each.
    QImage column = photo({10, 10});
    for (int y = 0; y < 10; ++y)
        column.setPixelColor(4, y, Qt::black);
    EXPECT_FALSE(signatureRendering::cleanedSignature(column));
    QImage row = photo({10, 10});
    for (int x = 0; x < 10; ++x)
        row.setPixelColor(x, 6, Qt::black);
    EXPECT_FALSE(signatureRendering::cleanedSignature(row));
    EXPECT_FALSE(signatureRendering::cleanedSignature(QImage()));
    // A transparent background is paper, not ink.
    QImage transparent(10, 10, QImage::Format_ARGB32);
    transparent.fill(Qt::transparent);
    EXPECT_FALSE(signatureRendering::cleanedSignature(transparent));
}

// The text file is named .png, so the content and not the extension must decide. It gives the same
// empty result as a file that doesn't exist.
TEST(PhotoCleanUp, FilesThatAreNoImagesGiveNothing)
{
    test::guiApplication();
    test::TempDir temp;
    const QString text = QString::fromStdString((temp / "note.png").string());
    test::writeFile(temp / "note.png", test::bytesOf(std::string("not an image")));
    EXPECT_FALSE(signatureRendering::loadSignatureImage(text));
    EXPECT_FALSE(signatureRendering::loadSignatureImage(QString::fromStdString((temp / "missing.png").string())));

    // The 30 by 4 bar on a 40 by 20 sheet comes back at its own size, which shows that loading
    // also runs the clean-up and its crop.
    QImage ink = photo({40, 20});
    QPainter(&ink).fillRect(QRect(5, 5, 30, 4), Qt::black);
    const QString png = QString::fromStdString((temp / "ink.png").string());
    ASSERT_TRUE(ink.save(png));
    const auto loaded = signatureRendering::loadSignatureImage(png);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->size(), QSize(30, 4));
}

}  // namespace
}  // namespace tolva
