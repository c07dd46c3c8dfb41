// Form fields follow their pages: a page copied or moved into another document takes its fields
// with it (values, radio groups, the form dictionary), clashing names stay apart, a page that
// leaves a document takes its fields out of that document's bytes, and a page that goes through
// a one-page copy and back (the engine's edit cycle) keeps fields that still work.

#include <gtest/gtest.h>

#include <QString>

#include "engine/EngineDocument.h"
#include "pdf/PDFDocument.h"
#include "pdf/PDFForm.h"
#include "pdf/PDFPage.h"
#include "support/FormFixtures.h"
#include "support/PageFixtures.h"
#include "support/PdfBuilder.h"
#include "support/PdfTestHelpers.h"
#include "support/QpdfFormFields.h"
#include "support/TestFiles.h"

namespace tolva {
namespace {

using Fields = std::multimap<std::string, test::QpdfField>;

Fields fieldsOf(const PDFDocument& document)
{
    const auto bytes = document.data();
    EXPECT_TRUE(bytes);
    return bytes ? test::qpdfFormFields(*bytes) : Fields{};
}

std::string valueOf(const Fields& fields, const std::string& name)
{
    const auto it = fields.find(name);
    return it == fields.end() ? "<missing>" : it->second.value;
}

int pageOf(const Fields& fields, const std::string& name)
{
    const auto it = fields.find(name);
    return it == fields.end() ? -1 : it->second.page;
}

// Types into the text field at `at` on the page, as a click and typing in the page view do.
void fill(PDFDocument& document, const PDFPage& page, const Point& at, const QString& text)
{
    auto form = document.form();
    ASSERT_TRUE(form);
    form->mouseDown(page, at);
    form->mouseUp(page, at);
    ASSERT_TRUE(form->typeText(text));
    form->commit();
}

void click(PDFDocument& document, const PDFPage& page, const Point& at)
{
    auto form = document.form();
    ASSERT_TRUE(form);
    form->mouseDown(page, at);
    form->mouseUp(page, at);
}

// A filled form: name "Ada", the box ticked, radio B chosen.
std::shared_ptr<PDFDocument> filledForm(const std::string& pageText = "Form")
{
    auto document = test::openDocument(test::formPdf(pageText));
    if (!document)
        return nullptr;
    auto page = document->page(0);
    fill(*document, *page, test::kFormName.centre(), QStringLiteral("Ada"));
    click(*document, *page, test::kFormAgree.centre());
    click(*document, *page, test::kFormChoiceB.centre());
    document->form()->commit();
    return document;
}

TEST(PDFPageFields, ACopiedPageTakesItsFieldsIntoADocumentWithoutAForm)
{
    auto source = filledForm();
    ASSERT_TRUE(source);
    auto target = test::openDocument(test::makeOnePagePdf("BT /F1 12 Tf 100 700 Td (Cover) Tj ET"));
    ASSERT_TRUE(target);
    ASSERT_FALSE(target->form());
    ASSERT_TRUE(target->insertPage(source->page(0)->copy(), 1));

    auto fields = fieldsOf(*target);
    EXPECT_EQ(valueOf(fields, "name"), "Ada");
    EXPECT_EQ(pageOf(fields, "name"), 2);
    EXPECT_EQ(valueOf(fields, "agree"), "/Yes");
    EXPECT_EQ(valueOf(fields, "choice"), "/B");
    EXPECT_EQ(fields.count("choice"), 2u);  // still one radio group of two buttons
    EXPECT_EQ(valueOf(fields, "id"), "R-123");
    EXPECT_EQ(valueOf(fields, "country"), "France");

    // The fields work in their new document, and the copy leaves the source as it was.
    auto form = target->form();
    ASSERT_TRUE(form);
    auto page = target->page(1);
    fill(*target, *page, test::kFormName.centre(), QStringLiteral("Bea"));
    click(*target, *page, test::kFormChoiceA.centre());
    fields = fieldsOf(*target);
    EXPECT_EQ(valueOf(fields, "name"), "AdaBea");
    EXPECT_EQ(valueOf(fields, "choice"), "/A");
    EXPECT_EQ(valueOf(fieldsOf(*source), "name"), "Ada");

    // Read again from its bytes, the document still has a working form.
    const auto bytes = target->data();
    ASSERT_TRUE(bytes);
    test::TempDir dir;
    test::writeFile(dir / "copied.pdf", test::bytesOf(*bytes));
    const auto check = test::runProcess({"qpdf", "--check", (dir / "copied.pdf").string()});
    EXPECT_EQ(check.exitCode, 0) << check.output;
    auto reopened = PDFDocument::fromData(*bytes);
    ASSERT_TRUE(reopened);
    fill(*reopened, *reopened->page(1), test::kFormEmail.centre(), QStringLiteral("bea@example.org"));
    EXPECT_EQ(valueOf(fieldsOf(*reopened), "email"), "bea@example.org");
}

TEST(PDFPageFields, ClashingNamesStaySeparateFields)
{
    auto source = filledForm();
    ASSERT_TRUE(source);
    auto target = test::openDocument(test::textFieldPdf());  // has a field "name" of its own
    ASSERT_TRUE(target);
    ASSERT_TRUE(target->insertPage(source->page(0)->copy(), 1));
    ASSERT_TRUE(target->insertPage(source->page(0)->copy(), 2));

    fill(*target, *target->page(0), {150, 615}, QStringLiteral("Own"));
    fill(*target, *target->page(2), test::kFormName.centre(), QStringLiteral("Third"));
    const auto fields = fieldsOf(*target);
    std::map<int, std::string> names;  // page -> the value of its name-like field
    int nameFields = 0;
    for (const auto& [name, field] : fields) {
        if (name.rfind("name", 0) == 0) {
            ++nameFields;
            names[field.page] = field.value;
        }
    }
    EXPECT_EQ(nameFields, 3);
    EXPECT_EQ(names[1], "Own");
    EXPECT_EQ(names[2], "Ada");
    EXPECT_EQ(names[3], "AdaThird");
    EXPECT_EQ(valueOf(fields, "name"), "Own");
    std::set<std::string> distinct;
    for (const auto& [name, field] : fields)
        distinct.insert(name);
    EXPECT_EQ(distinct.size(), 1 + 2 * 7u);
}

// The engine's one-page edit cycle: the page goes into a document of its own, through the engine
// and back in place of the old page. Its fields keep their names, values and work.
TEST(PDFPageFields, APageThroughTheOnePageCycleKeepsWorkingFields)
{
    auto document = filledForm();
    ASSERT_TRUE(document);
    auto old = document->page(0);
    auto single = PDFDocument::create();
    ASSERT_TRUE(single->insertPage(old->copy(), 0));
    const auto bytes = single->data();
    ASSERT_TRUE(bytes);
    auto engine = EngineDocument::open(test::bytesOf(*bytes));
    const auto rewritten = engine->data();
    auto back = PDFDocument::fromData(test::qbytes(rewritten));
    ASSERT_TRUE(back);
    ASSERT_TRUE(document->replacePage(old, back->page(0)));

    auto fields = fieldsOf(*document);
    EXPECT_EQ(fields.count("name"), 1u);
    EXPECT_EQ(valueOf(fields, "name"), "Ada");
    EXPECT_EQ(valueOf(fields, "choice"), "/B");
    fill(*document, *document->page(0), test::kFormName.centre(), QStringLiteral(" Lovelace"));
    click(*document, *document->page(0), test::kFormAgree.centre());
    fields = fieldsOf(*document);
    EXPECT_EQ(fields.count("name"), 1u);
    EXPECT_EQ(valueOf(fields, "name"), "Ada Lovelace");
    EXPECT_EQ(valueOf(fields, "agree"), "/Off");

    // Undo puts the old page back, with the values it had.
    ASSERT_TRUE(document->replacePage(document->page(0), old));
    fields = fieldsOf(*document);
    EXPECT_EQ(fields.count("name"), 1u);
    EXPECT_EQ(valueOf(fields, "name"), "Ada");
    EXPECT_EQ(pageOf(fields, "name"), 1);
}

// A page swapped for a copy of itself from before (the undo of an edit that took more than its
// content) comes back into the very fields it shares with other pages, with the values it had:
// one field, one value, the widgets of both pages in it. Not a second field beside the first.
TEST(PDFPageFields, APageSwappedForItsCopyFromBeforeRejoinsTheFieldItSharesWithAnotherPage)
{
    auto document = test::openDocument(test::sharedFieldPdf());
    ASSERT_TRUE(document);
    const auto old = document->page(0);
    const auto before = old->copy();
    ASSERT_TRUE(before);
    const Point widget(186, 515);
    fill(*document, *document->page(1), widget, QStringLiteral("Later "));
    ASSERT_NE(valueOf(fieldsOf(*document), "shared"), "Ada");

    ASSERT_TRUE(document->replacePage(old, before));
    const std::vector<std::pair<int, std::string>> spanning{{1, "Ada"}, {2, "Ada"}};
    EXPECT_EQ(test::qpdfFieldWidgets(*document->data(), "shared"), spanning);
    EXPECT_EQ(fieldsOf(*document).size(), 2u) << "no field of another name";

    // One field to the form filler too: typing on one page shows on the other.
    fill(*document, *document->page(1), widget, QStringLiteral("X"));
    const auto widgets = test::qpdfFieldWidgets(*document->data(), "shared");
    ASSERT_EQ(widgets.size(), 2u);
    EXPECT_NE(widgets[0].second, "Ada");
    EXPECT_EQ(widgets[0].second, widgets[1].second);

    // And back: the other version rejoins it as well.
    ASSERT_TRUE(document->replacePage(before, old));
    EXPECT_EQ(fieldsOf(*document).count("shared"), 2u);
    EXPECT_EQ(fieldsOf(*document).size(), 2u);
}

// The same for a field below another: "person.name" spans both pages, "person.age" is the first
// page's alone, and each stays where it is in the tree, not beside it under "person_2".
TEST(PDFPageFields, APageSwappedForItsCopyFromBeforeRejoinsAFieldBelowAnother)
{
    using test::ref;
    test::PdfBuilder b;
    const int catalog = b.reserve(), pages = b.reserve(), first = b.reserve(), second = b.reserve();
    const int person = b.reserve(), name = b.reserve(), age = b.reserve(), w1 = b.reserve(), w2 = b.reserve();
    const int font = b.add("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
    b.set(catalog, "<< /Type /Catalog /Pages " + ref(pages) + " /AcroForm << /Fields [" + ref(person) +
                       "] /DR << /Font << /Helv " + ref(font) + " >> >> /DA (/Helv 12 Tf 0 g) >> >>");
    b.set(pages, "<< /Type /Pages /Kids [" + ref(first) + " " + ref(second) + "] /Count 2 >>");
    b.set(person, "<< /T (person) /Kids [" + ref(name) + " " + ref(age) + "] >>");
    b.set(name, "<< /FT /Tx /T (name) /V (Ada) /Parent " + ref(person) + " /Kids [" + ref(w1) + " " + ref(w2) + "] >>");
    b.set(age, "<< /FT /Tx /T (age) /V (36) /Parent " + ref(person) +
                   " /Type /Annot /Subtype /Widget /Rect [72 400 300 430] /P " + ref(first) + " >>");
    for (const auto& [widget, page] : {std::pair{w1, first}, std::pair{w2, second}})
        b.set(widget, "<< /Type /Annot /Subtype /Widget /Rect [72 500 300 530] /Parent " + ref(name) + " /P " +
                          ref(page) + " >>");
    b.set(first, "<< /Type /Page /Parent " + ref(pages) + " /MediaBox [0 0 612 792] /Annots [" + ref(w1) + " " +
                     ref(age) + "] >>");
    b.set(second, "<< /Type /Page /Parent " + ref(pages) + " /MediaBox [0 0 612 792] /Annots [" + ref(w2) + "] >>");
    auto document = test::openDocument(b.build(catalog));
    ASSERT_TRUE(document);

    const auto old = document->page(0);
    const auto before = old->copy();
    ASSERT_TRUE(before);
    for (const auto& [out, in] : {std::pair{old, before}, std::pair{before, old}}) {
        ASSERT_TRUE(document->replacePage(out, in));
        const auto bytes = document->data();
        ASSERT_TRUE(bytes);
        EXPECT_EQ(test::qpdfFieldWidgets(*bytes, "person.name"),
                  (std::vector<std::pair<int, std::string>>{{1, "Ada"}, {2, "Ada"}}));
        EXPECT_EQ(test::qpdfFieldWidgets(*bytes, "person.age"), (std::vector<std::pair<int, std::string>>{{1, "36"}}));
        EXPECT_EQ(test::qpdfFormFields(*bytes).size(), 3u);
    }
}

// A page that leaves a document takes its fields out of that document's bytes.
TEST(PDFPageFields, APageMovedAwayLeavesNothingOfItsFieldsBehind)
{
    auto source = filledForm("Moving page");
    ASSERT_TRUE(source);
    auto target = test::openDocument(test::makeOnePagePdf("BT /F1 12 Tf 100 700 Td (Cover) Tj ET"));
    ASSERT_TRUE(target);
    ASSERT_TRUE(target->insertPage(source->page(0), 1));  // a move: the page leaves the source
    ASSERT_EQ(source->pageCount(), 0);

    const auto bytes = source->data();
    ASSERT_TRUE(bytes);
    const std::string text = test::inflatedPdfText(test::bytesOf(*bytes));
    EXPECT_EQ(text.find("Moving page"), std::string::npos);
    EXPECT_EQ(text.find("(Ada)"), std::string::npos);
    EXPECT_TRUE(test::qpdfFormFields(*bytes).empty());
    test::TempDir dir;
    test::writeFile(dir / "left.pdf", test::bytesOf(*bytes));
    const auto json = test::runProcess({"qpdf", "--json=2", "--json-key=pages", (dir / "left.pdf").string()});
    EXPECT_EQ(json.exitCode, 0) << json.output;
    EXPECT_NE(json.output.find("\"pages\": []"), std::string::npos) << json.output;

    auto fields = fieldsOf(*target);
    EXPECT_EQ(valueOf(fields, "name"), "Ada");
    EXPECT_EQ(pageOf(fields, "name"), 2);
}

TEST(PDFPageFields, ARemovedPageTakesItsFieldsOutAndBringsThemBack)
{
    auto document = filledForm();
    ASSERT_TRUE(document);
    ASSERT_TRUE(document->insertPage(PDFPage::blank(Rect(0, 0, 612, 792)), 1));
    auto removed = document->removePage(0);
    ASSERT_TRUE(removed);
    const auto bytes = document->data();
    ASSERT_TRUE(bytes);
    EXPECT_TRUE(test::qpdfFormFields(*bytes).empty());
    EXPECT_EQ(test::inflatedPdfText(test::bytesOf(*bytes)).find("(Ada)"), std::string::npos);

    ASSERT_TRUE(document->insertPage(removed, 0));
    auto fields = fieldsOf(*document);
    EXPECT_EQ(valueOf(fields, "name"), "Ada");
    fill(*document, *document->page(0), test::kFormEmail.centre(), QStringLiteral("a@b.c"));
    EXPECT_EQ(valueOf(fieldsOf(*document), "email"), "a@b.c");
}

// What was typed into a field and not yet committed goes with the page: into a copy, into the
// document it moves to, and out with a removed page (which then takes no more typing).
TEST(PDFPageFields, TextBeingTypedGoesWithItsPage)
{
    enum class Way { copy, move, remove };
    for (const Way way : {Way::copy, Way::move, Way::remove}) {
        SCOPED_TRACE(int(way));
        auto source = test::openDocument(test::formPdf("Source"));
        ASSERT_TRUE(source);
        ASSERT_TRUE(source->insertPage(PDFPage::blank(Rect(0, 0, 612, 792)), 1));
        auto form = source->form();
        auto page = source->page(0);
        click(*source, *page, test::kFormName.centre());
        ASSERT_TRUE(form->typeText(QStringLiteral("Typed")));

        auto target = test::openDocument(test::makeOnePagePdf("BT /F1 12 Tf 100 700 Td (Cover) Tj ET"));
        ASSERT_TRUE(target);
        if (way == Way::copy) {
            ASSERT_TRUE(target->insertPage(page->copy(), 1));
            EXPECT_EQ(valueOf(fieldsOf(*source), "name"), "Typed");
        } else if (way == Way::move) {
            ASSERT_TRUE(target->insertPage(page, 1));
        } else {
            ASSERT_EQ(source->removePage(0), page);
            EXPECT_FALSE(form->typeText(QStringLiteral("Lost")));
            ASSERT_TRUE(target->insertPage(page, 1));
        }
        EXPECT_EQ(valueOf(fieldsOf(*target), "name"), "Typed");
    }
}

}  // namespace
}  // namespace tolva
