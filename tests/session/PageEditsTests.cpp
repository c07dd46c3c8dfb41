/*
 * Runs the page operations of PageEdits (rotate, delete, move, insert, replace, rewrite, apply a
 * compressed copy) on a session whose fixture supplies the undo stack, the canvas, a clock and a
 * temporary folder. Pages that carry one letter let an order be written as a string, while lists
 * of shared page pointers tell whether the very same page objects are in place. The usual path is
 * edit, undo, redo, with the session's revision going up by one at each step and staying put when
 * an edit is refused. Later tests also look into the saved bytes, for words that must be gone and
 * for the size of shared resources.
 */
#include <gtest/gtest.h>

#include <climits>

#include <QLocale>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

#include "pdf/PDFOpenProbe.h"
#include "pdf/PDFOutline.h"
#include "pdf/PDFPage.h"
#include "pdf/PDFPageEditCycle.h"
#include "session/ByteCountText.h"
#include "session/Navigation.h"
#include "session/PageEdits.h"
#include "session/SessionFixture.h"
#include "support/PageFixtures.h"
#include "support/QpdfFormFields.h"

namespace tolva {
namespace {

using namespace std::chrono_literals;
using test::SessionFixture;
using test::pagesOf;
using Pages = std::vector<std::shared_ptr<PDFPage>>;

// A document of one-letter pages: "ABCD" gives four pages reading A, B, C and D.
std::shared_ptr<PDFDocument> letterDocument(const std::string& letters)
{
    std::vector<std::vector<std::string>> pages;
    for (const char c : letters)
        pages.push_back({std::string(1, c)});
    return test::textDocument(pages);
}

// The letters of the pages in order; "?" for a page without one.
std::string lettersOf(const PDFDocument& pdf)
{
    std::string letters;
    for (const auto& page : pagesOf(pdf)) {
        // Trimmed so that white space around the extracted text does not count. A page with a
        // longer text adds all of it, so the result lines up with the pages only when each has at
        // most one letter.
        const QString text = page->string().trimmed();
        letters += text.isEmpty() ? "?" : text.toStdString();
    }
    return letters;
}

// The pages of `pages` picked by the letters of `letters` from the original order "ABCDE...".
Pages pick(const Pages& pages, const std::string& letters)
{
    // The same page objects are picked, not copies: "BCAD" takes indexes 1, 2, 0 and 3. There is
    // no range check, so each letter must be a capital that has a page in `pages`.
    Pages picked;
    for (const char c : letters)
        picked.push_back(pages[size_t(c - 'A')]);
    return picked;
}

QString qpath(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

TEST(PageEdits, RotatesAndUndoesByTheNegatedAngle)
{
    // Rotations come out between 0 and 270: -90 gives 270, and 450 = 360 + 90 gives 90. The sign
    // of the angle picks the action's name. INT_MIN divided by 90 leaves a remainder of -38, so no
    // page turns; it is also the one int whose negation does not fit an int, which matters where
    // undo negates the angle. Indexes without a page, such as 7 and -1, are passed over while
    // index 1 still turns.
    const struct {
        std::set<int> indexes;
        int angle;
        std::vector<int> rotations;  // of the three pages afterwards
        const char* name;
    } cases[] = {
        {{0}, -90, {270, 0, 0}, "Rotate Left"},
        {{0, 2}, 90, {90, 0, 90}, "Rotate Right"},
        {{1, 7, -1}, 90, {0, 90, 0}, "Rotate Right"},
        {{0}, 450, {90, 0, 0}, "Rotate Right"},
        {{0}, INT_MIN, {0, 0, 0}, "Rotate Left"},  // no multiple of 90 degrees: the page stays
        {{5}, 90, {0, 0, 0}, "Rotate Right"},      // recorded even when no page is named
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        SessionFixture fixture(letterDocument("ABC"));
        auto& session = fixture.session();
        const auto& pdf = session.pdf();
        PageEdits(session).rotatePages(c.indexes, c.angle);
        std::vector<int> rotations;
        for (const auto& page : pagesOf(pdf))
            rotations.push_back(page->rotation());
        EXPECT_EQ(rotations, c.rotations);
        // One step is recorded in each row, even in those where no page turned.
        EXPECT_EQ(session.revision(), 1);
        EXPECT_EQ(fixture.undo.undoActionName(), c.name);
        // Laid out once for the edit, not once for each page: the row {0, 2} turns two pages.
        EXPECT_EQ(fixture.canvas.layouts, 1);

        fixture.undo.undo();
        for (const auto& page : pagesOf(pdf))
            EXPECT_EQ(page->rotation(), 0);
        EXPECT_EQ(fixture.undo.redoActionName(), c.name);
        fixture.undo.redo();
        EXPECT_EQ(pdf.page(0)->rotation(), c.rotations[0]);
        // The edit, its undo and its redo each count as a change, so a revision never goes back to
        // an earlier number.
        EXPECT_EQ(session.revision(), 3);
    }
}

TEST(PageEdits, DeletesPagesAndUndoPutsTheVeryPagesBack)
{
    // `after` lists the letters that stay: taking 1 and 3 out of ABCDE removes B and D. The size
    // of the set is compared with the page count before its members matter, so {1, 9} goes ahead
    // with B alone, while {0, 1, 2, 3, 9} is refused although E would remain. A set that names no
    // page at all is refused too.
    const struct {
        std::set<int> indexes;
        const char* after;  // empty: refused
        const char* name;
    } cases[] = {
        {{1, 3}, "ACE", "Delete Pages"},
        {{2}, "ABDE", "Delete Page"},
        {{0, 4}, "BCD", "Delete Pages"},
        {{1, 9}, "ACDE", "Delete Pages"},  // named by the set, not by the pages found
        {{0, 1, 2, 3}, "E", "Delete Pages"},
        {{0, 1, 2, 3, 4}, "", ""},  // never the last page
        {{0, 1, 2, 3, 4, 5}, "", ""},
        {{0, 1, 2, 3, 9}, "", ""},  // as many members as pages, whatever they name
        {{7}, "", ""},
        {{-1}, "", ""},
        {{}, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.indexes));
        SessionFixture fixture(letterDocument("ABCDE"));
        auto& session = fixture.session();
        const auto& pdf = session.pdf();
        const Pages original = pagesOf(pdf);
        PageEdits(session).deletePages(c.indexes);
        // Tests the first character: an empty string marks a row that must leave no trace, neither
        // a revision nor an undo step.
        if (!*c.after) {
            EXPECT_EQ(lettersOf(pdf), "ABCDE");
            EXPECT_EQ(session.revision(), 0);
            EXPECT_FALSE(fixture.undo.canUndo());
            continue;
        }
        const Pages deleted = pagesOf(pdf);
        EXPECT_EQ(deleted, pick(original, c.after));
        EXPECT_EQ(fixture.undo.undoActionName(), c.name);
        fixture.undo.undo();
        // Pointers are compared here. Pages rebuilt from bytes would look equal and still fail,
        // and whoever held one of the old pages would be left with an object outside the document.
        EXPECT_EQ(pagesOf(pdf), original);
        fixture.undo.redo();
        EXPECT_EQ(pagesOf(pdf), deleted);
        EXPECT_EQ(fixture.undo.undoActionName(), c.name);
        EXPECT_EQ(session.revision(), 3);
    }

    SessionFixture single(letterDocument("A"));
    // One member in the set and one page in the document: the rule that protects the last page
    // applies here as well.
    PageEdits(single.session()).deletePages({0});
    EXPECT_EQ(single.session().pdf().pageCount(), 1);
    EXPECT_EQ(single.session().revision(), 0);
}

TEST(PageEdits, MovesPagesAsOneBlockAndUndoRestoresTheOrder)
{
    // The destination is a gap in the order before the move, limited to 0 through 4. The moved
    // pages are taken out first, so the gap shifts down by the number of them that stood before
    // it. For {0, 3} to 2, A and D leave BC; A stood before gap 2, so the block goes in at 1 and
    // gives BADC. For {1, 3} to 4 both stood before it: 4 - 2 = 2 in AC gives ACBD.
    const struct {
        std::set<int> indexes;
        int destination;
        const char* after;  // empty: nothing recorded
    } cases[] = {
        {{0}, 3, "BCAD"},
        {{0}, 4, "BCDA"},
        {{0}, 10, "BCDA"},
        {{0}, INT_MAX, "BCDA"},
        {{0}, 0, ""},
        {{0}, -5, ""},
        {{0}, INT_MIN, ""},
        {{1, 2}, 0, "BCAD"},
        {{3}, 1, "ADBC"},
        {{0, 3}, 2, "BADC"},
        {{1, 3}, 4, "ACBD"},
        {{0, 1, 2, 3}, 2, ""},
        {{9, -1}, 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.indexes) + " to " + std::to_string(c.destination));
        SessionFixture fixture(letterDocument("ABCD"));
        auto& session = fixture.session();
        const auto& pdf = session.pdf();
        const Pages original = pagesOf(pdf);
        PageEdits(session).movePages(c.indexes, c.destination);
        // A move that ends in the order it began with is not recorded, unlike a rotation that
        // turns nothing. Otherwise undo would offer a step without a visible effect.
        if (!*c.after) {
            EXPECT_EQ(pagesOf(pdf), original);
            EXPECT_EQ(session.revision(), 0);
            EXPECT_FALSE(fixture.undo.canUndo());
            continue;
        }
        EXPECT_EQ(pagesOf(pdf), pick(original, c.after));
        EXPECT_EQ(fixture.undo.undoActionName(), "Move Pages");
        fixture.undo.undo();
        EXPECT_EQ(pagesOf(pdf), original);
        fixture.undo.redo();
        EXPECT_EQ(pagesOf(pdf), pick(original, c.after));
        EXPECT_EQ(session.revision(), 3);
    }
}

TEST(PageEdits, InsertsABlankPageTheSizeOfItsNeighbourAndShowsIt)
{
    // Page C is A4 landscape.
    const auto bytes = test::makePdf({{"BT /F1 12 Tf 72 500 Td (A) Tj ET"},
                                      {"BT /F1 12 Tf 72 500 Td (B) Tj ET", 300, 400},
                                      {"BT /F1 12 Tf 72 500 Td (C) Tj ET", 842, 595}});
    // The blank page goes in behind page `after` and takes that page's size: 1 puts it at index 2
    // with B's 300 × 400. Without such a page it is 612 × 792, at the front for negative values
    // and at the end for large ones. INT_MAX + 1 does not fit an int, so the value has to be
    // limited before one is added.
    const struct {
        int after;
        int index;
        Rect box;
    } cases[] = {
        {2, 3, {0, 0, 842, 595}},
        {1, 2, {0, 0, 300, 400}},
        {-1, 0, {0, 0, 612, 792}},
        {INT_MIN, 0, {0, 0, 612, 792}},
        {INT_MAX, 3, {0, 0, 612, 792}},  // no page there to take the size of
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.after);
        SessionFixture fixture(test::openDocument(bytes));
        auto& session = fixture.session();
        const auto& pdf = session.pdf();
        const Pages original = pagesOf(pdf);
        PageEdits(session).insertBlankPage(c.after);
        ASSERT_EQ(pdf.pageCount(), 4);
        const auto blank = pdf.page(c.index);
        // The blank page must be an object of its own, not the neighbour put in a second time.
        EXPECT_TRUE(std::find(original.begin(), original.end(), blank) == original.end());
        EXPECT_EQ(blank->bounds(PDFPage::Box::media), c.box);
        EXPECT_TRUE(blank->string().isEmpty());
        // Inserting also takes the canvas to the new page.
        EXPECT_EQ(fixture.canvas.page, blank);
        EXPECT_EQ(fixture.undo.undoActionName(), "Insert Page");
        fixture.undo.undo();
        EXPECT_EQ(pagesOf(pdf), original);
    }
}

