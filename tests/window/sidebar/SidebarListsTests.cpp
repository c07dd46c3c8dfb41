// The outline, annotation and search lists of the sidebar: the outline tree (also of an outline that
// loops), the annotation entries and their titles, the snippets of search hits, and what a click in
// each list does.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include <QLabel>
#include <QListView>
#include <QTest>
#include <QTreeView>

#include "pdf/PDFAnnotation.h"
#include "pdf/PDFDocument.h"
#include "pdf/PDFOutline.h"
#include "pdf/PDFPage.h"
#include "session/AnnotationEdits.h"
#include "session/DocumentSearch.h"
#include "session/SessionFixture.h"
#include "support/PageFixtures.h"
#include "support/PdfBuilder.h"
#include "support/WidgetApplication.h"
#include "window/sidebar/AnnotationList.h"
#include "window/sidebar/OutlineItem.h"
#include "window/sidebar/OutlineList.h"
#include "window/sidebar/SearchResultsList.h"
#include "window/sidebar/SearchSnippet.h"
#include "window/sidebar/SidebarLook.h"

namespace tolva {
namespace {

using test::ref;

// Hosts the sidebar lists on a real session with a recording canvas, undo stack and hand-driven
// clock, so each test can check what a click in a list asked for.
struct ListFixture : test::SessionFixture {
    explicit ListFixture(std::shared_ptr<PDFDocument> pdf) : SessionFixture(std::move(pdf))
    {
        // A QWidget can't be constructed before the application object exists. The tests build
        // their lists after this fixture, so calling it here is early enough.
        test::widgetApplication();
    }
};

// Three pages and an outline: "Chapter 1" -> page 1; "Chapter 2" (a go-to action to page 3) with
// the children "Section 2.1" -> page 2 and "Section 2.2" -> page 3; "Web" (a web address, no page).
std::shared_ptr<PDFDocument> outlinedDocument()
{
    // Every destination names its page by object reference and not by number. The outline test
    // relies on that when it moves a page and expects the number to follow.
    test::PdfBuilder b;
    // The page tree and its pages refer to each other: /Parent needs this number before the pages
    // exist, and /Kids needs theirs. Reserving it first breaks the circle.
    const int pages = b.reserve();
    int page[3];
    for (int i = 0; i < 3; ++i) {
        const int content = b.addStream("", "BT /F1 12 Tf 72 700 Td (page " + std::to_string(i) + ") Tj ET");
        page[i] = b.add("<< /Type /Page /Parent " + ref(pages) + " /MediaBox [0 0 612 792] /Contents " + ref(content) +
                        " /Resources " + test::standardFontResources() + " >>");
    }
    b.set(pages, "<< /Type /Pages /Kids [" + ref(page[0]) + " " + ref(page[1]) + " " + ref(page[2]) + "] /Count 3 >>");
    const int outlines = b.reserve();
    // The entries link in all directions (/Prev, /Next, /First, /Last, /Parent), so all five
    // numbers must be known before the first body is written.
    const int c1 = b.reserve(), c2 = b.reserve(), s21 = b.reserve(), s22 = b.reserve(), web = b.reserve();
    b.set(c1, "<< /Title (Chapter 1) /Parent " + ref(outlines) + " /Next " + ref(c2) + " /Dest [" + ref(page[0]) +
                  " /XYZ 36 700 0] >>");
    // A positive /Count marks an entry as open in a PDF outline. The list test still expects this
    // row collapsed, so the file's own open state is not what the sidebar starts from.
    b.set(c2, "<< /Title (Chapter 2) /Parent " + ref(outlines) + " /Prev " + ref(c1) + " /Next " + ref(web) +
                  " /First " + ref(s21) + " /Last " + ref(s22) + " /Count 2 /A << /S /GoTo /D [" + ref(page[2]) +
                  " /Fit] >> >>");
    b.set(s21, "<< /Title (Section 2.1) /Parent " + ref(c2) + " /Next " + ref(s22) + " /Dest [" + ref(page[1]) +
                   " /Fit] >>");
    // The title carries a tag and an entity so that a label treated as rich text would come out
    // different from the string in the file.
    b.set(s22, "<< /Title (Section 2.2 <b>&amp;</b>) /Parent " + ref(c2) + " /Prev " + ref(s21) + " /Dest [" +
                   ref(page[2]) + " /Fit] >>");
    b.set(web, "<< /Title (Web) /Parent " + ref(outlines) + " /Prev " + ref(c2) +
                   " /A << /S /URI /URI (https://example.com/x) >> >>");
    b.set(outlines, "<< /Type /Outlines /First " + ref(c1) + " /Last " + ref(web) + " /Count 3 >>");
    const int catalog = b.add("<< /Type /Catalog /Pages " + ref(pages) + " /Outlines " + ref(outlines) + " >>");
    return test::openDocument(b.build(catalog));
}

// One page whose outline goes round in circles: A's next is B, B's next is A, and A is its own
// first child.
std::shared_ptr<PDFDocument> loopingOutline()
{
    // Three loops are laid here, along /Next, down /First, and from an entry back up to the root.
    // A walk that doesn't remember the nodes it has met would never end on any of them.
    test::PdfBuilder b;
    const int pages = b.reserve();
    const int page = b.add("<< /Type /Page /Parent " + ref(pages) + " /MediaBox [0 0 612 792] >>");
    b.set(pages, "<< /Type /Pages /Kids [" + ref(page) + "] /Count 1 >>");
    // The variable c holds the entry titled B.
    const int outlines = b.reserve(), a = b.reserve(), c = b.reserve();
    b.set(a, "<< /Title (A) /Parent " + ref(outlines) + " /Next " + ref(c) + " /First " + ref(a) + " /Last " + ref(a) +
                 " /Dest [" + ref(page) + " /Fit] >>");
    // /First points at the outline's root dictionary, which has no /Title and whose own first
    // child is A again.
    b.set(c, "<< /Title (B) /Parent " + ref(outlines) + " /Next " + ref(a) + " /First " + ref(outlines) + " >>");
    b.set(outlines, "<< /Type /Outlines /First " + ref(a) + " /Last " + ref(c) + " >>");
    const int catalog = b.add("<< /Type /Catalog /Pages " + ref(pages) + " /Outlines " + ref(outlines) + " >>");
    return test::openDocument(b.build(catalog));
}

// Titles of one level only; children are compared by calling it again on their own list.
std::vector<QString> labels(const std::vector<OutlineItem>& items)
{
    std::vector<QString> result;
    for (const auto& item : items)
        result.push_back(item.outline->label());
    return result;
}

TEST(OutlineList, ListsTheTreeWithPageNumbersAndDisclosureOnlyWhereThereAreChildren)
{
    ListFixture f(outlinedDocument());
    // The items start with the root's children, so the root itself gets no row.
    const auto items = OutlineItem::items(f.session().pdf().outlineRoot());
    ASSERT_EQ(labels(items), (std::vector<QString>{"Chapter 1", "Chapter 2", "Web"}));
    EXPECT_FALSE(items[0].children) << "a leaf has no child list at all";
    ASSERT_TRUE(items[1].children);
    EXPECT_EQ(labels(*items[1].children), (std::vector<QString>{"Section 2.1", "Section 2.2 <b>&amp;</b>"}));
    const PDFDocument& pdf = f.session().pdf();
    // Page numbers count from 1: Chapter 1 leads to page index 0 and gives 1. That leaves 0 free
    // to mean that an entry leads to no page.
    EXPECT_EQ(OutlineItem::pageNumber(*items[0].outline, pdf), 1);
    EXPECT_EQ(OutlineItem::pageNumber(*items[1].outline, pdf), 3);
    EXPECT_EQ(OutlineItem::pageNumber(*(*items[1].children)[0].outline, pdf), 2);
    EXPECT_EQ(OutlineItem::pageNumber(*items[2].outline, pdf), 0) << "a web address leads to no page";
    // Items of the same node are equal whenever they were built.
    const auto again = OutlineItem::items(f.session().pdf().outlineRoot());
    EXPECT_EQ(again[1], items[1]);
    EXPECT_NE(again[0], items[1]);

    // The list starts collapsed and goes where a row leads.
    OutlineList list(f.session());
    // The tree exists only for a document with an outline. Without this check the reference taken
    // below would come from a null pointer.
    ASSERT_TRUE(list.tree());
    // The click further down takes its point from visualRect, which needs a view that has a size
    // and has been laid out.
    list.resize(200, 400);
    list.show();
    QTreeView& tree = *list.tree();
    EXPECT_EQ(tree.model()->rowCount({}), 3);
    EXPECT_FALSE(tree.isExpanded(tree.model()->index(1, 0)));
    EXPECT_EQ(tree.model()->rowCount(tree.model()->index(1, 0)), 2);
    EXPECT_EQ(tree.model()->rowCount(tree.model()->index(0, 0)), 0);
    // The label is text, never markup.
    EXPECT_EQ(tree.model()->index(1, 0, tree.model()->index(1, 0)).data().toString(), "Section 2.2 <b>&amp;</b>");
    // Lets the pending show and layout events run, so the row's rectangle is final before it is
    // clicked.
    QTest::qWait(10);
    // Row 1 is Chapter 2, reached through its go-to action and not a /Dest, so the click also
    // covers that second way of naming a target.
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualRect(tree.model()->index(1, 0)).center());
    ASSERT_TRUE(f.canvas.shownDestination);
    EXPECT_EQ(f.canvas.shownDestination->page(), pdf.page(2));

