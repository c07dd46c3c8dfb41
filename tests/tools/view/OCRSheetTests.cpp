/*
 * Follows the text recognition sheet through its states: waiting to start, running, finished or
 * failed, and closed. The fixture shows a sheet over a session marked as a scan, and a scripted
 * recognizer takes the place of real recognition, so a test can hold a page, inspect the running
 * sheet, then release it and wait for the end. Clicks and keys go to the sheet, while the checks
 * read its widgets, the job's state and the session. The scan mark matters throughout, because
 * closing with Done clears it and closing with Cancel does not.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include "canvas/SheetStyle.h"
#include "pdf/PDFPage.h"
#include "session/SessionFixture.h"
#include "support/EventLoop.h"
#include "support/ScanFixtures.h"
#include "support/ScriptedRecognizer.h"
#include "support/WidgetApplication.h"
#include "tools/view/OCRSheet.h"
#include "tools/view/ToolSymbols.h"

namespace tolva {
namespace {

using test::ScriptedRecognizer;
using test::waitFor;

// Listed as the first base of the fixture so that the application exists before the sheet, a
// widget, is constructed.
struct WidgetsFirst {
    WidgetsFirst() { test::widgetApplication(); }
};

// A sheet over a session whose document is two scanned pages, which the session calls a scan.
struct SheetFixture : WidgetsFirst, test::SessionFixture {
    explicit SheetFixture(std::shared_ptr<ScriptedRecognizer> recognizer,
                          std::shared_ptr<PDFDocument> pdf = nullptr)
        : SessionFixture(pdf ? std::move(pdf)
                             : test::openDocument(test::scannedDocument({{{"First page"}, 14, 100},
                                                                         {{"Second page"}, 14, 100}}))),
          recognizer(std::move(recognizer)),
          sheet(session(), OCRJob::Options{this->recognizer, 1})
    {
        // Set by hand for whichever document was passed in, so later checks can tell whether
        // closing the sheet cleared it.
        session().setIsScan(true);
        sheet.show();
    }

    // A stopped run counts as ended too, since it finishes with the pages read so far.
    bool hasEnded() const
    {
        const auto& state = sheet.job().state();
        return std::holds_alternative<OCRJob::Finished>(state) || std::holds_alternative<OCRJob::Failed>(state);
    }

    // The buttons shown, in order.
    QStringList buttons() const
    {
        QStringList shown;
        // The order comes from this list, not from the layout. isVisibleTo() asks whether a button
        // is hidden within the sheet, and the suffix shows which one Return would press.
        for (QPushButton* b : {sheet.cancelButton(), sheet.recognizeButton(), sheet.stopButton(), sheet.doneButton()})
            if (b->isVisibleTo(&sheet))
                shown << b->text() + (b->isDefault() ? QStringLiteral(" (default)") : QString());
        return shown;
    }

    // Declared before sheet because members are initialised in declaration order. The
    // constructor's parameter of the same name has been moved from by then, so the sheet's options
    // must read this member.
    std::shared_ptr<ScriptedRecognizer> recognizer;
    OCRSheet sheet;
};

TEST(OCRSheet, EachStateShowsItsRowAndButtons)
{
    SheetFixture f(std::make_shared<ScriptedRecognizer>(1));
    OCRSheet& sheet = f.sheet;
    EXPECT_TRUE(sheet.onlyScannedToggle()->isVisibleTo(&sheet));
    EXPECT_TRUE(sheet.onlyScannedToggle()->isChecked());
    EXPECT_FALSE(sheet.progressBar()->isVisibleTo(&sheet));
    EXPECT_FALSE(sheet.resultLabel()->isVisibleTo(&sheet));
    EXPECT_EQ(f.buttons(), (QStringList{"Cancel", "Recognize (default)"}));

    sheet.recognizeButton()->click();
    // While the recognizer holds the first page the job cannot advance, so the running state can
    // be checked without a race.
    ASSERT_TRUE(waitFor([&] { return f.recognizer->isHeld(); }));
    EXPECT_FALSE(sheet.onlyScannedToggle()->isVisibleTo(&sheet));
    EXPECT_TRUE(sheet.progressBar()->isVisibleTo(&sheet));
    EXPECT_EQ(sheet.progressBar()->maximum(), 2);
    // The bar counts pages done while the label names the page being read, so 0 goes with "Page 1
    // of 2".
    EXPECT_EQ(sheet.progressBar()->value(), 0);
    EXPECT_EQ(sheet.progressLabel()->text(), "Page 1 of 2");
    EXPECT_EQ(f.buttons(), (QStringList{"Stop"}));

    f.recognizer->release();
    ASSERT_TRUE(waitFor([&] { return f.hasEnded(); }));
    EXPECT_FALSE(sheet.progressBar()->isVisibleTo(&sheet));
    EXPECT_TRUE(sheet.resultLabel()->isVisibleTo(&sheet));
    // One line was read on each of the two scanned pages.
    EXPECT_EQ(sheet.resultLabel()->text(), "Recognized 2 lines on 2 pages.");
    EXPECT_EQ(sheet.resultSymbol()->symbol(), ToolSymbol::checkmarkCircleFill);
    EXPECT_EQ(sheet.resultSymbol()->color(), sheetStyle::systemGreen(sheet.palette()));
    EXPECT_EQ(f.buttons(), (QStringList{"Done (default)"}));
    // Page indexes start at 0, so this is the second page: the recognized text has reached the
    // document, not just the label.
    EXPECT_TRUE(f.session().pdf().page(1)->string().contains(test::kRecognized));
}

TEST(OCRSheet, ProgressAndResultTexts)
{
    // The English plural forms come with the application (its catalogue).
    test::widgetApplication();
    // The page shown is done + 1, capped at the total: 4 of 5 gives page 5, 5 of 5 stays at 5, and
    // 0 of 0 gives 0.
    const struct {
        int done, total;
        const char* text;
    } progress[] = {
        {0, 0, "Page 0 of 0"},
        {0, 5, "Page 1 of 5"},
        {4, 5, "Page 5 of 5"},
        // All done: the last page, never one past it.
        {5, 5, "Page 5 of 5"},
    };
    for (const auto& c : progress)
        EXPECT_EQ(OCRSheet::progressText(c.done, c.total), c.text) << c.done << " of " << c.total;

    // Lines and pages take their plural independently, as 1 line on 2 pages shows. A page count of
    // 0 decides the text whatever the line count is.
    const struct {
        int pages, lines;
        const char* text;
    } finished[] = {
        {1, 1, "Recognized 1 line on 1 page."},
        {3, 57, "Recognized 57 lines on 3 pages."},
        {2, 1, "Recognized 1 line on 2 pages."},
        {0, 0, "No pages needed recognizing."},
        // Lines read on a page that left the document meanwhile replace nothing.
        {0, 12, "No pages needed recognizing."},
    };
    for (const auto& c : finished)
        EXPECT_EQ(OCRSheet::finishedText(c.pages, c.lines), c.text) << c.pages << " pages, " << c.lines << " lines";
}

TEST(OCRSheet, NothingToReadShowsAnEmptyBarThenNoPagesNeeded)
{
    SheetFixture f(std::make_shared<ScriptedRecognizer>(), test::textDocument({{"Text that is already there"}}));
    OCRSheet& sheet = f.sheet;
    // Called directly, with the checks below made before the event loop is waited on. A job
    // without pages therefore still passes through Running first.
    sheet.recognize();
    ASSERT_TRUE(std::holds_alternative<OCRJob::Running>(sheet.job().state()));
    EXPECT_EQ(sheet.progressLabel()->text(), "Page 0 of 0");
    // QProgressBar treats a minimum and maximum of 0 as a busy indicator, so the maximum must be 1
    // here.
    EXPECT_EQ(sheet.progressBar()->maximum(), 1) << "a bar of no pages is empty rather than undefined";
    EXPECT_EQ(sheet.progressBar()->value(), 0);
    ASSERT_TRUE(waitFor([&] { return f.hasEnded(); }));
    EXPECT_EQ(sheet.resultLabel()->text(), "No pages needed recognizing.");
    // The page already has text, so the recognizer did not read it.
    EXPECT_EQ(f.recognizer->returned(), 0);
}

TEST(OCRSheet, EscapeWhileRunningStopsAndReturnOnceFinishedIsDone)
{
    SheetFixture f(std::make_shared<ScriptedRecognizer>(1));
    OCRSheet& sheet = f.sheet;
    // Return presses the default button, which is Recognize before the run and Done after it.
    QTest::keyClick(&sheet, Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return f.recognizer->isHeld(); }));
    QTest::keyClick(&sheet, Qt::Key_Escape);
    EXPECT_TRUE(sheet.isVisible()) << "a running job is stopped, not closed away";
    // Stopping does not interrupt the page in hand; the job ends once the held recognizer returns.
    f.recognizer->release();
    ASSERT_TRUE(waitFor([&] { return f.hasEnded(); }));
    // The page being read finished and went in; the second was never started.
    EXPECT_EQ(sheet.job().state(), OCRJob::State(OCRJob::Finished{1, 1}));
    EXPECT_EQ(sheet.resultLabel()->text(), "Recognized 1 line on 1 page.");
    EXPECT_EQ(f.recognizer->returned(), 1);
    // Finishing alone keeps the scan mark; it goes when the sheet is closed with Done below.
    EXPECT_TRUE(f.session().isScan());

    QTest::keyClick(&sheet, Qt::Key_Return);
    EXPECT_FALSE(sheet.isVisible());
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_FALSE(f.session().isScan());
}

TEST(OCRSheet, DoneClearsTheScanStateAlsoAfterAFailureButCancelLeavesIt)
{
    {
        // With these arguments the recognizer fails instead of holding, so the job ends without a
        // release.
        SheetFixture f(std::make_shared<ScriptedRecognizer>(0, 1));
        OCRSheet& sheet = f.sheet;
        sheet.recognizeButton()->click();
        ASSERT_TRUE(waitFor([&] { return f.hasEnded(); }));
        EXPECT_EQ(sheet.resultLabel()->text(), "The recogniser gave up.");
        // The message comes from the recognizer, and plain text keeps any markup characters in it
        // from being interpreted.
        EXPECT_EQ(sheet.resultLabel()->textFormat(), Qt::PlainText);
        EXPECT_EQ(sheet.resultSymbol()->symbol(), ToolSymbol::exclamationTriangleFill);
        EXPECT_EQ(sheet.resultSymbol()->color(), sheetStyle::systemOrange(sheet.palette()));
        EXPECT_EQ(f.buttons(), (QStringList{"Done (default)"}));
        EXPECT_EQ(f.session().revision(), 0) << "a failed run changes nothing";
        sheet.doneButton()->click();
        EXPECT_FALSE(sheet.isVisible());
        EXPECT_FALSE(f.session().isScan());
    }
    // Escape before a run must act just like the Cancel button. Each way gets its own fixture
    // because the sheet is closed afterwards.
    for (const bool escape : {false, true}) {
        SheetFixture f(std::make_shared<ScriptedRecognizer>());
        if (escape)
            QTest::keyClick(&f.sheet, Qt::Key_Escape);
        else
            f.sheet.cancelButton()->click();
        EXPECT_FALSE(f.sheet.isVisible());
        EXPECT_EQ(f.sheet.result(), QDialog::Rejected);
        EXPECT_TRUE(f.session().isScan()) << "Cancel leaves the banner";
        // Closing in this state must not have started a job.
        EXPECT_TRUE(std::holds_alternative<OCRJob::Idle>(f.sheet.job().state()));
    }
}

}  // namespace
}  // namespace tolva
