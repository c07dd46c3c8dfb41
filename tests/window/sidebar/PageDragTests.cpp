// The payload of a page drag: its JSON form, what decodes and what doesn't, the window's identity
// and what a drop from elsewhere gets.

#include <gtest/gtest.h>

#include <memory>

#include <QMimeData>

#include "session/SessionFixture.h"
#include "window/sidebar/PageDrag.h"

namespace tolva {
namespace {

TEST(PageDrag, EncodesIndexesFirstAndDecodesToTheSameValues)
{
    const PageDrag drag{{0, 4}, 7};
    EXPECT_EQ(drag.toJson(), R"({"indexes":[0,4],"document":7})");
    const auto back = PageDrag::fromJson(drag.toJson());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->indexes, (std::vector<int>{0, 4}));
    EXPECT_EQ(back->document, 7);
}

TEST(PageDrag, DecodesOnlyAnObjectWithBothMembersOfTheirTypes)
{
    struct Case {
        const char* json;
        bool decodes;
    };
    const Case cases[] = {
        {R"({"indexes":[2,3],"document":17})", true},
        {R"({"document":17,"indexes":[2,3]})", true},                   // order is not significant
        {R"({"indexes":[2,3],"document":17,"window":"other"})", true},  // a third member is ignored
        {R"({"indexes":[],"document":17})", true},
        {R"({"indexes":"2,3","document":17})", false},  // a string instead of the array
        {R"({"indexes":[2,"3"],"document":17})", false},
        {R"({"indexes":[2.5],"document":17})", false},
        {R"({"indexes":[2,3]})", false},
        {R"({"document":17})", false},
        {R"({"indexes":[2,3],"document":"17"})", false},
        {R"({"Indexes":[2,3],"document":17})", false},  // names match as a whole, case included
        {R"([2,3])", false},
        {"not json", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(PageDrag::fromJson(c.json).has_value(), c.decodes);
    }
}

TEST(PageDrag, KeepsOnlyIndexesThatNameAPageOnce)
{
    const PageDrag drag{{3, -1, 0, 3, 10, 9, 2147483647}, 1};
    EXPECT_EQ(drag.pages(10), (std::set<int>{0, 3, 9}));
    EXPECT_TRUE(drag.pages(0).empty());
    // A number beyond an int decodes and names no page.
    const auto wide = PageDrag::fromJson(R"({"indexes":[99999999999,-99999999999,1],"document":1})");
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->pages(5), (std::set<int>{1}));
}

TEST(PageDrag, EveryWindowHasItsOwnIdentity)
{
    test::SessionFixture one, two;
    DocumentSession& a = one.session();
    DocumentSession& b = two.session();
    const qint64 first = PageDrag::identity(a);
    EXPECT_EQ(PageDrag::identity(a), first);
    EXPECT_NE(PageDrag::identity(b), first);
    const PageDrag fromA{{1}, first};
    EXPECT_TRUE(fromA.isFrom(a));
    EXPECT_FALSE(fromA.isFrom(b));
    // A window that opens after another closed gets a number never given before.
    one.closeSession();
    test::SessionFixture three;
    EXPECT_NE(PageDrag::identity(three.session()), first);
    EXPECT_NE(PageDrag::identity(three.session()), PageDrag::identity(b));
}

TEST(PageDrag, ADropFromAnotherProcessOrWithoutAPayloadIsRefused)
{
    test::SessionFixture f;
    DocumentSession& session = f.session();
    const PageDrag drag{{1, 2}, PageDrag::identity(session)};
    std::unique_ptr<QMimeData> data(drag.mimeData());
    QObject source;
    // From within the process: the payload comes through.
    ASSERT_TRUE(PageDrag::fromDrop(data.get(), &source));
    EXPECT_TRUE(PageDrag::fromDrop(data.get(), &source)->isFrom(session));
    // From another process (no source widget): refused, even with this window's own number.
    EXPECT_FALSE(PageDrag::fromDrop(data.get(), nullptr));
    QMimeData files;
    files.setText("2,3");
    EXPECT_FALSE(PageDrag::fromDrop(&files, &source));
    QMimeData broken;
    broken.setData(PageDrag::contentType(), "{\"indexes\":\"2\"}");
    EXPECT_FALSE(PageDrag::fromDrop(&broken, &source));
}

}  // namespace
}  // namespace tolva