// Inserting from files: every page of the files that open, in order, and a toast for the rest.
struct InsertFixture : SessionFixture {
    // The document holds A and B and the files hold C to G, so the letters after an insertion show
    // the order of both the files and the pages within them.
    InsertFixture() : SessionFixture(letterDocument("AB"))
    {
        // The callback captures nothing and makes its probe on each call, so it relies on no other
        // object still being alive when a file is opened.
        openFile = [](const QByteArray& bytes) {
            return PDFOpenProbe(QStringLiteral(TOLVA_PROBE_WITH_MARKERS)).open(bytes);
        };
        test::writeFile(dir / "two.pdf", test::makePdf({{"BT /F1 12 Tf 72 500 Td (C) Tj ET"},
                                                        {"BT /F1 12 Tf 72 500 Td (D) Tj ET"}}));
        test::writeFile(dir / "three.pdf", test::makePdf({{"BT /F1 12 Tf 72 500 Td (E) Tj ET"},
                                                          {"BT /F1 12 Tf 72 500 Td (F) Tj ET"},
                                                          {"BT /F1 12 Tf 72 500 Td (G) Tj ET"}}));
    }
    QString file(const std::string& name) const { return qpath(dir / name); }
};

TEST(PageEdits, InsertsThePagesOfFilesInFileOrderAndUndoRemovesExactlyThem)
{
    InsertFixture fixture;
    auto& session = fixture.session();
    const auto& pdf = session.pdf();
    const Pages original = pagesOf(pdf);
    // Index 1 is the gap between A and B. The two pages of the first file and the three of the
    // second go in there as one undo step.
    PageEdits(session).insertPages({fixture.file("two.pdf"), fixture.file("three.pdf")}, 1);
    EXPECT_EQ(lettersOf(pdf), "ACDEFGB");
    EXPECT_EQ(fixture.undo.undoActionName(), "Insert Pages");
    EXPECT_TRUE(session.toast().isEmpty());
    // Kept as pointers, so the redo below has to bring back the page objects that were inserted
    // and not read the files a second time.
    const Pages inserted = pagesOf(pdf);
    fixture.undo.undo();
    EXPECT_EQ(pagesOf(pdf), original);
    fixture.undo.redo();
    EXPECT_EQ(pagesOf(pdf), inserted);

    // Beyond the end: at the end.
    PageEdits(session).insertPages({fixture.file("two.pdf")}, 99);
    // The document has seven pages by now, so 99 is taken as 7 and the pages C and D appear a
    // second time, at the end.
    EXPECT_EQ(lettersOf(pdf), "ACDEFGBCD");
}

