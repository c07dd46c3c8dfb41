/*
 * Puts annotations on small PDFs built in memory, edits, removes and restores them, and then
 * examines the saved bytes through PDFium's C API, poppler's pdftoppm and qpdf as well as through
 * the framework itself. Points given to an annotation are relative to the lower left corner of its
 * bounds while the file holds page coordinates, so many expected numbers are an origin plus an
 * offset. Rendered pages become Pixels at one pixel per point, which lets a test probe a page
 * coordinate directly. The two command line tools run as child processes and must be installed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include <fpdf_annot.h>
#include <fpdf_edit.h>
#include <fpdfview.h>

#include "pdf/PDFAnnotation.h"
#include "pdf/PDFAppearance.h"
#include "pdf/PDFDocument.h"
#include "pdf/PDFPage.h"
#include "support/PdfBuilder.h"
#include "support/PdfTestHelpers.h"
#include "support/TestFiles.h"

namespace tolva {
namespace {

using test::ref;

// ASSERT_TRUE can't be used in a function that returns a value, so a failed opening is recorded
// here and the caller still gets the pointer.
std::shared_ptr<PDFDocument> blankDocument()
{
    auto doc = test::openDocument(test::makeOnePagePdf(""));
    EXPECT_TRUE(doc);
    return doc;
}

// A page drawn at 72 dpi (one pixel per point) by plain PDFium, annotations included.
struct Pixels {
    // Both stay 0 when the page could not be drawn.
    int width = 0, height = 0;
    std::vector<uint32_t> argb;

    // Needs an image that is not empty, since the clamp's upper bound would otherwise be -1.
    uint32_t at(double x, double y) const  // page space, origin at the lower left
    {
        // Rows run from the top while page space runs from the bottom: on a page 792 high, y = 450
        // is row 791 - 450 = 341. Points off the page read the nearest edge pixel.
        const int px = std::clamp(int(x), 0, width - 1), py = std::clamp(height - 1 - int(y), 0, height - 1);
        // The alpha byte is masked out, because PDFium's pixels carry one and poppler's don't.
        return argb[size_t(py) * size_t(width) + size_t(px)] & 0xFFFFFF;
    }
    // Pixels inside the rectangle that are not white.
    int inked(const Rect& r) const
    {
        // The outermost pixels are left out, so that smoothed edges don't count. For Rect(130,
        // 400, 200, 60) the loops cover x 131 to 328 and y 401 to 458.
        int count = 0;
        for (int y = int(r.minY()) + 1; y < int(r.maxY()) - 1; ++y)
            for (int x = int(r.minX()) + 1; x < int(r.maxX()) - 1; ++x)
                count += at(x, y) != 0xFFFFFF;
        return count;
    }
};

Pixels renderWithPdfium(const QByteArray& pdf)
{
    Pixels pixels;
    const test::PdfiumFile file(pdf);
    FPDF_PAGE page = file.firstPage();
    // The empty image tells the caller that there was no page to draw.
    if (!page)
        return pixels;
    pixels.width = int(FPDF_GetPageWidthF(page));
    pixels.height = int(FPDF_GetPageHeightF(page));
    // PDFium draws straight into this vector, so it must have its final size before the bitmap is
    // made and must not be resized while the bitmap exists.
    pixels.argb.assign(size_t(pixels.width) * size_t(pixels.height), 0);
    FPDF_BITMAP bitmap = FPDFBitmap_CreateEx(pixels.width, pixels.height, FPDFBitmap_BGRA, pixels.argb.data(),
                                             pixels.width * 4);
    // A PDF page has no background of its own; without the white fill, untouched pixels would
    // count as ink.
    FPDFBitmap_FillRect(bitmap, 0, 0, pixels.width, pixels.height, 0xFFFFFFFF);
    // Without FPDF_ANNOT PDFium draws the page content alone, and the annotations under test would
    // be missing.
    FPDF_RenderPageBitmap(bitmap, page, 0, 0, pixels.width, pixels.height, 0, FPDF_ANNOT);
    // Frees the bitmap object but not the pixels, which belong to the vector.
    FPDFBitmap_Destroy(bitmap);
    return pixels;
}

// The first page as poppler draws it (pdftoppm at 72 dpi), as an independent reader.
Pixels renderWithPoppler(const std::filesystem::path& pdf, const test::TempDir& dir)
{
    Pixels pixels;
    // With -singlefile the output is named poppler.ppm, without a page number. A second call with
    // the same folder overwrites it.
    const auto r = test::runProcess({"pdftoppm", "-r", "72", "-f", "1", "-l", "1", "-singlefile", pdf.string(),
                                     (dir / "poppler").string()});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    std::ifstream in(dir / "poppler.ppm", std::ios::binary);
    std::string magic;
    int maxValue = 0;
    in >> magic >> pixels.width >> pixels.height >> maxValue;
    // One white space byte parts the header from the raw pixels, and >> leaves it unread. Skipping
    // it keeps the colour channels from shifting by one byte.
    in.get();
    // Also covers a run that wrote no file: the magic string stays empty and the caller gets an
    // empty image.
    if (magic != "P6" || pixels.width <= 0 || pixels.height <= 0)
        return {};
    pixels.argb.resize(size_t(pixels.width) * size_t(pixels.height));
    for (auto& p : pixels.argb) {
        // Cleared for each pixel, so a file that ends early gives black rather than leftover
        // values.
        unsigned char rgb[3] = {};
        in.read(reinterpret_cast<char*>(rgb), 3);
        // Packed as 0xRRGGBB, the form in which at() returns PDFium's pixels too.
        p = (uint32_t(rgb[0]) << 16) | (uint32_t(rgb[1]) << 8) | rgb[2];
    }
    return pixels;
}

// The tolerance absorbs the rounding of coordinates that go through page space and back.
void expectNear(const Point& a, const Point& b, const char* what)
{
    EXPECT_NEAR(a.x, b.x, 0.01) << what;
    EXPECT_NEAR(a.y, b.y, 0.01) << what;
}

// --- The ten kinds of annotation, end to end -------------------------------------------------

struct Kind {
    // The name handed to create(), paired with the subtype PDFium must report for the saved
    // annotation.
    const char* type;
    FPDF_ANNOTATION_SUBTYPE subtype;
    double alpha;  // of the new colour
};

// Highlight and square get an alpha below 1, so the later check that no /CA is written also runs
// on colours that are partly transparent.
constexpr Kind kKinds[] = {
    {PDFAnnotation::highlightType, FPDF_ANNOT_HIGHLIGHT, 0.45},
    {PDFAnnotation::underlineType, FPDF_ANNOT_UNDERLINE, 1},
    {PDFAnnotation::strikeOutType, FPDF_ANNOT_STRIKEOUT, 1},
    {PDFAnnotation::inkType, FPDF_ANNOT_INK, 1},
    {PDFAnnotation::squareType, FPDF_ANNOT_SQUARE, 0.5},
    {PDFAnnotation::circleType, FPDF_ANNOT_CIRCLE, 1},
    {PDFAnnotation::lineType, FPDF_ANNOT_LINE, 1},
    {PDFAnnotation::textType, FPDF_ANNOT_TEXT, 1},
    {PDFAnnotation::freeTextType, FPDF_ANNOT_FREETEXT, 1},
    {PDFAnnotation::stampType, FPDF_ANNOT_STAMP, 1},
};

// Relative geometry, set before the annotation moves.
const std::vector<Point> kQuad = {{0, 40}, {150, 40}, {0, 0}, {150, 0}};
// The points lie within the 150 x 40 box of kStart, and their order is the drawing order the saved
// ink list must keep.
const std::vector<Point> kStroke = {{10, 10}, {60, 30}, {140, 20}};
const Point kLineStart{5, 5}, kLineEnd{145, 35};

const Rect kStart(100, 600, 150, 40);
// From kStart to here the box moves without a change of size; from here to kFinal it grows from
// 150 x 40 to 200 x 60 about the same corner. Moving and resizing are thus exercised apart.
const Rect kMoved(130, 400, 150, 40);
const Rect kFinal(130, 400, 200, 60);

// Builds an annotation that is on no page yet. The common properties are set for each kind, the
// geometry just for the kinds that have it.
std::shared_ptr<PDFAnnotation> makeKind(const Kind& kind)
{
    auto a = PDFAnnotation::create(kStart, kind.type);
    if (!a)
        return nullptr;
    // Red is a first colour that the test later replaces by blue, so a stale colour would show.
    a->setColor(QColor::fromRgbF(1, 0, 0, 1));
    a->setBorderLineWidth(2);
    a->setUserName(QStringLiteral("Tester"));
    a->setModificationDate(QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9), Qt::UTC));
    const QString t = kind.type;
    if (t == PDFAnnotation::highlightType || t == PDFAnnotation::underlineType || t == PDFAnnotation::strikeOutType)
        a->setQuadrilateralPoints(kQuad);
    if (t == PDFAnnotation::inkType) {
        QPainterPath path;
        path.moveTo(kStroke[0].x, kStroke[0].y);
        // Starts at 1 because point 0 was the moveTo; the path has to stay a single stroke.
        for (size_t i = 1; i < kStroke.size(); ++i)
            path.lineTo(kStroke[i].x, kStroke[i].y);
        a->addPath(path);
    }
    if (t == PDFAnnotation::lineType) {
        a->setStartPoint(kLineStart);
        a->setEndPoint(kLineEnd);
    }
    if (t == PDFAnnotation::textType)
        a->setIconType(PDFAnnotation::IconType::note);
    if (t == PDFAnnotation::freeTextType) {
        // Replaces the red set above: the text box starts with a clear colour, and its text takes
        // the font colour instead.
        a->setColor(QColor(Qt::transparent));
        a->setFont(QFont(QStringLiteral("Helvetica"), 14));
        a->setFontColor(QColor::fromRgbF(0, 0, 1));
        a->setContents(QStringLiteral("Hello, text box"));
    } else {
        a->setContents(QStringLiteral("A note on ") + t);
    }
    if (t == PDFAnnotation::stampType)
        a->setStampName(QStringLiteral("Approved"));
    return a;
}

// Takes each kind through the life it has in an editor: created, added, moved, resized,
// recoloured, removed, added again and saved. Only then is the file read, so whatever an earlier
// step left behind would show in it.
TEST(PDFAnnotation, EachKindSurvivesEditsRemovalAndReAddAndSavesInPageSpace)
{
    // A fresh document per kind keeps the counts at one and ties a damaged file to the kind that
    // caused it.
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.type);
        auto doc = blankDocument();
        auto page = doc->page(0);
        auto a = makeKind(kind);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->type(), QString::fromLatin1(kind.type));
        EXPECT_FALSE(a->page());

        ASSERT_TRUE(page->addAnnotation(a));
        EXPECT_EQ(a->page(), page);
        ASSERT_EQ(page->annotations().size(), 1u);
        // Compares pointers: the page hands out the object that was added, not a new wrapper
        // around the same dictionary.
        EXPECT_EQ(page->annotations()[0], a);

        // Move, resize, recolour: the relative geometry stays where it was on the annotation.
        a->setBounds(kMoved);
        // The larger box must not scale the geometry: the second quad point is still (150, 40)
        // although the box is now 200 x 60.
        a->setBounds(kFinal);
        a->setColor(QColor::fromRgbF(0, 0, 1, float(kind.alpha)));
        EXPECT_EQ(a->bounds(), kFinal);
        // Kinds without quads return an empty list, which must not be indexed.
        if (!a->quadrilateralPoints().empty())
            expectNear(a->quadrilateralPoints()[1], kQuad[1], "quad point");

        // Removal and the very same object put back.
        const uint32_t number = a->objectNumber();
        // Removal detaches the annotation but the object stays usable, which undo relies on.
        // Removing it a second time reports false.
        ASSERT_TRUE(page->removeAnnotation(a));
        EXPECT_FALSE(a->page());
        EXPECT_TRUE(page->annotations().empty());
        EXPECT_FALSE(page->removeAnnotation(a));
        ASSERT_TRUE(page->addAnnotation(a));
        // An unchanged object number shows that the old dictionary went back, not a copy.
        EXPECT_EQ(a->objectNumber(), number);
        ASSERT_EQ(page->annotations().size(), 1u);
        EXPECT_EQ(page->annotations()[0], a);

        const auto bytes = doc->data();
        ASSERT_TRUE(bytes);
        test::TempDir dir;
        test::writeFile(dir / "out.pdf", test::bytesOf(*bytes));
        // qpdf exits with a status other than 0 for warnings as well as errors, so this also
        // catches damage that readers would repair silently.
        const auto check = test::runProcess({"qpdf", "--check", (dir / "out.pdf").string()});
        EXPECT_EQ(check.exitCode, 0) << check.output;

        // What plain PDFium reads back.
        {
            const test::PdfiumFile saved(*bytes);
            FPDF_PAGE p = saved.firstPage();
            ASSERT_TRUE(p);
            // Adding after a removal must not leave a second entry in /Annots.
            ASSERT_EQ(FPDFPage_GetAnnotCount(p), 1);
            FPDF_ANNOTATION annot = FPDFPage_GetAnnot(p, 0);
            EXPECT_EQ(FPDFAnnot_GetSubtype(annot), kind.subtype);
            FS_RECTF rect{};
            ASSERT_TRUE(FPDFAnnot_GetRect(annot, &rect));
            // kFinal as edges: right is 130 + 200 and top is 400 + 60.
            EXPECT_FLOAT_EQ(rect.left, 130);
            EXPECT_FLOAT_EQ(rect.bottom, 400);
            EXPECT_FLOAT_EQ(rect.right, 330);
            EXPECT_FLOAT_EQ(rect.top, 460);
            // The appearance carries the opacity; no constant opacity beside it.
            EXPECT_FALSE(FPDFAnnot_HasKey(annot, "CA"));
            EXPECT_TRUE(FPDFAnnot_HasKey(annot, "AP"));
            // Just the kinds with quads get here. The first corner (0, 40) becomes (130, 440) and
            // the last (150, 0) becomes (280, 400), each offset from the corner of kFinal and
            // unscaled.
            if (FPDFAnnot_HasAttachmentPoints(annot)) {
                FS_QUADPOINTSF q{};
                ASSERT_TRUE(FPDFAnnot_GetAttachmentPoints(annot, 0, &q));
                EXPECT_FLOAT_EQ(q.x1, 130);
                EXPECT_FLOAT_EQ(q.y1, 440);
                EXPECT_FLOAT_EQ(q.x4, 280);
                EXPECT_FLOAT_EQ(q.y4, 400);
            }
            if (kind.subtype == FPDF_ANNOT_INK) {
                // One path was added, so one list must be saved. Its first point (10, 10) becomes
                // (140, 410) and its last (140, 20) becomes (270, 420).
                ASSERT_EQ(FPDFAnnot_GetInkListCount(annot), 1u);
                FS_POINTF points[3] = {};
                ASSERT_EQ(FPDFAnnot_GetInkListPath(annot, 0, points, 3), 3u);
                EXPECT_FLOAT_EQ(points[0].x, 140);
                EXPECT_FLOAT_EQ(points[0].y, 410);
                EXPECT_FLOAT_EQ(points[2].x, 270);
                EXPECT_FLOAT_EQ(points[2].y, 420);
            }
            if (kind.subtype == FPDF_ANNOT_LINE) {
                FS_POINTF start{}, end{};
                // (5, 5) and (145, 35) plus the corner (130, 400).
                ASSERT_TRUE(FPDFAnnot_GetLine(annot, &start, &end));
                EXPECT_FLOAT_EQ(start.x, 135);
                EXPECT_FLOAT_EQ(start.y, 405);
                EXPECT_FLOAT_EQ(end.x, 275);
                EXPECT_FLOAT_EQ(end.y, 435);
            }
            // PDFium reads /C only without an appearance stream.
            if (kind.subtype != FPDF_ANNOT_FREETEXT) {
                // Drops the appearance from this loaded copy alone; the renderings further down
                // start from the saved bytes and still have it.
                ASSERT_TRUE(FPDFAnnot_SetAP(annot, FPDF_ANNOT_APPEARANCEMODE_NORMAL, nullptr));
                // The 9s are neither of the expected values, so a channel that PDFium left unset
                // would fail.
                unsigned r = 9, g = 9, b = 9, alpha = 0;
                ASSERT_TRUE(FPDFAnnot_GetColor(annot, FPDFANNOT_COLORTYPE_Color, &r, &g, &b, &alpha));
                EXPECT_EQ(r, 0u);
                EXPECT_EQ(g, 0u);
                EXPECT_EQ(b, 255u);
            }
            FPDFPage_CloseAnnot(annot);
        }

        // Drawn by both readers inside its bounds, nothing outside.
        const Pixels pdfium = renderWithPdfium(*bytes);
        EXPECT_GT(pdfium.inked(kFinal), 0);
        // The annotation's lower edge is at 400, so this strip must stay white. It catches an
        // appearance placed at the wrong offset.
        EXPECT_EQ(pdfium.inked(Rect(0, 0, 612, 390)), 0);
        const Pixels poppler = renderWithPoppler(dir / "out.pdf", dir);
        EXPECT_GT(poppler.inked(kFinal), 0);
        if (kind.subtype == FPDF_ANNOT_HIGHLIGHT) {
            // The quads cover x 130 to 280 and y 400 to 440, and the probe at (230, 420) lies
            // inside.
            EXPECT_NE(pdfium.at(kFinal.midX(), 420), 0xFFFFFFu);
            EXPECT_NE(poppler.at(kFinal.midX(), 420), 0xFFFFFFu);
        }
    }
}

// --- Properties and relative geometry ----------------------------------------------------------

TEST(PDFAnnotation, PropertiesReadBackFromTheSavedFile)
{
    auto doc = blankDocument();
    auto page = doc->page(0);
    auto note = PDFAnnotation::create(Rect(90, 690, 20, 20), PDFAnnotation::textType);
    note->setIconType(PDFAnnotation::IconType::comment);
    // The check mark has no place in PDF's one-byte text encoding, so the text has to be saved as
    // Unicode.
    note->setContents(QStringLiteral("Zoë's note ✓"));
    note->setUserName(QStringLiteral("Ada"));
    // Ends in whole seconds, since a PDF date holds no fraction. QDateTime compares points in
    // time, so the check holds whichever offset the date is read back with.
    const QDateTime when(QDate(2023, 12, 31), QTime(23, 59, 58), Qt::OffsetFromUTC, 2 * 3600);
    note->setModificationDate(when);
    auto box = PDFAnnotation::create(Rect(50, 50, 180, 26), PDFAnnotation::freeTextType);
    QFont font(QStringLiteral("Times"), 14);
    font.setBold(true);
    box->setFont(font);
    box->setFontColor(QColor(Qt::blue));
    box->setColor(QColor(Qt::transparent));
    // A width of 0 must be written out: PDF takes a missing border width as 1.
    box->setBorderLineWidth(0);
    box->setContents(QStringLiteral("Text box"));
    auto stamp = PDFAnnotation::create(Rect(300, 300, 120, 40), PDFAnnotation::stampType);
    stamp->setStampName(QStringLiteral("Signature"));
    ASSERT_TRUE(page->addAnnotation(note));
    ASSERT_TRUE(page->addAnnotation(box));
    ASSERT_TRUE(page->addAnnotation(stamp));

    const auto bytes = doc->data();
    ASSERT_TRUE(bytes);
    // Reads the saved bytes into a second document, so nothing remembered by the first one can
    // satisfy the checks.
    auto reopened = PDFDocument::fromData(*bytes);
    ASSERT_TRUE(reopened);
    // The order is that of adding: note, text box, stamp.
    const auto annotations = reopened->page(0)->annotations();
    ASSERT_EQ(annotations.size(), 3u);
    const auto& n = annotations[0];
    EXPECT_EQ(n->type(), u"Text");
    EXPECT_EQ(n->iconType(), PDFAnnotation::IconType::comment);
    EXPECT_EQ(n->contents(), QStringLiteral("Zoë's note ✓"));
    EXPECT_EQ(n->userName(), u"Ada");
    ASSERT_TRUE(n->modificationDate());
    EXPECT_EQ(*n->modificationDate(), when);
    // The back reference leads to the very page object that the document hands out.
    EXPECT_EQ(n->page(), reopened->page(0));
    const auto& b = annotations[1];
    ASSERT_TRUE(b->font());
    EXPECT_EQ(b->font()->family(), u"Times");
    EXPECT_DOUBLE_EQ(b->font()->pointSizeF(), 14);
    EXPECT_TRUE(b->font()->bold());
    EXPECT_EQ(b->fontColor(), QColor(Qt::blue));
    EXPECT_EQ(b->color().alpha(), 0);
    EXPECT_EQ(b->borderLineWidth(), 0.0);
    EXPECT_EQ(b->contents(), u"Text box");
    EXPECT_EQ(annotations[2]->stampName(), u"Signature");
    // Nothing of the form machinery comes with a text box.
    EXPECT_EQ(test::inflatedPdfText(test::bytesOf(*bytes)).find("/AcroForm"), std::string::npos);
}

// Qt tells a null string from an empty one, and the entries follow that: empty text is stored as
// such, a null value takes the entry out. The annotation is on no page, so this holds before it is
// added.
TEST(PDFAnnotation, NullTextRemovesTheEntryAndEmptyTextKeepsIt)
{
    auto note = PDFAnnotation::create(Rect(10, 10, 20, 20), PDFAnnotation::textType);
    ASSERT_TRUE(note);
    note->setContents(QStringLiteral("Remark"));
    note->setUserName(QStringLiteral("Ada"));
    note->setModificationDate(QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9), Qt::UTC));
    note->setContents(QStringLiteral(""));
    note->setUserName(QString());
    // An invalid date clears the entry in the same way as a null string.
    note->setModificationDate(QDateTime());
    EXPECT_TRUE(note->contents().isEmpty());
    EXPECT_FALSE(note->contents().isNull());
    EXPECT_TRUE(note->userName().isNull());
    EXPECT_FALSE(note->modificationDate());
    // Starting from empty text, null must still make a difference.
    note->setContents(QString());
    EXPECT_TRUE(note->contents().isNull());
}

TEST(PDFAnnotation, RelativeGeometryMovesWithTheBounds)
{
    auto doc = blankDocument();
    auto page = doc->page(0);
    auto ink = PDFAnnotation::create(Rect(10, 10, 100, 100), PDFAnnotation::inkType);
    QPainterPath first, second;
    first.moveTo(1, 2);
    first.lineTo(3, 4);
    first.lineTo(5, 6);
    second.moveTo(50, 50);
    second.lineTo(60, 70);
    ink->addPath(first);
    ink->addPath(second);
    ASSERT_TRUE(page->addAnnotation(ink));
    // Changes both origin and size, so paths stored as page coordinates and not converted back, or
    // scaled with the box, would differ below.
    ink->setBounds(Rect(200, 300, 120, 80));
    auto paths = ink->paths();
    ASSERT_EQ(paths.size(), 2u);
    // Paths come back in the order in which they were added, as separate strokes.
    EXPECT_EQ(paths[0], first);
    EXPECT_EQ(paths[1], second);

    // Removing a path compares what it was written as; a path it does not hold changes nothing.
    QPainterPath unknown;
    unknown.moveTo(0, 0);
    unknown.lineTo(1, 1);
    ink->removePath(unknown);
    EXPECT_EQ(ink->paths().size(), 2u);
    // Passes the path as it was read back, so the comparison has to withstand the trip through
    // page coordinates.
    ink->removePath(paths[0]);
    paths = ink->paths();
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_EQ(paths[0], second);

    // A line drawn right to left keeps its true start and end.
    auto line = PDFAnnotation::create(Rect(0, 0, 0, 0), PDFAnnotation::lineType);
    ASSERT_TRUE(page->addAnnotation(line));
    line->setBounds(Rect(96, 196, 58, 18));
    // The start is to the right of the end and below it. A rectangle alone can't express that
    // direction, so the end points must be kept as such.
    line->setStartPoint({54, 4});
    line->setEndPoint({4, 14});
    // Same size, moved by (100, -100): on the page the start goes from (150, 200) to (250, 100),
    // while relative to the box it stays (54, 4).
    line->setBounds(Rect(196, 96, 58, 18));
    expectNear(line->startPoint(), {54, 4}, "start");
    expectNear(line->endPoint(), {4, 14}, "end");

    auto highlight = PDFAnnotation::create(Rect(72, 700, 100, 12), PDFAnnotation::highlightType);
    highlight->setQuadrilateralPoints({{0, 12}, {100, 12}, {0, 0}, {100, 0}});
    ASSERT_TRUE(page->addAnnotation(highlight));
    // Moves the mark down by 50; the first and last quad points must keep their relative places
    // and their order.
    highlight->setBounds(Rect(72, 650, 100, 12));
    const auto quads = highlight->quadrilateralPoints();
    ASSERT_EQ(quads.size(), 4u);
    expectNear(quads[0], {0, 12}, "upper left");
    expectNear(quads[3], {100, 0}, "lower right");
}

// Covers the colour itself, the default colours of two kinds, and the input for which create()
// returns null.
TEST(PDFAnnotation, ColourKeepsAlphaAndTheClearColour)
{
    auto a = PDFAnnotation::create(Rect(0, 0, 10, 10), PDFAnnotation::highlightType);
    EXPECT_EQ(a->color(), QColor::fromRgbF(1, 1, 0, 1));  // a highlight without colour is yellow
    a->setColor(QColor::fromRgbF(0.12f, 0.12f, 0.14f, 0.45f));
    // Not an exact comparison, because the channels are rounded when they are stored.
    EXPECT_NEAR(a->color().redF(), 0.12, 1e-3);
    EXPECT_NEAR(a->color().blueF(), 0.14, 1e-3);
    EXPECT_NEAR(a->color().alphaF(), 0.45, 1e-3);
    // A clear colour must come back with alpha 0 and not as the yellow a highlight has by default.
    a->setColor(QColor(Qt::transparent));
    EXPECT_EQ(a->color().alpha(), 0);
    EXPECT_EQ(PDFAnnotation::create(Rect(0, 0, 10, 10), PDFAnnotation::freeTextType)->color().alpha(), 0);
    EXPECT_FALSE(PDFAnnotation::create(Rect(0, 0, 10, 10), QStringLiteral("Bad Name")));
    // A null rectangle is refused. That is not the same as a rectangle without size, which the
    // next test creates.
    EXPECT_FALSE(PDFAnnotation::create(Rect::null(), PDFAnnotation::inkType));
}

// Follows a shape through a drag from a single point: an appearance has to be possible at size 0,
// after growing, and for a line without end points.
TEST(PDFAnnotation, ShapeGrowsFromNothingWhileDrawn)
{
    // A drawing starts as a shape of no size on the page and grows with the pointer.
    auto doc = blankDocument();
    auto page = doc->page(0);
    for (const char* type : {PDFAnnotation::squareType, PDFAnnotation::circleType, PDFAnnotation::lineType,
                             PDFAnnotation::inkType, PDFAnnotation::highlightType}) {
        SCOPED_TRACE(type);
        auto shape = PDFAnnotation::create(Rect(300, 300, 0, 0), type);
        shape->setBorderLineWidth(2);
        ASSERT_TRUE(page->addAnnotation(shape));
        // Drawing forces an appearance for a box of 0 x 0, where a division by its size would go
        // wrong.
        EXPECT_FALSE(page->thumbnail(QSize(200, 200)).isNull());
        shape->setBounds(Rect(298, 298, 5, 4));
        // Called for each type in the list, not just the line, so the setter has to tolerate kinds
        // without an end point.
        shape->setEndPoint({5, 4});
        EXPECT_FALSE(page->thumbnail(QSize(200, 200)).isNull());
        // Each shape is taken off again, so the file checked below is what remains after five
        // rounds of adding and removing.
        ASSERT_TRUE(page->removeAnnotation(shape));
    }
    const auto bytes = doc->data();
    ASSERT_TRUE(bytes);
    test::TempDir dir;
    test::writeFile(dir / "empty.pdf", test::bytesOf(*bytes));
    EXPECT_EQ(test::runProcess({"qpdf", "--check", (dir / "empty.pdf").string()}).exitCode, 0);

    // A line nobody gave end points still has them (a reader requires them).
    auto line = PDFAnnotation::create(Rect(10, 10, 40, 40), PDFAnnotation::lineType);
    ASSERT_TRUE(page->addAnnotation(line));
    expectNear(line->startPoint(), {0, 0}, "start");
    const auto saved = doc->data();
    ASSERT_TRUE(saved);
    // Read through PDFium's own interface, because the framework could supply missing end points
    // on reading; this shows that they are in the file.
    const test::PdfiumFile reread(*saved);
    ASSERT_TRUE(reread.firstPage());
    FPDF_ANNOTATION annot = FPDFPage_GetAnnot(reread.firstPage(), 0);
    FS_POINTF start{}, end{};
    EXPECT_TRUE(FPDFAnnot_GetLine(annot, &start, &end));
    FPDFPage_CloseAnnot(annot);
}

// --- Removal leaves no trace; the same dictionary comes back --------------------------------------

// A page whose annotations are a square with a pop-up that points back at it (known to the square
// only through that /Parent), and a link written straight into /Annots.
std::vector<uint8_t> pageWithAnnotations()
{
    // The numbers are reserved before the bodies are written, because the objects refer to each
    // other in a circle: the page lists the square and the pop-up, the square names its page and
    // the pop-up names the square.
    test::PdfBuilder b;
    const int catalog = b.reserve();
    const int pages = b.reserve();
    const int page = b.reserve();
    const int square = b.reserve();
    const int popup = b.reserve();
    const int content = b.addStream("", "");
    b.set(catalog, "<< /Type /Catalog /Pages " + ref(pages) + " >>");
    b.set(pages, "<< /Type /Pages /Kids [" + ref(page) + "] /Count 1 >>");
    // The marker texts and the /NM name are there to be searched for in the saved file.
    b.set(square, "<< /Type /Annot /Subtype /Square /Rect [100 100 200 200] /C [1 0 0] "
                  "/Contents (SQUARE-MARKER) /NM (square-1) /P " + ref(page) + " >>");
    // The link is a dictionary inside the array, without an object number of its own; the page has
    // to cope with both forms in one list.
    b.set(page, "<< /Type /Page /Parent " + ref(pages) + " /MediaBox [0 0 612 792] /Contents " + ref(content) +
                    " /Annots [" + ref(square) + " " + ref(popup) +
                    " << /Type /Annot /Subtype /Link /Rect [10 10 50 50] >>] >>");
    b.set(popup, "<< /Type /Annot /Subtype /Popup /Rect [200 200 300 300] /Contents (POPUP-MARKER) /Parent " +
                     ref(square) + " >>");
    return b.build(catalog);
}

// Removes one annotation of the file and one of its own, searches the save for leftovers, then
// puts both back and searches again.
TEST(PDFAnnotation, RemovedAnnotationLeavesNoTraceAndComesBackAsTheSameDictionary)
{
    auto doc = test::openDocument(pageWithAnnotations());
    ASSERT_TRUE(doc);
    auto page = doc->page(0);
    auto annotations = page->annotations();
    ASSERT_EQ(annotations.size(), 3u);
    EXPECT_EQ(annotations[0]->type(), u"Square");
    EXPECT_EQ(annotations[1]->type(), u"Popup");
    EXPECT_EQ(annotations[2]->type(), u"Link");
    EXPECT_EQ(page->annotations(), annotations);  // the same objects every time

    // Our own annotation, added and removed again.
    auto mine = PDFAnnotation::create(Rect(300, 300, 50, 50), PDFAnnotation::circleType);
    mine->setContents(QStringLiteral("CIRCLE-MARKER"));
    // Added, moved and removed before the save, so an appearance made in between could be left in
    // the file.
    ASSERT_TRUE(page->addAnnotation(mine));
    mine->setBounds(Rect(310, 310, 60, 60));
    ASSERT_TRUE(page->removeAnnotation(mine));

    const auto square = annotations[0];
    const uint32_t squareNumber = square->objectNumber();
    ASSERT_TRUE(page->removeAnnotation(square));
    ASSERT_EQ(page->annotations().size(), 1u);  // its pop-up went with it
    EXPECT_EQ(page->annotations()[0], annotations[2]);

    const auto without = doc->data();
    ASSERT_TRUE(without);
    // Streams are inflated first; a marker inside compressed data would escape a plain search.
    const std::string text = test::inflatedPdfText(test::bytesOf(*without));
    for (const char* marker : {"SQUARE-MARKER", "POPUP-MARKER", "CIRCLE-MARKER", "square-1"})
        EXPECT_EQ(text.find(marker), std::string::npos) << marker;

    // Undo: the very objects go back, the square with its dictionary and its pop-up above it.
    ASSERT_TRUE(page->addAnnotation(square));
    ASSERT_TRUE(page->addAnnotation(mine));
    EXPECT_EQ(square->objectNumber(), squareNumber);
    annotations = page->annotations();
    // Added annotations go to the end of the list. The link stayed at 0, the square follows with
    // its pop-up right after it, and the circle, added last, is at 3.
    ASSERT_EQ(annotations.size(), 4u);
    EXPECT_EQ(annotations[1], square);
    EXPECT_EQ(annotations[2]->type(), u"Popup");
    EXPECT_EQ(annotations[3], mine);
    const auto with = doc->data();
    ASSERT_TRUE(with);
    const std::string restored = test::inflatedPdfText(test::bytesOf(*with));
    for (const char* marker : {"SQUARE-MARKER", "POPUP-MARKER", "CIRCLE-MARKER", "square-1"})
        EXPECT_NE(restored.find(marker), std::string::npos) << marker;
    // The circle kept the bounds it had when it was removed, not those it was created with.
    EXPECT_EQ(mine->bounds(), Rect(310, 310, 60, 60));
}

// Changing colour or bounds makes a new appearance; the ones it replaces must not pile up in the
// file.
TEST(PDFAnnotation, OnlyTheLatestAppearanceIsSaved)
{
    auto doc = blankDocument();
    auto page = doc->page(0);
    auto box = PDFAnnotation::create(Rect(100, 100, 200, 40), PDFAnnotation::freeTextType);
    ASSERT_TRUE(page->addAnnotation(box));
    box->setContents(QStringLiteral("first"));
    // The size with a single appearance, as the yardstick for the save after the changes.
    const qsizetype once = doc->data()->size();
    // Thirty rounds of two changes each. If their old streams were kept, the file would grow by
    // far more than the 100 bytes allowed below.
    for (int i = 0; i < 30; ++i) {
        box->setColor(QColor::fromHsv(i * 10, 100, 255));
        box->setBounds(Rect(100, 100, 200 + i, 40));
    }
    const auto bytes = doc->data();
    ASSERT_TRUE(bytes);
    EXPECT_LT(bytes->size(), once + 100);
}

// A page taken to another document brings its annotations along as the same objects. One that was
// removed beforehand is not on the page and has to follow later, when it is added again.
TEST(PDFAnnotation, FollowsItsPageIntoAnotherDocument)
{
    auto from = blankDocument();
    auto to = blankDocument();
    auto page = from->page(0);
    auto a = PDFAnnotation::create(Rect(100, 100, 80, 20), PDFAnnotation::highlightType);
    a->setContents(QStringLiteral("TRAVELLER"));
    ASSERT_TRUE(page->addAnnotation(a));
    auto removed = PDFAnnotation::create(Rect(100, 200, 80, 20), PDFAnnotation::squareType);
    removed->setContents(QStringLiteral("LEFT-BEHIND"));
    ASSERT_TRUE(page->addAnnotation(removed));
    ASSERT_TRUE(page->removeAnnotation(removed));

    // Inserted behind the blank page that `to` already has. The variable `page` stays valid and
    // now stands for the page in its new document.
    ASSERT_TRUE(to->insertPage(page, 1));
    ASSERT_EQ(page->annotations().size(), 1u);
    EXPECT_EQ(page->annotations()[0], a);
    EXPECT_EQ(a->page(), page);
    EXPECT_EQ(a->contents(), u"TRAVELLER");
    // An edit after the move has to reach the dictionary in the new document and not the one left
    // behind.
    a->setBounds(Rect(120, 100, 80, 20));

    // The annotation removed before the move goes onto the page in its new document.
    ASSERT_TRUE(page->addAnnotation(removed));
    EXPECT_EQ(removed->contents(), u"LEFT-BEHIND");
    EXPECT_EQ(page->annotations().size(), 2u);

    const auto bytes = to->data();
    ASSERT_TRUE(bytes);
    const std::string text = test::inflatedPdfText(test::bytesOf(*bytes));
    EXPECT_NE(text.find("TRAVELLER"), std::string::npos);
    EXPECT_NE(text.find("LEFT-BEHIND"), std::string::npos);
    const auto left = from->data();
    ASSERT_TRUE(left);
    // The source must not keep the annotation's text once its page is gone.
    EXPECT_EQ(test::inflatedPdfText(test::bytesOf(*left)).find("TRAVELLER"), std::string::npos);
    const Pixels pixels = renderWithPdfium(*bytes);  // page 0 of `to` is the blank one
    EXPECT_EQ(pixels.inked(Rect(0, 0, 612, 792)), 0);
}

// --- Appearances ------------------------------------------------------------------------------

// A stamp that draws a page into its bounds, as a placed signature does.
class PageStamp : public PDFAnnotation {
public:
    // Holds the picture's page for as long as the stamp lives, because the appearance may be drawn
    // again after a later change of size.
    PageStamp(const Rect& bounds, std::shared_ptr<PDFPage> picture)
        : PDFAnnotation(bounds, QString::fromLatin1(stampType)), picture_(std::move(picture))
    {
    }
    // Runs whenever an appearance is made, so it must not change the stamp. Without a picture, or
    // if the page can't be drawn, it falls back on the standard stamp rather than leaving the
    // appearance blank.
    void drawAppearance(PDFAppearance& appearance) const override
    {
        if (!picture_ || !appearance.drawPage(*picture_, appearance.bounds()))
            PDFAnnotation::drawAppearance(appearance);
    }

private:
    std::shared_ptr<PDFPage> picture_;
};

// Right after its page moved, before anything reads it, the annotation can move on to another page.
TEST(PDFAnnotation, MovesToAnotherPageRightAfterItsPageMoved)
{
    auto from = blankDocument();
    auto to = blankDocument();
    auto page = from->page(0);
    auto a = PDFAnnotation::create(Rect(100, 100, 80, 20), PDFAnnotation::squareType);
    a->setContents(QStringLiteral("TRAVELLER"));
    ASSERT_TRUE(page->addAnnotation(a));
    ASSERT_TRUE(to->insertPage(page, 1));

    // Page 0 is the blank page of `to`; the moved page is at index 1. No annotation is read in
    // between, because that could bring the state up to date and hide the case.
    auto other = to->page(0);
    // The annotation is still on the other page: adding it here has to take it off there, so that
    // it is never listed twice.
    ASSERT_TRUE(other->addAnnotation(a));
    EXPECT_EQ(a->page(), other);
    EXPECT_TRUE(page->annotations().empty());
    ASSERT_EQ(other->annotations().size(), 1u);
    EXPECT_EQ(other->annotations()[0], a);
    EXPECT_EQ(a->contents(), u"TRAVELLER");
}

TEST(PDFAnnotation, SubclassDrawsItsOwnAppearance)
{
    // The picture: a 100 x 50 page, its left half black.
    auto pictureDoc = test::openDocument(test::makeOnePagePdf("0 g 0 0 50 50 re f", 100, 50));
    ASSERT_TRUE(pictureDoc);
    auto doc = blankDocument();
    auto page = doc->page(0);
    // Made directly, since create() would return a plain PDFAnnotation without the override. The
    // 100 x 50 picture is doubled to 200 x 100, so its black half covers x 200 to 300: 250 is
    // black and 350 white.
    auto stamp = std::make_shared<PageStamp>(Rect(200, 400, 200, 100), pictureDoc->page(0));
    ASSERT_TRUE(page->addAnnotation(stamp));
    const auto bytes = doc->data();
    ASSERT_TRUE(bytes);
    const Pixels pixels = renderWithPdfium(*bytes);
    EXPECT_EQ(pixels.at(250, 450), 0x000000u);  // left half, stretched
    EXPECT_EQ(pixels.at(350, 450), 0xFFFFFFu);  // right half
    test::TempDir dir;
    test::writeFile(dir / "stamp.pdf", test::bytesOf(*bytes));
    const auto check = test::runProcess({"qpdf", "--check", (dir / "stamp.pdf").string()});
    EXPECT_EQ(check.exitCode, 0) << check.output;
    const Pixels poppler = renderWithPoppler(dir / "stamp.pdf", dir);
    EXPECT_EQ(poppler.at(250, 450), 0x000000u);

    // Resizing stretches the picture anew.
    stamp->setBounds(Rect(200, 400, 100, 100));
    // The box is now 100 wide, so the black half ends at x = 250: 220 is black and 280 white.
    const Pixels resized = renderWithPdfium(*doc->data());
    EXPECT_EQ(resized.at(220, 450), 0x000000u);
    EXPECT_EQ(resized.at(280, 450), 0xFFFFFFu);

    // A move takes the picture along as it is.
    stamp->setBounds(Rect(300, 200, 100, 100));
    // After the move the black half covers x 300 to 350. The last probe checks that nothing is
    // left at the old place.
    const Pixels moved = renderWithPdfium(*doc->data());
    EXPECT_EQ(moved.at(320, 250), 0x000000u);
    EXPECT_EQ(moved.at(380, 250), 0xFFFFFFu);
    EXPECT_EQ(moved.at(220, 450), 0xFFFFFFu);
}

TEST(PDFAnnotation, TextBoxShowsCharactersBeyondTheStandardFontsWithoutEmbeddingAFont)
{
    auto doc = blankDocument();
    auto page = doc->page(0);
    auto box = PDFAnnotation::create(Rect(100, 500, 60, 30), PDFAnnotation::freeTextType);
    box->setFont(QFont(QStringLiteral("Helvetica"), 18));
    // The check mark is not among the characters of the standard Helvetica, so another way to draw
    // it has to be found.
    box->setContents(QStringLiteral("✓"));
    ASSERT_TRUE(page->addAnnotation(box));
    const auto bytes = doc->data();
    ASSERT_TRUE(bytes);
    // More than 20 pixels, so a stray dot would not pass for the drawn character.
    EXPECT_GT(renderWithPdfium(*bytes).inked(Rect(100, 500, 60, 30)), 20);
    // The search text is also the beginning of /FontFile2 and /FontFile3, so it covers the three
    // keys under which a PDF embeds a font.
    EXPECT_EQ(test::inflatedPdfText(test::bytesOf(*bytes)).find("/FontFile"), std::string::npos);
}

TEST(PDFAnnotation, ChangingABorderSharedWithAnotherAnnotationLeavesTheOtherAlone)
{
    // Writers keep one border style dictionary for many annotations.
    test::PdfBuilder b;
    const int catalog = b.reserve();
    const int pages = b.reserve();
    const int page = b.reserve();
    const int border = b.add("<< /Type /Border /W 1 /S /S >>");
    // Left open on purpose: each use below appends its own /Rect and the closing brackets, and
    // both squares refer to the same border object.
    const std::string square = "<< /Type /Annot /Subtype /Square /C [1 0 0] /BS " + ref(border);
    b.set(catalog, "<< /Type /Catalog /Pages " + ref(pages) + " >>");
    b.set(pages, "<< /Type /Pages /Kids [" + ref(page) + "] /Count 1 >>");
    b.set(page, "<< /Type /Page /Parent " + ref(pages) + " /MediaBox [0 0 612 792] /Annots [" + square +
                    " /Rect [100 100 200 200] >> " + square + " /Rect [300 300 400 400] >>] >>");
    auto doc = test::openDocument(b.build(catalog));
    ASSERT_TRUE(doc);
    const auto annotations = doc->page(0)->annotations();
    ASSERT_EQ(annotations.size(), 2u);
    // Writing the width into the shared dictionary would change both squares. The first one needs
    // a border of its own before the value is set.
    annotations[0]->setBorderLineWidth(6);
    EXPECT_EQ(annotations[0]->borderLineWidth(), 6);
    EXPECT_EQ(annotations[1]->borderLineWidth(), 1);

    // The file must keep them apart as well, not just the objects in memory.
    auto reopened = PDFDocument::fromData(*doc->data());
    ASSERT_TRUE(reopened);
    const auto saved = reopened->page(0)->annotations();
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0]->borderLineWidth(), 6);
    EXPECT_EQ(saved[1]->borderLineWidth(), 1);
}

// One page of the size `mediaBox` with one annotation written into its /Annots as it stands, without
// an appearance: PDFium makes that when the page is first drawn.
std::vector<uint8_t> pageWithAnnotation(const std::string& mediaBox, const std::string& annotation)
{
    test::PdfBuilder b;
    const int catalog = b.reserve();
    const int pages = b.reserve();
    const int page = b.reserve();
    b.set(catalog, "<< /Type /Catalog /Pages " + ref(pages) + " >>");
    b.set(pages, "<< /Type /Pages /Kids [" + ref(page) + "] /Count 1 >>");
    // The annotation stands in the array as given, so the caller has to pass a complete
    // dictionary.
    b.set(page, "<< /Type /Page /Parent " + ref(pages) + " /MediaBox " + mediaBox + " /Annots [" + annotation + "] >>");
    return b.build(catalog);
}

TEST(PDFAnnotation, DrawingThePageLeavesTheAnnotationAsItWas)
{
    // PDFium draws missing appearances itself and grows an ink annotation's /Rect doing so; a page's
    // annotations get our appearance before the page is first drawn.
    auto doc = test::openDocument(pageWithAnnotation("[0 0 612 792]",
                                                     "<< /Type /Annot /Subtype /Ink /Rect [100 100 200 200] "
                                                     "/InkList [[110 110 190 190]] /C [0 0 1] /BS << /W 3 >> >>"));
    ASSERT_TRUE(doc);
    // Drawn twice: a rectangle that grows with drawing could change at either call.
    doc->page(0)->thumbnail(QSize(300, 300));
    doc->page(0)->thumbnail(QSize(300, 300));
    const auto annotations = doc->page(0)->annotations();
    ASSERT_EQ(annotations.size(), 1u);
    // Exactly the /Rect of the file, 100 to 200 both ways, with no allowance for the line width.
    EXPECT_EQ(annotations[0]->bounds(), Rect(100, 100, 100, 100));
    const Pixels pixels = renderWithPdfium(*doc->data());
    // The stroke runs from (110, 110) to (190, 190) and passes through this point.
    EXPECT_NE(pixels.at(150, 150), 0xFFFFFFu);
}

// PDFium makes the appearance of a squiggly annotation that has none as the page is first drawn: a
// zigzag in steps of 2 points, which over a quad wider than a float can step by 2 never ended, taking
// memory until the process died.
TEST(PDFAnnotation, ASquigglyOverAVeryWideQuadIsDrawn)
{
    // Near 99999999 neighbouring floats are 8 apart, so adding 2 to such a coordinate gives the
    // same number again. The page is 200 x 200 to match the thumbnail, one pixel per point.
    auto doc = test::openDocument(pageWithAnnotation("[0 0 200 200]",
                                                     "<< /Type /Annot /Subtype /Squiggly /Rect [10 10 190 20] "
                                                     "/QuadPoints [10 20 99999999 20 10 10 99999999 10] /C [1 0 0] >>"));
    ASSERT_TRUE(doc);
    const QImage image = doc->page(0)->thumbnail(QSize(200, 200));
    ASSERT_EQ(image.size(), QSize(200, 200));
    // The zigzag, squeezed into the annotation's rectangle, is a red line along the quad's foot.
    int red = 0;
    // Image rows count from the top: the rectangle from y = 10 to 20 is rows 180 to 190.
    for (int y = 180; y < 195; ++y) {
        for (int x = 20; x < 180; ++x) {
            const QColor c = image.pixelColor(x, y);
            // Red has to stand out from the other channels by more than 60, which admits smoothed,
            // paler pixels but not white or grey.
            red += c.red() > c.green() + 60 && c.red() > c.blue() + 60;
        }
    }
    // The loop spans 160 columns, so a line along the whole quad passes and a short fragment
    // fails.
    EXPECT_GT(red, 100);
}

// --- Appearances as other readers show them ------------------------------------------------------

// A page with a filled square and a filled circle as another tool writes them: border, interior
// colour and an appearance of their own.
std::vector<uint8_t> filledShapesPdf()
{
    test::PdfBuilder b;
    const int square = b.addStream("/Type /XObject /Subtype /Form /BBox [0 0 100 100]",
                                   "0 0 1 rg 0 g 2 w 1 1 98 98 re B");
    const int circle = b.addStream("/Type /XObject /Subtype /Form /BBox [0 0 100 100]",
                                   "0 1 0 rg 0 g 2 w 1 1 98 98 re B");
    // /IC is the interior colour and /C that of the border; the test changes the second and
    // expects the first to survive.
    const int squareAnnot = b.add("<< /Type /Annot /Subtype /Square /Rect [100 500 200 600] /C [0 0 0] /IC [0 0 1] "
                                  "/BS << /W 2 >> /F 4 /AP << /N " + ref(square) + " >> >>");
    const int circleAnnot = b.add("<< /Type /Annot /Subtype /Circle /Rect [300 500 400 600] /C [0 0 0] /IC [0 1 0] "
                                  "/BS << /W 2 >> /F 4 /AP << /N " + ref(circle) + " >> >>");
    // A half-transparent highlight as PDFium writes one: the opacity in the appearance and as /CA.
    const int gs = b.add("<< /Type /ExtGState /CA 0.5 /ca 0.5 /BM /Multiply >>");
    const int mark = b.addStream("/Type /XObject /Subtype /Form /BBox [0 0 100 20] /Resources << /ExtGState << /G "
                                 + ref(gs) + " >> >>", "/G gs 1 1 0 rg 0 0 100 20 re f");
    const int highlight = b.add("<< /Type /Annot /Subtype /Highlight /Rect [100 300 200 320] /C [1 1 0] /CA 0.5 "
                                "/QuadPoints [100 320 200 320 100 300 200 300] /F 4 /AP << /N " + ref(mark) + " >> >>");
    // This order fixes the indices the tests use: square 0, circle 1, highlight 2.
    return test::makePdf(b, {test::PageSpec{"", 612, 792, {}, "/Annots [" + ref(squareAnnot) + " " +
                                                               ref(circleAnnot) + " " + ref(highlight) + "]"}});
}

struct Rendered {
    Pixels pdfium;
    Pixels poppler;
};

// Saves once and gives the same bytes to both readers, so a difference between the pictures comes
// from the readers. A failed save gives two empty images, which is why the callers assert a width
// before probing.
Rendered renderBoth(const PDFDocument& doc, const test::TempDir& dir)
{
    const auto bytes = doc.data();
    EXPECT_TRUE(bytes);
    if (!bytes)
        return {};
    test::writeFile(dir / "shown.pdf", test::bytesOf(*bytes));
    return {renderWithPdfium(*bytes), renderWithPoppler(dir / "shown.pdf", dir)};
}

// The shift picks the channel of a 0xRRGGBB value: 16 for red, 8 for green, 0 for blue.
int channel(uint32_t rgb, int shift)
{
    return int((rgb >> shift) & 0xFF);
}

TEST(PDFAnnotationAppearance, RecolouringAFilledShapeKeepsItsInterior)
{
    auto doc = test::openDocument(filledShapesPdf());
    ASSERT_TRUE(doc);
    const auto annotations = doc->page(0)->annotations();
    ASSERT_EQ(annotations.size(), 3u);
    EXPECT_EQ(annotations[0]->interiorColor(), QColor(Qt::blue));
    // Sets the border colour alone. The appearance is then made anew, and the interior has to be
    // carried over from the annotation.
    annotations[0]->setColor(QColor(Qt::red));
    annotations[1]->setColor(QColor(Qt::red));

    test::TempDir dir;
    const Rendered shown = renderBoth(*doc, dir);
    for (const Pixels* pixels : {&shown.pdfium, &shown.poppler}) {
        ASSERT_GT(pixels->width, 0);
        EXPECT_EQ(pixels->at(150, 550), 0x0000FFu);        // the square's interior
        EXPECT_EQ(pixels->at(350, 550), 0x00FF00u);        // the circle's
        // The border is 2 wide and lies inside the rectangle, so the pixel from x = 100 to 101 is
        // wholly covered. Red at 255 would also fit white; green at 0 rules that out.
        EXPECT_EQ(channel(pixels->at(100.5, 550), 16), 255);  // the square's new border
        EXPECT_EQ(channel(pixels->at(100.5, 550), 8), 0);
    }
}

// Half opacity shows as half in every reader: the appearance carries it, and no constant opacity
// beside it is left for a reader that would apply it again.
TEST(PDFAnnotationAppearance, OpacityIsCarriedOnce)
{
    auto doc = test::openDocument(filledShapesPdf());
    ASSERT_TRUE(doc);
    auto page = doc->page(0);
    auto ours = PDFAnnotation::create(Rect(300, 300, 100, 20), PDFAnnotation::highlightType);
    ASSERT_TRUE(page->addAnnotation(ours));
    ours->setColor(QColor::fromRgbF(1, 0, 0, 0.5f));
    // The highlight from the file, at index 2. The new one was appended and is at 3.
    auto theirs = page->annotations()[2];
    // Checked before any change: with the opacity given twice in the file, the reading must be 0.5
    // and not 0.25.
    EXPECT_NEAR(theirs->color().alphaF(), 0.5, 0.01);
    theirs->setColor(QColor::fromRgbF(1, 0, 0, 0.5f));
    EXPECT_NEAR(ours->color().alphaF(), 0.5, 0.01);
    EXPECT_NEAR(theirs->color().alphaF(), 0.5, 0.01);

    test::TempDir dir;
    const Rendered shown = renderBoth(*doc, dir);
    for (const Pixels* pixels : {&shown.pdfium, &shown.poppler}) {
        ASSERT_GT(pixels->width, 0);
        // 150 lies in the highlight from the file and 350 in the new one; y = 310 is the middle of
        // both.
        for (const double x : {150.0, 350.0}) {
            const uint32_t rgb = pixels->at(x, 310);
            EXPECT_EQ(channel(rgb, 16), 255);
            // Red at half opacity over white leaves green at 255 * 0.5, about 128. Applied twice,
            // a quarter of the colour would remain and green would be 255 * 0.75, about 191.
            EXPECT_NEAR(channel(rgb, 8), 128, 6);  // not 191: applied once
            EXPECT_NEAR(channel(rgb, 0), 128, 6);
        }
    }
    const test::PdfiumFile saved(*doc->data());
    ASSERT_TRUE(saved.firstPage());
    // Indices 2 and 3 are the two highlights.
    for (int i = 2; i < 4; ++i) {
        FPDF_ANNOTATION annot = FPDFPage_GetAnnot(saved.firstPage(), i);
        ASSERT_TRUE(annot);
        EXPECT_FALSE(FPDFAnnot_HasKey(annot, "CA"));
        FPDFPage_CloseAnnot(annot);
    }
    // Read again, the annotations still know their opacity.
    auto reopened = PDFDocument::fromData(*doc->data());
    ASSERT_TRUE(reopened);
    // The reopened document has no /CA to go by, so the opacity has to come from what the save
    // does carry.
    for (const auto& annotation : reopened->page(0)->annotations())
        if (annotation->type() == QLatin1String(PDFAnnotation::highlightType))
            EXPECT_NEAR(annotation->color().alphaF(), 0.5, 0.01);
}

// The label of a stamp sits in the middle of its frame.
TEST(PDFAnnotationAppearance, StampLabelsAreCentred)
{
    auto doc = blankDocument();
    auto page = doc->page(0);
    const Rect frame(200, 400, 200, 60);
    auto stamp = PDFAnnotation::create(frame, PDFAnnotation::stampType);
    stamp->setStampName(QStringLiteral("Approved"));
    stamp->setColor(QColor(Qt::red));
    ASSERT_TRUE(page->addAnnotation(stamp));

    test::TempDir dir;
    const Rendered shown = renderBoth(*doc, dir);
    for (const Pixels* pixels : {&shown.pdfium, &shown.poppler}) {
        ASSERT_GT(pixels->width, 0);
        // The rows with ink inside the frame's border.
        double top = 0, bottom = 1000;
        // Stays 5 points inside the frame, so that its border is not taken for the label.
        for (int y = int(frame.minY()) + 5; y < int(frame.maxY()) - 5; ++y)
            for (int x = int(frame.minX()) + 5; x < int(frame.maxX()) - 5; ++x)
                if (pixels->at(x, y) != 0xFFFFFF) {
                    // A pixel at y covers y to y + 1, so the ink's upper edge is one more than its
                    // row.
                    top = std::max(top, y + 1.0);
                    bottom = std::min(bottom, double(y));
                }
        // Without any ink top would still be 0 and bottom 1000, so this also fails for a missing
        // label.
        ASSERT_LT(bottom, top);
        // The middle of the frame is at 430. The 1.5 points allow for whole pixels and for the
        // slightly different glyph shapes of the two readers.
        EXPECT_NEAR((top + bottom) / 2, frame.midY(), 1.5);
    }
}

}  // namespace
}  // namespace tolva
