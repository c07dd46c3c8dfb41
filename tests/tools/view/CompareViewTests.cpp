/*
 * Checks the side-by-side comparison of two documents, from its labels up to the drawn pixels.
 * Short text documents go into a CompareModel, which works out the changed runs of words and holds
 * the chosen one; a CompareView shows them as a list between the user and two page panes. A choice
 * made in the list goes to the model and on to the panes, and a choice made in the model shows in
 * the list as well. Later tests reach the view through a session, and start a comparison from a
 * file on disk as a background job. The widget application must exist before a widget is made, and
 * positions on a page are used after the pane has finished drawing.
 */
#include <gtest/gtest.h>

#include <functional>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QThread>

#include "pdf/PDFForm.h"
#include "pdf/PDFPage.h"
#include "pdf/view/ViewTesting.h"
#include "preferences/AppAppearance.h"
#include "session/SessionFixture.h"
#include "support/EventLoop.h"
#include "support/PageFixtures.h"
#include "support/WidgetApplication.h"
#include "tools/view/CompareChangeList.h"
#include "tools/view/CompareView.h"
#include "tools/view/StartComparison.h"

namespace tolva {
namespace {

using test::waitFor;

using Kind = CompareModel::Change::Kind;
using Word = CompareModel::Word;
using test::textDocument;

// Makes the smallest change that can be labelled, with one word for each page given. Pages come in
// counted from 1 and are stored from 0, so changeOn(4, 5) puts its words on pages 3 and 4. A
// missing page leaves that side without words, as in an added or removed run.
CompareModel::Change changeOn(std::optional<int> oldPage, std::optional<int> newPage)
{
    CompareModel::Change change;
    if (oldPage)
        change.oldWords.push_back(Word{"old", *oldPage - 1, 0, 3});
    if (newPage)
        change.newWords.push_back(Word{"new", *newPage - 1, 0, 3});
    return change;
}

TEST(CompareView, PageLabelsTellWhereARunBeginsOnEachSide)
{
    // Equal pages give one number, different ones an arrow from old to new, even when the number
    // falls as in 12 to 9. An en dash fills in for a side without words.
    const struct {
        std::optional<int> oldPage;
        std::optional<int> newPage;
        const char* label;
    } cases[] = {
        {4, 4, "Page 4"},
        {4, 5, "Page 4 \u2192 5"},
        {std::nullopt, 3, "Page \u2013 \u2192 3"},
        {2, std::nullopt, "Page 2 \u2192 \u2013"},
        {12, 9, "Page 12 \u2192 9"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CompareView::pageLabel(changeOn(c.oldPage, c.newPage)), QString::fromUtf8(c.label));
}

TEST(CompareView, CountLineAgreesWithTheNumber)
{
    // The English plural forms come with the application (its catalogue).
    test::widgetApplication();
    // Zero has a sentence of its own instead of "0 changes", and 1500 is written without a
    // thousands separator.
    const struct {
        int count;
        const char* line;
    } cases[] = {{0, "No differences in the text"}, {1, "1 change"}, {2, "2 changes"}, {1500, "1500 changes"}};
    for (const auto& c : cases)
        EXPECT_EQ(CompareView::countLine(c.count), QString::fromUtf8(c.line));
}

// Page 1: "alpha beta gamma"; page 2: "delta epsilon"; the other has "BETA" for "beta" and "zeta"
// added on its page 3.
struct ViewFixture {
    ViewFixture()
    {
        // Comes first because Qt cannot create a widget without an application object.
        test::widgetApplication();
        original = textDocument({{"alpha beta gamma"}, {"delta epsilon"}});
        other = textDocument({{"alpha BETA gamma"}, {"delta epsilon"}, {"zeta"}});
        model = std::make_shared<CompareModel>(original, other, QStringLiteral("Revised.pdf"));
        // The close action just counts, so the view stays usable after Done or Escape. It captures
        // this, so a fixture has to stay where it was built.
        view = std::make_unique<CompareView>(model, [this] { ++closed; });
        view->resize(1100, 700);
        view->show();
    }
    std::shared_ptr<PDFDocument> original;
    std::shared_ptr<PDFDocument> other;
    std::shared_ptr<CompareModel> model;
    // Members are destroyed in reverse order, so the view goes before the model and the documents
    // it shows.
    std::unique_ptr<CompareView> view;
    int closed = 0;
};

TEST(CompareView, ListsTheRunsAndHighlightsBothSides)
{
    ViewFixture f;
    // The rows and changes below are read by index, so the test stops here on another number.
    // "delta epsilon" is equal on both sides and gives no run, while "beta" and "BETA" differ by
    // case alone and do.
    ASSERT_EQ(f.model->changes().size(), 2u);
    EXPECT_EQ(f.view->countLabel()->text(), QStringLiteral("2 changes"));
    EXPECT_EQ(f.view->emptyState(), nullptr);
    auto* list = static_cast<CompareChangeList*>(f.view->changeList());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->model()->rowCount(), 2);
    // A row reads as kind, page label, old words, new words, one to a line. The added run below
    // has no old words, so its row is a line shorter.
    EXPECT_EQ(list->rowText(0), QStringLiteral("Changed\nPage 1\nbeta\nBETA"));
    EXPECT_EQ(list->rowText(1), QString::fromUtf8("Added\nPage \u2013 \u2192 3\nzeta"));
    EXPECT_TRUE(list->selectionModel()->selectedIndexes().isEmpty());

    EXPECT_EQ(f.view->originalSide()->document(), f.original);
    EXPECT_EQ(f.view->otherSide()->document(), f.other);
    // This side has "beta" alone to mark, the other one both "BETA" and "zeta".
    EXPECT_EQ(f.view->originalSide()->highlightedSelections().size(), 1u);
    EXPECT_EQ(f.view->otherSide()->highlightedSelections().size(), 2u);
    EXPECT_TRUE(f.view->originalSide()->autoScales());
    EXPECT_EQ(f.view->otherSide()->displayMode(), PDFDisplayMode::singlePageContinuous);
    // Nothing is revealed before a run is chosen.
    EXPECT_FALSE(f.view->originalSide()->currentSelection());
    EXPECT_FALSE(f.view->otherSide()->lastRevealed());
}

TEST(CompareView, AChosenRowRevealsOnceOnEachSideThatHasWords)
{
    ViewFixture f;
    int originalReveals = 0;
    int otherReveals = 0;
    // Scrolling itself is hard to observe, so the signal is counted: one for each time a pane is
    // told to show a run.
    QObject::connect(f.view->originalSide(), &ComparePDFView::revealed, [&] { ++originalReveals; });
    QObject::connect(f.view->otherSide(), &ComparePDFView::revealed, [&] { ++otherReveals; });
    auto* list = f.view->changeList();

    // The changed run: both sides scroll to it and select it.
    list->setCurrentIndex(list->model()->index(0, 0));
    // The list passes on the id of the run rather than its row number.
    EXPECT_EQ(f.model->selected(), f.model->changes()[0].id);
    EXPECT_EQ(originalReveals, 1);
    EXPECT_EQ(otherReveals, 1);
    EXPECT_EQ(f.view->originalSide()->currentSelection()->string(), QStringLiteral("beta"));
    EXPECT_EQ(f.view->otherSide()->currentSelection()->string(), QStringLiteral("BETA"));

    // The same row again does nothing.
    list->setCurrentIndex(list->model()->index(0, 0));
    EXPECT_EQ(originalReveals, 1);
    EXPECT_EQ(otherReveals, 1);

    // The added run has words on the other side only.
    list->setCurrentIndex(list->model()->index(1, 0));
    // The count stays as it was, since "zeta" has no place in this document to scroll to.
    EXPECT_EQ(originalReveals, 1);
    EXPECT_EQ(otherReveals, 2);
    EXPECT_EQ(f.view->otherSide()->currentSelection()->string(), QStringLiteral("zeta"));
    EXPECT_EQ(f.view->otherSide()->currentSelection()->pages(), (std::vector{f.other->page(2)}));

    // Panes built again with the same selection object do not scroll again.
    const auto last = f.view->otherSide()->lastRevealed();
    // The argument of highlights picks the side: false for the other document, true for the
    // original.
    f.view->otherSide()->refresh(f.model->highlights(false), last);
    EXPECT_EQ(otherReveals, 2);

    // The model's choice shows in the list.
    f.model->setSelected(f.model->changes()[0].id);
    EXPECT_EQ(list->selectionModel()->selectedIndexes().front().row(), 0);
    EXPECT_EQ(originalReveals, 2);
    // An id of no run selects no row, and the model keeps it.
    const QUuid stranger = QUuid::createUuid();
    f.model->setSelected(stranger);
    // The row chosen before must be cleared, or the list would show a choice the model no longer
    // holds.
    EXPECT_TRUE(list->selectionModel()->selectedIndexes().isEmpty());
    EXPECT_EQ(f.model->selected(), stranger);
}

TEST(CompareView, HighlightsAreSetAgainOnlyWhenTheirNumberChanges)
{
    ViewFixture f;
    ComparePDFView* side = f.view->originalSide();
    const auto before = side->highlightedSelections();
    // Same number: kept as they are.
    std::vector<PDFSelection> same = f.model->highlights(true);
    // The recoloured set still has one entry, so the pane must ignore it. Whoever wants to replace
    // highlights by as many others has to pass an empty set in between.
    same[0].setColor(Qt::blue);
    side->refresh(same, nullptr);
    EXPECT_EQ(side->highlightedSelections(), before);
    // From one to none and back to one, the number changes both times, so both calls take effect.
    side->refresh({}, nullptr);
    EXPECT_TRUE(side->highlightedSelections().empty());
    side->refresh(f.model->highlights(true), nullptr);
    EXPECT_EQ(side->highlightedSelections(), before);
}

// The comparison changes neither document: a click on a form field of a side does not start an edit
// of it, while the window's own page view would.
TEST(CompareView, FormFieldsOfASideTakeNoClicks)
{
    test::widgetApplication();
    const auto withField = test::openDocument(test::textFieldPdf());
    auto model = std::make_shared<CompareModel>(withField, textDocument({{"other"}}), QStringLiteral("b.pdf"));
    CompareView view(model, [] {});
    view.resize(900, 600);
    view.show();
    ComparePDFView* side = view.originalSide();
    // Converting a page point to the pane relies on the final layout and scale, so the pane has to
    // finish drawing first.
    ASSERT_TRUE(test::waitUntilSharp(*side));
    const auto page = withField->page(0);
    const QPointF inField = side->convertPointFromPage(Point(200, 615), *page);
    ASSERT_TRUE(withField->form());
    // Makes sure that the point really lies on a field; otherwise a click that missed would pass
    // the test too.
    ASSERT_TRUE(withField->form()->fieldTypeAt(*page, Point(200, 615)));
    // Scroll areas receive mouse events on their viewport, while the keys go to the pane itself.
    // Had the click reached the form, the field would now have the focus.
    QTest::mouseClick(side->viewport(), Qt::LeftButton, {}, inField.toPoint());
    QTest::keyClicks(side, QStringLiteral("typed"));
    EXPECT_FALSE(withField->form()->hasFocus());
}

TEST(CompareView, IdenticalTextShowsTheEmptyStateAndBothDocuments)
{
    test::widgetApplication();
    const auto a = textDocument({{"same words here"}});
    // Two spaces and a line break set this text apart from the first, but the words are the same,
    // and it is words that are compared.
    const auto b = textDocument({{"same  words", "here"}});
    auto model = std::make_shared<CompareModel>(a, b, QStringLiteral("Copy.pdf"));
    CompareView view(model, [] {});
    view.resize(900, 600);
    view.show();
    EXPECT_EQ(view.countLabel()->text(), QStringLiteral("No differences in the text"));
    // Without changes there is no list at all, not an empty one, so code that uses changeList()
    // has to expect null. emptyState() is the reverse: it is null as soon as there are changes.
    EXPECT_EQ(view.changeList(), nullptr);
    ASSERT_NE(view.emptyState(), nullptr);
    // The labels are found by their object names, so renaming them in the view makes findChild
    // return null here.
    EXPECT_EQ(view.emptyState()->findChild<QLabel*>(QStringLiteral("emptyStateTitle"))->text(),
              QStringLiteral("Identical Text"));
    EXPECT_EQ(view.emptyState()->findChild<QLabel*>(QStringLiteral("emptyStateDescription"))->text(),
              QStringLiteral("The words match. Layout or images may still differ."));
    EXPECT_EQ(view.originalSide()->document(), a);
    EXPECT_EQ(view.otherSide()->document(), b);
    EXPECT_TRUE(view.originalSide()->highlightedSelections().empty());
    EXPECT_TRUE(view.otherSide()->highlightedSelections().empty());
}

TEST(CompareView, DoneAndEscapeRunTheCloseAction)
{
    ViewFixture f;
    QTest::mouseClick(f.view->doneButton(), Qt::LeftButton);
    EXPECT_EQ(f.closed, 1);
    // Keyboard focus goes to widgets of the active window, so the window is activated before the
    // list is given the focus.
    f.view->activateWindow();
    f.view->changeList()->setFocus();
    QTest::keyClick(f.view->changeList(), Qt::Key_Escape);
    EXPECT_EQ(f.closed, 2);
    // Escape is tried on the list and on a page pane, because either could keep the key for
    // itself. The count rises by one each time, so a single press does not close twice.
    QTest::keyClick(f.view->otherSide(), Qt::Key_Escape);
    EXPECT_EQ(f.closed, 3);
}

TEST(CompareView, ForSessionShowsTheSessionsComparisonAndDoneEndsIt)
{
    test::widgetApplication();
    test::SessionFixture fixture(textDocument({{"one two"}}));
    DocumentSession& session = fixture.session();
    // A session without a comparison gives no view, so callers have to expect null.
    EXPECT_EQ(CompareView::forSession(session), nullptr);
    auto model = std::make_shared<CompareModel>(session.file()->pdf(), textDocument({{"one three"}}),
                                                QStringLiteral("b.pdf"));
    session.setCompare(model);
    // The test takes ownership of the returned view and deletes it at the end.
    std::unique_ptr<CompareView> view(CompareView::forSession(session));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->model(), model);
    EXPECT_EQ(view->model()->original(), session.file()->pdf());
    view->doneButton()->click();
    // Done takes the comparison out of the session but does not delete the view. The local pointer
    // keeps the model alive until the test ends.
    EXPECT_EQ(session.compare(), nullptr);
}

// A file chosen for "Compare With…": the comparison is worked out off the main thread and goes into
// the session; a file that is no PDF, or documents too different, are told in a toast and leave
// the comparison shown as it was.
TEST(StartComparison, PutsTheComparisonIntoTheSessionOrSaysWhyNot)
{
    test::widgetApplication();
    test::SessionFixture fixture(textDocument({{"one two three"}}));
    // Gives the fixture a direct way to open a PDF from bytes, as the chosen file has to become a
    // document.
    fixture.openFile = [](const QByteArray& bytes) { return PDFDocument::open(bytes); };
    DocumentSession& session = fixture.session();
    QWidget window;
    // The QFile is local, so it is closed and its data written out when the lambda returns, before
    // a job reads the path.
    const auto write = [&](const char* name, const QByteArray& bytes) {
        const QString path = QString::fromStdString((fixture.dir / name).string());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    };
    const auto runToEnd = [&](const QString& path, CompareJob::Options options = {}) {
        // The QPointer turns null when the job object is deleted, and that is taken as its end.
        // Whatever the job puts into the session or a toast must be there by then, since the
        // checks follow at once.
        QPointer<CompareJob> job = compareWithFile(session, path, &window, std::move(options));
        EXPECT_TRUE(waitFor([&] { return !job; }, 20000));
    };

    runToEnd(write("Revised.pdf", textDocument({{"one 2 three"}})->data().value()));
    auto first = std::dynamic_pointer_cast<CompareModel>(session.compare());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->otherName(), QStringLiteral("Revised.pdf"));
    EXPECT_EQ(first->original(), session.file()->pdf());
    // "two" against "2" is the one difference, and the words around it match.
    ASSERT_EQ(first->changes().size(), 1u);
    EXPECT_EQ(first->changes()[0].newText(), QStringLiteral("2"));

