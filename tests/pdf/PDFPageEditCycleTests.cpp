#include <gtest/gtest.h>

#include <stdexcept>

#include <fpdf_annot.h>
#include <fpdf_formfill.h>

#include "engine/EngineDocument.h"
#include "engine/EnginePage.h"
#include "engine/ParagraphEdits.h"
#include "engine/TextBlockAnalyzer.h"
#include "pdf/PDFAnnotation.h"
#include "pdf/PDFDocument.h"
#include "pdf/PDFOutline.h"
#include "pdf/PDFPage.h"
#include "pdf/PDFPageEditCycle.h"
#include "pdfium/PDFiumString.h"
#include "support/EditChecks.h"
#include "support/PageFixtures.h"
#include "support/PdfBuilder.h"
#include "support/PdfTestHelpers.h"

namespace tolva {
namespace {

using test::ref;

// Two pages. The first is turned a quarter and holds a text field whose widget is the kid of a
// field "person", a link to the second page, and a note with its pop-up; the outline leads to it.
std::vector<uint8_t> formPageDocument()
{
    test::PdfBuilder b;
    const int catalog = b.reserve();
    const int tree = b.reserve();
    const int first = b.reserve();
    const int second = b.reserve();
    const int person = b.reserve();
    const int widget = b.reserve();
    const int link = b.reserve();
    const int note = b.reserve();
    const int popup = b.reserve();
    const int outline = b.reserve();
    const int entry = b.reserve();
    const int font = b.add("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
    const int firstContent = b.addStream("", "BT /F1 12 Tf 72 700 Td (Original words) Tj ET");
    const int secondContent = b.addStream("", "BT /F1 12 Tf 72 700 Td (Second page) Tj ET");
    b.set(person, "<< /FT /Tx /T (person) /Kids [" + ref(widget) + "] >>");
    b.set(widget, "<< /Type /Annot /Subtype /Widget /Parent " + ref(person) + " /T (name) /V (Ada) /Rect [72 500 "
                  "300 530] /F 4 /P " + ref(first) + " /DA (/Helv 12 Tf 0 g) >>");
    b.set(link, "<< /Type /Annot /Subtype /Link /Rect [72 400 300 430] /Border [0 0 0] /Dest [" + ref(second) +
                " /XYZ 0 792 0] >>");
    b.set(note, "<< /Type /Annot /Subtype /Text /Rect [400 700 420 720] /Contents (Check this) /Popup " +
                ref(popup) + " >>");
    b.set(popup, "<< /Type /Annot /Subtype /Popup /Rect [420 600 580 700] /Parent " + ref(note) + " >>");
    b.set(first, "<< /Type /Page /Parent " + ref(tree) + " /MediaBox [0 0 612 792] /Rotate 90 /Resources " +
                 test::standardFontResources() + " /Contents " + ref(firstContent) + " /Annots [" + ref(widget) +
                 " " + ref(link) + " " + ref(note) + " " + ref(popup) + "] >>");
    b.set(second, "<< /Type /Page /Parent " + ref(tree) + " /MediaBox [0 0 612 792] /Resources " +
                  test::standardFontResources() + " /Contents " + ref(secondContent) + " >>");
    b.set(tree, "<< /Type /Pages /Kids [" + ref(first) + " " + ref(second) + "] /Count 2 >>");
    b.set(entry, "<< /Title (Start) /Parent " + ref(outline) + " /Dest [" + ref(first) + " /XYZ 0 792 0] >>");
    b.set(outline, "<< /Type /Outlines /First " + ref(entry) + " /Last " + ref(entry) + " /Count 1 >>");
    b.set(catalog, "<< /Type /Catalog /Pages " + ref(tree) + " /Outlines " + ref(outline) + " /AcroForm << /Fields [" +
                   ref(person) + "] /DR << /Font << /Helv " + ref(font) + " >> >> /DA (/Helv 12 Tf 0 g) >> >>");
    return b.build(catalog);
}

// What the engine does to the upright page: a line of new text.
std::optional<std::vector<uint8_t>> addLine(std::span<const uint8_t> upright)
{
    const auto document = EngineDocument::open(upright);
    addText(*document, "Inserted words", 0, test::installed("LiberationSans"), RGBA::black(), 0, 72, 650, true);
    return document->data();
}

// The full name of each form field a widget on the first page belongs to, as a reader of the saved
// file finds it.
std::vector<std::string> fieldNamesOnFirstPage(const QByteArray& saved)
{
    test::PdfiumFile file(saved);
    EXPECT_TRUE(file.firstPage());
    if (!file.firstPage())
        return {};
    FPDF_FORMFILLINFO info{};
    info.version = 2;
    FPDF_FORMHANDLE form = FPDFDOC_InitFormFillEnvironment(file.document(), &info);
    std::vector<std::string> names;
    for (int i = 0; i < FPDFPage_GetAnnotCount(file.firstPage()); ++i) {
        FPDF_ANNOTATION annot = FPDFPage_GetAnnot(file.firstPage(), i);
        if (FPDFAnnot_GetSubtype(annot) == FPDF_ANNOT_WIDGET) {
            const auto name = PDFiumString::utf16([&](void* buffer, unsigned long length) {
                return FPDFAnnot_GetFormFieldName(form, annot, static_cast<FPDF_WCHAR*>(buffer), length);
            });
            names.push_back(name ? QString::fromStdU16String(*name).toStdString() : "");
        }
        FPDFPage_CloseAnnot(annot);
    }
    FPDFDOC_ExitFormFillEnvironment(form);
    return names;
}

TEST(PDFPageEditCycle, TheEditedContentComesBackAndEverythingThatLeadsToThePageStays)
{
    const auto document = test::openDocument(formPageDocument());
    ASSERT_TRUE(document);
    const auto page = document->page(0);
    const auto annotationsBefore = page->annotations();
    ASSERT_EQ(annotationsBefore.size(), 4u);

    const auto before = PDFPageEditCycle::apply(*page, [](std::span<const uint8_t> upright) {
        // The engine sees the page upright.
        EXPECT_EQ(test::openDocument({upright.begin(), upright.end()})->page(0)->rotation(), 0);
        return addLine(upright);
    });
    ASSERT_TRUE(before);

    // The same page, in its place, turned as before, with the new text and the old.
    EXPECT_EQ(document->page(0), page);
    EXPECT_EQ(document->pageCount(), 2);
    EXPECT_EQ(page->rotation(), 90);
    const QString text = page->text()->string;
    EXPECT_TRUE(text.contains(QLatin1String("Original words"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String("Inserted words"))) << text.toStdString();

    // Its annotations are the same objects; the link still leads to the second page and the outline
    // to this one.
    EXPECT_EQ(page->annotations(), annotationsBefore);
    const auto links = page->links();
    ASSERT_EQ(links.size(), 1u);
    ASSERT_TRUE(links[0].action.destination);
    EXPECT_EQ(links[0].action.destination->page(), document->page(1));
    const auto outline = document->outlineRoot();
    ASSERT_TRUE(outline && outline->childAt(0) && outline->childAt(0)->destination());
    EXPECT_EQ(outline->childAt(0)->destination()->page(), page);

    // In the saved file the widget still belongs to its field and the note keeps its pop-up.
    const auto saved = document->data();
    ASSERT_TRUE(saved);
    EXPECT_EQ(fieldNamesOnFirstPage(*saved), std::vector<std::string>{"person.name"});
    {
        test::PdfiumFile file(*saved);
        ASSERT_EQ(FPDFPage_GetAnnotCount(file.firstPage()), 4);
        FPDF_ANNOTATION noteAnnotation = FPDFPage_GetAnnot(file.firstPage(), 2);
        FPDF_ANNOTATION popupAnnotation = FPDFAnnot_GetLinkedAnnot(noteAnnotation, "Popup");
        EXPECT_TRUE(popupAnnotation);
        if (popupAnnotation) {
            EXPECT_EQ(FPDFAnnot_GetSubtype(popupAnnotation), FPDF_ANNOT_POPUP);
            FPDFPage_CloseAnnot(popupAnnotation);
        }
        FPDFPage_CloseAnnot(noteAnnotation);
    }
    const auto reread = PDFDocument::fromData(*saved);
    ASSERT_TRUE(reread);
    EXPECT_EQ(reread->page(0)->rotation(), 90);
    EXPECT_TRUE(reread->page(0)->text()->string.contains(QLatin1String("Inserted words")));
}

TEST(PDFPageEditCycle, TheBytesFromBeforePutTheOldContentBack)
{
    const auto document = test::openDocument(formPageDocument());
    const auto page = document->page(0);
    const QString original = page->text()->string;
    const uint64_t revision = page->revision();
    const auto before = PDFPageEditCycle::apply(*page, addLine);
    ASSERT_TRUE(before);
    EXPECT_GT(page->revision(), revision) << "views learn that the page looks different";

    ASSERT_TRUE(PDFPageEditCycle::putBack(*page, *before));
    EXPECT_EQ(page->text()->string, original);
    EXPECT_EQ(page->rotation(), 90);
    EXPECT_EQ(page->annotations().size(), 4u);
}

TEST(PDFPageEditCycle, AFailedEditLeavesThePageAsItWas)
{
    const auto document = test::openDocument(formPageDocument());
    const auto page = document->page(0);
    const QString original = page->text()->string;

    // Bytes that are no PDF, a PDF without pages, an edit with nothing to change, an edit that throws.
    const std::vector<uint8_t> garbage{'n', 'o', 't', ' ', 'a', ' ', 'P', 'D', 'F'};
    EXPECT_FALSE(PDFPageEditCycle::putBack(*page, garbage));
    const QByteArray empty = *PDFDocument::create()->data();
    EXPECT_FALSE(PDFPageEditCycle::putBack(*page, test::bytesOf(empty)));
    EXPECT_FALSE(PDFPageEditCycle::apply(*page, [](auto) { return std::nullopt; }));
    EXPECT_THROW(PDFPageEditCycle::apply(*page, [](auto) -> std::optional<std::vector<uint8_t>> {
                     throw std::runtime_error("the engine failed");
                 }),
                 std::runtime_error);

    EXPECT_EQ(page->text()->string, original);
    const auto saved = document->data();
    ASSERT_TRUE(saved);
    EXPECT_EQ(fieldNamesOnFirstPage(*saved), std::vector<std::string>{"person.name"});
}

// The engine's copy put back as it stands draws what its saved bytes would have drawn: the page
// keeps its annotations, and the bytes from before undo it. An installed font the edit embedded
// still comes in cut down to what the page shows, as a save of the copy cuts it.
TEST(PDFPageEditCycle, AnEditMadeInTheEngineComesBackAsItsBytesWould)
{
    const auto moveFirstParagraph = [](EngineDocument& copy) {
        const auto blocks = TextBlockAnalyzer::blocks(copy.page(0)->textObjects());
        EXPECT_FALSE(blocks.empty());
        if (!blocks.empty())
            moveParagraph(copy, blocks.front(), 0, 30, -40);
    };
    const auto viaBytes = test::openDocument(formPageDocument());
    const auto inEngine = test::openDocument(formPageDocument());
    const auto page = inEngine->page(0);
    const QString original = page->text()->string;
    ASSERT_TRUE(PDFPageEditCycle::apply(*viaBytes->page(0), [&](std::span<const uint8_t> upright) {
        const auto copy = EngineDocument::open(upright);
        moveFirstParagraph(*copy);
        return std::optional(copy->data());
    }));
    const auto before = PDFPageEditCycle::applyInEngine(*page, [&](EngineDocument& copy) {
        moveFirstParagraph(copy);
        return true;
    });
    ASSERT_TRUE(before);
    EXPECT_EQ(inEngine->page(0), page);
    EXPECT_EQ(page->rotation(), 90);
    EXPECT_EQ(page->annotations().size(), 4u);
    const QImage drawn = page->render({1.0, {}});
    ASSERT_FALSE(drawn.isNull());
    EXPECT_EQ(drawn, viaBytes->page(0)->render({1.0, {}}));
    EXPECT_NE(drawn, test::openDocument(formPageDocument())->page(0)->render({1.0, {}})) << "the paragraph moved";
    ASSERT_TRUE(PDFPageEditCycle::putBack(*page, *before));
    EXPECT_EQ(page->text()->string, original);

    // Nothing to change: the page stays as it is.
    EXPECT_FALSE(PDFPageEditCycle::applyInEngine(*page, [](EngineDocument&) { return false; }));
    EXPECT_EQ(page->text()->string, original);

    const auto withFontViaBytes = test::openDocument(formPageDocument());
    ASSERT_TRUE(PDFPageEditCycle::apply(*withFontViaBytes->page(0), addLine));
    const auto withFont = test::openDocument(formPageDocument());
    ASSERT_TRUE(PDFPageEditCycle::applyInEngine(*withFont->page(0), [](EngineDocument& copy) {
        addText(copy, "Inserted words", 0, test::installed("LiberationSans"), RGBA::black(), 0, 72, 650, true);
        return true;
    }));
    EXPECT_TRUE(withFont->page(0)->text()->string.contains(QLatin1String("Inserted words")));
    EXPECT_LE(withFont->data()->size(), withFontViaBytes->data()->size() + 1024) << "the font is cut down";
}

TEST(PDFPageEditCycle, SeveralPagesTakeTheirContentInOneGoAndShareWhatTheEditedPagesShare)
{
    const auto document = test::openDocument(test::sharedFontPdf(8, "Before"));
    ASSERT_TRUE(document);
    std::vector<std::shared_ptr<PDFPage>> pages;
    for (int i = 0; i < 8; ++i)
        pages.push_back(document->page(i));
    const qsizetype before = document->data()->size();
    ASSERT_GT(before, 50'000);  // the font is most of it

    // Another number of pages, pages of two documents, a page twice: refused, nothing changes.
    const auto other = test::openDocument(test::sharedFontPdf(1, "Other"));
    auto mixed = pages;
    mixed.back() = other->page(0);
    auto twice = pages;
    twice.back() = pages.front();
    const auto after = test::sharedFontPdf(8, "After");
    EXPECT_FALSE(PDFPageEditCycle::putBack({pages.begin(), pages.begin() + 7}, after));
    EXPECT_FALSE(PDFPageEditCycle::putBack(mixed, after));
    EXPECT_FALSE(PDFPageEditCycle::putBack(twice, after));
    EXPECT_FALSE(PDFPageEditCycle::putBack(pages, std::vector<uint8_t>{'n', 'o'}));
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(pages[size_t(i)]->string().trimmed(), QString("Before %1").arg(i + 1));

    ASSERT_TRUE(PDFPageEditCycle::putBack(pages, after));
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(document->page(i), pages[size_t(i)]);
        EXPECT_EQ(pages[size_t(i)]->string().trimmed(), QString("After %1").arg(i + 1));
    }
    // The font comes in once, not once per page, and the old one is gone from the saved file.
    EXPECT_LT(document->data()->size(), before * 3 / 2);
}

TEST(PDFPageEditCycle, ARedactedPageLosesTheAnnotationsUnderTheMarksAndKeepsTheRest)
{
    const auto document = test::openDocument(formPageDocument());
    const auto page = document->page(0);
    const auto annotations = page->annotations();
    ASSERT_EQ(annotations.size(), 4u);  // the widget, the link, the note and its pop-up
    const auto upright = PDFPageEditCycle::uprightBytes(*page);
    ASSERT_TRUE(upright);

    // Bytes that do not open: the page stays as it was, annotations and all.
    const std::vector<Rect> marks{Rect(395, 695, 30, 30)};  // over the note
    EXPECT_FALSE(PDFPageEditCycle::putBackRedacted(*page, std::vector<uint8_t>{'n', 'o'}, marks));
    EXPECT_EQ(page->annotations(), annotations);

    const auto cleared = PDFPageEditCycle::putBackRedacted(*page, *addLine(*upright), marks);
    ASSERT_TRUE(cleared);
    EXPECT_EQ(cleared->annotations, 1);
    EXPECT_TRUE(cleared->besideContent);
    EXPECT_TRUE(page->text()->string.contains(QLatin1String("Inserted words")));
    EXPECT_EQ(page->rotation(), 90);
    const auto kept = page->annotations();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0], annotations[0]);
    EXPECT_EQ(kept[1], annotations[1]);
    const auto saved = document->data();
    ASSERT_TRUE(saved);
    EXPECT_EQ(fieldNamesOnFirstPage(*saved), std::vector<std::string>{"person.name"});
    EXPECT_FALSE(saved->contains("Check this"));
}

}  // namespace
}  // namespace tolva