TEST(PageEdits, SkipsFilesThatDoNotOpenAndNamesThemInAToast)
{
    InsertFixture fixture;
    const auto& dir = fixture.dir;
    const auto r = test::runProcess({"qpdf", "--encrypt", "letmein", "owner", "256", "--", (dir / "two.pdf").string(),
                                     (dir / "locked.pdf").string()});
    // Stops here if qpdf could not write the locked copy; otherwise the toast would name the wrong
    // reason for that file.
    ASSERT_EQ(r.exitCode, 0) << r.output;
    test::writeFile(dir / "notes.pdf", test::bytesOf(std::string("just some text")));
    test::writeFile(dir / "crashes.pdf", test::bytesOf(std::string(TOLVA_PROBE_TEST_MARKERS "crash\n%PDF-1.7\n")));

    auto& session = fixture.session();
    PageEdits(session).insertPages({fixture.file("locked.pdf"), fixture.file("three.pdf"), fixture.file("notes.pdf"),
                                    fixture.file("gone.pdf"), fixture.file("crashes.pdf")},
                                   0);
    // Only three.pdf opens. Its pages go in at 0 as if the files around it had not been given, and
    // the whole call counts as one revision.
    EXPECT_EQ(lettersOf(session.pdf()), "EFGAB");
    EXPECT_EQ(session.revision(), 1);
    // The toast keeps the order in which the files were given and leaves out the one that opened.
    // Each of the four has a different reason.
    EXPECT_EQ(session.toast(), "Not inserted: “locked.pdf” (locked with a password), “notes.pdf” (not a PDF), "
                               "“gone.pdf” (not found), “crashes.pdf” (damaged).");

    // Nothing that opens: nothing recorded, and still told.
    PageEdits(session).insertPages({fixture.file("notes.pdf")}, 0);
    EXPECT_EQ(session.revision(), 1);
    // The new message takes the place of the earlier one and is not added to it.
    EXPECT_EQ(session.toast(), "Not inserted: “notes.pdf” (not a PDF).");
}