    runToEnd(write("notes.pdf", QByteArray("not a PDF at all")));
    EXPECT_EQ(session.toast(), QString::fromUtf8("That file couldn’t be opened as a PDF."));
    // The same model object is expected, not an equal one: a failed attempt leaves the shown
    // comparison untouched.
    EXPECT_EQ(session.compare(), first);
    // A file that cannot be read at all says the same, at once.
    EXPECT_EQ(compareWithFile(session, QString::fromStdString((fixture.dir / "missing.pdf").string()), &window),
              nullptr);

    CompareJob::Options tight;
    // The texts share no word, so turning one into the other takes at least three edits, above the
    // limit of 2. The lowered limit lets three words stand in for two long, unrelated documents.
    tight.limits.maxEditDistance = 2;
    runToEnd(write("Other.pdf", textDocument({{"four five six"}})->data().value()), tight);
    EXPECT_EQ(session.toast(), QStringLiteral("These documents differ too much to compare word by word."));
    EXPECT_EQ(session.compare(), first);

    // The same file again makes a new comparison with new runs.
    runToEnd(QString::fromStdString((fixture.dir / "Revised.pdf").string()));
    auto second = std::dynamic_pointer_cast<CompareModel>(session.compare());
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    // Run ids are made anew for each comparison, even with equal content, so an id kept from the
    // first one matches nothing in the second.
    EXPECT_NE(second->changes()[0].id, first->changes()[0].id);
    EXPECT_FALSE(second->selected());
}

