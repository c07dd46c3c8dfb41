// Text chosen with the pointer: the character under a point, the caret place nearest to a point,
// drags, words and lines, on one page and across pages.

#include <gtest/gtest.h>

#include "pdf/PDFDocument.h"
#include "pdf/PDFPage.h"
#include "pdf/PDFTextLayout.h"
#include "support/PageFixtures.h"
#include "support/PdfBuilder.h"
#include "support/PdfTestHelpers.h"

namespace tolva {
namespace {

using test::courierMiddle;

constexpr double firstLineY = test::kCourierFirstBaseline + 5;
constexpr double secondLineY = test::kCourierSecondBaseline + 5;

// Points on the first line: the left or right half of character i.
Point leftHalf(int i, double y = firstLineY)
{
    return {courierMiddle(i) - 3, y};
}
Point rightHalf(int i, double y = firstLineY)
{
    return {courierMiddle(i) + 3, y};
}

TEST(PDFPointerSelection, DragsSelectFromCaretToCaret)
{
    const auto doc = test::openDocument(test::courierPdf());
    ASSERT_TRUE(doc);
    const auto page = doc->page(0);
    // "Hello brave new world": b is character 6, the second w character 14.
    struct Case {
        const char* name;
        Point from, to;
        const char* expected;  // nullptr: nothing selected
    } cases[] = {
        {"a word and a half", leftHalf(6), rightHalf(14), "brave new"},
        {"backwards", rightHalf(14), leftHalf(6), "brave new"},
        {"halves decide the caret", rightHalf(6), leftHalf(14), "rave ne"},
        {"past the line's end", leftHalf(16), {560, firstLineY}, "world"},
        {"before the line's start", {20, firstLineY}, rightHalf(4), "Hello"},
        {"between the lines goes to the nearer line", leftHalf(0), {courierMiddle(5) + 3, firstLineY - 12}, "Hello "},
        {"over two lines", leftHalf(12), rightHalf(5, secondLineY), "new world\r\nsecond"},
        {"one point", leftHalf(3), leftHalf(3), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto selection = page->selection(c.from, c.to);
        if (!c.expected) {
            EXPECT_FALSE(selection);
            continue;
        }
        ASSERT_TRUE(selection);
        EXPECT_EQ(selection->string(), QString::fromUtf8(c.expected));
    }
}

TEST(PDFPointerSelection, WordsAndLinesUnderAPoint)
{
    const auto doc = test::openDocument(test::courierPdf());
    const auto page = doc->page(0);
    EXPECT_EQ(page->selectionForWord(leftHalf(8))->string(), "brave");
    EXPECT_EQ(page->selectionForWord(rightHalf(0))->string(), "Hello");
    EXPECT_EQ(page->selectionForWord(leftHalf(4, secondLineY))->string(), "second");
    EXPECT_EQ(page->selectionForLine(leftHalf(8))->string(), test::kCourierFirstLine);
    EXPECT_EQ(page->selectionForLine(leftHalf(8, secondLineY))->string(), test::kCourierSecondLine);
    // Far from any text there is neither.
    EXPECT_FALSE(page->selectionForWord({500, 400}));
    EXPECT_FALSE(page->selectionForLine({500, 400}));

    const auto layout = page->textLayout();
    EXPECT_EQ(layout, page->textLayout());  // computed once
    EXPECT_EQ(layout->characterAt(leftHalf(6)), 6);
    EXPECT_EQ(layout->characterAt({500, 400}), -1);
    // Each line's rectangle covers its characters and no more.
    const auto rects = layout->rects({6, 20});
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_NEAR(rects[0].minX(), test::kCourierLeft + 6 * test::kCourierAdvance, 0.5);
    EXPECT_NEAR(rects[0].maxX(), test::kCourierLeft + 21 * test::kCourierAdvance, 0.5);
    EXPECT_LT(rects[1].maxY(), rects[0].minY() + 1);
}

TEST(PDFPointerSelection, DragsAcrossPagesTakeEverythingBetween)
{
    const auto doc = test::openDocument(test::courierPdf(3));
    const auto p0 = doc->page(0), p2 = doc->page(2);
    const auto selection = doc->selection(p2, leftHalf(6), p0, leftHalf(12));
    ASSERT_TRUE(selection);
    EXPECT_EQ(selection->pages(), (std::vector{p0, doc->page(1), p2}));
    const QString text = selection->string();
    EXPECT_TRUE(text.startsWith("new world")) << text.toStdString();
    EXPECT_TRUE(text.endsWith("Hello ")) << text.toStdString();
    EXPECT_TRUE(text.contains("Page 2")) << text.toStdString();
    // The same page gives the page's own drag; a page from elsewhere gives none.
    EXPECT_EQ(doc->selection(p0, leftHalf(6), p0, rightHalf(10))->string(), "brave");
    const auto other = test::openDocument(test::courierPdf());
    EXPECT_FALSE(doc->selection(p0, leftHalf(6), other->page(0), rightHalf(10)));
}

TEST(PDFPointerSelection, PagesWithoutTextSelectNothing)
{
    const auto doc = test::openDocument(test::makeOnePagePdf("0 0 1 rg 100 100 200 200 re f"));
    const auto page = doc->page(0);
    EXPECT_EQ(page->textLayout()->characterCount(), 0);
    EXPECT_EQ(page->textLayout()->caretPlace({150, 150}), 0);
    EXPECT_FALSE(page->selection({100, 100}, {300, 300}));
    EXPECT_FALSE(page->selectionForWord({150, 150}));
    // A layout whose map does not fit its text is empty, not wrong.
    const PDFTextLayout broken(QStringLiteral("abc"), {0, 1}, {Rect(0, 0, 1, 1), Rect(1, 0, 1, 1)});
    EXPECT_EQ(broken.characterCount(), 0);
    EXPECT_TRUE(broken.lines().empty());
}

}  // namespace
}  // namespace tolva