TEST(PageEdits, InsertingInTheBackgroundLeavesTheEventLoopFreeWhileAFileHangsTheProbe)
{
    InsertFixture fixture;
    // A probe with a short time limit: the file that hangs it is refused once the limit is past.
    fixture.openFile = [](const QByteArray& bytes) {
        return PDFOpenProbe(QStringLiteral(TOLVA_PROBE_WITH_MARKERS), 1500).open(bytes);
    };
    test::writeFile(fixture.dir / "hangs.pdf", test::bytesOf(std::string(TOLVA_PROBE_TEST_MARKERS "hang\n%PDF-1.7\n")));
    auto& session = fixture.session();

    bool inserted = false;
    int ticks = 0;  // the main thread's timer, firing while the files are read
    QTimer timer;
    // Ticks stop counting once the pages are in, so those that fire later can't make up for an
    // event loop that was blocked.
    QObject::connect(&timer, &QTimer::timeout, [&] { ticks += inserted ? 0 : 1; });
    timer.start(50);
    PageEdits(session).insertPagesInBackground({fixture.file("hangs.pdf"), fixture.file("three.pdf")}, 1,
                                              [&] { inserted = true; });
    // Nothing has let the event loop run since the call, so a revision of 0 shows that it returned
    // before any page was inserted.
    EXPECT_EQ(session.revision(), 0) << "nothing comes in before the files are read";
    // qWaitFor keeps handling events, which both the timer and the completion need; a plain sleep
    // would hold them back. It returns as soon as the condition is true, and 20000 ms is only the
    // upper limit.
    ASSERT_TRUE(QTest::qWaitFor([&] { return inserted; }, 20000));
    // A 50 ms timer can fire about 30 times during the probe's 1500 ms limit. Asking for 10 leaves
    // room for a slow machine.
    EXPECT_GE(ticks, 10) << "the event loop went on while the probe waited";
    EXPECT_EQ(lettersOf(session.pdf()), "AEFGB");
    EXPECT_EQ(session.toast(), "Not inserted: “hangs.pdf” (too slow to read).");
    fixture.undo.undo();
    EXPECT_EQ(lettersOf(session.pdf()), "AB");

    // A session that is gone by the time its files are read: nothing happens, nothing breaks.
    bool told = false;
    {
        // The fixture ends with this block, right after the reading has been started. `told` is
        // declared outside, so a late callback would still have a valid variable to write to.
        InsertFixture gone;
        PageEdits(gone.session()).insertPagesInBackground({gone.file("two.pdf")}, 0, [&] { told = true; });
    }
    // The order matters: the wait handles events for a while, waitForDone lets the pool's tasks
    // finish, and processEvents delivers what those tasks may have posted to this thread. Only
    // then does an unset `told` mean that the callback is not coming.
    QTest::qWait(300);
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    EXPECT_FALSE(told);
}

