/*
 * Drives a session through its public methods and reads the outcome from its getters, from counts
 * of its signals, and from what the fixture's canvas, clock, settings and undo manager hold
 * afterwards. Delays run on the fixture's clock, which a test advances by hand, so nothing waits
 * in real time. The plain session() call attaches the canvas and the undo manager; session(false)
 * leaves both out. Settings, the file and the scan detector have to be set on the fixture before
 * the first session() call, since the session is made from them.
 */
#include <gtest/gtest.h>

#include "pdf/PDFForm.h"
#include "pdf/PDFPage.h"
#include "session/SessionFixture.h"
#include "support/PageFixtures.h"

namespace tolva {
namespace {

using namespace std::chrono_literals;
using test::SessionFixture;

// Counts a session signal.
struct Heard {
    // The connection captures this and no destructor undoes it. A Heard must therefore stay at its
    // address, and its signal must not fire once it is gone.
    template <class Signal>
    Heard(DocumentSession& session, Signal signal)
    {
        QObject::connect(&session, signal, [this] { ++count; });
    }
    int count = 0;
};

TEST(DocumentSession, StartsWithTheDefaultsAndTheStoredInk)
{
    const struct {
        // No value means that the setting is never written, which is a different case from a
        // stored name that matches no ink.
        std::optional<QString> stored;
        InkColor ink;
    } cases[] = {
        {std::nullopt, InkColor::yellow},
        {"purple", InkColor::purple},
        {"Purple", InkColor::yellow},  // a title names no case
        {"magenta", InkColor::yellow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.value_or("(absent)").toStdString());
        SessionFixture fixture;
        if (c.stored)
            fixture.settings->setText(Settings::defaultInkKey, *c.stored);
        // With false, neither canvas nor undo manager is attached, which the last two expectations
        // check.
        auto& session = fixture.session(false);
        EXPECT_EQ(session.inkColor(), c.ink);
        EXPECT_EQ(session.mode(), WorkMode::read);
        EXPECT_EQ(session.tool(), MarkupTool::highlight);
        EXPECT_EQ(session.strokeWidth(), 2);
        EXPECT_EQ(session.scale(), 1);
        EXPECT_EQ(session.canvasWidth(), 1000);
        EXPECT_EQ(session.currentPageIndex(), 0);
        EXPECT_EQ(session.revision(), 0);
        EXPECT_EQ(session.sidebarPane(), SidebarPane::thumbnails);
        EXPECT_FALSE(session.showsInspector());
        EXPECT_EQ(session.inspectorTab(), InspectorTab::info);
        EXPECT_TRUE(session.searchText().isEmpty());
        EXPECT_FALSE(session.placement());
        EXPECT_FALSE(session.canvas());
        EXPECT_FALSE(session.undoManager());
    }
}

TEST(DocumentSession, ANewModeDisarmsThePlacementAndTellsTheCanvasOnce)
{
    SessionFixture fixture;
    auto& session = fixture.session();
    Heard mode(session, &DocumentSession::modeChanged);
    Heard placement(session, &DocumentSession::placementChanged);

    session.setMode(WorkMode::sign);
    session.setPlacement(Placement::check());
    EXPECT_EQ(fixture.canvas.workModeChanges, 1);

    session.setMode(WorkMode::sign);  // the active mode: nothing
    EXPECT_EQ(session.placement(), Placement::check());
    EXPECT_EQ(fixture.canvas.workModeChanges, 1);
    EXPECT_EQ(mode.count, 1);

    // This change of mode clears the check mark that survived the repeated call above, and so
    // causes the second placement signal.
    session.setMode(WorkMode::markup);
    EXPECT_FALSE(session.placement());
    EXPECT_EQ(fixture.canvas.workModeChanges, 2);
    EXPECT_EQ(mode.count, 2);
    EXPECT_EQ(placement.count, 2);  // armed, disarmed
}

TEST(DocumentSession, WritingTheSameValueNotifiesNobody)
{
    SessionFixture fixture;
    auto& session = fixture.session();
    Heard placement(session, &DocumentSession::placementChanged);
    Heard scale(session, &DocumentSession::scaleChanged);
    Heard text(session, &DocumentSession::selectedTextChanged);

    session.setPlacement(Placement::check());
    session.setPlacement(Placement::check());
    EXPECT_EQ(placement.count, 1);
    // The second write is equal to the first and sends no signal, yet the canvas is still asked to
    // refresh its cursor: one signal, two refreshes.
    EXPECT_EQ(fixture.canvas.cursorInvalidations, 2);  // the pointer follows every write

    session.setScale(1.5);
    session.setScale(1.5);
    // An equality test cannot filter out a repeated NaN, so both writes count as changes: one
    // signal for 1.5 and two for NaN make three.
    session.setScale(std::nan(""));
    session.setScale(std::nan(""));  // NaN is never equal to itself
    EXPECT_EQ(scale.count, 3);

    // The text is trimmed before it is compared with the stored one. The second write is then
    // equal to the first and stays silent.
    session.setSelectedText("  two words\n");
    session.setSelectedText("two words");
    EXPECT_EQ(session.selectedText(), "two words");
    EXPECT_EQ(text.count, 1);
}

TEST(DocumentSession, AToastShowsFiveSecondsAfterTheLatestOne)
{
    SessionFixture fixture;
    auto& session = fixture.session();
    Heard toast(session, &DocumentSession::toastChanged);

    session.showToast("Saved.");
    EXPECT_EQ(session.toast(), "Saved.");
    fixture.clock->advance(3s);
    session.showToast("Paragraph deleted.");
    EXPECT_EQ(session.toast(), "Paragraph deleted.");  // at once
    // The first toast's five seconds run out 2 s into this step. Its expiry must not clear the
    // newer text, which is due 8 s after the start; this step stops at 7.999 s.
    fixture.clock->advance(4999ms);
    EXPECT_EQ(session.toast(), "Paragraph deleted.");  // the first toast's timer did nothing
    fixture.clock->advance(1ms);
    EXPECT_TRUE(session.toast().isEmpty());
    // One signal each for the first text, its replacement and the clearing.
    EXPECT_EQ(toast.count, 3);

    // The same text again notifies nobody but starts the 5 seconds anew.
    session.showToast("Again");
    fixture.clock->advance(4s);
    session.showToast("Again");
    // Now 8 s have passed since the first "Again" but only 4 s since the second, so the text still
    // stands. The count has grown by one, for the first showing alone.
    fixture.clock->advance(4s);
    EXPECT_EQ(session.toast(), "Again");
    EXPECT_EQ(toast.count, 4);
    fixture.clock->advance(1s);
    EXPECT_TRUE(session.toast().isEmpty());
}

TEST(DocumentSession, AToastTimerOutlivingItsSessionDoesNothing)
{
    SessionFixture fixture;
    // Built by hand rather than by the fixture, so that it can be destroyed while the clock that
    // was given the toast's delay lives on.
    auto session = std::make_unique<DocumentSession>(fixture.file, SessionServices{fixture.clock, fixture.settings.get(), {}});
    session->showToast("Bye");
    session.reset();
    fixture.clock->advance(10s);  // must not touch the gone session
}

TEST(DocumentSession, AScanIsADocumentWhoseEveryTestedPageLooksScanned)
{
    const struct {
        // The pages the fake detector reports as scanned. In the first case page 1 is missing from
        // pages 0 to 2, so the document is no scan. In the last case no page is tested: the empty
        // set is as large as the limit of 0, but that must not count as a scan.
        std::set<int> scanned;
        int limit;
        bool isScan;
    } cases[] = {
        {{0, 2}, 3, false},
        {{0, 1, 2}, 3, true},
        {{0}, 1, true},
        {{}, 0, false},
    };
    for (const auto& c : cases) {
        SessionFixture fixture;
        int tested = 0;
        // Checks that the limit arrives unchanged and counts the calls, so that the test can tell
        // one detection from none.
        fixture.scannedPages = [&](const PDFDocument&, int limit) {
            EXPECT_EQ(limit, c.limit);
            ++tested;
            return c.scanned;
        };
        auto& session = fixture.session();
        session.refreshScanState(c.limit);
        EXPECT_FALSE(session.isScan());  // not before the window had its turn
        // Advancing by nothing still runs work that is due at once. Until then refreshScanState()
        // has only queued the detection.
        fixture.clock->advance(0ms);
        EXPECT_EQ(session.isScan(), c.isScan);
        // With a limit of 0 the detector is not called at all.
        EXPECT_EQ(tested, c.limit > 0 ? 1 : 0);
    }
}

// Supplies the constructor that controller<T>() needs, one taking the session, and keeps a
// reference that a derived destructor can still read.
struct Probe {
    explicit Probe(DocumentSession& session) : session(session) {}
    DocumentSession& session;
};

TEST(DocumentSession, ControllersAreMadeOnceAndEndBeforeTheSession)
{
    // Static because the member functions of a local class cannot use the automatic variables of
    // the function around it. It also outlives the fixture, whose end fills it.
    static std::vector<std::string> ended;
    struct First : Probe {
        using Probe::Probe;
        // Reads the session while the controller is being destroyed, so the file URL must still be
        // intact at that point.
        ~First() { ended.push_back("first:" + session.fileURL().toStdString()); }
    };
    struct Second : Probe {
        using Probe::Probe;
        ~Second() { ended.push_back("second"); }
    };
    {
        // The inner scope ends the fixture, and the session with it, before the log is read.
        SessionFixture fixture;
        auto& session = fixture.session();
        session.setFileURL("Report.pdf");
        auto& first = session.controller<First>();
        EXPECT_EQ(&session.controller<First>(), &first);
        EXPECT_EQ(&first.session, &session);
        session.controller<Second>();
    }
    // Controllers end in the reverse order of their making: Second was made last and goes first.
    EXPECT_EQ(ended, (std::vector<std::string>{"second", "first:Report.pdf"}));
}

TEST(DocumentSession, SuggestedFileNames)
{
    SessionFixture fixture;
    auto& session = fixture.session();
    // Without a known location or source file the name falls back to "Document".
    EXPECT_EQ(session.suggestedFileName("Compressed"), "Document (Compressed).pdf");
    session.setFileURL(QString::fromStdString((fixture.dir / "Scan 2.pdf").string()));
    EXPECT_EQ(session.suggestedFileName("Redacted"), "Scan 2 (Redacted).pdf");
    // Only the last extension is dropped, so "archive.2024.pdf" keeps its ".2024".
    session.setFileURL(QString::fromStdString((fixture.dir / "archive.2024.pdf").string()));
    EXPECT_EQ(session.suggestedFileName("Pages 1-3"), "archive.2024 (Pages 1-3).pdf");

    // A window that knows no location yet names the copy after the file the document came from.
    SessionFixture opened;
    test::writeFile(opened.dir / "Minutes.pdf", test::makeOnePagePdf(""));
    // The file is replaced before opened.session() is first called, so the session starts out with
    // it. No file URL is set, which leaves the file's own name as the source.
    opened.file = PDFFileDocument::read(QString::fromStdString((opened.dir / "Minutes.pdf").string()),
                                        [](const QByteArray& bytes) { return PDFDocument::open(bytes); });
    EXPECT_EQ(opened.session().suggestedFileName("Compressed"), "Minutes (Compressed).pdf");
}

TEST(DocumentSession, ToolAndInspectorActions)
{
    SessionFixture fixture;
    auto& session = fixture.session();
    Heard tool(session, &DocumentSession::toolChanged);
    session.selectTool(MarkupTool::highlight);  // selected already
    EXPECT_EQ(tool.count, 0);
    // Selecting the same tool sends no signal but still refreshes the cursor, as with placements.
    EXPECT_EQ(fixture.canvas.cursorInvalidations, 1);
    session.selectTool(MarkupTool::ink);
    EXPECT_EQ(tool.count, 1);
    EXPECT_EQ(fixture.canvas.cursorInvalidations, 2);

    Heard tab(session, &DocumentSession::inspectorTabChanged);
    Heard shown(session, &DocumentSession::showsInspectorChanged);
    // The first call changes both the tab and the visibility. The second finds both in place, so
    // each signal is heard once.
    session.showAsk();
    session.showAsk();
    EXPECT_EQ(session.inspectorTab(), InspectorTab::ask);
    EXPECT_TRUE(session.showsInspector());
    EXPECT_EQ(tab.count, 1);
    EXPECT_EQ(shown.count, 1);
}

// Signatures held in memory, with a log of deletions in call order that shows what the session
// passed on to the store.
struct Store final : SavedSignatures {
    std::vector<Signature> list;
    std::vector<Signature> deleted;
    std::vector<Signature> signatures() const override { return list; }
    void deleteSignature(const Signature& signature) override
    {
        deleted.push_back(signature);
        std::erase(list, signature);
    }
};

TEST(DocumentSession, PlacementsArmDisarmAndFollowTheStore)
{
    SessionFixture fixture;
    auto& session = fixture.session();
    const Signature older{QUuid::createUuid(), "older.pdf", nullptr};
    const Signature newer{QUuid::createUuid(), "newer.pdf", nullptr};

    session.togglePlacement(Placement::check());
    EXPECT_EQ(session.placement(), Placement::check());
    session.togglePlacement(Placement::check());
    EXPECT_FALSE(session.placement());
    session.togglePlacement(Placement::check());
    session.togglePlacement(Placement::date());
    EXPECT_EQ(session.placement(), Placement::date());

    Store store;
    // An empty store gives false and leaves the armed date as it was.
    EXPECT_FALSE(session.placeLastSignature(store));
    EXPECT_EQ(session.placement(), Placement::date());
    // The last element is the one that gets placed, so the list runs from older to newer.
    store.list = {older, newer};
    EXPECT_TRUE(session.placeLastSignature(store));
    EXPECT_EQ(session.placement(), Placement::ofSignature(newer));
    // Signatures are the same by identifier, whatever else they say.
    EXPECT_EQ(Placement::ofSignature(newer), Placement::ofSignature(Signature{newer.id, "elsewhere.pdf", nullptr}));
    EXPECT_NE(Placement::ofSignature(newer), Placement::ofSignature(older));

    // Deleting a signature disarms the placement only if that very signature is armed. The older
    // one goes without effect on it, the newer one clears it.
    session.deleteSignature(older, store);
    EXPECT_EQ(session.placement(), Placement::ofSignature(newer));
    session.deleteSignature(newer, store);
    EXPECT_FALSE(session.placement());
    EXPECT_EQ(store.deleted, (std::vector<Signature>{older, newer}));
}

TEST(DocumentSession, RequestsWithoutCanvasOrUndoManagerAreSkipped)
{
    SessionFixture fixture;
    auto& session = fixture.session(false);
    session.setMode(WorkMode::redact);
    session.setPlacement(Placement::cross());
    // The change still counts as a revision without an undo manager; only the undo step is
    // dropped, so the callback must never run.
    session.recordChange("Move", [](DocumentSession&) { FAIL() << "no undo manager: nothing to undo"; });
    EXPECT_EQ(session.revision(), 1);

    // A canvas that went away is absent again.
    auto view = std::make_unique<test::FakeCanvas>();
    // The session gets a plain pointer and does not own the canvas. It has to notice the
    // destruction below and answer null, or the later setMode() would reach a dead object.
    session.setCanvas(view.get());
    EXPECT_TRUE(session.canvas());
    view.reset();
    EXPECT_FALSE(session.canvas());
    session.setMode(WorkMode::read);
}

TEST(DocumentSession, AFilledFieldMarksTheDocumentEditedWithoutAnUndoStep)
{
    SessionFixture fixture(test::openDocument(test::textFieldPdf()));
    auto& session = fixture.session();
    // Sets a clean baseline, so that the edited state below can only come from filling the field.
    fixture.undo.markSaved();
    ASSERT_FALSE(fixture.undo.isEdited());

    const auto form = session.pdf().form();
    ASSERT_TRUE(form);
    const auto page = session.pdf().page(0);
    // The click chooses the field to type into, and commit() ends the entry. The revision is
    // checked after that.
    form->mouseDown(*page, {150, 615});
    form->mouseUp(*page, {150, 615});
    ASSERT_TRUE(form->typeText("Ann Lee"));
    form->commit();

    EXPECT_EQ(session.revision(), 1);
    EXPECT_TRUE(fixture.undo.isEdited());
    EXPECT_FALSE(fixture.undo.canUndo());
    // Saving makes it clean again.
    session.saveTo(QString::fromStdString((fixture.dir / "filled.pdf").string()));
    EXPECT_FALSE(fixture.undo.isEdited());
    EXPECT_TRUE(session.fileURL().endsWith("filled.pdf"));
}

// A document without a form gets one with a page that brings fields; filling them is a change too.
TEST(DocumentSession, FieldsOfAnInsertedPageMarkTheDocumentEdited)
{
    SessionFixture fixture(test::openDocument(test::courierPdf()));
    auto& session = fixture.session();
    // No form exists when the session is made, so listening to the form at that moment alone would
    // miss the fields that arrive with the inserted page.
    ASSERT_FALSE(session.pdf().form());
    const auto fields = test::openDocument(test::textFieldPdf());
    ASSERT_TRUE(session.pdf().insertPage(fields->page(0)->copy(), 1));
    // This is revision 1; filling the field below makes it 2. Marking the document saved
    // afterwards leaves the fill as the only cause of the edited state.
    session.recordChange("Insert Pages", [](DocumentSession&) {});
    fixture.undo.markSaved();

    const auto form = session.pdf().form();
    ASSERT_TRUE(form);
    const auto page = session.pdf().page(1);
    form->mouseDown(*page, {150, 615});
    form->mouseUp(*page, {150, 615});
    ASSERT_TRUE(form->typeText("Ann Lee"));
    form->commit();
    EXPECT_EQ(session.revision(), 2);
    EXPECT_TRUE(fixture.undo.isEdited());
}

}  // namespace
}  // namespace tolva