// Two versions of a short report side by side, the first run chosen: red on this document, green on
// the other. Kept as an artifact of the test run (TOLVA_SCREENSHOT_DIR, else the working folder).
TEST(CompareViewScreenshot, TwoVersionsSideBySide)
{
    test::widgetApplication();
    const std::vector<std::vector<std::string>> before = {
        {"Quarterly report", "", "Sales rose in every region this quarter, led by the north,",
         "where two new stores opened in April. Costs stayed flat,", "so the margin grew by three points.", "",
         "Next quarter we expect the same pace, with the new", "warehouse running from June."},
        {"Appendix", "", "Figures are in thousands of euros and not audited."},
    };
    const std::vector<std::vector<std::string>> after = {
        {"Quarterly report", "", "Sales rose in most regions this quarter, led by the north,",
         "where three new stores opened in April. Costs stayed flat,", "so the margin grew by four points.", "",
         "Next quarter we expect a slower pace, with the new", "warehouse running from July."},
        {"Appendix", "", "Figures are in thousands of euros.", "The auditors signed them in May."},
    };
    auto model = std::make_shared<CompareModel>(textDocument(before), textDocument(after),
                                                QStringLiteral("Quarterly report (revised).pdf"));
    CompareView view(model, [] {});
    // A fixed light palette keeps the colours of the picture independent of the desktop's theme.
    view.setPalette(lightPalette());
    view.resize(1280, 760);
    view.show();
    // The test stops here if there are fewer runs, as the first row is chosen next and the second
    // highlight of each side is read further down.
    ASSERT_GE(model->changes().size(), 5u);
    view.changeList()->setCurrentIndex(view.changeList()->model()->index(0, 0));
    // Both panes must be sharp before the picture is taken, or it could catch a page that is still
    // being drawn.
    ASSERT_TRUE(test::waitUntilSharp(*view.originalSide()));
    ASSERT_TRUE(test::waitUntilSharp(*view.otherSide()));
    QCoreApplication::processEvents();

    // On an X server the window is grabbed from the screen, as a user would see it. On other
    // platforms the widget paints itself into a pixmap instead.
    const bool onXServer = QGuiApplication::platformName() == QLatin1String("xcb");
    QImage shot = onXServer ? view.screen()->grabWindow(view.winId()).toImage() : view.grab().toImage();
    // One known format without transparency, so the pixel values read below can be taken as plain
    // colours.
    shot = shot.convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(shot.isNull());
    const QString folder = qEnvironmentVariable("TOLVA_SCREENSHOT_DIR", QDir::currentPath());
    QDir().mkpath(folder);
    // The two ways of grabbing save under different names, so runs on different platforms do not
    // overwrite each other's picture in a shared folder.
    EXPECT_TRUE(shot.save(QDir(folder).filePath(onXServer ? QStringLiteral("compare-side-by-side-xvfb.png")
                                                          : QStringLiteral("compare-side-by-side.png"))));

    // In the middle of the second highlight of each side (the first is under the chosen run's own
    // selection), the page is tinted: reddish on this document, greenish on the other.
    const double ratio = shot.width() / double(view.width());
    // Takes the middle of a highlight through four coordinate systems: page, pane viewport,
    // window, picture. Leaving out mapTo would read the other side's point in the wrong place,
    // because the panes do not both start at the window's corner.
    const auto tintOf = [&](ComparePDFView* side, const PDFSelection& selection) {
        const auto page = selection.pages().front();
        const QRectF inView = side->convertRectFromPage(selection.bounds(*page), *page);
        const QPoint center = side->viewport()->mapTo(&view, inView.center().toPoint());
        return QColor(shot.pixel((QPointF(center) * ratio).toPoint()));
    };
    const QColor red = tintOf(view.originalSide(), model->highlights(true)[1]);
    const QColor green = tintOf(view.otherSide(), model->highlights(false)[1]);
    // White or grey paper has equal red and green, so an untinted page fails both checks. The
    // margin of 20 out of 255 keeps slight differences in rendering from passing as a tint.
    EXPECT_GT(red.red(), red.green() + 20) << red.name().toStdString();
    EXPECT_GT(green.green(), green.red() + 20) << green.name().toStdString();
}

}  // namespace
}  // namespace tolva
