#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include <QPainter>

#include <fpdf_annot.h>

#include "pdf/PDFAnnotation.h"
#include "pdf/PDFDocument.h"
#include "pdf/PDFPage.h"
#include "pdf/internal/PDFiumAccess.h"
#include "pdfium/EngineLock.h"
#include "support/PageFixtures.h"
#include "support/PdfBuilder.h"
#include "support/PdfTestHelpers.h"

namespace tolva {
namespace {

using test::ref;

bool isDark(QRgb c)
{
    return qRed(c) < 64 && qGreen(c) < 64 && qBlue(c) < 64;
}

// A 200 x 100 page (media box from 100, 100) with a black square in its lower-left quarter
// (page space 110..150 x 110..150), and a crop box that leaves out its right half.
std::shared_ptr<PDFDocument> squareDocument(int rotation)
{
    test::PdfBuilder b;
    const int pages = b.reserve();
    const int content = b.addStream("", "0 0 0 rg 110 110 40 40 re f");
    const int page = b.add("<< /Type /Page /Parent " + ref(pages) + " /MediaBox [100 100 300 200] /CropBox [100 100 "
                           "200 200] /Rotate " + std::to_string(rotation) + " /Contents " + ref(content) + " >>");
    b.set(pages, "<< /Type /Pages /Kids [" + ref(page) + "] /Count 1 >>");
    const int catalog = b.add("<< /Type /Catalog /Pages " + ref(pages) + " >>");
    return test::openDocument(b.build(catalog));
}

TEST(PDFPageDrawing, ThumbnailsFitTheSizeAndFollowRotationAndBox)
{
    {
        const auto page = squareDocument(0)->page(0);
        EXPECT_EQ(page->bounds(PDFPage::Box::media), Rect(100, 100, 200, 100));
        EXPECT_EQ(page->bounds(PDFPage::Box::crop), Rect(100, 100, 100, 100));
        // Media box: 200 x 100 into 100 x 100 gives 100 x 50; the square is at the lower left.
        const QImage media = page->thumbnail(QSize(100, 100), PDFPage::Box::media);
        ASSERT_EQ(media.size(), QSize(100, 50));
        EXPECT_TRUE(isDark(media.pixel(15, 30)));
        EXPECT_FALSE(isDark(media.pixel(80, 30)));
        EXPECT_FALSE(isDark(media.pixel(15, 2)));
        // Crop box: 100 x 100; the square fills 10..50 of it from the bottom left.
        const QImage crop = page->thumbnail(QSize(50, 80));
        ASSERT_EQ(crop.size(), QSize(50, 50));
        EXPECT_TRUE(isDark(crop.pixel(15, 35)));
        EXPECT_FALSE(isDark(crop.pixel(35, 15)));
    }
    {
        // Turned by 90 degrees clockwise, the lower-left corner goes to the top left.
        const auto page = squareDocument(90)->page(0);
        const QImage media = page->thumbnail(QSize(100, 100), PDFPage::Box::media);
        ASSERT_EQ(media.size(), QSize(50, 100));
        EXPECT_TRUE(isDark(media.pixel(15, 15)));
        EXPECT_FALSE(isDark(media.pixel(15, 85)));
        EXPECT_FALSE(isDark(media.pixel(40, 15)));
    }
    const auto page = squareDocument(0)->page(0);
    EXPECT_TRUE(page->thumbnail(QSize(0, 10)).isNull());
    EXPECT_TRUE(page->thumbnail(QSize(100000, 100000)).size().width() <= PDFPage::kMaxRenderSide);
}

TEST(PDFPageDrawing, DrawsABoxAtThePaintersOriginAndResolution)
{
    const auto page = squareDocument(0)->page(0);
    QImage target(200, 200, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::red);
    {
        QPainter painter(&target);
        painter.translate(20, 30);
        painter.scale(1.5, 1.5);
        page->draw(painter, PDFPage::Box::crop);
    }
    // The 100 x 100 crop box covers 20..170 x 30..180; the square (10..50 up from the bottom) is at
    // x 35..95 and y 105..165.
    EXPECT_EQ(target.pixel(10, 10), QColor(Qt::red).rgb());
    EXPECT_EQ(target.pixel(185, 185), QColor(Qt::red).rgb());
    EXPECT_TRUE(isDark(target.pixel(60, 140)));
    EXPECT_EQ(target.pixel(140, 60), QColor(Qt::white).rgb());
}

// Parts of a page drawn one by one put together exactly the page drawn whole, at every rotation.
TEST(PDFPageDrawing, PartsOfAPageMatchThePageDrawnWhole)
{
    for (int rotation : {0, 90, 180, 270}) {
        SCOPED_TRACE(rotation);
        const auto page = squareDocument(rotation)->page(0);
        const double scale = 1.37;
        const QSize size = page->pixelSize(scale);
        EXPECT_EQ(size, QSize(137, 137));
        const QImage whole = page->render({scale, {}});
        ASSERT_EQ(whole.size(), size);
        const std::vector<PDFPage::ImageRequest> parts{
            {scale, QRect(0, 0, 64, 64)}, {scale, QRect(64, 0, 64, 64)}, {scale, QRect(0, 64, 64, 64)},
            {scale, QRect(64, 64, 100, 100)}};  // the last reaches beyond the page and is cut to it
        std::vector<QImage> images(parts.size());
        page->render(parts, [&](size_t i, QImage image) {
            images[i] = std::move(image);
            return true;
        });
        ASSERT_EQ(images[3].size(), QSize(73, 73));
        int differing = 0;
        for (size_t i = 0; i < parts.size(); ++i) {
            const QRect area = parts[i].area & QRect(QPoint(0, 0), size);
            for (int y = 0; y < area.height(); ++y)
                for (int x = 0; x < area.width(); ++x)
                    differing += whole.pixel(area.x() + x, area.y() + y) != images[i].pixel(x, y);
        }
        EXPECT_EQ(differing, 0);
    }
    const auto page = squareDocument(0)->page(0);
    EXPECT_TRUE(page->render({1, QRect(500, 500, 10, 10)}).isNull());  // outside the page
    EXPECT_TRUE(page->pixelSize(1e30).isEmpty());
    EXPECT_TRUE(page->render({std::nan(""), {}}).isNull());
    // Stopping early delivers nothing more.
    int delivered = 0;
    page->render({{1, {}}, {1, {}}}, [&](size_t, QImage) { return ++delivered < 1; });
    EXPECT_EQ(delivered, 1);
}

// Form fields are drawn by the form environment, on top of the page and its other annotations; a
// drawing without it (a thumbnail, say) would leave filled fields blank.
TEST(PDFPageDrawing, FormFieldsAreDrawnOnThePage)
{
    test::PdfBuilder b;
    const int catalog = b.reserve();
    const int pages = b.reserve();
    const int page = b.reserve();
    const int field = b.reserve();
    const int appearance = b.addStream("/Type /XObject /Subtype /Form /BBox [0 0 300 30]", "0 0 0 rg 0 0 300 30 re f");
    b.set(catalog, "<< /Type /Catalog /Pages " + ref(pages) + " /AcroForm << /Fields [" + ref(field) + "] >> >>");
    b.set(pages, "<< /Type /Pages /Kids [" + ref(page) + "] /Count 1 >>");
    b.set(page, "<< /Type /Page /Parent " + ref(pages) + " /MediaBox [0 0 612 792] /Annots [" + ref(field) + "] >>");
    b.set(field, "<< /Type /Annot /Subtype /Widget /FT /Tx /T (name) /V (x) /Rect [100 600 400 630] /F 4 /P " +
                     ref(page) + " /AP << /N " + ref(appearance) + " >> >>");
    const auto doc = test::openDocument(b.build(catalog));
    // The field's appearance is black; the form tints fillable fields light blue on top of it.
    auto shade = [](const QImage& image) { return qGray(image.pixel(120, 396 - 307)); };
    const QImage image = doc->page(0)->render({0.5, {}});
    ASSERT_EQ(image.size(), QSize(306, 396));
    EXPECT_LT(shade(image), 128);
    EXPECT_EQ(qGray(image.pixel(40, 396 - 307)), 255);
    EXPECT_LT(shade(doc->page(0)->thumbnail(QSize(306, 396))), 128);

    // An empty field shows the form's light blue tint, so that a reader sees where to fill in.
    const auto empty = test::openDocument(test::textFieldPdf());
    const QColor tint = empty->page(0)->render({0.5, {}}).pixelColor(120, 396 - 307);
    EXPECT_GT(tint.blue(), tint.red());
    EXPECT_GT(tint.lightness(), 200);
}

TEST(PDFPageDrawing, ChangesThatShowRaiseTheRevision)
{
    const auto doc = squareDocument(0);
    const auto page = doc->page(0);
    auto note = PDFAnnotation::create(Rect(110, 110, 20, 20), PDFAnnotation::squareType);
    struct Step {
        const char* name;
        std::function<void()> change;
    } steps[] = {
        {"rotation", [&] { page->setRotation(90); }},
        {"box", [&] { page->setBounds(PDFPage::Box::crop, Rect(100, 100, 150, 100)); }},
        {"annotation added", [&] { page->addAnnotation(note); }},
        {"annotation coloured", [&] { note->setColor(Qt::red); }},
        {"annotation moved", [&] { note->setBounds(Rect(120, 120, 20, 20)); }},
        {"annotation removed", [&] { page->removeAnnotation(note); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        const uint64_t before = page->revision();
        step.change();
        EXPECT_GT(page->revision(), before);
    }
    const uint64_t before = doc->revision();
    auto removed = doc->removePage(0);
    EXPECT_GT(doc->revision(), before);
    const uint64_t afterRemoval = doc->revision();
    doc->insertPage(removed, 0);
    EXPECT_GT(doc->revision(), afterRemoval);
}

// A page tree whose nodes pass down different boxes and rotations.
TEST(PDFPageTree, MovedPagesKeepWhatTheyInherited)
{
    test::PdfBuilder b;
    const int root = b.reserve(), left = b.reserve(), right = b.reserve();
    auto page = [&](int parent, const std::string& word) {
        const int content = b.addStream("", "BT /F1 12 Tf 20 20 Td (" + word + ") Tj ET");
        return b.add("<< /Type /Page /Parent " + ref(parent) + " /Contents " + ref(content) + " >>");
    };
    const int p1 = page(left, "one");
    const int p2 = page(right, "two");
    const int p3 = page(right, "three");
    b.set(root, "<< /Type /Pages /Kids [" + ref(left) + " " + ref(right) + "] /Count 3 /MediaBox [0 0 612 792] "
                "/Resources " + test::standardFontResources() + " >>");
    b.set(left, "<< /Type /Pages /Parent " + ref(root) + " /Kids [" + ref(p1) +
                    "] /Count 1 /Rotate 90 /MediaBox [0 0 300 400] >>");
    b.set(right, "<< /Type /Pages /Parent " + ref(root) + " /Kids [" + ref(p2) + " " + ref(p3) +
                     "] /Count 2 /Rotate 180 >>");
    const int catalog = b.add("<< /Type /Catalog /Pages " + ref(root) + " >>");
    const auto doc = test::openDocument(b.build(catalog));
    ASSERT_EQ(doc->pageCount(), 3);
    const auto one = doc->page(0), three = doc->page(2);
    EXPECT_EQ(one->rotation(), 90);
    EXPECT_EQ(three->rotation(), 180);

    ASSERT_TRUE(doc->movePage(0, 1));  // "one" into the right-hand node
    ASSERT_TRUE(doc->movePage(2, 0));  // "three" into the left-hand node
    const auto check = [&](const PDFDocument& d) {
        ASSERT_EQ(d.pageCount(), 3);
        const struct {
            const char* word;
            int rotation;
            Rect media;
        } expected[] = {{"three", 180, Rect(0, 0, 612, 792)},
                        {"two", 180, Rect(0, 0, 612, 792)},
                        {"one", 90, Rect(0, 0, 300, 400)}};
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            const auto p = d.page(i);
            EXPECT_EQ(p->string(), expected[i].word);
            EXPECT_EQ(p->rotation(), expected[i].rotation);
            EXPECT_EQ(p->bounds(PDFPage::Box::media), expected[i].media);
        }
    };
    // "three" was in front already, then "one" moved behind "two": the order is three, two, one.
    check(*doc);
    check(*PDFDocument::fromData(*doc->data()));
    // A copy carries the inherited attributes too.
    const auto copy = doc->page(2)->copy();
    EXPECT_EQ(copy->rotation(), 90);
    EXPECT_EQ(copy->bounds(PDFPage::Box::media), Rect(0, 0, 300, 400));
    EXPECT_EQ(copy->string(), "one");
}

// A page tree with a /Kids entry that names no object and a /Count that counts it: PDFium would look
// for a third page, fail to find the second, and dereference the entry when editing the tree.
TEST(PDFPageTree, ADamagedTreeCanStillBeEdited)
{
    test::PdfBuilder b;
    const int pages = b.reserve();
    const int p1 = b.add("<< /Type /Page /Parent " + ref(pages) + " /MediaBox [0 0 100 100] >>");
    const int p2 = b.add("<< /Type /Page /Parent " + ref(pages) + " /MediaBox [0 0 200 200] >>");
    b.set(pages, "<< /Type /Pages /Kids [" + ref(p1) + " 77 0 R " + ref(p2) + "] /Count 3 >>");
    const int catalog = b.add("<< /Type /Catalog /Pages " + ref(pages) + " >>");
    const auto doc = test::openDocument(b.build(catalog));
    ASSERT_EQ(doc->pageCount(), 2);
    const auto second = doc->page(1);
    ASSERT_TRUE(doc->movePage(1, 0));
    EXPECT_EQ(doc->page(0), second);
    const auto removed = doc->removePage(1);
    ASSERT_TRUE(removed);
    ASSERT_TRUE(doc->insertPage(PDFPage::blank(Rect(0, 0, 50, 50)), 0));
    ASSERT_TRUE(doc->insertPage(removed, 2));
    const auto reread = PDFDocument::fromData(*doc->data());
    ASSERT_EQ(reread->pageCount(), 3);
    EXPECT_EQ(reread->page(0)->bounds(PDFPage::Box::media).width(), 50);
    EXPECT_EQ(reread->page(1)->bounds(PDFPage::Box::media).width(), 200);
    EXPECT_EQ(reread->page(2)->bounds(PDFPage::Box::media).width(), 100);
}

// A note with its pop-up: PDFium's own import copies the pop-up's /Parent verbatim, so that it still
// names an object of the source document. A copy must link the pop-up to the copied note.
TEST(PDFPageCopy, PopupsFollowTheirNoteIntoTheCopy)
{
    test::PdfBuilder b;
    const int pages = b.reserve(), page = b.reserve(), note = b.reserve(), popup = b.reserve();
    b.set(note, "<< /Type /Annot /Subtype /Text /Rect [100 100 120 120] /Contents (hello) /P " + ref(page) +
                    " /Popup " + ref(popup) + " >>");
    b.set(popup, "<< /Type /Annot /Subtype /Popup /Rect [120 100 300 200] /Parent " + ref(note) + " >>");
    // Filler objects so that object numbers differ between the source and the copy.
    for (int i = 0; i < 20; ++i)
        b.add("<< /Filler " + std::to_string(i) + " >>");
    b.set(page, "<< /Type /Page /Parent " + ref(pages) + " /MediaBox [0 0 612 792] /Annots [" + ref(note) + " " +
                    ref(popup) + "] >>");
    b.set(pages, "<< /Type /Pages /Kids [" + ref(page) + "] /Count 1 >>");
    const int catalog = b.add("<< /Type /Catalog /Pages " + ref(pages) + " >>");
    auto source = test::openDocument(b.build(catalog));
    const auto copy = source->page(0)->copy();
    auto target = PDFDocument::create();
    ASSERT_TRUE(target->insertPage(copy, 0));
    source.reset();

    for (const auto& doc : {target, PDFDocument::fromData(*target->data())}) {
        EngineLock lock;
        FPDF_PAGE handle = PDFiumAccess::handle(*doc->page(0));
        ASSERT_EQ(FPDFPage_GetAnnotCount(handle), 2);
        FPDF_ANNOTATION popupAnnot = FPDFPage_GetAnnot(handle, 1);
        ASSERT_EQ(FPDFAnnot_GetSubtype(popupAnnot), FPDF_ANNOT_POPUP);
        FPDF_ANNOTATION parent = FPDFAnnot_GetLinkedAnnot(popupAnnot, "Parent");
        ASSERT_TRUE(parent);
        EXPECT_EQ(FPDFAnnot_GetSubtype(parent), FPDF_ANNOT_TEXT);
        EXPECT_EQ(FPDFPage_GetAnnotIndex(handle, parent), 0);
        FPDFPage_CloseAnnot(parent);
        FPDFPage_CloseAnnot(popupAnnot);
    }
}

}  // namespace
}  // namespace tolva