TEST(PageEdits, ReplacingAPageMovesTheCanvasOnlyWhenItShowedItAndUndoBringsBackTheVeryPage)
{
    for (const bool showsOld : {true, false}) {
        SCOPED_TRACE(showsOld);
        SessionFixture fixture(letterDocument("ABC"));
        auto& session = fixture.session();
        const auto& pdf = session.pdf();
        const auto old = pdf.page(1), other = pdf.page(2);
        // The canvas of a fresh fixture shows no page, so both situations are set up by hand:
        // looking at the page to be replaced, or at the one after it.
        fixture.canvas.page = showsOld ? old : other;
        std::vector<std::pair<std::shared_ptr<PDFPage>, std::shared_ptr<PDFPage>>> told;
        QObject::connect(&session, &DocumentSession::pageReplaced,
                         [&](const auto& from, const auto& to) { told.emplace_back(from, to); });

        // The handle to the document X is let go at the end of this statement, so the page has to
        // stay usable through its own shared pointer.
        const auto replacement = letterDocument("X")->page(0);
        PageEdits(session).replacePage(old, replacement, "Edit Text");
        EXPECT_EQ(pdf.page(1), replacement);
        EXPECT_EQ(lettersOf(pdf), "AXC");
        EXPECT_EQ(fixture.canvas.page, showsOld ? replacement : other);
        EXPECT_EQ(fixture.undo.undoActionName(), "Edit Text");
        EXPECT_EQ(session.revision(), 1);

        fixture.undo.undo();
        EXPECT_EQ(pdf.page(1), old);
        EXPECT_EQ(fixture.canvas.page, showsOld ? old : other);
        EXPECT_EQ(fixture.undo.redoActionName(), "Edit Text");
        fixture.undo.redo();
        EXPECT_EQ(pdf.page(1), replacement);
        using Pair = std::pair<std::shared_ptr<PDFPage>, std::shared_ptr<PDFPage>>;
        // Undo reports the pair the other way round and redo reports it as at first, so a listener
        // can follow all three steps with the same handling.
        EXPECT_EQ(told, (std::vector<Pair>{{old, replacement}, {replacement, old}, {old, replacement}}));
    }

    // A canvas that shows no page yet goes to the new one; a page not in the document changes nothing.
    SessionFixture fixture(letterDocument("AB"));
    auto& session = fixture.session();
    const auto replacement = letterDocument("X")->page(0);
    PageEdits(session).replacePage(session.pdf().page(0), replacement, "Edit Text");
    EXPECT_EQ(fixture.canvas.page, replacement);
    const auto stranger = letterDocument("Y")->page(0);
    PageEdits(session).replacePage(stranger, letterDocument("Z")->page(0), "Edit Text");
    EXPECT_EQ(lettersOf(session.pdf()), "XB");
    EXPECT_EQ(session.revision(), 1);
}

TEST(PageEdits, RewritingAPageKeepsThePageObjectAndItsTurnAndUndoPutsTheOldContentBack)
{
    SessionFixture fixture(letterDocument("ABC"));
    auto& session = fixture.session();
    const auto& pdf = session.pdf();
    const auto page = pdf.page(1);
    // Turned directly on the page and not through PageEdits, so this adds no undo step and the
    // revision is still 1 after the rewrite below.
    page->setRotation(90);
    std::vector<std::shared_ptr<PDFPage>> told;
    QObject::connect(&session, &DocumentSession::pageRewritten, [&](const auto& p) { told.push_back(p); });

    // The edit sees the page upright and answers another page's content.
    const auto x = PDFPageEditCycle::uprightBytes(*letterDocument("X")->page(0));
    ASSERT_TRUE(x);
    // Starts at a value that is no rotation, so the 0 expected later can only come from the
    // callback having run.
    int rotationSeen = -1;
    // The callback gets the page as a PDF of its own with the turn taken out, and answers with a
    // PDF whose content goes into the existing page. The page's 90 degrees are there again
    // afterwards.
    EXPECT_TRUE(PageEdits(session).rewritePage(page, [&](std::span<const uint8_t> upright) {
        rotationSeen = test::openDocument({upright.begin(), upright.end()})->page(0)->rotation();
        return x;
    }, "Edit Text"));
    EXPECT_EQ(rotationSeen, 0);
    // Unlike replacePage, the page object itself stays, so pointers held elsewhere remain good.
    // That is why the signal carries one page and not a pair.
    EXPECT_EQ(pdf.page(1), page);
    EXPECT_EQ(page->rotation(), 90);
    EXPECT_EQ(lettersOf(pdf), "AXC");
    EXPECT_EQ(fixture.undo.undoActionName(), "Edit Text");
    EXPECT_EQ(session.revision(), 1);

    fixture.undo.undo();
    EXPECT_EQ(pdf.page(1), page);
    EXPECT_EQ(lettersOf(pdf), "ABC");
    EXPECT_EQ(page->rotation(), 90);
    EXPECT_EQ(fixture.undo.redoActionName(), "Edit Text");
    fixture.undo.redo();
    EXPECT_EQ(lettersOf(pdf), "AXC");
    EXPECT_EQ(session.revision(), 3);
    // The edit, the undo and the redo are each announced, with the same page every time.
    EXPECT_EQ(told, (std::vector<std::shared_ptr<PDFPage>>{page, page, page}));
}

