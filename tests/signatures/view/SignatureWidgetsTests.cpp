// The pad, the capture sheet and the sign bar, offscreen: pointer events sent to the widgets as Qt
// delivers them, and the store over a temporary folder.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "canvas/ToolHint.h"
#include "session/SessionFixture.h"
#include "preferences/AuthorName.h"
#include "signatures/SignatureFonts.h"
#include "signatures/SignatureInks.h"
#include "signatures/SignatureStore.h"
#include "signatures/view/SignBar.h"
#include "signatures/view/SignatureCaptureSheet.h"
#include "signatures/view/SignaturePad.h"
#include "support/WidgetApplication.h"
#include "signatures/SignatureFixtures.h"

namespace tolva {
namespace {

using Method = SignatureCaptureSheet::Method;

// Delivers the event synchronously through sendEvent, so its effects can be checked as soon as
// this returns. The buttons argument is the state after the event, which is why a release passes
// Qt::NoButton. A move names no button of its own and reports a held one only through buttons.
void send(QWidget* widget, QEvent::Type type, QPointF at, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, widget->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// A press at the first point, moves through the others, a release at the last (widget coordinates).
void drag(QWidget* widget, const std::vector<QPointF>& points)
{
    // With a single point the loop below does nothing, so the widget gets a press and a release in
    // one place, that is, a click. The list must not be empty, because front() and back() need an
    // element.
    send(widget, QEvent::MouseButtonPress, points.front(), Qt::LeftButton);
    for (size_t i = 1; i < points.size(); ++i)
        send(widget, QEvent::MouseMove, points[i], Qt::LeftButton);
    send(widget, QEvent::MouseButtonRelease, points.back(), Qt::NoButton);
}

// Members are built in the order they are declared, so temp has to stay above store, whose
// initializer reads its path. On the way out the store goes first and the folder after it.
struct Widgets {
    Widgets() { test::widgetApplication(); }
    test::TempDir temp;
    SignatureStore store{QString::fromStdString((temp / "Signatures").string())};
};

// --- The pad -------------------------------------------------------------------------------------

TEST(SignaturePadWidget, RecordsStrokesInItsOwnUpwardSpaceAndTellsAtTheRelease)
{
    Widgets w;
    SignaturePad pad;
    // The height matters to the expected values: the pad's y runs upward, so a widget y of 90
    // becomes 100 - 90 = 10, and 60 becomes 40.
    pad.resize(200, 100);
    QSignalSpy told(&pad, &SignaturePad::strokesChanged);

    send(&pad, QEvent::MouseButtonPress, {10, 90}, Qt::LeftButton);
    send(&pad, QEvent::MouseMove, {10.5, 90}, Qt::LeftButton);   // 0.5 away: not recorded
    send(&pad, QEvent::MouseMove, {11.2, 90}, Qt::LeftButton);   // 1.2 from the press: recorded
    send(&pad, QEvent::MouseMove, {40, 60}, Qt::LeftButton);
    EXPECT_EQ(told.count(), 0);  // the owner hears of it at the release only
    send(&pad, QEvent::MouseButtonRelease, {40, 60}, Qt::NoButton);
    ASSERT_EQ(told.count(), 1);
    ASSERT_EQ(pad.strokes().size(), 1u);
    // Three points and not four: the move to 10.5 was dropped, and the release at {40, 60} adds no
    // second copy of the last move.
    const SignatureStroke expected = {{10, 10}, {11.2, 10}, {40, 40}};
    ASSERT_EQ(pad.strokes()[0].size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(pad.strokes()[0][i].x(), expected[i].x(), 1e-9);
        EXPECT_NEAR(pad.strokes()[0][i].y(), expected[i].y(), 1e-9);
    }

    // A click is a stroke of one point; moves without a press record nothing.
    drag(&pad, {{100, 50}});
    // The drag above has already released, so this move arrives with no stroke open. The click
    // must still be the second stroke and still hold one point.
    send(&pad, QEvent::MouseMove, {150, 50}, Qt::NoButton);
    ASSERT_EQ(pad.strokes().size(), 2u);
    EXPECT_EQ(pad.strokes()[1].size(), 1u);
    // The signal carries the whole drawing so far, not just the stroke that ended: two strokes
    // after the second release.
    EXPECT_EQ(told.last().at(0).value<SignatureStrokes>().size(), 2u);

    pad.clear();
    EXPECT_TRUE(pad.strokes().empty());
}

TEST(SignaturePadWidget, DrawsAClickAsARoundDot)
{
    Widgets w;
    SignaturePad pad;
    pad.resize(40, 40);
    drag(&pad, {{20, 20}});
    QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    // render() paints the pad straight into the image, so it needs no visible window. The pixel at
    // the click must be dark, and the one 4 pixels below it, well outside a radius of 1.3, still
    // white.
    pad.render(&image);
    EXPECT_LT(qGray(image.pixel(20, 20)), 100);
    EXPECT_EQ(qGray(image.pixel(20, 24)), 255);  // the dot is 2.6 points across
}

// --- The capture sheet ---------------------------------------------------------------------------

class CaptureSheet : public ::testing::Test {
protected:
    // Has to be declared before the sheet. Its constructor calls widgetApplication(), and Qt needs
    // the application object before a QWidget is made. The store handed to the sheet must exist by
    // then too.
    Widgets w;
    SignatureCaptureSheet sheet{w.store};

    // Goes through the pad's own conversion, so the tests can give points in the pad's space while
    // drag() gets the widget coordinates it expects.
    QPointF padPoint(double x, double y) { return sheet.pad()->widgetPoint({x, y}); }
    // The points span 40 to 160 across and 60 to 100 up, a box of 120 x 40. The page size expected
    // in DragThenSaveWritesTheSignatureAndCloses depends on these numbers.
    void drawSignature()
    {
        drag(sheet.pad(), {padPoint(40, 60), padPoint(80, 100), padPoint(120, 60), padPoint(160, 100)});
    }
};

TEST_F(CaptureSheet, AFreshSheetDrawsWithTheDarkInkAndCannotSaveYet)
{
    // A child widget reports isVisible() as false until its window is shown, so the checks on
    // visibility need this.
    sheet.show();
    EXPECT_EQ(sheet.method(), Method::draw);
    EXPECT_TRUE(sheet.strokes().empty());
    EXPECT_EQ(sheet.ink(), signatureInks::dark());
    EXPECT_TRUE(sheet.inkSwatch(0)->isChecked());
    EXPECT_FALSE(sheet.inkSwatch(1)->isChecked());
    EXPECT_FALSE(sheet.clearButton()->isEnabled());
    EXPECT_FALSE(sheet.saveButton()->isEnabled());
    EXPECT_TRUE(sheet.saveButton()->isDefault());
    EXPECT_EQ(sheet.width(), SignatureCaptureSheet::sheetWidth);
    // The placeholder over the pad.
    const auto labels = sheet.pad()->findChildren<QLabel*>();
    // Must hold before labels[0] is read; an assertion that fails here ends the test and avoids an
    // index out of range.
    ASSERT_EQ(labels.size(), 1);
    EXPECT_TRUE(labels[0]->isVisible());
    EXPECT_EQ(labels[0]->text(), QStringLiteral("Sign here with your trackpad or mouse"));
    EXPECT_EQ(sheet.typedName(), fullUserName());
}

// The steps run in order on one sheet, and each starts from the state the one before it left. The
// last step, for example, finds an empty pad only because Clear ran earlier, so reordering rows
// changes what they prove.
TEST_F(CaptureSheet, CanSaveTable)
{
    sheet.show();
    struct Step {
        const char* what;
        std::function<void()> act;
        bool canSave;
        bool canClear;
    };
    QImage white(60, 30, QImage::Format_RGB32);
    white.fill(Qt::white);
    const QString whitePath = QString::fromStdString((w.temp / "white.png").string());
    ASSERT_TRUE(white.save(whitePath));
    QImage ink = white;
    // The painter is a temporary that ends with this statement, so the picture is finished before
    // it is saved. Painting detaches the shared pixels, which leaves the white image as it was.
    QPainter(&ink).fillRect(QRect(5, 10, 50, 6), Qt::black);
    const QString inkPath = QString::fromStdString((w.temp / "ink.png").string());
    ASSERT_TRUE(ink.save(inkPath));

    // The first row sets the two flags apart: a lone click leaves something to clear but is not
    // enough to save. The canClear value counts in the Draw rows alone, since the loop skips it
    // for the other methods.
    const Step steps[] = {
        {"one click on the pad", [&] { drag(sheet.pad(), {padPoint(50, 50)}); }, false, true},
        {"a drag", [&] { drawSignature(); }, true, true},
        {"Clear", [&] { sheet.clearButton()->click(); }, false, false},
        {"Type with a name of spaces", [&] { sheet.setMethod(Method::type); sheet.nameField()->setText("  \t "); },
         false, false},
        {"a name with spaces around it", [&] { sheet.nameField()->setText(" Ada "); }, true, false},
        {"no name", [&] { sheet.nameField()->setText(QString()); }, false, false},
        {"Image without an image", [&] { sheet.setMethod(Method::image); }, false, false},
        {"a white picture", [&] { EXPECT_FALSE(sheet.loadImage(whitePath)); }, false, false},
        {"a picture of ink", [&] { EXPECT_TRUE(sheet.loadImage(inkPath)); }, true, false},
        {"back to Draw with the pad cleared", [&] { sheet.setMethod(Method::draw); }, false, false},
    };
    for (const Step& step : steps) {
        step.act();
        SCOPED_TRACE(step.what);
        EXPECT_EQ(sheet.canSave(), step.canSave);
        // The button has to follow canSave() after every step, whether the change came from the
        // pad, the name, the image or the method.
        EXPECT_EQ(sheet.saveButton()->isEnabled(), step.canSave);
        if (sheet.method() == Method::draw)
            EXPECT_EQ(sheet.clearButton()->isEnabled(), step.canClear);
        EXPECT_EQ(sheet.clearButton()->isVisible(), sheet.method() == Method::draw);
    }
}

TEST_F(CaptureSheet, ImageHidesTheInksAndKeepsTheChosenOne)
{
    sheet.show();
    sheet.inkSwatch(1)->click();
    EXPECT_EQ(sheet.ink(), signatureInks::blue());
    sheet.setMethod(Method::image);
    // Image hides the swatches without resetting them. After the switch to Type, the second swatch
    // is visible again, still checked, and ink() is still blue.
    EXPECT_FALSE(sheet.inkSwatch(1)->isVisible());
    EXPECT_TRUE(sheet.chooseImageButton()->isVisible());
    sheet.setMethod(Method::type);
    EXPECT_TRUE(sheet.inkSwatch(1)->isVisible());
    EXPECT_TRUE(sheet.inkSwatch(1)->isChecked());
    EXPECT_EQ(sheet.ink(), signatureInks::blue());
}

TEST_F(CaptureSheet, StyleOptionsShowTheNameInTheirOwnFaces)
{
    sheet.setMethod(Method::type);
    // An empty name makes the options fall back to the sample word "Signature", so the list never
    // shows blank rows.
    sheet.nameField()->setText(QString());
    const QStringList fonts = signatureFonts::installed();
    ASSERT_EQ(sheet.styleBox()->count(), fonts.size());
    for (int i = 0; i < sheet.styleBox()->count(); ++i) {
        EXPECT_EQ(sheet.styleBox()->itemText(i), QStringLiteral("Signature"));
        // The item's data holds the font name, in the same order as installed(), while its text is
        // the typed name. Code that needs the font has to read the data.
        EXPECT_EQ(sheet.styleBox()->itemData(i).toString(), fonts[i]);
        EXPECT_EQ(sheet.styleBox()->itemData(i, Qt::FontRole).value<QFont>().family(),
                  signatureFonts::font(fonts[i], 15).family());
    }
    sheet.nameField()->setText(QStringLiteral("Grace Hopper"));
    EXPECT_EQ(sheet.styleBox()->itemText(0), QStringLiteral("Grace Hopper"));
    // Guards fonts[1] below: the test needs at least two installed signature fonts.
    ASSERT_GE(fonts.size(), 2);
    sheet.styleBox()->setCurrentIndex(1);
    // QComboBox emits activated when a user picks an item, not on setCurrentIndex(), so the test
    // emits it by hand to stand for the pick.
    emit sheet.styleBox()->activated(1);
    EXPECT_EQ(sheet.fontName(), fonts[1]);
    EXPECT_EQ(sheet.fontName(), signatureFonts::installed()[1]);
}

TEST_F(CaptureSheet, DragThenSaveWritesTheSignatureAndCloses)
{
    sheet.show();
    // The spy has to be connected before the click, because it records only signals emitted after
    // it is made.
    QSignalSpy saved(&sheet, &SignatureCaptureSheet::saved);
    drawSignature();
    ASSERT_TRUE(sheet.saveButton()->isEnabled());
    QTest::mouseClick(sheet.saveButton(), Qt::LeftButton);
    ASSERT_EQ(saved.count(), 1);
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_FALSE(sheet.isVisible());
    const auto signature = saved.first().at(0).value<Signature>();
    ASSERT_EQ(w.store.list().size(), 1u);
    // The signature in the signal and the one listed by the store must be equal, so a receiver can
    // use the signal's copy without reading the store again.
    EXPECT_EQ(w.store.list()[0], signature);
    EXPECT_TRUE(QFile::exists(signature.filePath));
    // The page is what was drawn: 120 x 40 points of strokes and 3 points around.
    const Rect media = signature.page->bounds(PDFPage::Box::media);
    // Across, 160 - 40 = 120 and 2 * 3 around give 126; upward, 100 - 60 = 40 and 6 give 46.
    EXPECT_NEAR(media.width(), 126, 0.01);
    EXPECT_NEAR(media.height(), 46, 0.5);
}

TEST_F(CaptureSheet, TypedAndImportedSignaturesAreSavedToo)
{
    sheet.show();
    QSignalSpy saved(&sheet, &SignatureCaptureSheet::saved);
    sheet.setMethod(Method::type);
    sheet.nameField()->setText(QStringLiteral("Ada Lovelace"));
    sheet.save();
    ASSERT_EQ(saved.count(), 1);

    // A second sheet over the same store, as the first has already saved. The count of 2 at the
    // end therefore covers the typed and the imported signature together.
    SignatureCaptureSheet second(w.store);
    QSignalSpy savedSecond(&second, &SignatureCaptureSheet::saved);
    QImage ink(400, 100, QImage::Format_RGB32);
    ink.fill(Qt::white);
    // The ink leaves white margins on all four sides. Scaled whole, the 400 x 100 picture would be
    // 300 x 75 points; cut to its ink it is 300 x 8.33, so the height below shows that the margins
    // were dropped.
    QPainter(&ink).fillRect(QRect(20, 40, 360, 10), Qt::black);
    const QString path = QString::fromStdString((w.temp / "photo.png").string());
    ASSERT_TRUE(ink.save(path));
    second.setMethod(Method::image);
    ASSERT_TRUE(second.loadImage(path));
    second.save();
    ASSERT_EQ(savedSecond.count(), 1);
    // 360 x 10 pixels of ink, scaled to 300 points wide.
    const Rect media = savedSecond.first().at(0).value<Signature>().page->bounds(PDFPage::Box::media);
    EXPECT_NEAR(media.width(), 300, 0.01);
    EXPECT_NEAR(media.height(), 300.0 * 10 / 360, 0.01);
    EXPECT_EQ(w.store.list().size(), 2u);
}

TEST_F(CaptureSheet, AStoreThatCannotSaveKeepsTheSheetOpenWithItsDrawing)
{
    test::TempDir other;
    const QString blocked = QString::fromStdString((other / "file").string());
    QFile file(blocked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // The store's folder would lie below a regular file, so it cannot be created and saving must
    // fail.
    SignatureStore broken(blocked + QStringLiteral("/Signatures"));
    SignatureCaptureSheet failing(broken);
    failing.show();
    QSignalSpy saved(&failing, &SignatureCaptureSheet::saved);
    drag(failing.pad(), {failing.pad()->widgetPoint({40, 60}), failing.pad()->widgetPoint({140, 90})});
    failing.save();
    EXPECT_EQ(saved.count(), 0);
    EXPECT_TRUE(failing.isVisible());
    EXPECT_FALSE(failing.errorText().isEmpty());
    // The drag was one stroke, and it survives the failure. With the button still enabled, the
    // user can try again without drawing anew.
    EXPECT_EQ(failing.strokes().size(), 1u);
    EXPECT_TRUE(failing.saveButton()->isEnabled());
}

TEST_F(CaptureSheet, ReturnSavesOnlyWhenEnabledAndEscapeCancels)
{
    sheet.show();
    QSignalSpy saved(&sheet, &SignatureCaptureSheet::saved);
    // Save is the default button, and a QDialog clicks that on Return only while it is enabled. On
    // the fresh sheet the key therefore does nothing.
    QTest::keyClick(&sheet, Qt::Key_Return);
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_EQ(saved.count(), 0);
    drawSignature();
    QTest::keyClick(&sheet, Qt::Key_Return);
    EXPECT_EQ(saved.count(), 1);
    EXPECT_FALSE(sheet.isVisible());

    SignatureCaptureSheet cancelled(w.store);
    cancelled.show();
    QTest::keyClick(&cancelled, Qt::Key_Escape);
    EXPECT_FALSE(cancelled.isVisible());
    EXPECT_EQ(cancelled.result(), QDialog::Rejected);
    // The one signature comes from the first sheet; Escape on the second added none.
    EXPECT_EQ(w.store.list().size(), 1u);
}

TEST(CaptureSheetMethod, TextValues)
{
    // Turning a method into text and back must give the same method. Parsing yields an optional,
    // and the match is exact: "Draw" with a capital gives no value.
    for (const Method m : {Method::draw, Method::type, Method::image})
        EXPECT_EQ(SignatureCaptureSheet::method(SignatureCaptureSheet::textValue(m)), m);
    EXPECT_EQ(SignatureCaptureSheet::textValue(Method::type), QStringLiteral("type"));
    EXPECT_FALSE(SignatureCaptureSheet::method(QStringLiteral("Draw")));
    EXPECT_FALSE(SignatureCaptureSheet::method(QString()));
}

// --- The sign bar --------------------------------------------------------------------------------

struct BarFixture : Widgets {
    test::SessionFixture f;
    QWidget host;
    // The host owns the bar as its Qt parent, so nothing here deletes it. The host is declared
    // after the session fixture and is destroyed before it, so the bar is gone before the session
    // it was given.
    SignBar* bar = nullptr;

    BarFixture()
    {
        f.session().setMode(WorkMode::sign);
        host.resize(800, 400);
        bar = new SignBar(f.session(), store, &host);
        // Shown after the bar is added: a child created under a window already on screen stays
        // hidden until it is shown itself.
        host.show();
    }
    DocumentSession& session() { return f.session(); }
    QStringList menuTexts(QMenu* menu)
    {
        QStringList texts;
        for (QAction* action : menu->actions())
            texts << (action->isSeparator() ? QStringLiteral("---") : action->text());
        return texts;
    }
    // ASSERT_TRUE returns from this function only, not from the test that called it, so a caller
    // should check the number of stored signatures itself. The widths 100, 110, 120 and so on make
    // the pages differ.
    void saveSignatures(int count)
    {
        for (int i = 0; i < count; ++i) {
            ASSERT_TRUE(store.add(test::onePagePdf({100.0 + 10 * i, 30})).signature);
            QTest::qWait(12);  // one file plainly newer than the other
        }
    }
};

TEST(SignBarWidget, WithNoSignaturesSignOpensTheCaptureSheet)
{
    BarFixture b;
    EXPECT_EQ(b.menuTexts(b.bar->signatureMenu()),
              (QStringList{"No saved signatures", "---", "New Signature…"}));
    // The first entry is a notice and not a choice, so it is disabled.
    EXPECT_FALSE(b.bar->signatureMenu()->actions()[0]->isEnabled());
    EXPECT_FALSE(b.bar->showsCapture());
    b.bar->signButton()->click();
    ASSERT_TRUE(b.bar->showsCapture());
    EXPECT_FALSE(b.session().placement());

    // Saving there arms the new signature.
    SignatureCaptureSheet* sheet = b.bar->captureSheet();
    drag(sheet->pad(), {sheet->pad()->widgetPoint({20, 40}), sheet->pad()->widgetPoint({120, 80})});
    sheet->save();
    // Runs the events already posted, so that work left to the event loop is done before the bar
    // and the session are checked.
    QCoreApplication::processEvents();
    EXPECT_FALSE(b.bar->showsCapture());
    ASSERT_EQ(b.store.list().size(), 1u);
    ASSERT_TRUE(b.session().placement());
    EXPECT_EQ(*b.session().placement(), Placement::ofSignature(b.store.list()[0]));
    EXPECT_EQ(b.bar->toolHint()->text(), QStringLiteral("Click where you want to sign"));
}

TEST(SignBarWidget, WithThreeSignaturesSignArmsTheNewestAndTheMenuListsThemAll)
{
    BarFixture b;
    b.saveSignatures(3);
    ASSERT_EQ(b.store.list().size(), 3u);
    b.bar->signButton()->click();
    EXPECT_FALSE(b.bar->showsCapture());
    ASSERT_TRUE(b.session().placement());
    // The store lists the oldest first, so of three signatures the newest is at index 2.
    EXPECT_EQ(*b.session().placement(), Placement::ofSignature(b.store.list()[2]));
    EXPECT_TRUE(b.bar->signButton()->isChecked());  // tinted
    for (const auto kind : {Placement::Kind::text, Placement::Kind::date, Placement::Kind::check, Placement::Kind::cross})
        EXPECT_FALSE(b.bar->toolButton(kind)->isChecked());

    QMenu* menu = b.bar->signatureMenu();
    EXPECT_EQ(b.menuTexts(menu), (QStringList{"Signature", "Signature", "Signature", "---", "Delete Signature", "---",
                                              "New Signature…"}));
    // The three entries have the same text, so the icon is what tells them apart.
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(menu->actions()[i]->icon().isNull());
    // Indexes 0 to 2 are the signatures and 3 is the separator, which puts the deletion submenu at
    // 4. Its entries are numbered in the order of the store's list.
    QMenu* deletion = menu->actions()[4]->menu();
    ASSERT_TRUE(deletion);
    EXPECT_EQ(b.menuTexts(deletion), (QStringList{"Signature 1", "Signature 2", "Signature 3"}));

    // Choosing the oldest arms it.
    menu->actions()[0]->trigger();
    EXPECT_EQ(*b.session().placement(), Placement::ofSignature(b.store.list()[0]));

    // Deleting the armed one disarms it first.
    const Signature oldest = b.store.list()[0];
    deletion->actions()[0]->trigger();
    EXPECT_FALSE(b.session().placement());
    EXPECT_EQ(b.store.list().size(), 2u);
    EXPECT_FALSE(QFile::exists(oldest.filePath));
    EXPECT_EQ(b.bar->toolHint()->text(), QStringLiteral("Click a field to fill it, or pick something to place"));
    EXPECT_FALSE(b.bar->signButton()->isChecked());
}

TEST(SignBarWidget, ToolButtonsToggleTheirPlacement)
{
    BarFixture b;
    QAbstractButton* date = b.bar->toolButton(Placement::Kind::date);
    QAbstractButton* check = b.bar->toolButton(Placement::Kind::check);
    EXPECT_EQ(date->toolTip(), QStringLiteral("Date"));
    EXPECT_EQ(b.bar->toolButton(Placement::Kind::cross)->accessibleName(), QStringLiteral("Cross Mark"));
    // The first click arms the placement and the second disarms it. The session holds one
    // placement at a time, so clicking the check mark while the date is armed replaces it and the
    // date button comes up.
    date->click();
    EXPECT_EQ(b.session().placement(), std::optional<Placement>(Placement::date()));
    EXPECT_TRUE(date->isChecked());
    EXPECT_EQ(b.bar->toolHint()->text(), QStringLiteral("Click to add today's date"));
    date->click();
    EXPECT_FALSE(b.session().placement());
    EXPECT_FALSE(date->isChecked());
    date->click();
    check->click();
    EXPECT_EQ(b.session().placement(), std::optional<Placement>(Placement::check()));
    EXPECT_FALSE(date->isChecked());
    EXPECT_TRUE(check->isChecked());
    EXPECT_EQ(b.bar->toolHint()->text(), QStringLiteral("Click to place the mark"));
}

TEST(SignBarWidget, HintTable)
{
    test::widgetApplication();
    // The hint depends on the kind of placement, so a signature with no file path and a null page
    // is enough.
    const Signature any{QUuid::createUuid(), {}, nullptr};
    EXPECT_EQ(SignBar::hint(std::nullopt), QStringLiteral("Click a field to fill it, or pick something to place"));
    EXPECT_EQ(SignBar::hint(Placement::ofSignature(any)), QStringLiteral("Click where you want to sign"));
    EXPECT_EQ(SignBar::hint(Placement::text()), QStringLiteral("Click to type on the page"));
    EXPECT_EQ(SignBar::hint(Placement::date()), QStringLiteral("Click to add today's date"));
    EXPECT_EQ(SignBar::hint(Placement::check()), QStringLiteral("Click to place the mark"));
    EXPECT_EQ(SignBar::hint(Placement::cross()), QStringLiteral("Click to place the mark"));
}

TEST(SignBarWidget, TheHintHangsBelowTheBarInItsParent)
{
    BarFixture b;
    b.bar->move(200, 10);
    QCoreApplication::processEvents();
    ToolHint* hint = b.bar->toolHint();
    // The hint is a sibling of the bar and not its child, so the bar's edges do not clip it. It
    // also puts both geometries below in the same coordinates.
    ASSERT_EQ(hint->parentWidget(), &b.host);
    EXPECT_TRUE(hint->isVisible());
    // QRect::bottom() is top + height - 1, so the + 1 gives the true lower edge. The offset runs
    // from the bar's lower edge to the hint's lower edge and so includes the hint's own height.
    EXPECT_EQ(hint->geometry().bottom() + 1, b.bar->geometry().bottom() + 1 + SignBar::hintOffset);
    // Centres are whole pixels, so an odd and an even width can differ by one.
    EXPECT_NEAR(hint->geometry().center().x(), b.bar->geometry().center().x(), 1);
}

}  // namespace
}  // namespace tolva
