// Form fields filled through the page view's own pointer and key handling: clicks without a pointer
// move before them, Tab past read-only fields, and fields that come in with an inserted page.

#include <gtest/gtest.h>

#include <QTest>

#include "pdf/PDFForm.h"
#include "pdf/PDFPage.h"
#include "pdf/view/PDFView.h"
#include "pdf/view/ViewTesting.h"
#include "support/FormFixtures.h"
#include "support/PageFixtures.h"
#include "support/QpdfFormFields.h"

namespace tolva {
namespace {

// Looks a field up by name in the fields read back from the saved bytes. An absent name gives
// "<missing>", so a check against "" passes only for a field that exists with an empty value. With
// several fields of one name, which of them is found is not specified.
std::string valueOf(const std::multimap<std::string, test::QpdfField>& fields, const std::string& name)
{
    const auto it = fields.find(name);
    return it == fields.end() ? "<missing>" : it->second.value;
}

TEST(PDFViewForm, ClicksAndKeysReachTheFieldUnderThePointer)
{
    const auto doc = test::openDocument(test::formPdf());
    auto view = test::shownView(doc, {800, 900});
    view->setScaleFactor(1);
    const auto page = doc->page(0);
    const auto form = doc->form();
    ASSERT_TRUE(form);
    // Converts at each call, so a click lands by the view's scale and position at that moment.
    auto at = [&](const test::FormFixtureField& field) { return view->convertPointFromPage(field.centre(), *page); };

    test::click(*view, at(test::kFormAgree));
    test::click(*view, at(test::kFormChoiceB));
    test::click(*view, at(test::kFormName));
    QTest::keyClicks(view.get(), "Ada");
    // The pointer rests on one field, the press comes on another.
    test::sendMouse(*view, QEvent::MouseMove, at(test::kFormCountry), Qt::NoButton);
    test::click(*view, at(test::kFormEmail));
    QTest::keyClicks(view.get(), "ada@example.org");
    QTest::keyClick(view.get(), Qt::Key_Tab);
    QTest::keyClicks(view.get(), "hunter2");
    // The focus returns to the e-mail field with its text unchanged: what was typed after Tab went
    // elsewhere.
    QTest::keyClick(view.get(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(form->focusedText().toStdString(), "ada@example.org");
    QTest::keyClick(view.get(), Qt::Key_Backtab, Qt::ShiftModifier);  // past the read-only "id"
    EXPECT_EQ(form->focusedText().toStdString(), "Ada");
    // Clicking the read-only field takes the focus from "name" and gives it to no field, so the
    // "X" has nowhere to go and "id" keeps "R-123" in the saved bytes.
    test::click(*view, at(test::kFormId));
    QTest::keyClicks(view.get(), "X");
    EXPECT_FALSE(form->hasFocus());

    const auto bytes = doc->data();
    ASSERT_TRUE(bytes);
    const auto fields = test::qpdfFormFields(*bytes);
    EXPECT_EQ(valueOf(fields, "agree"), "/Yes");
    EXPECT_EQ(valueOf(fields, "choice"), "/B");
    EXPECT_EQ(valueOf(fields, "name"), "Ada");
    EXPECT_EQ(valueOf(fields, "email"), "ada@example.org");
    EXPECT_EQ(valueOf(fields, "id"), "R-123");
    EXPECT_EQ(valueOf(fields, "secret"), "");
}

TEST(PDFViewForm, FieldsOfAnInsertedPageWorkInTheView)
{
    const auto doc = test::openDocument(test::courierPdf());
    auto view = test::shownView(doc, {800, 900});
    view->setScaleFactor(1);
    // Without a form at the start, the one fetched after the insertion can only come from the
    // inserted page.
    ASSERT_FALSE(doc->form());
    const auto fields = test::openDocument(test::formPdf());
    ASSERT_TRUE(doc->insertPage(fields->page(0)->copy(), 0));
    ASSERT_TRUE(test::waitUntilSharp(*view));
    // Fetched after the insertion, as index 0 was the document's own page before it.
    const auto page = doc->page(0);
    test::click(*view, view->convertPointFromPage(test::kFormName.centre(), *page));
    QTest::keyClicks(view.get(), "Bea");
    const auto form = doc->form();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->focusedText().toStdString(), "Bea");
    // The field still has the focus here, unlike in the test above, so its text is committed
    // before the bytes are taken.
    form->commit();
    EXPECT_EQ(valueOf(test::qpdfFormFields(*doc->data()), "name"), "Bea");
}

}  // namespace
}  // namespace tolva