TEST(PageEdits, ARewriteThatFailsOrAnswersNothingChangesNothing)
{
    SessionFixture fixture(letterDocument("AB"));
    auto& session = fixture.session();
    const auto page = session.pdf().page(0);
    PageEdits edits(session);
    // An exception from the edit passes through to the caller. The same `edits` object is used for
    // the attempts that follow, so it has to stay usable after the throw.
    EXPECT_THROW(edits.rewritePage(page, [](auto) -> std::optional<std::vector<uint8_t>> {
        throw std::runtime_error("rejected");
    }, "Edit Text"), std::runtime_error);
    // An empty answer is the edit's way to decline, and comes back as false.
    EXPECT_FALSE(edits.rewritePage(page, [](auto) { return std::optional<std::vector<uint8_t>>(); }, "Edit Text"));
    // Two bytes of a PDF header are an answer but not a document that opens. This too gives false
    // and leaves the page alone.
    EXPECT_FALSE(edits.rewritePage(page, [](auto) { return std::optional(std::vector<uint8_t>{'%', 'P'}); },
                                   "Edit Text"));
    bool asked = false;
    // This page belongs to another document. The refusal comes before the edit is asked, although
    // its answer, the page's own bytes, would have been usable.
    EXPECT_FALSE(edits.rewritePage(letterDocument("Y")->page(0), [&](auto upright) {
        asked = true;
        return std::optional(std::vector<uint8_t>(upright.begin(), upright.end()));
    }, "Edit Text"));
    EXPECT_FALSE(asked);
    EXPECT_EQ(lettersOf(session.pdf()), "AB");
    EXPECT_EQ(session.revision(), 0);
    EXPECT_FALSE(fixture.undo.canUndo());
}

// Three pages; the middle one says the marker word and is the target of the outline's only entry.
std::shared_ptr<PDFDocument> markedDocument()
{
    test::PdfBuilder b;
    // The page tree lists its pages and each page names the tree as its parent, so the tree's
    // object number is reserved first and its content set once the pages have numbers. The outline
    // and its entry refer to each other in the same way.
    const int pages = b.reserve();
    int page[3];
    const char* words[] = {"Alpha", "Classified", "Charlie"};
    for (int i = 0; i < 3; ++i) {
        // The text goes into a compressed stream, so the words can't be found in the raw bytes of
        // the file.
        const int content = b.addFlateStream("", std::string("BT /F1 12 Tf 72 700 Td (") + words[i] + ") Tj ET");
        page[i] = b.add("<< /Type /Page /Parent " + test::ref(pages) + " /MediaBox [0 0 612 792] /Contents " +
                        test::ref(content) + " /Resources " + test::standardFontResources() + " >>");
    }
    b.set(pages, "<< /Type /Pages /Kids [" + test::ref(page[0]) + " " + test::ref(page[1]) + " " +
                     test::ref(page[2]) + "] /Count 3 >>");
    const int outlines = b.reserve();
    // The title is not the marker word, so that word can only come from the page's content. In the
    // destination, 0 and 700 are the left and top position, and a zoom of 0 keeps the current one.
    const int entry = b.add("<< /Title (Middle) /Parent " + test::ref(outlines) + " /Dest [" + test::ref(page[1]) +
                            " /XYZ 0 700 0] >>");
    b.set(outlines, "<< /Type /Outlines /First " + test::ref(entry) + " /Last " + test::ref(entry) + " /Count 1 >>");
    const int catalog = b.add("<< /Type /Catalog /Pages " + test::ref(pages) + " /Outlines " + test::ref(outlines) + " >>");
    return test::openDocument(b.build(catalog));
}

bool savedBytesHold(SessionFixture& fixture, const std::string& word)
{
    const auto path = fixture.dir / "saved.pdf";
    fixture.session().saveTo(qpath(path));
    // Streams are inflated before the search; without that a compressed word would go unnoticed
    // and a false answer would prove nothing.
    return test::inflatedPdfText(test::readFile(path)).find(word) != std::string::npos;
}

TEST(PageEdits, TheOutlineEntryOfAReplacedPageOpensTheNewOneAndTheSavedFileHoldsNoTraceOfTheOld)
{
    SessionFixture fixture(markedDocument());
    auto& session = fixture.session();
    // Shows that the search does find the word while the page is there. The later check for its
    // absence would mean little without this.
    ASSERT_TRUE(savedBytesHold(fixture, "Classified"));
    const auto old = session.pdf().page(1);
    const auto replacement = letterDocument("R")->page(0);
    PageEdits(session).replacePage(old, replacement, "Apply Redactions");

    // Fetched once and used again after the undo, so the same entry has to lead to whichever page
    // stands in that place at the time.
    const auto entry = session.pdf().outlineRoot()->childAt(0);
    Navigation(session).goToOutline(*entry);
    ASSERT_TRUE(fixture.canvas.shownDestination);
    EXPECT_EQ(fixture.canvas.shownDestination->page(), replacement);
    EXPECT_FALSE(savedBytesHold(fixture, "Classified"));
    // In the saved file too, read by itself: the entry leads to the page that replaced the old one.
    const auto saved = test::openDocument(test::readFile(fixture.dir / "saved.pdf"));
    const auto savedEntry = saved->outlineRoot()->childAt(0);
    ASSERT_TRUE(savedEntry->destination());
    // A reopened file has page objects of its own, so the target is checked by its index and its
    // text, not by pointer.
    EXPECT_EQ(saved->indexOf(savedEntry->destination()->page()), 1);
    EXPECT_EQ(saved->page(1)->string().trimmed(), "R");

    // Undo brings the page back (for the next save too); the entry leads to it again.
    fixture.undo.undo();
    Navigation(session).goToOutline(*entry);
    EXPECT_EQ(fixture.canvas.page, old);
    // Undo keeps the old page with its content, and a save writes whatever is in the document. The
    // word is therefore absent from a saved file only while the replacement is in force.
    EXPECT_TRUE(savedBytesHold(fixture, "Classified"));
}

