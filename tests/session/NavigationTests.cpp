/*
 * Sends the canvas to a place by page index, typed text, page link, outline entry or annotation,
 * and reads from the fake canvas what it was asked to show. goToPage() counts from 0, while typed
 * text and links count from 1; numbers out of range go to the nearest page, and text that is no
 * valid number is refused. Each table row gets a new fixture, because the fake canvas keeps the
 * last page shown and an earlier row's result could pass for the current one.
 */
#include <gtest/gtest.h>

#include "pdf/PDFAnnotation.h"
#include "pdf/PDFOutline.h"
#include "pdf/PDFPage.h"
#include "session/Navigation.h"
#include "session/PageEdits.h"
#include "session/SessionFixture.h"

namespace tolva {
namespace {

using test::SessionFixture;

// Makes count equal pages of one line each, so pagesDocument(5) has the indexes 0 to 4.
std::shared_ptr<PDFDocument> pagesDocument(int count)
{
    return test::textDocument(std::vector<std::vector<std::string>>(size_t(count), {"Page"}));
}

// The index of the page the canvas was sent to; -1 when it was sent nowhere.
int shownIndex(const SessionFixture& fixture, const DocumentSession& session)
{
    return fixture.canvas.page ? session.pdf().indexOf(fixture.canvas.page) : -1;
}

TEST(Navigation, GoesToAPageClampedToTheDocument)
{
    const struct {
        // Clamping has to come before any narrowing to 32 bits. INT32_MAX + 1 cut down to an int
        // would usually turn into INT32_MIN and lead to page 0 instead of the last page, 4.
        int64_t index;
        int shown;
    } cases[] = {
        {2, 2}, {7, 4}, {-3, 0}, {INT64_MAX, 4}, {INT64_MIN, 0}, {int64_t(INT32_MAX) + 1, 4}, {int64_t(INT32_MIN) - 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        SessionFixture fixture(pagesDocument(5));
        auto& session = fixture.session();
        Navigation(session).goToPage(c.index);
        EXPECT_EQ(shownIndex(fixture, session), c.shown);
    }

    // Without a canvas, or without pages: nothing, and no failure.
    SessionFixture fixture(pagesDocument(5));
    Navigation(fixture.session(false)).goToPage(1);
    // Without pages there is no valid index to clamp to, so the canvas must not be asked at all.
    SessionFixture empty(PDFDocument::create());
    Navigation(empty.session()).goToPage(0);
    EXPECT_EQ(empty.canvas.pageRequests, 0);
}

TEST(Navigation, ATypedPageIsAWholeDecimalNumber)
{
    const struct {
        // A number that fits 64 bits is clamped, a larger one is refused: with 20 pages,
        // 9223372036854775807 leads to index 19, and one more than that leads nowhere. Zero and
        // negative numbers go to the first page.
        const char16_t* text;
        int shown;  // -1: answered false, nothing moved
    } cases[] = {
        {u"3", 2},
        {u" 12 ", 11},
        {u"\t12\t", 11},
        {u"\u00a012\u2003", 11},  // other spaces too
        {u"+3", 2},
        {u"-3", 0},
        {u"0", 0},
        {u"-0", 0},
        {u"00012", 11},
        {u"99", 19},
        {u"9223372036854775807", 19},
        {u"-9223372036854775808", 0},  // the 64-bit minimum: no overflow on the way to an index
        {u"9223372036854775808", -1},
        {u"-9223372036854775809", -1},
        {u"99999999999999999999999", -1},
        {u"", -1},
        {u"   ", -1},
        {u"+", -1},
        {u"-", -1},
        {u"+-3", -1},
        {u"12a", -1},
        {u"1 2", -1},
        {u"3.0", -1},
        {u"\n3", -1},  // line breaks are not trimmed
        {u"\u0663", -1},  // an Arabic-Indic three
        {u"\uff13", -1},  // a full-width three
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        SessionFixture fixture(pagesDocument(20));
        auto& session = fixture.session();
        // The answer tells whether the text was a number, not whether the page exists: "99" gives
        // true although there are only 20 pages.
        EXPECT_EQ(Navigation(session).goToTypedPage(text), c.shown >= 0);
        EXPECT_EQ(shownIndex(fixture, session), c.shown);
    }
}

TEST(Navigation, FollowsPageLinksReadFromTheTextAsWritten)
{
    const struct {
        // The number is what stands in the host's place; a user part, port, path, query or
        // fragment is ignored. "As written" means that "%33" is not decoded to 3 and that the
        // scheme must be in lower case.
        const char* url;
        int shown;  // -1: answered false, nothing moved
    } cases[] = {
        {"tolva-page://3", 2},
        {"tolva-page://1", 0},
        {"tolva-page://+3", 2},
        {"tolva-page://0", 0},
        {"tolva-page://-7", 0},
        {"tolva-page://99", 4},
        {"tolva-page://9223372036854775807", 4},
        {"tolva-page://-9223372036854775808", 0},
        {"tolva-page://9223372036854775808", -1},
        {"tolva-page://3/", 2},
        {"tolva-page://3?x=1#top", 2},
        {"tolva-page://3:80", 2},
        {"tolva-page://user@3", 2},
        {"tolva-page://", -1},
        {"tolva-page:///3", -1},
        {"tolva-page://x", -1},
        {"tolva-page://3x", -1},
        {"tolva-page://%33", -1},
        {"tolva-page:// 3", -1},
        {"tolva-page:3", -1},
        {"TOLVA-PAGE://3", -1},
        {"https://3", -1},
        {"tolva-pages://3", -1},
        {"3", -1},
        {"", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        SessionFixture fixture(pagesDocument(5));
        auto& session = fixture.session();
        EXPECT_EQ(Navigation(session).handlePageLink(QString::fromUtf8(c.url)), c.shown >= 0);
        EXPECT_EQ(shownIndex(fixture, session), c.shown);
    }
}

// Four pages; entries: "Dest" -> page 1 by destination, "Action" -> page 2 by a go-to action,
// "Web" -> a web address, "Nothing" -> neither.
std::shared_ptr<PDFDocument> outlinedDocument()
{
    test::PdfBuilder b;
    // Reserved before it is written because pages and tree name each other: every page needs its
    // parent's number, and the parent lists the pages as its kids.
    const int pages = b.reserve();
    int page[4];
    std::string kids;
    for (int i = 0; i < 4; ++i) {
        page[i] = b.add("<< /Type /Page /Parent " + test::ref(pages) + " /MediaBox [0 0 612 792] >>");
        kids += test::ref(page[i]) + " ";
    }
    b.set(pages, "<< /Type /Pages /Kids [" + kids + "] /Count 4 >>");
    const int outlines = b.reserve();
    // The entries are linked both ways by /Prev and /Next, so their numbers must all be known
    // before the first one is written.
    const int dest = b.reserve(), action = b.reserve(), web = b.reserve(), nothing = b.reserve();
    const std::string parent = " /Parent " + test::ref(outlines);
    b.set(dest, "<< /Title (Dest)" + parent + " /Next " + test::ref(action) + " /Dest [" + test::ref(page[1]) +
                    " /XYZ 0 500 0] >>");
    b.set(action, "<< /Title (Action)" + parent + " /Prev " + test::ref(dest) + " /Next " + test::ref(web) +
                      " /A << /S /GoTo /D [" + test::ref(page[2]) + " /Fit] >> >>");
    // A URI action has no page to go to, so this entry must leave the canvas alone.
    b.set(web, "<< /Title (Web)" + parent + " /Prev " + test::ref(action) + " /Next " + test::ref(nothing) +
                   " /A << /S /URI /URI (https://example.org/) >> >>");
    b.set(nothing, "<< /Title (Nothing)" + parent + " /Prev " + test::ref(web) + " >>");
    b.set(outlines, "<< /Type /Outlines /First " + test::ref(dest) + " /Last " + test::ref(nothing) + " /Count 4 >>");
    const int catalog = b.add("<< /Type /Catalog /Pages " + test::ref(pages) + " /Outlines " + test::ref(outlines) + " >>");
    return test::openDocument(b.build(catalog));
}

TEST(Navigation, OutlineEntriesLeadToTheirDestinationOrTheirGoToAction)
{
    const struct {
        // The position among the root's children, in the order of the /Next links: Dest, Action,
        // Web, Nothing.
        int entry;
        int shown;
    } cases[] = {{0, 1}, {1, 2}, {2, -1}, {3, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        SessionFixture fixture(outlinedDocument());
        auto& session = fixture.session();
        Navigation(session).goToOutline(*session.pdf().outlineRoot()->childAt(c.entry));
        EXPECT_EQ(shownIndex(fixture, session), c.shown);
    }
}

TEST(Navigation, RevealsAnAnnotationOnItsPage)
{
    SessionFixture fixture(pagesDocument(3));
    auto& session = fixture.session();
    const auto page = session.pdf().page(2);
    const auto note = PDFAnnotation::create(Rect(100, 200, 50, 40), "Square");
    page->addAnnotation(note);
    Navigation(session).revealAnnotation(note, page);
    EXPECT_EQ(fixture.canvas.page, page);
    EXPECT_EQ(fixture.canvas.shownRect, Rect(100, 200, 50, 40));

    // A page that left the document: nothing.
    fixture.canvas.page.reset();
    fixture.canvas.shownRect.reset();
    // The variables page and note still hold their objects after the deletion. The call must
    // therefore check that the page belongs to the document, not just that it exists.
    PageEdits(session).deletePages({2});
    Navigation(session).revealAnnotation(note, page);
    EXPECT_FALSE(fixture.canvas.page);
    EXPECT_FALSE(fixture.canvas.shownRect);
}

TEST(Navigation, ZoomsWithAutomaticScalingOff)
{
    SessionFixture fixture(pagesDocument(1));
    auto& session = fixture.session();
    // The zoom is given in percent, so 150 becomes a scale factor of 1.5.
    Navigation(session).setZoom(150);
    EXPECT_EQ(fixture.canvas.scaleFactor, 1.5);
    EXPECT_FALSE(fixture.canvas.autoScales);
    // Switched on again because setZoom() left it off; otherwise the last check would pass even if
    // actualSize() did not touch it.
    fixture.canvas.autoScales = true;
    Navigation(session).actualSize();
    EXPECT_EQ(fixture.canvas.scaleFactor, 1.0);
    EXPECT_FALSE(fixture.canvas.autoScales);
}

}  // namespace
}  // namespace tolva
