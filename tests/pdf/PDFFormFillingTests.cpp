// Filling the fields of a form through the calls the page view and the canvas make: a press and a
// release at a point (with no pointer move before them, as a touch, a pen or a quick click gives
// them), typed text, keys. What the form holds is read back from the saved bytes by qpdf.

#include <gtest/gtest.h>

#include <QString>

#include "pdf/PDFDocument.h"
#include "pdf/PDFForm.h"
#include "pdf/PDFPage.h"
#include "support/FormFixtures.h"
#include "support/PdfTestHelpers.h"
#include "support/QpdfFormFields.h"
#include "support/TestFiles.h"

namespace tolva {
namespace {

struct FilledForm {
    std::shared_ptr<PDFDocument> document;
    std::shared_ptr<PDFForm> form;
    std::shared_ptr<PDFPage> page;

    FilledForm() : document(test::openDocument(test::formPdf()))
    {
        if (document) {
            form = document->form();
            page = document->page(0);
        }
    }

    void click(const Point& at)
    {
        form->mouseDown(*page, at);
        form->mouseUp(*page, at);
    }

    std::multimap<std::string, test::QpdfField> saved()
    {
        const auto bytes = document->data();
        EXPECT_TRUE(bytes);
        return bytes ? test::qpdfFormFields(*bytes) : std::multimap<std::string, test::QpdfField>{};
    }
};

std::string valueOf(const std::multimap<std::string, test::QpdfField>& fields, const std::string& name)
{
    const auto it = fields.find(name);
    return it == fields.end() ? "<missing>" : it->second.value;
}

// A press acts on the field under the pointer, whichever field had the focus before.
TEST(PDFFormFilling, APressActsOnTheFieldUnderThePointer)
{
    FilledForm f;
    ASSERT_TRUE(f.form);
    f.click(test::kFormAgree.centre());
    f.click(test::kFormChoiceB.centre());
    f.click(test::kFormName.centre());
    ASSERT_TRUE(f.form->typeText(QStringLiteral("Ada")));
    f.click(test::kFormEmail.centre());
    ASSERT_TRUE(f.form->typeText(QStringLiteral("ada@example.org")));
    f.click(test::kFormChoiceA.centre());

    const auto fields = f.saved();
    EXPECT_EQ(valueOf(fields, "agree"), "/Yes");
    EXPECT_EQ(valueOf(fields, "choice"), "/A");
    EXPECT_EQ(valueOf(fields, "name"), "Ada");
    EXPECT_EQ(valueOf(fields, "email"), "ada@example.org");
    std::map<std::string, int> onStates;
    for (const auto& [name, field] : fields)
        onStates[field.appearanceState] += name == "choice";
    EXPECT_EQ(onStates["/A"], 1);
    EXPECT_EQ(onStates["/Off"], 1);
}

// Read-only fields take no value from the keyboard, the clipboard or the pointer, and Tab passes
// them by.
TEST(PDFFormFilling, ReadOnlyFieldsCannotBeChanged)
{
    FilledForm f;
    ASSERT_TRUE(f.form);
    f.click(test::kFormName.centre());
    ASSERT_TRUE(f.form->typeText(QStringLiteral("Ada")));
    EXPECT_TRUE(f.form->keyDown(Qt::Key_Tab));
    // Tab went past "id" to "email".
    EXPECT_TRUE(f.form->typeText(QStringLiteral("ada@example.org")));
    EXPECT_EQ(f.form->focusedText().toStdString(), "ada@example.org");
    f.form->keyDown(Qt::Key_Backtab);
    EXPECT_EQ(f.form->focusedText().toStdString(), "Ada");

    f.click(test::kFormId.centre());
    EXPECT_FALSE(f.form->typeText(QStringLiteral("X-999")));
    EXPECT_FALSE(f.form->keyDown(Qt::Key_Backspace));
    EXPECT_FALSE(f.form->keyDown(Qt::Key_Delete));
    f.form->doubleClick(*f.page, test::kFormId.centre());
    EXPECT_FALSE(f.form->typeText(QStringLiteral("pasted")));

    const auto fields = f.saved();
    EXPECT_EQ(valueOf(fields, "id"), "R-123");
    EXPECT_EQ(valueOf(fields, "name"), "Ada");
    EXPECT_EQ(valueOf(fields, "email"), "ada@example.org");
}

// A password field's value is never written into the file, and once its edit ends the field shows
// no value, so that nobody takes it for kept.
TEST(PDFFormFilling, PasswordValuesStayOutOfTheFile)
{
    FilledForm f;
    ASSERT_TRUE(f.form);
    int changes = 0;
    QObject::connect(f.form.get(), &PDFForm::valueChanged, [&] { ++changes; });
    f.click(test::kFormSecret.centre());
    ASSERT_TRUE(f.form->typeText(QStringLiteral("hunter2")));
    EXPECT_EQ(f.form->focusedText().toStdString(), "hunter2");
    f.click(test::kFormName.centre());
    ASSERT_TRUE(f.form->typeText(QStringLiteral("Ada")));
    f.form->commit();

    const auto bytes = f.document->data();
    ASSERT_TRUE(bytes);
    EXPECT_EQ(test::inflatedPdfText(test::bytesOf(*bytes)).find("hunter2"), std::string::npos);
    const auto fields = test::qpdfFormFields(*bytes);
    EXPECT_EQ(valueOf(fields, "secret"), "");
    EXPECT_EQ(valueOf(fields, "name"), "Ada");
    EXPECT_EQ(changes, 1);  // only the name changed the document
    f.click(test::kFormSecret.centre());
    EXPECT_EQ(f.form->focusedText().toStdString(), "");
}

}  // namespace
}  // namespace tolva