TEST(PageEdits, ADeletedPageLeavesNoTraceInTheSavedFileAndItsOutlineEntryLeadsNowhere)
{
    SessionFixture fixture(markedDocument());
    auto& session = fixture.session();
    PageEdits(session).deletePages({1});
    EXPECT_FALSE(savedBytesHold(fixture, "Classified"));
    // Cleared first, so that a page set by the navigation would show.
    fixture.canvas.page = nullptr;
    // The entry is still in the outline after its page is deleted. Following it must neither move
    // the canvas nor show a destination.
    Navigation(session).goToOutline(*session.pdf().outlineRoot()->childAt(0));
    EXPECT_FALSE(fixture.canvas.page);
    EXPECT_FALSE(fixture.canvas.shownDestination);
}

// Pages that read "Note A", "Note B" ... in the given letters.
std::shared_ptr<PDFDocument> notesDocument(const std::string& letters)
{
    // The common word gives a search one hit on each page, and the letter tells versions apart:
    // the tests use capitals for the old content and small letters for the new.
    std::vector<std::vector<std::string>> pages;
    for (const char c : letters)
        pages.push_back({"Note " + std::string(1, c)});
    return test::textDocument(pages);
}

TEST(PageEdits, AppliesACompressedDocumentAsOneStepAndReportsTheSaving)
{
    SessionFixture fixture(notesDocument("ABCDEFGHIJ"));
    auto& session = fixture.session();
    const auto& pdf = session.pdf();
    const Pages original = pagesOf(pdf);

    // One page fewer, or no PDF: refused, nothing changes.
    EXPECT_FALSE(PageEdits(session).applyCompressed(*notesDocument("abcdefghi")->data(), 123456));
    EXPECT_FALSE(PageEdits(session).applyCompressed("not a pdf", 123456));
    EXPECT_EQ(pagesOf(pdf), original);
    EXPECT_EQ(session.revision(), 0);
    EXPECT_FALSE(fixture.undo.canUndo());
    EXPECT_TRUE(session.toast().isEmpty());

    // A search on, whose hits are on the pages being replaced.
    session.setSearchText("note");
    // The search starts after a pause of 180 ms. The fixture's clock is moved by hand, so the test
    // spends no real time on it.
    fixture.clock->advance(180ms);
    ASSERT_EQ(session.searchResults().size(), 10u);

    const QByteArray ten = *notesDocument("abcdefghij")->data();
    // The second argument is the size before compression and is used for the “before” part of the
    // toast; the “after” part is the size of the bytes given.
    EXPECT_TRUE(PageEdits(session).applyCompressed(ten, 2'400'000));
    EXPECT_EQ(pagesOf(pdf), original) << "the pages stay the same pages";
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(pdf.page(i)->string().trimmed(), QString("Note ") + QChar(u'a' + i));
    EXPECT_EQ(session.revision(), 1);
    EXPECT_EQ(fixture.undo.undoActionName(), "Compress");
    // Built with the same function that words byte counts elsewhere, so the check does not depend
    // on how a locale writes numbers.
    EXPECT_EQ(session.toast(), "Compressed: " + byteCountText(2'400'000) + " → " + byteCountText(ten.size()));

    // The hits on the old content are gone at once; the search runs once, a pause later, and finds
    // them in the new.
    EXPECT_TRUE(session.searchResults().empty());
    EXPECT_EQ(fixture.clock->pendingCount(), 2);  // the search and the toast's end
    // The 180 ms are split into 179 and 1 to catch the exact moment. The highlights then change
    // once in that last millisecond, so ten replaced pages lead to one search and not ten.
    fixture.clock->advance(179ms);
    const int highlights = fixture.canvas.highlightChanges;
    fixture.clock->advance(1ms);
    EXPECT_EQ(fixture.canvas.highlightChanges, highlights + 1);
    ASSERT_EQ(session.searchResults().size(), 10u);
    // The new hits point at the session's own page objects, not at those of the compressed
    // document.
    EXPECT_EQ(session.searchResults()[3].pages().front(), pdf.page(3));

    fixture.undo.undo();
    EXPECT_EQ(pagesOf(pdf), original);
    EXPECT_EQ(pdf.page(0)->string().trimmed(), "Note A");
    // One undo takes back all ten pages, and nothing is left on the stack.
    EXPECT_FALSE(fixture.undo.canUndo());
    fixture.undo.redo();
    EXPECT_EQ(pdf.page(0)->string().trimmed(), "Note a");
}

