#include <gtest/gtest.h>

#include <fpdf_edit.h>

#include "engine/EngineDocument.h"
#include "engine/EnginePage.h"
#include "engine/PageEdit.h"
#include "pdfium/EngineLock.h"
#include "support/PdfBuilder.h"

namespace tolva {
namespace {

// Type, origin and text of every object of the page, in order.
struct Seen {
    int type;
    Matrix matrix;
    std::string text;
    friend bool operator==(const Seen&, const Seen&) = default;
};
std::vector<Seen> seen(EnginePage& page)
{
    std::vector<Seen> out;
    const auto texts = page.textObjects();
    EngineLock lock;
    for (int i = 0; i < FPDFPage_CountObjects(page.handle()); ++i) {
        FPDF_PAGEOBJECT object = FPDFPage_GetObject(page.handle(), i);
        FS_MATRIX m{};
        FPDFPageObj_GetMatrix(object, &m);
        Seen s{FPDFPageObj_GetType(object), {m.a, m.b, m.c, m.d, m.e, m.f}, {}};
        for (const TextObject& t : texts) {
            if (t.objectIndex == i)
                s.text = t.text;
        }
        out.push_back(s);
    }
    return out;
}

const std::string kContent = "BT /F1 12 Tf 72 700 Td (First) Tj ET\n"
                             "0 0 1 rg 100 100 50 50 re f\n"
                             "BT /F2 12 Tf 72 600 Td (Second) Tj ET\n"
                             "BT /F3 12 Tf 72 500 Td (Third) Tj ET\n";

// Creates, inserts, removes and moves objects; `finish` says whether the edit is kept.
void editPage(EnginePage& page, bool finish)
{
    EngineLock lock;
    FPDF_DOCUMENT document = page.document()->handle();
    FPDF_FONT font = FPDFText_LoadStandardFont(document, "Helvetica");
    PageEdit edit(page.handle());
    FPDF_PAGEOBJECT inserted = edit.createText(document, font, 12);
    ASSERT_TRUE(PageEdit::setText(inserted, "New"));
    PageEdit::setLook(inserted, RGBA::black(), 0, Matrix::translation(300, 300));
    FPDF_PAGEOBJECT leftOver = edit.createText(document, font, 12);  // never inserted
    ASSERT_TRUE(leftOver);
    FPDF_PAGEOBJECT third = FPDFPage_GetObject(page.handle(), 3);
    ASSERT_TRUE(edit.insert(inserted, 1));
    ASSERT_TRUE(edit.remove(FPDFPage_GetObject(page.handle(), 0), 0));
    edit.translate(third, 5, -5);
    ASSERT_TRUE(edit.remove(third, 3));
    edit.translate(FPDFPage_GetObject(page.handle(), 1), 1, 1);  // the rectangle
    if (finish)
        edit.finish();
    FPDFFont_Close(font);
}

TEST(PageEdit, UndoesEveryChangeUnlessFinished)
{
    auto doc = EngineDocument::open(test::makeOnePagePdf(kContent));
    auto page = doc->page(0);
    const auto before = seen(*page);
    ASSERT_EQ(before.size(), 4u);

    editPage(*page, false);
    EXPECT_EQ(seen(*page), before);

    editPage(*page, true);
    const auto after = seen(*page);
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[0].text, "New");
    EXPECT_EQ(after[1].type, FPDF_PAGEOBJ_PATH);
    EXPECT_EQ(after[2].text, "Second");
}

// PDFium takes an object it is asked to place and destroys it when the place is beyond the end of
// the page. The edit must not hand over an object it still counts as its own that way.
TEST(PageEdit, APlaceThePageLacksCostsNoObject)
{
    auto doc = EngineDocument::open(test::makeOnePagePdf(kContent));
    auto page = doc->page(0);
    {
        EngineLock lock;
        FPDF_FONT font = FPDFText_LoadStandardFont(doc->handle(), "Helvetica");
        PageEdit edit(page->handle());
        FPDF_PAGEOBJECT created = edit.createText(doc->handle(), font, 12);
        ASSERT_TRUE(PageEdit::setText(created, "New"));
        // Refused, and still the edit's own: usable, and placed where the page has room.
        EXPECT_FALSE(edit.insert(created, 5));
        EXPECT_TRUE(PageEdit::setText(created, "Still new"));
        EXPECT_TRUE(edit.insert(created, 4));
        // Taken out with an index the page does not have (or a negative one), an object goes back
        // at the end when the edit is undone.
        ASSERT_TRUE(edit.remove(FPDFPage_GetObject(page->handle(), 0), 9));
        ASSERT_TRUE(edit.remove(FPDFPage_GetObject(page->handle(), 0), -1));
        FPDFFont_Close(font);
    }
    const auto after = seen(*page);
    ASSERT_EQ(after.size(), 4u);
    EXPECT_EQ(after[0].text, "Second");
    EXPECT_EQ(after[1].text, "Third");
    EXPECT_EQ(after[2].type, FPDF_PAGEOBJ_PATH);
    EXPECT_EQ(after[3].text, "First");
}

}  // namespace
}  // namespace tolva