    // Numbers follow the pages as they move.
    f.session().pdf().movePage(2, 0);
    // The item was built before the move. Its page went from index 2 to index 0, so the answer
    // changes from 3 to 1, which works only because the number is looked up in the document at
    // each call and not kept in the item.
    EXPECT_EQ(OutlineItem::pageNumber(*items[1].outline, pdf), 1);
}

TEST(OutlineList, ADocumentWithoutAnOutlineSaysSo)
{
    ListFixture f(test::openDocument(test::courierPdf(2)));
    OutlineList list(f.session());
    // The tree and the empty state stand in for each other: here the tree is null and the empty
    // state is set.
    EXPECT_FALSE(list.tree());
    ASSERT_TRUE(list.emptyState());
    EXPECT_EQ(list.emptyState()->title(), "No Contents");
    EXPECT_EQ(list.emptyState()->description(), "This PDF has no table of contents.");
}

TEST(OutlineList, AnOutlineThatLoopsListsEachEntryOnce)
{
    ListFixture f(loopingOutline());
    ASSERT_TRUE(f.session().pdf().outlineRoot());
    const auto items = OutlineItem::items(f.session().pdf().outlineRoot());
    // Nodes are told apart by identity and not by title, since two different entries may well
    // share a title.
    std::set<const PDFOutline*> seen;
    std::vector<QString> listed;
    // A lambda can't name itself while its type is still being deduced, so the recursion goes
    // through a std::function.
    std::function<void(const std::vector<OutlineItem>&)> walk = [&](const std::vector<OutlineItem>& list) {
        for (const auto& item : list) {
            // insert reports false for a node already in the set. The expectation records that and
            // lets the walk go on, so one run names every repeat.
            EXPECT_TRUE(seen.insert(item.id).second) << "listed twice: " << item.outline->label().toStdString();
            listed.push_back(item.outline->label());
            if (item.children) {
                // A's only child is A itself, already listed. Once such repeats are left out, no
                // child list may remain, or the row would show a disclosure arrow with nothing
                // under it.
                EXPECT_FALSE(item.children->empty());
                walk(*item.children);
            }
        }
    };
    walk(items);
    // Where an entry lands depends on which link reaches it first. Sorting keeps the check to what
    // matters, that each of the three appears once.
    std::sort(listed.begin(), listed.end());
    // B's first child is the outline's root dictionary once more: an entry without a title.
    EXPECT_EQ(listed, (std::vector<QString>{"", "A", "B"}));
    // Building the widget walks the same looping outline, so the constructor has to come to an end
    // as well.
    OutlineList list(f.session());
    EXPECT_TRUE(list.tree());
}

TEST(OutlineItem, TheWalkStopsAtItsDepthAndCount)
{
    // A chain 100 deep and 12,000 entries wide, built in memory from a file that nests them.
    test::PdfBuilder b;
    const int pages = b.reserve();
    const int page = b.add("<< /Type /Page /Parent " + ref(pages) + " /MediaBox [0 0 612 792] >>");
    b.set(pages, "<< /Type /Pages /Kids [" + ref(page) + "] /Count 1 >>");
    const int outlines = b.reserve();
    std::vector<int> chain;
    for (int i = 0; i < 100; ++i)
        chain.push_back(b.reserve());
    for (int i = 0; i < 100; ++i) {
        // Each level hangs from the one before it; level 1 hangs from the root.
        const int parent = i == 0 ? outlines : chain[size_t(i - 1)];
        std::string body = "<< /Title (Level " + std::to_string(i + 1) + ") /Parent " + ref(parent);
        // Level 100 gets no /First, which ends the chain.
        if (i + 1 < 100)
            body += " /First " + ref(chain[size_t(i + 1)]) + " /Last " + ref(chain[size_t(i + 1)]);
        b.set(chain[size_t(i)], body + " >>");
    }
    const int wideFirst = b.reserve();
    std::vector<int> wide{wideFirst};
    // The first wide entry is already in the list, so 11,999 more make 12,000.
    for (int i = 1; i < 12000; ++i)
        wide.push_back(b.reserve());
    for (size_t i = 0; i < wide.size(); ++i) {
        std::string body = "<< /Title (Wide) /Parent " + ref(outlines);
        // The entries are siblings joined by /Next alone, and the last one has none.
        if (i + 1 < wide.size())
            body += " /Next " + ref(wide[i + 1]);
        b.set(wide[i], body + " >>");
    }
    // Level 1 is set a second time, now with a /Next to the wide entries, whose numbers were not
    // yet reserved when the loop above wrote it. Without this link the walk would see only the
    // chain.
    b.set(chain[0], "<< /Title (Level 1) /Parent " + ref(outlines) + " /Next " + ref(wideFirst) + " /First " +
                        ref(chain[1]) + " /Last " + ref(chain[1]) + " >>");
    b.set(outlines, "<< /Type /Outlines /First " + ref(chain[0]) + " /Last " + ref(wide.back()) + " >>");
    const int catalog = b.add("<< /Type /Catalog /Pages " + ref(pages) + " /Outlines " + ref(outlines) + " >>");
    const auto doc = test::openDocument(b.build(catalog));
    ASSERT_TRUE(doc);
    const auto items = OutlineItem::items(doc->outlineRoot());
    int depth = 0;
    // Goes down through the first child of each level, starting at Level 1. The nested chain has
    // 100 levels, so the walk has to be cut off by the depth limit for the two numbers to agree.
    for (const OutlineItem* item = &items[0]; item; item = item->children ? &item->children->front() : nullptr)
        ++depth;
    EXPECT_EQ(depth, OutlineItem::maximumDepth);
    // Counts the entries of a list and everything beneath them.
    std::function<int(const std::vector<OutlineItem>&)> count = [&](const std::vector<OutlineItem>& list) {
        int n = int(list.size());
        for (const auto& item : list)
            n += item.children ? count(*item.children) : 0;
        return n;
    };
    // The file holds 12,100 entries. The count covers the chain and the wide row together, so both
    // draw on one limit for the whole tree and not one per level.
    EXPECT_EQ(count(items), OutlineItem::maximumCount);
}

// A page of courier text ("Hello brave new world" from x 100 on the baseline 600) with the given
// annotations added in code.
struct AnnotatedPage {
    AnnotatedPage() : doc(test::openDocument(test::courierPdf(2))) {}