TEST(PageEdits, ACompressedDocumentLeavesRotationAnnotationsAndFormFieldsAsTheyWere)
{
    SessionFixture fixture(test::openDocument(test::sharedFieldPdf()));
    auto& session = fixture.session();
    const auto& pdf = session.pdf();
    const Pages original = pagesOf(pdf);
    // Taken before the edit and compared after it and after its undo, since only the content of
    // the pages may change.
    const auto firstAnnotations = original[0]->annotations();
    const auto secondAnnotations = original[1]->annotations();
    // What the engine made of the two pages (their content only: it draws no annotations).
    const auto compressed = test::makePdf({{"BT /F1 12 Tf 72 700 Td (Smaller one) Tj ET"},
                                           {"BT /F1 12 Tf 72 700 Td (Smaller two) Tj ET"}});
    ASSERT_TRUE(PageEdits(session).applyCompressed(test::qbytes(compressed), 100'000));

    EXPECT_EQ(pagesOf(pdf), original);
    EXPECT_EQ(original[0]->string().trimmed(), "Smaller one");
    EXPECT_EQ(original[1]->string().trimmed(), "Smaller two");
    // The compressed pages are built without a rotation, so the 90 has to come from the page that
    // was already there.
    EXPECT_EQ(original[0]->rotation(), 90);
    EXPECT_EQ(original[0]->annotations(), firstAnnotations);
    EXPECT_EQ(original[1]->annotations(), secondAnnotations);
    // Checked in the bytes the document produces, not just in memory: the field named shared must
    // still have both its widgets with the value Ada.
    EXPECT_EQ(test::qpdfFieldWidgets(*pdf.data(), "shared"),
              (std::vector<std::pair<int, std::string>>{{1, "Ada"}, {2, "Ada"}}));

    fixture.undo.undo();
    EXPECT_EQ(original[0]->string().trimmed(), "The secret plan");
    EXPECT_EQ(original[0]->rotation(), 90);
    EXPECT_EQ(original[0]->annotations(), firstAnnotations);
    EXPECT_EQ(test::qpdfFieldWidgets(*pdf.data(), "shared"),
              (std::vector<std::pair<int, std::string>>{{1, "Ada"}, {2, "Ada"}}));
}

TEST(PageEdits, WhatThePagesOfACompressedCopyOrOfAnInsertedFileShareIsStoredOnce)
{
    const auto bytes = test::sharedFontPdf(12);
    SessionFixture fixture(test::openDocument(bytes));
    // Files are opened directly here and not through a probe program, since this test is about the
    // size of the result.
    fixture.openFile = [](const QByteArray& file) { return PDFDocument::open(file); };
    auto& session = fixture.session();
    const auto& pdf = session.pdf();
    const qsizetype original = pdf.data()->size();
    // The size limits below count copies of the font, which works only while the font outweighs
    // the rest. With a small font they would hold however often it was stored.
    ASSERT_GT(original, 50'000);  // the font is most of it

    // Swapping every page for its compressed copy does not store the font once per page.
    ASSERT_TRUE(PageEdits(session).applyCompressed(test::qbytes(bytes), original));
    EXPECT_EQ(pdf.pageCount(), 12);
    EXPECT_EQ(pdf.page(11)->string().trimmed(), "Shared page 12");
    // One copy of the font keeps the size near the original and a second would bring it near twice
    // that, so one and a half times lies between. For 50,000 bytes the limit is 75,000.
    EXPECT_LT(pdf.data()->size(), original * 3 / 2);
    fixture.undo.undo();
    EXPECT_EQ(pdf.pageCount(), 12);
    EXPECT_FALSE(fixture.undo.canUndo());

    // Nor does inserting the pages of a file: the font comes in once more, not twelve times.
    test::writeFile(fixture.dir / "shared.pdf", bytes);
    PageEdits(session).insertPages({qpath(fixture.dir / "shared.pdf")}, 6);
    // The file's twelve pages take indexes 6 to 17, so the page that was at 6, the seventh, is now
    // at 6 + 12 = 18.
    ASSERT_EQ(pdf.pageCount(), 24);
    EXPECT_EQ(pdf.page(6)->string().trimmed(), "Shared page 1");
    EXPECT_EQ(pdf.page(17)->string().trimmed(), "Shared page 12");
    EXPECT_EQ(pdf.page(18)->string().trimmed(), "Shared page 7");
    // Two copies of the font are expected, the document's and the file's, or about twice the
    // original size. A third would pass the limit of two and a half times.
    EXPECT_LT(pdf.data()->size(), original * 5 / 2);
    fixture.undo.undo();
    EXPECT_EQ(pdf.pageCount(), 12);
}

}  // namespace
}  // namespace tolva
