// The inspector column: the facts of the document and its current page, the editor of the selected
// annotation (its swatches, its live text, a text box's height that follows its text), the Info/Ask
// picker that only Ask's setting brings, and the menu items that open it in a real window.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

#include "canvas/CanvasFixture.h"
#include "pdf/PDFAnnotation.h"
#include "session/AnnotationEdits.h"
#include "window/AnnotationInspector.h"
#include "window/AppFixture.h"
#include "window/DocumentInfo.h"
#include "window/Inspector.h"
#include "window/InspectorForm.h"
#include "window/TolvaCommands.h"

namespace tolva {
namespace {

using Rows = std::vector<std::pair<QString, QString>>;

// A one-page document of the given size and version, with an information dictionary of the given
// entries (written as they stand) and the page's annotations (their dictionaries' bodies).
std::vector<uint8_t> documentWith(const std::string& info, const std::vector<std::string>& annotations = {},
                                  double width = 612, double height = 792, const std::string& version = "1.7")
{
    // The page tree and the page name each other, and the annotations name the page in /P, so the
    // numbers of both are reserved before either body is written. The bodies follow with set once
    // the references they hold exist.
    test::PdfBuilder builder;
    const int pages = builder.reserve();
    std::string annots;
    const int page = builder.reserve();
    // Each body becomes an object of its own, and its reference goes into the page's /Annots with
    // a space after it. With no annotations the array is written empty rather than left out.
    for (const std::string& annotation : annotations)
        annots += test::ref(builder.add("<< /Type /Annot " + annotation + " /P " + test::ref(page) + " >>")) + " ";
    builder.set(page, "<< /Type /Page /Parent " + test::ref(pages) + " /MediaBox [0 0 " + test::pdfNumber(width) + " " +
                          test::pdfNumber(height) + "] /Annots [" + annots + "] >>");
    builder.set(pages, "<< /Type /Pages /Kids [" + test::ref(page) + "] /Count 1 >>");
    const int catalog = builder.add("<< /Type /Catalog /Pages " + test::ref(pages) + " >>");
    // An empty info string leaves /Info out of the trailer, which is a different case from a
    // dictionary without entries. The add in the argument runs before build is entered, so the
    // dictionary is already in the builder when the bytes are made.
    std::vector<uint8_t> bytes = info.empty() ? builder.build(catalog)
                                              : builder.build(catalog, "/Info " + test::ref(builder.add(info)));
    // The header names the version; the same length keeps every offset.
    const std::string header = "%PDF-" + version;
    // The copy overwrites and does not insert, and it checks no bounds. A version must therefore
    // be three characters long: "%PDF-1.4" covers the first eight bytes and nothing after them.
    std::copy(header.begin(), header.end(), bytes.begin());
    return bytes;
}

// The dictionary is written into a whole PDF and read back, so createdWithName is tested on what
// the parser yields, with escapes such as \( already resolved. The document lives just for this
// expression; the map is returned by value.
QVariantMap attributesOf(const std::string& info)
{
    return test::openDocument(documentWith(info))->attributes();
}

// Bases are built in the order listed, so WidgetsFirst is complete before SessionFixture begins.
// Keep that order when adding a base.
struct InspectorFixture : test::WidgetsFirst, test::SessionFixture {
    explicit InspectorFixture(std::shared_ptr<PDFDocument> pdf) : SessionFixture(std::move(pdf)) {}

    // The column is built on the first call and kept for later ones. A test can therefore set the
    // setting or the session's tab beforehand and check how the inspector starts from them, as the
    // picker test does.
    Inspector& inspector()
    {
        if (!inspector_) {
            // A plain label takes the place of the Ask panel. Each call of the factory is counted,
            // because a panel kept and a panel made again look the same from outside; the count
            // tells them apart.
            inspector_ = std::make_unique<Inspector>(session(), *settings, [this](DocumentSession&, QWidget* parent) {
                ++askPanelsMade;
                return new QLabel(QStringLiteral("Ask panel"), parent);
            });
            inspector_->resize(300, 700);
            inspector_->show();
        }
        return *inspector_;
    }