    // Returns the annotation so that a test can later recognise the very same object in the list's
    // entries.
    std::shared_ptr<PDFAnnotation> add(int page, const Rect& bounds, const char* type, const QString& contents = {})
    {
        auto annotation = PDFAnnotation::create(bounds, QString::fromLatin1(type));
        // A null string leaves the contents unset, while a blank one is stored. The titles differ
        // between the two cases, so isEmpty would not do here.
        if (!contents.isNull())
            annotation->setContents(contents);
        // A fatal ASSERT can't be used in a function that returns a value, hence EXPECT.
        EXPECT_TRUE(doc->page(page)->addAnnotation(annotation));
        return annotation;
    }

    std::shared_ptr<PDFDocument> doc;
};

TEST(AnnotationList, EntriesAreTitledByContentsTextUnderThemOrType)
{
    // The first highlight is 144 points wide and covers the 12 characters of "Hello brave ", 12
    // points each. Its expected title has no space at the end, so text taken from the page is
    // trimmed.
    AnnotatedPage page;
    // Two words and the space after them, under a highlight without contents.
    page.add(0, Rect(100, 590, 144, 30), PDFAnnotation::highlightType);
    page.add(0, Rect(300, 300, 50, 50), PDFAnnotation::inkType);
    page.add(0, Rect(300, 400, 50, 50), PDFAnnotation::squareType, "word");
    // Contents of two spaces still count as contents: the title stays blank and is not replaced by
    // the text below or by the type.
    page.add(0, Rect(100, 560, 100, 20), PDFAnnotation::highlightType, "  ");
    // A link gets no entry, which is why seven annotations give six rows.
    page.add(0, Rect(100, 100, 50, 20), PDFAnnotation::linkType);
    page.add(1, Rect(400, 400, 20, 20), PDFAnnotation::textType, "Note on the second page");
    // A strike-out over no text at all.
    page.add(1, Rect(400, 100, 20, 20), PDFAnnotation::strikeOutType);
    const auto entries = AnnotationList::entries(*page.doc);
    struct Expected {
        int pageIndex;
        const char* title;
    };
    const Expected expected[] = {
        {0, "Hello brave"}, {0, "Ink"}, {0, "word"}, {0, "  "}, {1, "Note on the second page"}, {1, "StrikeOut"},
    };
    // Fatal on a mismatch, because the loop indexes expected by the number of entries.
    ASSERT_EQ(entries.size(), std::size(expected));
    for (size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(entries[i].pageIndex, expected[i].pageIndex);
        EXPECT_EQ(entries[i].title, QString::fromUtf8(expected[i].title));
        EXPECT_EQ(entries[i].page, page.doc->page(expected[i].pageIndex));
    }
}

TEST(AnnotationList, LinksFieldsAndPopUpsAloneShowTheEmptyState)
{
    // The form field comes with the document; the link and the pop-up are added to it, so all
    // three excluded kinds are present at once.
    ListFixture f(test::openDocument(test::textFieldPdf()));
    auto link = PDFAnnotation::create(Rect(100, 100, 50, 20), QString::fromLatin1(PDFAnnotation::linkType));
    f.session().pdf().page(0)->addAnnotation(link);
    auto popup = PDFAnnotation::create(Rect(300, 100, 50, 20), QString::fromLatin1(PDFAnnotation::popupType));
    f.session().pdf().page(0)->addAnnotation(popup);
    EXPECT_TRUE(AnnotationList::entries(f.session().pdf()).empty());
    AnnotationList list(f.session());
    EXPECT_EQ(list.currentWidget(), list.emptyState());
    EXPECT_EQ(list.emptyState()->title(), "No Annotations");
    EXPECT_EQ(list.emptyState()->description(), "Highlights, notes and drawings you add appear here.");
}

TEST(AnnotationList, AClickRevealsAndDeleteRemovesTheRowAtOnce)
{
    AnnotatedPage page;
    const auto ink = page.add(0, Rect(300, 300, 50, 50), PDFAnnotation::inkType);
    const auto note = page.add(1, Rect(400, 400, 20, 20), PDFAnnotation::textType, "Later");
    // The fixture shares the document with page, so the pointers kept above stay comparable with
    // what the list shows.
    ListFixture f(page.doc);
    AnnotationList list(f.session());
    list.resize(220, 400);
    list.show();
    QTest::qWait(10);
    ASSERT_EQ(list.currentWidget(), list.list());
    QListView& view = *list.list();
    ASSERT_EQ(view.model()->rowCount({}), 2);
    // Row 1 is the note on the second page, so the canvas has to change page as well as show the
    // rectangle.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(view.model()->index(1, 0)).center());
    EXPECT_EQ(f.canvas.page, page.doc->page(1));
    ASSERT_TRUE(f.canvas.shownRect);
    EXPECT_EQ(*f.canvas.shownRect, note->bounds());
    EXPECT_FALSE(f.session().selectedAnnotation()) << "revealed, not selected";

    list.deleteEntry(0);
    EXPECT_EQ(f.undo.undoActionName(), "Delete Annotation");
    // No events are processed between the deletion and this check, so the model must have been
    // updated before deleteEntry returned.
    ASSERT_EQ(view.model()->rowCount({}), 1);
    EXPECT_EQ(list.shownEntries()[0].annotation, note);
    f.undo.undo();
    EXPECT_EQ(view.model()->rowCount({}), 2);
    // Undo brings back the same object and not a copy, and at its old place ahead of the note.
    EXPECT_EQ(list.shownEntries()[0].annotation, ink);
}

TEST(SearchSnippet, TheHitInBoldAmidItsContextAsPlainText)
{
    // Without a match the whole cleaned context goes into before, and match and after stay empty.
    struct Case {
        const char* context;
        const char* hit;
        const char* before;
        const char* match;
        const char* after;
        bool hasMatch;
    };
    const Case cases[] = {
        {"The quick brown fox", "quick", "The ", "quick", " brown fox", true},
        {"quick brown", "quick", "", "quick", " brown", true},               // at the very start
        {"  \tlead quick end", "quick", "lead ", "quick", " end", true},     // leading white space goes
        {"Crème BRÛLÉE done", "brulee", "Crème ", "BRÛLÉE", " done", true},  // case and accents ignored
        {"a <b>tag</b> here", "tag", "a <b>", "tag", "</b> here", true},     // markup in the page is text
        {"one\r\ntwo\nthree", "two", "one ", "two", " three", true},         // line breaks read as spaces
        {"foo\nbar baz", "foo\nbar", "foo bar baz", "", "", false},          // a hit across a line break
        {"nothing here", "else", "nothing here", "", "", false},
        {"", "", "", "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.context);
        // The context is cleaned but the hit is not: "foo\nbar baz" becomes "foo bar baz", in
        // which "foo\nbar" can't be found, so nothing is set in bold.
        const SearchSnippet snippet = SearchSnippet::of(QString::fromUtf8(c.context), QString::fromUtf8(c.hit));
        // The spaces next to the hit stay in before and after, or the words would run together
        // when the three parts are shown in a row.
        EXPECT_EQ(snippet.before, QString::fromUtf8(c.before));
        EXPECT_EQ(snippet.match, QString::fromUtf8(c.match));
        EXPECT_EQ(snippet.after, QString::fromUtf8(c.after));
        EXPECT_EQ(snippet.hasMatch, c.hasMatch);
    }
}

TEST(SearchSnippet, TakesThirtyCharactersBeforeAndFortyAfterTheHit)
{
    const auto doc = test::openDocument(test::courierPdf(1));
    const auto hits = doc->find(QStringLiteral("line"), {true, true});
    ASSERT_EQ(hits.size(), 1u);
    // "Hello brave new world\r\nsecond line here…": the hit is at character 30, so the context
    // starts at the page text's start.
    const SearchSnippet snippet = SearchSnippet::of(hits[0]);
    EXPECT_TRUE(snippet.hasMatch);
    EXPECT_EQ(snippet.match, "line");
    // The 30 characters before the hit are 21 of the first line, 2 of the line break and 7 of
    // "second ". The break is read as a single space, which leaves 29.
    EXPECT_EQ(snippet.before, "Hello brave new world second ");
    EXPECT_TRUE(snippet.after.startsWith(" here")) << snippet.after.toStdString();
}

TEST(SearchResultsList, ChoosingAHitMakesItCurrentSoFindNextGoesOnFromThere)
{
    ListFixture f(test::openDocument(test::courierPdf(3)));
    DocumentSession& session = f.session();
    session.setSearchText(QStringLiteral("line"));
    // The search waits on the fixture's clock after the text changes, so time has to be moved on
    // by hand before there are results.
    f.clock->advance(std::chrono::seconds(1));
    // The word occurs once on each of the three pages.
    ASSERT_EQ(session.searchResults().size(), 3u);
    EXPECT_EQ(session.searchResultIndex(), 0);
    SearchResultsList list(session);
    list.resize(220, 400);
    list.show();
    QTest::qWait(10);
    EXPECT_EQ(list.header()->text(), "3 matches");
    // The word stays in the plural for a single hit too.
    EXPECT_EQ(SearchResultsList::headerText(1), "1 matches");
    QListView& view = *list.list();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(view.model()->index(1, 0)).center());
    EXPECT_EQ(session.searchResultIndex(), 1);
    ASSERT_TRUE(f.canvas.shownSelection);
    EXPECT_EQ(*f.canvas.shownSelection, session.searchResults()[1]);
    // Goes from 1 to 2. Had the click only moved the canvas and left the session's index at 0,
    // this step would land on 1.
    session.controller<DocumentSearch>().nextSearchResult();
    EXPECT_EQ(session.searchResultIndex(), 2);
    EXPECT_EQ(*f.canvas.shownSelection, session.searchResults()[2]);
    EXPECT_EQ(view.currentIndex().row(), 2) << "the list follows the session";

    // No hits: the search's empty state for the text typed.
    session.setSearchText(QStringLiteral("x"));
    // The new text starts a new wait, so the clock must move again.
    f.clock->advance(std::chrono::seconds(1));
    // The list built for the earlier hits switches to its empty state by itself; it is not created
    // anew.
    EXPECT_EQ(list.currentWidget(), list.emptyState());
    EXPECT_EQ(list.emptyState()->title(), "No Results for “x”");
}

}  // namespace
}  // namespace tolva
