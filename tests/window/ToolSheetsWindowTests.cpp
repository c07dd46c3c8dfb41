// The document tools' sheets and the scan banner in their window: the banner over a scan in the
// read mode, and the Recognize Text and Reduce File Size sheets presented by the session's flags.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "canvas/MarkupBar.h"
#include "support/EventLoop.h"
#include "support/ScanFixtures.h"
#include "tools/view/CompressSheet.h"
#include "tools/view/OCRSheet.h"
#include "tools/view/ScanBanner.h"
#include "window/TolvaApp.h"
#include "window/WindowFixture.h"

namespace tolva {
namespace {

using test::WindowFixture;
using test::waitFor;

// Stands in for the real scan check: it ignores the document and reports the first `limit` pages,
// counted from 0, so a limit of 2 gives {0, 1} and a limit of 0 gives an empty set.
std::set<int> everyPage(const PDFDocument&, int limit)
{
    std::set<int> pages;
    for (int i = 0; i < limit; ++i)
        pages.insert(i);
    return pages;
}

TEST(ToolSheetsWindow, TheScanBannerShowsInTheReadModeAndOpensTheSheet)
{
    WindowFixture f(test::openDocument(test::scannedDocument({{{"A scanned letter"}, 14, 100}})));
    // Must be set before show(): the fixture copies this function into the session's services when
    // it first makes the window, and a later assignment would not reach them.
    f.scannedPages = everyPage;
    DocumentWindow& window = f.show();
    DocumentSession& session = window.session();
    EXPECT_EQ(window.modeOverlay(), nullptr) << "the check runs after the window is on screen";
    // The check waits on the manual clock, so no banner can appear until the test moves it.
    // Advancing by zero is enough to run what is already due.
    f.clock->advance(std::chrono::milliseconds(0));
    ASSERT_TRUE(session.isScan());
    auto* banner = qobject_cast<ScanBanner*>(window.modeOverlay());
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->parentWidget(), window.canvas()->viewport());
    EXPECT_EQ(banner->y(), DocumentWindow::modeBarTopPadding);
    // One pixel of slack for integer rounding: a banner at x 0 and 100 wide has its QRect centre
    // at 49, while 100 / 2 is 50.
    EXPECT_NEAR(banner->geometry().center().x(), window.canvas()->viewport()->width() / 2, 1);
    EXPECT_EQ(banner->textLabel()->text(), "This PDF is a scan. Make it searchable to find and select its text.");
    EXPECT_EQ(banner->dismissButton()->toolTip(), "Dismiss");

    banner->recognizeButton()->click();
    EXPECT_TRUE(session.showsOCR());
    // A QPointer turns null when the dialog is destroyed, which is how the wait after Cancel sees
    // that the sheet is really gone.
    QPointer<QDialog> sheet = window.ocrSheet();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(qobject_cast<OCRSheet*>(sheet.data()));
    EXPECT_TRUE(sheet->isVisible());
    // Asked again while it shows: still the one sheet.
    session.setShowsOCR(true);
    EXPECT_EQ(window.ocrSheet(), sheet.data());
    static_cast<OCRSheet*>(sheet.data())->cancelButton()->click();
    EXPECT_FALSE(session.showsOCR());
    // The flag falls within the click, but the sheet may go only once the event loop runs, hence
    // the wait.
    ASSERT_TRUE(waitFor([&] { return sheet.isNull(); }));
    EXPECT_TRUE(session.isScan()) << "Cancel leaves the banner";

    // Another mode takes the banner's place, and gives it back.
    session.setMode(WorkMode::markup);
    EXPECT_TRUE(qobject_cast<MarkupBar*>(window.modeOverlay()));
    session.setMode(WorkMode::read);
    // Looked up again, since the raw pointer from before the mode change may no longer point to a
    // living banner.
    banner = qobject_cast<ScanBanner*>(window.modeOverlay());
    ASSERT_NE(banner, nullptr);

    banner->dismissButton()->click();
    EXPECT_FALSE(session.isScan());
    EXPECT_EQ(window.modeOverlay(), nullptr);
    // Neither the cancelled sheet, the mode changes nor the dismissal counts as an edit to the
    // document.
    EXPECT_EQ(session.revision(), 0);
}

TEST(ToolSheetsWindow, TheReduceFileSizeSheetFollowsItsFlag)
{
    WindowFixture f(test::letterPages(2));
    DocumentWindow& window = f.show();
    DocumentSession& session = window.session();
    EXPECT_EQ(window.compressSheet(), nullptr);
    session.setShowsCompress(true);
    QPointer<QDialog> sheet = window.compressSheet();
    ASSERT_TRUE(sheet);
    auto* compress = qobject_cast<CompressSheet*>(sheet.data());
    ASSERT_TRUE(compress);
    EXPECT_TRUE(compress->isVisible());
    EXPECT_TRUE(compress->isWorking()) << "it measures as it appears";
    session.setShowsCompress(true);
    EXPECT_EQ(window.compressSheet(), sheet.data());
    compress->cancelButton()->click();
    EXPECT_FALSE(session.showsCompress());
    ASSERT_TRUE(waitFor([&] { return sheet.isNull(); }));

    // A new presentation starts afresh, and taking the flag away closes it.
    session.setShowsCompress(true);
    sheet = window.compressSheet();
    ASSERT_TRUE(sheet);
    EXPECT_NE(qobject_cast<CompressSheet*>(sheet.data())->preset(), CompressSheet::Preset::smallest);
    // The opposite direction to Cancel: there the sheet's button lowers the flag, here the flag
    // closes the sheet.
    session.setShowsCompress(false);
    ASSERT_TRUE(waitFor([&] { return sheet.isNull(); }));
}

TEST(ToolSheetsWindow, TheApplicationsWindowsOfferBothSheetsAndCheckForScans)
{
    // Only the fixture's settings are used; its own window is never made.
    WindowFixture f;
    const auto scan = std::make_shared<PDFFileDocument>(
        test::openDocument(test::scannedDocument({{{"Scanned"}, 14, 100}, {{"Pages"}, 14, 100}})));
    const DocumentWindowParts parts = TolvaApp::makeDocumentWindow(scan, {}, f.settings.get());
    EXPECT_TRUE(parts.hasOCRSheet);
    EXPECT_TRUE(parts.hasCompressSheet);
    const auto& test = parts.session->services().scannedPages;
    ASSERT_TRUE(test);
    EXPECT_EQ(test(parts.session->pdf(), 2), (std::set<int>{0, 1}));
    // Deleted by hand while the fixture still holds the settings that were lent to the window as a
    // raw pointer.
    delete parts.window.data();
}

}  // namespace
}  // namespace tolva
