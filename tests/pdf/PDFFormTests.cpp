/*
 * Fills text fields through PDFForm and checks what the form reports, what it draws and what ends
 * up in the document's bytes. The tests press and release inside a field before typing, because
 * text and keys go to the field with the focus. Typed text stays with the open edit until commit()
 * or data() ends it; valueChanged fires then, and the value enters the document. Field points are
 * in page space with y counted upwards, while image rows count downwards.
 */
#include <gtest/gtest.h>

#include <fpdf_formfill.h>

#include <QImage>

#include "pdf/PDFAnnotation.h"
#include "pdf/PDFDocument.h"
#include "pdf/PDFForm.h"
#include "pdf/PDFPage.h"
#include "support/PageFixtures.h"
#include "support/PdfBuilder.h"
#include "support/PdfTestHelpers.h"
#include "support/TestFiles.h"

namespace tolva {
namespace {


TEST(PDFForm, FilledTextFieldIsInTheBytesAndReported)
{
    auto doc = test::openDocument(test::textFieldPdf());
    ASSERT_TRUE(doc);
    auto form = doc->form();
    ASSERT_TRUE(form);
    // Asking again must give the same object, or the listeners connected below could sit on a form
    // other than the one data() commits.
    EXPECT_EQ(doc->form(), form);
    int changes = 0;
    QObject::connect(form.get(), &PDFForm::valueChanged, [&] { ++changes; });
    int shown = 0;
    QObject::connect(form.get(), &PDFForm::needsDisplay, [&](const PDFPage* shownPage, const QRectF& area) {
        // Counts a repaint if it is for this page and its area meets the field. The rectangle is
        // in page space, so 600 is its lower edge and it reaches up to 630.
        shown += shownPage == doc->page(0).get() && area.intersects(QRectF(100, 600, 300, 30));
    });

    auto page = doc->page(0);
    EXPECT_EQ(form->fieldTypeAt(*page, {150, 615}), PDFForm::FieldType::textField);
    EXPECT_EQ(form->fieldTypeAt(*page, {50, 50}), std::nullopt);
    EXPECT_FALSE(form->typeText(QStringLiteral("nowhere")));  // no field has the focus yet
    EXPECT_TRUE(form->mouseDown(*page, {150, 615}));
    form->mouseUp(*page, {150, 615});
    ASSERT_TRUE(form->hasFocus());
    ASSERT_TRUE(form->typeText(QStringLiteral("Tolva filled me")));
    // Takes the last letter off: the 15 characters typed become the 14 that every later check
    // looks for.
    EXPECT_TRUE(form->keyDown(Qt::Key_Backspace));
    EXPECT_EQ(form->focusedText(), u"Tolva filled m");
    EXPECT_EQ(changes, 0);  // not in the document until the edit ends
    EXPECT_GT(shown, 0);

    // The field being edited shows its text over the page.
    QImage image(612, 792, QImage::Format_ARGB32_Premultiplied);
    // A white ground means that the dark pixels counted below can only come from what drawFields
    // paints.
    image.fill(Qt::white);
    form->drawFields(*page, image, QRect(0, 0, 612, 792));
    int dark = 0;
    // The image has one pixel per point of a page 792 high, so the field's y from 600 to 630
    // becomes rows 162 to 191.
    for (int y = 792 - 630; y < 792 - 600; ++y)
        for (int x = 100; x < 400; ++x)
            dark += qGray(image.pixel(x, y)) < 128;
    EXPECT_GT(dark, 20);

    // Taking the bytes ends the edit: nothing typed is lost.
    const auto bytes = doc->data();
    ASSERT_TRUE(bytes);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(form->hasFocus());
    // The search runs over inflated text because a compressed stream would hide the words from a
    // plain byte search.
    EXPECT_NE(test::inflatedPdfText(test::bytesOf(*bytes)).find("Tolva filled m"), std::string::npos);

    test::TempDir dir;
    test::writeFile(dir / "filled.pdf", test::bytesOf(*bytes));
    const auto check = test::runProcess({"qpdf", "--check", (dir / "filled.pdf").string()});
    EXPECT_EQ(check.exitCode, 0) << check.output;
    // pdftotext extracts drawn text, so the words have to be in the field's appearance as well as
    // in its stored value.
    const auto text = test::runProcess({"pdftotext", (dir / "filled.pdf").string(), "-"});
    EXPECT_NE(text.output.find("Tolva filled m"), std::string::npos) << text.output;
}

// Two pages with a text field each, "first" on page 0 and "second" on page 1, both at
// (100, 600)-(400, 630).
std::vector<uint8_t> twoPageForm()
{
    // Pages and fields point at each other through /Annots and /P, so their numbers are reserved
    // before any of the dictionaries is written.
    test::PdfBuilder b;
    const int catalog = b.reserve();
    const int pages = b.reserve();
    const int page[2] = {b.reserve(), b.reserve()};
    const int field[2] = {b.reserve(), b.reserve()};
    const int font = b.add("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
    const int content = b.addStream("", "");
    // /DA selects the font by the name Helv, which is looked up in /DR; the two names must stay
    // the same.
    b.set(catalog, "<< /Type /Catalog /Pages " + test::ref(pages) + " /AcroForm << /Fields [" + test::ref(field[0]) +
                       " " + test::ref(field[1]) + "] /DR << /Font << /Helv " + test::ref(font) +
                       " >> >> /DA (/Helv 12 Tf 0 g) >> >>");
    b.set(pages, "<< /Type /Pages /Kids [" + test::ref(page[0]) + " " + test::ref(page[1]) + "] /Count 2 >>");
    const char* names[] = {"first", "second"};
    for (int i = 0; i < 2; ++i) {
        b.set(page[i], "<< /Type /Page /Parent " + test::ref(pages) + " /MediaBox [0 0 612 792] /Contents " +
                           test::ref(content) + " /Annots [" + test::ref(field[i]) + "] >>");
        // Field and widget share one dictionary here. There is no /V, so each field starts empty.
        b.set(field[i], "<< /Type /Annot /Subtype /Widget /FT /Tx /T (" + std::string(names[i]) +
                            ") /Rect [100 600 400 630] /F 4 /P " + test::ref(page[i]) + " /DA (/Helv 12 Tf 0 g) >>");
    }
    return b.build(catalog);
}

// A page view draws other pages on a thread of its own while a field is being filled: drawing them,
// or asking what lies on them, must not take the keys away from the field.
TEST(PDFForm, LookingAtAnotherPageLeavesTheKeysWithTheField)
{
    auto doc = test::openDocument(twoPageForm());
    auto form = doc->form();
    ASSERT_TRUE(form);
    const auto first = doc->page(0), second = doc->page(1);
    ASSERT_TRUE(form->mouseDown(*first, {150, 615}));
    form->mouseUp(*first, {150, 615});
    ASSERT_TRUE(form->hasFocus());
    QImage image(612, 792, QImage::Format_ARGB32_Premultiplied);
    // The image is left unfilled because its pixels are not examined; what matters is that the
    // call happens while the first field is being edited.
    form->drawFields(*second, image, QRect(0, 0, 612, 792));
    // Both fields have the same rectangle, so only the page passed in tells them apart.
    EXPECT_EQ(form->fieldTypeAt(*second, {150, 615}), PDFForm::FieldType::textField);
    ASSERT_TRUE(form->typeText(QStringLiteral("Kept")));
    EXPECT_TRUE(form->keyDown(Qt::Key_Backspace));
    EXPECT_EQ(form->focusedText(), u"Kep");
}

TEST(PDFForm, AnnotationsAddedBesideFieldsLeaveTheFormWorking)
{
    auto doc = test::openDocument(test::textFieldPdf());
    ASSERT_TRUE(doc);
    auto form = doc->form();
    auto page = doc->page(0);
    // The note is added while the edit is open and removed before the commit, so the page's
    // annotation list changes twice within one edit.
    ASSERT_TRUE(form->mouseDown(*page, {150, 615}));
    form->mouseUp(*page, {150, 615});
    ASSERT_TRUE(form->hasFocus());
    // The note spans x from 450 to 470, clear of the field's right edge at 400.
    auto note = PDFAnnotation::create(Rect(450, 600, 20, 20), PDFAnnotation::textType);
    ASSERT_TRUE(page->addAnnotation(note));
    ASSERT_TRUE(form->typeText(QStringLiteral("Ada")));
    ASSERT_TRUE(page->removeAnnotation(note));
    form->commit();
    EXPECT_FALSE(form->hasFocus());
    const auto annotations = page->annotations();
    ASSERT_EQ(annotations.size(), 1u);
    EXPECT_EQ(annotations[0]->type(), u"Widget");
    // With its parentheses the text matches a PDF literal string, not just the same three letters
    // somewhere in the file.
    EXPECT_NE(test::inflatedPdfText(test::bytesOf(*doc->data())).find("(Ada)"), std::string::npos);
}

// A slot's exception may not unwind through PDFium, which would be left half-way through the edit
// (and crash at the next click): the operation ends first, then its caller gets the exception.
TEST(PDFForm, AnExceptionFromASlotReachesTheCallerAndLeavesTheFormWorking)
{
    auto doc = test::openDocument(test::textFieldPdf());
    ASSERT_TRUE(doc);
    auto form = doc->form();
    auto page = doc->page(0);
    // The connection is kept so that it can be cut before the second edit, whose commit would
    // otherwise throw as well.
    const auto throwing =
        QObject::connect(form.get(), &PDFForm::valueChanged, [] { throw std::runtime_error("slot failed"); });
    ASSERT_TRUE(form->mouseDown(*page, {150, 615}));
    form->mouseUp(*page, {150, 615});
    ASSERT_TRUE(form->typeText(QStringLiteral("First")));
    EXPECT_THROW(form->commit(), std::runtime_error);
    // The edit has ended although its listener threw; a field still holding the focus would mean
    // the commit stopped part-way.
    EXPECT_FALSE(form->hasFocus());
    QObject::disconnect(throwing);

    int changes = 0;
    QObject::connect(form.get(), &PDFForm::valueChanged, [&] { ++changes; });
    ASSERT_TRUE(form->mouseDown(*page, {150, 615}));
    form->mouseUp(*page, {150, 615});
    ASSERT_TRUE(form->hasFocus());
    ASSERT_TRUE(form->typeText(QStringLiteral("Second")));
    form->commit();
    EXPECT_EQ(changes, 1);
    const auto bytes = doc->data();
    ASSERT_TRUE(bytes);
    EXPECT_NE(test::inflatedPdfText(test::bytesOf(*bytes)).find("Second"), std::string::npos);
}

// Listeners may be half-destroyed themselves when the form goes (a window releasing its document).
TEST(PDFForm, AFormThatGoesAwayTellsNoOne)
{
    auto doc = test::openDocument(test::textFieldPdf());
    ASSERT_TRUE(doc);
    auto form = doc->form();
    auto page = doc->page(0);
    int told = 0;
    QObject::connect(form.get(), &PDFForm::valueChanged, [&] { ++told; });
    // Qt lets a slot take fewer arguments than its signal, so one counter serves both signals.
    QObject::connect(form.get(), &PDFForm::needsDisplay, [&] { ++told; });
    ASSERT_TRUE(form->mouseDown(*page, {150, 615}));
    form->mouseUp(*page, {150, 615});
    ASSERT_TRUE(form->typeText(QStringLiteral("Unsaved")));
    // Typing may already have asked for repaints, so the count is compared with its value at this
    // point and not with zero.
    const int before = told;
    // The edit is still open here. The check waits until form, page and document are all released,
    // since the document may hold the form as well.
    form.reset();
    page.reset();
    doc.reset();
    EXPECT_EQ(told, before);
}

TEST(PDFForm, DocumentWithoutFormHasNone)
{
    auto doc = test::openDocument(test::makeOnePagePdf(""));
    ASSERT_TRUE(doc);
    // The answer is a null pointer, not a form without fields, so callers have to test it before
    // use.
    EXPECT_FALSE(doc->form());
}

}  // namespace
}  // namespace tolva