    // The annotation goes straight onto the first page, past AnnotationEdits, so adding it leaves
    // no undo step. The live text test depends on that when it expects nothing to undo after its
    // setup.
    std::shared_ptr<PDFAnnotation> add(const Rect& bounds, const char* type, const QString& contents = {})
    {
        auto annotation = PDFAnnotation::create(bounds, QString::fromLatin1(type));
        annotation->setContents(contents);
        session().pdf().page(0)->addAnnotation(annotation);
        return annotation;
    }

    int askPanelsMade = 0;

private:
    // Members of this struct are destroyed before its bases, so the inspector is gone before the
    // session and the settings it refers to. It is also declared after the counter that its
    // factory writes to.
    std::unique_ptr<Inspector> inspector_;
};

TEST(DocumentInfo, PageSizeNames)
{
    // A name is given when both sides are within two points of the standard size: 594 × 843 is
    // 1.28 and 1.11 points off A4's 595.28 × 841.89. Otherwise the size is told in whole
    // millimetres, width first: 592 / 72 × 25.4 is 208.8, shown as 209, and 500 points are 176.4,
    // shown as 176.
    const struct {
        double width;
        double height;
        const char* name;
    } cases[] = {
        {841.89, 595.28, "A4"},                                                     // landscape gets the same name
        {612, 792, "US Letter"},     {500, 500, "176 × 176 mm"}, {594, 843, "A4"},  // within two points
        {592, 842, "209 × 297 mm"},                                                 // three points off
        {612, 1008, "US Legal"},     {1191, 842, "A3"},          {420.4, 595.4, "A5"},
        {612.5, 792, "US Letter"},  // 612.5 rounds away from zero to 613
        {300.5, 200, "106 × 71 mm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The expected names hold the multiplication sign, which takes two bytes in UTF-8. Reading
        // them as Latin-1 would give two characters in its place and fail the millimetre cases.
        EXPECT_EQ(DocumentInfo::pageSizeName(c.width, c.height), QString::fromUtf8(c.name));
    }
}

TEST(DocumentInfo, CreatedWithNames)
{
    // The creator wins over the producer when it is a string, even an empty one; a missing creator
    // or one of another type falls back to the producer. The Chrome text also contains "Safari",
    // so Chrome has to be looked for first. A Mozilla text with neither word is just a web
    // browser, and a text in lower case passes through unchanged.
    const struct {
        const char* name;
        std::string info;
        // No value means that the row is left out, which differs from a row with an empty text.
        std::optional<QString> shown;
    } cases[] = {
        {"a program", "<< /Creator (Writer) /Producer (LibreOffice 7.4) >>", "Writer"},
        {"no creator: the producer", "<< /Producer (LibreOffice 7.4) >>", "LibreOffice 7.4"},
        {"an empty creator hides the row, producer or not", "<< /Creator () /Producer (Skia/PDF m120) >>",
         std::nullopt},
        {"neither", "<< /Title (Lease) >>", std::nullopt},
        {"no information at all", "", std::nullopt},
        {"headless Chrome", "<< /Creator (Mozilla/5.0 HeadlessChrome/120.0) >>", "Chrome"},
        {"Chrome", "<< /Creator (Mozilla/5.0 \\(X11\\) AppleWebKit/537.36 Chrome/120.0 Safari/537.36) >>", "Chrome"},
        {"Safari", "<< /Creator (Mozilla/5.0 \\(Macintosh\\) AppleWebKit/605.1.15 Version/17.1 Safari/605.1.15) >>",
         "Safari"},
        {"another browser", "<< /Creator (Mozilla/5.0 \\(X11; Linux\\) Gecko/20100101 Firefox/120.0) >>",
         "Web browser"},
        {"the tests are case-sensitive", "<< /Creator (mozilla/5.0 safari chrome/1) >>", "mozilla/5.0 safari chrome/1"},
        {"a creator that is no text: the producer", "<< /Creator 12 /Producer (pdfTeX-1.40) >>", "pdfTeX-1.40"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DocumentInfo::createdWithName(attributesOf(c.info)), c.shown);
    }
}

TEST(DocumentInfo, ShowsTheDocumentAndTheCurrentPage)
{
    // The date is written in the default locale's format. Fixing the locale makes "May 1, 2024"
    // hold on a machine with other regional settings.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const std::string info =
        "<< /Title (Lease) /Author (Ada Lovelace) /Creator (Writer) /CreationDate (D:20240501093000+02'00') >>";
    // Two links, a form field's widget, a pop-up and a highlight: the links are not counted.
    const std::vector<std::string> annotations = {
        "/Subtype /Link /Rect [10 10 50 20]",
        "/Subtype /Link /Rect [10 30 50 40]",
        "/Subtype /Widget /FT /Tx /T (name) /Rect [100 100 200 120]",
        "/Subtype /Popup /Rect [300 300 400 400]",
        "/Subtype /Highlight /Rect [72 700 200 712] /QuadPoints [72 712 200 712 72 700 200 700]",
    };
    InspectorFixture f(test::openDocument(documentWith(info, annotations, 841.89, 595.28, "1.4")));
    DocumentInfo view(f.session());
    EXPECT_EQ(view.documentSection()->header(), "Document");
    // The whole list is compared, so the order of the rows counts, and so does the absence of
    // others: an unencrypted file must bring no Security row.
    EXPECT_EQ(view.documentSection()->rows(), (Rows{{"Pages", "1"},
                                                    {"Title", "Lease"},
                                                    {"Author", "Ada Lovelace"},
                                                    {"Created with", "Writer"},
                                                    {"Created", "May 1, 2024"},
                                                    {"PDF version", "1.4"}}));
    // The view itself is not shown in this test, so isVisible would be false for its sections in
    // either case. isHidden tells whether the section was hidden on its own account.
    EXPECT_FALSE(view.pageSection()->isHidden());
    EXPECT_EQ(view.pageSection()->header(), "Page 1");
    // The page has five annotations, and five less the two links makes 3. The widget and the
    // pop-up are among those counted.
    EXPECT_EQ(view.pageSection()->rows(), (Rows{{"Size", "A4"}, {"Annotations", "3"}}));

    // A new annotation is counted as soon as it is recorded.
    AnnotationEdits(f.session())
        .addAnnotation(PDFAnnotation::create(Rect(10, 10, 30, 30), "Square"), f.session().pdf().page(0));
    // Nothing asks the view to refresh between the edit and this check, so the view has to follow
    // the session by itself. The edit goes through AnnotationEdits because that is what records
    // it; the fixture's add would not.
    EXPECT_EQ(view.pageSection()->rows()[1], (std::pair<QString, QString>{"Annotations", "4"}));
    // No page at the current index: no page section.
    f.session().setCurrentPageIndex(3);
    EXPECT_TRUE(view.pageSection()->isHidden());
    // The default locale belongs to the whole process, so it is put back for the tests that
    // follow. A failed EXPECT above does not return, so this line is still reached.
    QLocale::setDefault(QLocale::system());
}

TEST(DocumentInfo, SecurityTellsAnEncryptedDocument)
{
    test::TempDir dir;
    test::writeFile(dir / "plain.pdf", documentWith("<< /Producer (Tests) >>"));
    // qpdf takes the user password, then the owner password, then the key length in bits. With an
    // empty user password the file opens without asking, yet it is encrypted all the same, which
    // is the case the second row needs.
    const auto encrypt = [&](const std::string& user, const std::string& name) {
        const auto r = test::runProcess(
            {"qpdf", "--encrypt", user, "owner", "256", "--", (dir / "plain.pdf").string(), (dir / name).string()});
        EXPECT_EQ(r.exitCode, 0) << r.output;
        return test::qbytes(test::readFile(dir / name));
    };
    // Building this table runs encrypt, so both encrypted files are written and read before the
    // first case starts. plain.pdf has to exist by then, as qpdf reads it.
    const struct {
        const char* name;
        QByteArray bytes;
        std::optional<QByteArray> password;
        bool encrypted;
    } cases[] = {
        {"plain", test::qbytes(test::readFile(dir / "plain.pdf")), std::nullopt, false},
        {"owner password only", encrypt("", "owner.pdf"), std::nullopt, true},
        {"opened with its password", encrypt("letmein", "user.pdf"), QByteArray("letmein"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InspectorFixture f(PDFDocument::open(c.bytes, c.password).document);
        DocumentInfo view(f.session());
        const Rows rows = view.documentSection()->rows();
        const bool hasRow = std::count(rows.begin(), rows.end(), std::pair<QString, QString>{"Security", "Encrypted"});
        EXPECT_EQ(hasRow, c.encrypted);
        // Security comes last when it is there. The check works both ways: a plain document must
        // end with another row.
        EXPECT_EQ(rows.back().first == "Security", c.encrypted);
    }
}

TEST(AnnotationInspector, FactsAndTheEditorFollowTheType)
{
    InspectorFixture f(test::letterPages(2));
    // The text box edits its own text, so its editor is headed "Text"; for the other types with an
    // editor the contents are a note. Links, widgets and stamps get no editor, while their facts,
    // colour and delete button remain.
    const struct {
        const char* type;
        std::optional<QString> editor;  // the editor's header; none: no editor
    } cases[] = {
        {PDFAnnotation::freeTextType, "Text"},    {PDFAnnotation::squareType, "Note"},
        {PDFAnnotation::textType, "Note"},        {PDFAnnotation::highlightType, "Note"},
        {PDFAnnotation::inkType, "Note"},         {PDFAnnotation::lineType, "Note"},
        {PDFAnnotation::linkType, std::nullopt},  {PDFAnnotation::widgetType, std::nullopt},
        {PDFAnnotation::stampType, std::nullopt},
    };
    auto first = f.add(Rect(100, 100, 50, 40), PDFAnnotation::squareType);
    // One view is carried through all the types, so the sections must follow each switch and not
    // just the annotation given at construction. The last three cases hide an editor that the
    // earlier ones showed.
    AnnotationInspector view(f.session(), first);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        auto annotation = f.add(Rect(100, 100, 50, 40), c.type);
        view.setAnnotation(annotation);
        // These annotations are given no modification date, so exactly two rows are expected. The
        // page index 0 is shown as page 1.
        EXPECT_EQ(view.factsSection()->rows(), (Rows{{"Type", c.type}, {"Page", "1"}}));
        EXPECT_EQ(!view.editorSection()->isHidden(), c.editor.has_value());
        if (c.editor)
            EXPECT_EQ(view.editorSection()->header(), *c.editor);
        EXPECT_EQ(view.colorSection()->header(), "Color");
        EXPECT_EQ(view.deleteButton()->text(), "Delete Annotation");
    }
    // A modification date shows; an annotation on the second page says so.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Made by hand rather than with the fixture's add, which puts annotations on the first page
    // only.
    auto dated = PDFAnnotation::create(Rect(10, 10, 20, 20), PDFAnnotation::squareType);
    // A QDateTime made from a date and a time is in local time, so 15:30 reads as 3:30 PM in
    // whatever zone the test runs.
    dated->setModificationDate(QDateTime(QDate(2024, 5, 1), QTime(15, 30)));
    f.session().pdf().page(1)->addAnnotation(dated);
    view.setAnnotation(dated);
    EXPECT_EQ(view.factsSection()->rows(),
              (Rows{{"Type", "Square"}, {"Page", "2"}, {"Modified", "May 1, 2024, 3:30 PM"}}));
    QLocale::setDefault(QLocale::system());
}

TEST(AnnotationInspector, SwatchesColourThroughTheSession)
{
    InspectorFixture f(test::letterPages(1));
    auto highlight = f.add(Rect(72, 700, 100, 12), PDFAnnotation::highlightType);
    auto square = f.add(Rect(100, 100, 50, 40), PDFAnnotation::squareType);
    AnnotationInspector view(f.session(), highlight);
    ASSERT_NE(view.swatch(InkColor::yellow), nullptr);
    EXPECT_EQ(view.swatch(InkColor::purple)->accessibleName(), "Purple");

    view.swatch(InkColor::yellow)->click();
    // A highlight keeps a translucent alpha so that the text beneath stays readable, whichever
    // swatch is chosen. QColor stores alpha as an integer, so a fraction comes back slightly
    // rounded; full opacity, as for the square below, is exact.
    EXPECT_NEAR(highlight->color().alphaF(), AnnotationEdits::highlightAlpha, 0.01);
    // The step's name in the undo stack shows that the swatch made an undoable edit and did not
    // just set the colour on the annotation.
    EXPECT_EQ(f.undo.undoActionName(), "Change Color");
    // The swatches are the same buttons as before. After the switch they must colour the square,
    // not the highlight the view was built with.
    view.setAnnotation(square);
    view.swatch(InkColor::blue)->click();
    EXPECT_EQ(square->color().alphaF(), 1.0f);
    // rgb() leaves alpha out of the comparison by reporting it as opaque, so this checks the
    // colour alone; the line above checks the alpha.
    EXPECT_EQ(square->color().rgb(), color(InkColor::blue).rgb());
}

TEST(AnnotationInspector, TheTextIsEditedLiveAndLoadingItIsNoEdit)
{
    InspectorFixture f(test::letterPages(1));
    // A note written with carriage returns and a no-break space, as other readers write them.
    auto note = f.add(Rect(100, 100, 20, 20), PDFAnnotation::textType, QString::fromUtf16(u"First\rSecond\u00a0line"));
    auto square = f.add(Rect(200, 200, 50, 40), PDFAnnotation::squareType, "Check the total");
    // The revision is taken before the view exists, so the check further down covers both loads:
    // the one in the constructor and the one in setAnnotation.
    const int revision = f.session().revision();
    AnnotationInspector view(f.session(), note);
    // The editor gives back a newline for the carriage return and an ordinary space for the
    // no-break space, so its text differs from the stored contents without a key pressed. Taking
    // that difference for an edit would change the document as soon as a note is selected.
    EXPECT_EQ(view.editor()->toPlainText(), "First\nSecond line");
    view.setAnnotation(square);
    EXPECT_EQ(view.editor()->toPlainText(), "Check the total");
    EXPECT_EQ(f.session().revision(), revision);
    EXPECT_FALSE(f.undo.canUndo());

    // Each keystroke is one "Edit Text" change, and the canvas is asked to draw again.
    const int displays = f.canvas.displays;
    // Loading a text leaves the cursor at its start. Without this move the keys would go in front
    // of "Check the total".
    view.editor()->moveCursor(QTextCursor::End);
    QTest::keyClick(view.editor(), '!');
    // Queued work gets to run before the next key, so the two keystrokes are handled apart and the
    // revision rises by two.
    QCoreApplication::processEvents();
    QTest::keyClick(view.editor(), '?');
    QCoreApplication::processEvents();
    EXPECT_EQ(square->contents(), "Check the total!?");
    EXPECT_EQ(f.session().revision(), revision + 2);
    EXPECT_EQ(f.undo.undoActionName(), "Edit Text");
    // At least one redraw for each keystroke is required; more are allowed, so the count is not
    // compared exactly.
    EXPECT_GE(f.canvas.displays, displays + 2);

    // Undo changes the annotation; the editor of another annotation is untouched by it.
    view.setAnnotation(note);
    f.undo.undo();
    // One undo takes back the question mark alone, so the two keystrokes were not merged into one
    // step. The view now holds the note, and its text must not be overwritten by a change to the
    // square.
    EXPECT_EQ(square->contents(), "Check the total!");
    EXPECT_EQ(view.editor()->toPlainText(), "First\nSecond line");
}

TEST(AnnotationInspector, ATextBoxKeepsItsTopAsItsTextGrows)
{
    InspectorFixture f(test::letterPages(1));
    // 100 wide, 30 high, its top at 500.
    auto box = f.add(Rect(72, 470, 100, 30), PDFAnnotation::freeTextType, "First line");
    // Font and size are fixed because the expected heights below are worked out from them.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(12);
    box->setFont(font);
    AnnotationInspector view(f.session(), box);

    view.editor()->setPlainText("First line\nSecond line");
    QCoreApplication::processEvents();
    const Rect two = box->bounds();
    EXPECT_DOUBLE_EQ(two.maxY(), 500);
    // The width is the one the text box's text gave it.
    EXPECT_DOUBLE_EQ(two.width(), AnnotationEdits::textBoxWidth("First line\nSecond line", font));
    // Two lines of 12-point Liberation Sans (1.15 em apart) measured at 72 dpi, rounded up, plus 8.
    EXPECT_NEAR(two.height(), 36, 1.5);

    view.editor()->setPlainText("First line\nSecond line\nThird line");
    QCoreApplication::processEvents();
    const Rect three = box->bounds();
    EXPECT_DOUBLE_EQ(three.maxY(), 500);
    // The third line adds one line's height, and taking the fixed 8 off before halving gives that
    // height: (36 - 8) / 2 = 14. By the same sum three lines come to 41.4, rounded up to 42, plus
    // 8, which is 50.
    EXPECT_NEAR(three.height() - two.height(), (two.height() - 8) / 2, 1.5);

    // Undo gives the text back; the height is no part of that step.
    f.undo.undo();
    EXPECT_EQ(box->contents(), "First line\nSecond line");
    // The box stays about 50 high although it is back to two lines of text.
    EXPECT_DOUBLE_EQ(box->bounds().height(), three.height());
    EXPECT_DOUBLE_EQ(box->bounds().maxY(), 500);
}

TEST(Inspector, ShowsTheSelectedAnnotationElseTheDocumentAndDeleteSwitchesBack)
{
    InspectorFixture f(test::letterPages(1));
    Inspector& inspector = f.inspector();
    // With nothing selected the document's facts fill the column. The two accessors exclude each
    // other here: one returns its view while the other returns null.
    EXPECT_NE(inspector.documentInfo(), nullptr);
    EXPECT_EQ(inspector.annotationInspector(), nullptr);

    auto square = f.add(Rect(100, 100, 50, 40), PDFAnnotation::squareType, "First");
    auto circle = f.add(Rect(300, 100, 50, 40), PDFAnnotation::circleType, "Second");
    f.session().setSelectedAnnotation(square);
    // The pointer is kept so that the next selection can be checked for the same editor object,
    // not merely for another one with the right text.
    AnnotationInspector* editor = inspector.annotationInspector();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(inspector.documentInfo(), nullptr);
    // Another selection keeps the editor and loads its text.
    f.session().setSelectedAnnotation(circle);
    EXPECT_EQ(inspector.annotationInspector(), editor);
    EXPECT_EQ(editor->editor()->toPlainText(), "Second");

    // The click ends the editor's use: the inspector has no annotation inspector afterwards, so
    // the pointer must not be followed past this line.
    editor->deleteButton()->click();
    // The test shares ownership of the circle, so it can still be asked for its page after its
    // removal; null means that it is on none. The cleared selection is what brings the document's
    // facts back.
    EXPECT_EQ(circle->page(), nullptr);
    EXPECT_EQ(f.session().selectedAnnotation(), nullptr);
    EXPECT_EQ(inspector.annotationInspector(), nullptr);
    ASSERT_NE(inspector.documentInfo(), nullptr);
    EXPECT_EQ(f.undo.undoActionName(), "Delete Annotation");
}

TEST(Inspector, ThePickerShowsOnlyWhileAskIsOn)
{
    InspectorFixture f(test::letterPages(1));
    // Set before the first call of inspector(), so the column is built with Ask off while the
    // session already has the Ask tab chosen.
    f.settings->setBoolean(Settings::askEnabledKey, false);
    f.session().setInspectorTab(InspectorTab::ask);
    Inspector& inspector = f.inspector();
    // Off: no picker, and the Info content whatever the tab.
    EXPECT_TRUE(inspector.picker()->isHidden());
    EXPECT_EQ(inspector.askPanel(), nullptr);
    EXPECT_NE(inspector.documentInfo(), nullptr);

    // On again: the tab last chosen.
    f.settings->setBoolean(Settings::askEnabledKey, true);
    EXPECT_FALSE(inspector.picker()->isHidden());
    ASSERT_NE(inspector.askPanel(), nullptr);
    EXPECT_TRUE(inspector.askSegment()->isChecked());
    // One panel in total, so none was made behind the scenes while Ask was off.
    EXPECT_EQ(f.askPanelsMade, 1);

    // The picker writes the session's tab; the panel goes with its tab and comes back new.
    inspector.infoSegment()->click();
    EXPECT_EQ(f.session().inspectorTab(), InspectorTab::info);
    EXPECT_EQ(inspector.askPanel(), nullptr);
    EXPECT_NE(inspector.documentInfo(), nullptr);
    inspector.askSegment()->click();
    EXPECT_EQ(f.session().inspectorTab(), InspectorTab::ask);
    EXPECT_NE(inspector.askPanel(), nullptr);
    // Going to Info dropped the first panel, so coming back calls the factory a second time.
    EXPECT_EQ(f.askPanelsMade, 2);
    EXPECT_EQ(inspector.askSegment()->text(), "Ask");
    EXPECT_EQ(inspector.infoSegment()->text(), "Info");
}

TEST(Inspector, TheMenusOpenItInTheApplicationsWindow)
{
    test::AppFixture app;
    app.settings->setBoolean(Settings::askEnabledKey, false);
    QMainWindow* window = app.open(app.writePdf("Lease.pdf", 2));
    ASSERT_NE(window, nullptr);
    auto* documentWindow = qobject_cast<DocumentWindow*>(window);
    ASSERT_NE(documentWindow, nullptr);
    // The window returns its column under a more general type. The cast checks that the
    // application installed an Inspector there.
    auto* inspector = qobject_cast<Inspector*>(documentWindow->inspector());
    ASSERT_NE(inspector, nullptr);
    TolvaCommands* commands = app.controller().commands(window);
    // The Inspector object exists from the start; what the menu item changes is whether the column
    // is shown.
    EXPECT_FALSE(documentWindow->isInspectorShown());

    QAction* show = commands->action(Command::showInspector);
    EXPECT_EQ(show->text(), "Show Inspector");
    // Triggering a disabled action does nothing, so a disabled one stops the test here, with a
    // clearer message than a column that failed to open.
    ASSERT_TRUE(show->isEnabled());
    show->trigger();
    EXPECT_TRUE(documentWindow->isInspectorShown());
    EXPECT_NE(inspector->documentInfo(), nullptr);
    // The same action works as a toggle, so a second trigger closes the column. That also leaves
    // it closed for the Ask part, where opening it must be the work of the Ask command.
    show->trigger();
    EXPECT_FALSE(documentWindow->isInspectorShown());

    // Ctrl+K chooses the Ask tab and shows the column once Ask is on.
    QAction* ask = commands->action(Command::askThisDocument);
    // value(0) gives an empty sequence when the action has no shortcut, so the comparison fails in
    // the ordinary way instead of reading past the list.
    EXPECT_EQ(ask->shortcuts().value(0), QKeySequence(QStringLiteral("Ctrl+K")));
    EXPECT_FALSE(ask->isEnabled());
    // The action is enabled by the change of the setting itself, with the window already open.
    app.settings->setBoolean(Settings::askEnabledKey, true);
    ASSERT_TRUE(ask->isEnabled());
    ask->trigger();
    EXPECT_TRUE(documentWindow->isInspectorShown());
    EXPECT_EQ(documentWindow->session().inspectorTab(), InspectorTab::ask);
    EXPECT_NE(inspector->askPanel(), nullptr);
}

}  // namespace
}  // namespace tolva
