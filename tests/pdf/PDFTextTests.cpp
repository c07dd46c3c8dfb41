#include <gtest/gtest.h>

#include <future>
#include <map>
#include <thread>

#include "pdf/PDFDocument.h"
#include "pdf/PDFPage.h"
#include "pdf/PDFSelection.h"
#include "pdf/PDFTextSearch.h"
#include "pdfium/EngineLock.h"
#include "support/PdfBuilder.h"
#include "support/PdfTestHelpers.h"
#include "support/TestFiles.h"

namespace tolva {
namespace {

using test::ref;

std::shared_ptr<PDFDocument> pdf(const std::vector<test::PageSpec>& pages)
{
    auto doc = test::openDocument(test::makePdf(pages));
    EXPECT_TRUE(doc);
    return doc;
}

// "abc" shown in Helvetica, whose ToUnicode map reads the b as U+1F600: the page text is "a😀b".
std::shared_ptr<PDFDocument> emojiDocument()
{
    test::PdfBuilder b;
    const std::string cmap =
        "/CIDInit /ProcSet findresource begin 12 dict begin begincmap\n"
        "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
        "/CMapName /Adobe-Identity-UCS def /CMapType 2 def\n"
        "1 begincodespacerange <00> <FF> endcodespacerange\n"
        "3 beginbfchar <61> <0061> <62> <D83DDE00> <63> <0062> endbfchar\n"
        "endcmap CMapName currentdict /CMap defineresource pop end end\n";
    const int toUnicode = b.addStream("", cmap);
    const int font = b.add("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /ToUnicode " + ref(toUnicode) + " >>");
    const int content = b.addStream("", "BT /F1 40 Tf 100 600 Td (abc) Tj ET");
    const int pages = b.reserve();
    const int page = b.add("<< /Type /Page /Parent " + ref(pages) +
                           " /MediaBox [0 0 612 792] /Contents " + ref(content) +
                           " /Resources << /Font << /F1 " + ref(font) + " >> >> >>");
    b.set(pages, "<< /Type /Pages /Kids [" + ref(page) + "] /Count 1 >>");
    const int catalog = b.add("<< /Type /Catalog /Pages " + ref(pages) + " >>");
    return test::openDocument(b.build(catalog));
}

const std::string threeLines = "BT /F1 12 Tf 72 700 Td (first line) Tj 0 -20 Td (second line) Tj "
                               "0 -20 Td (third line) Tj ET";

TEST(PDFPageText, TheMapIsKeptOnlyWhereCharactersAndUnitsDiffer)
{
    // "a😀b" read as three characters, the emoji taking two units; and the same text read as four,
    // one per unit, which needs no map.
    PDFPage::Text three{QString::fromUtf8("a\xF0\x9F\x98\x80" "b"), {0, 1, 3, 4}};
    PDFPage::Text four{three.string, {}};
    EXPECT_EQ(three.characterCount(), 3);
    EXPECT_EQ(four.characterCount(), 4);
    const struct {
        int unit;
        int inThree;
    } units[] = {{0, 0}, {1, 1}, {2, 1}, {3, 2}};
    for (const auto& u : units) {
        EXPECT_EQ(three.characterOfUnit(u.unit), u.inThree) << u.unit;
        EXPECT_EQ(four.characterOfUnit(u.unit), u.unit) << u.unit;
    }
    EXPECT_EQ(three.units(1, 1), std::make_pair(1, 2));
    EXPECT_EQ(three.units(2, 5), std::make_pair(3, 1));
    EXPECT_EQ(three.characters(2, 1), std::make_optional(std::make_pair(1, 1)));
    EXPECT_EQ(four.characters(2, 1), std::make_optional(std::make_pair(1, 2))) << "half a pair takes the pair";
    EXPECT_EQ(three.unitsOfCharacters(), (std::vector<int>{0, 1, 3, 4}));
    EXPECT_EQ(four.unitsOfCharacters(), (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(PDFPageText, CharactersAboveTheBasicPlaneTakeTwoUnitsAndMapBack)
{
    const auto doc = emojiDocument();
    ASSERT_TRUE(doc);
    const auto page = doc->page(0);
    const QString text = page->string();
    EXPECT_EQ(text, QString::fromUtf8("a\xF0\x9F\x98\x80" "b"));
    ASSERT_EQ(text.size(), 4);
    // PDFium reads the emoji as two characters, one per surrogate; the map says so.
    const auto map = page->text();
    for (int unit = 0; unit < 4; ++unit)
        EXPECT_EQ(map->characterOfUnit(unit), unit);

    // The range of "b" selects b alone, and its box is that glyph's, right of the emoji.
    const auto b = page->selection(3, 1);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->string(), "b");
    ASSERT_EQ(b->ranges().size(), 1u);
    EXPECT_EQ(b->ranges()[0].firstCharacter, 3);
    const Rect box = b->bounds(*page);
    EXPECT_EQ(box, page->characterBounds(3));
    EXPECT_GT(box.minX(), page->characterBounds(1).maxX() - 1);
    EXPECT_GT(box.width(), 5);
    EXPECT_GT(box.height(), 20);
    EXPECT_EQ(page->selection(1, 2)->string(), QString::fromUtf8("\xF0\x9F\x98\x80"));
    // Half a surrogate pair selects the whole character.
    EXPECT_EQ(page->selection(2, 1)->string(), QString::fromUtf8("\xF0\x9F\x98\x80"));
}

TEST(PDFPageText, ALineEndHyphenIsAHyphen)
{
    const auto doc = pdf({{"BT /F1 12 Tf 72 700 Td (A hyphen-) Tj ET BT /F1 12 Tf 72 686 Td (ated word) Tj ET"}});
    const QString text = doc->page(0)->string();
    EXPECT_TRUE(text.startsWith("A hyphen-")) << text.toStdString();
    EXPECT_FALSE(text.contains(QChar(2)));
    EXPECT_EQ(doc->find("hyphen-").size(), 1u);
}

// A hyphen that only broke a word at a line end is not copied; one before a capital or a digit
// ("Jean-" "Pierre") belongs to the word, and so does one in the middle of a line.
TEST(PDFSelection, CopiedTextJoinsAWordBrokenAtALineEnd)
{
    const auto doc = pdf({{"BT /F1 12 Tf 72 700 Td (The bal-) Tj ET BT /F1 12 Tf 72 686 Td (ance sheet of Jean-) Tj ET "
                           "BT /F1 12 Tf 72 672 Td (Pierre is well-kept.) Tj ET"}});
    const auto page = doc->page(0);
    const QString text = page->string();
    ASSERT_TRUE(text.startsWith("The bal-ance")) << text.toStdString();
    const auto all = page->selection(0, int(text.size()));
    ASSERT_TRUE(all);
    EXPECT_EQ(all->string().simplified(), QStringLiteral("The balance sheet of Jean-Pierre is well-kept."));
    // A selection that starts or ends on the broken word.
    const int bal = int(text.indexOf("bal"));
    EXPECT_EQ(page->selection(bal, 8)->string(), QStringLiteral("balance"));
    EXPECT_EQ(page->selection(bal, 4)->string(), QStringLiteral("bal"));

    // The broken word is on two lines: it shows as two bands as wide as its parts, and marks as
    // two lines, not as one band over both lines.
    const auto word = page->selection(bal, 8);
    const auto rects = page->textLayout()->rects({word->ranges()[0].firstCharacter, word->ranges()[0].characterCount});
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_GT(rects[0].minY(), rects[1].maxY() - 2);
    EXPECT_GT(rects[0].minX(), 90);   // "bal-" after "The "
    EXPECT_LT(rects[1].maxX(), 110);  // "ance" at the start of the line
    EXPECT_EQ(word->selectionsByLine().size(), 2u);
}

// A layout asked for before the text reads the text with it, and both come out as when the text
// is read first: the same string, the same lines (the hyphen ending one) and boxes.
TEST(PDFPageText, ALayoutAskedFirstReadsTheTextWithIt)
{
    const std::string content = "BT /F1 12 Tf 72 700 Td (The bal-) Tj ET BT /F1 12 Tf 72 686 Td (ance sheet) Tj ET";
    const auto layoutFirst = pdf({{content}});
    const auto textFirst = pdf({{content}});
    const auto a = layoutFirst->page(0);
    const auto b = textFirst->page(0);
    ASSERT_FALSE(a->hasText());
    const auto layoutA = a->textLayout();
    EXPECT_TRUE(a->hasText());
    const QString textB = b->string();
    const auto layoutB = b->textLayout();
    EXPECT_EQ(a->string(), textB);
    ASSERT_EQ(layoutA->characterCount(), layoutB->characterCount());
    ASSERT_EQ(layoutA->lines().size(), layoutB->lines().size());
    EXPECT_EQ(layoutA->lines().size(), 2u);
    for (int c = 0; c < layoutA->characterCount(); ++c)
        EXPECT_EQ(layoutA->characterBounds(c), layoutB->characterBounds(c)) << c;
}

TEST(PDFPageText, SelectionsOutsideTheTextAreNone)
{
    const auto doc = pdf({{"BT /F1 12 Tf 72 700 Td (hello) Tj ET"}, {""}});
    const auto page = doc->page(0);
    ASSERT_EQ(page->string(), "hello");
    const struct {
        int location, length;
        bool some;
    } cases[] = {{0, 5, true}, {4, 1, true}, {0, 0, false}, {-1, 2, false}, {4, 2, false},
                 {5, 1, false}, {0, 6, false}, {2, -1, false}, {100, 1, false}};
    for (const auto& c : cases)
        EXPECT_EQ(page->selection(c.location, c.length).has_value(), c.some) << c.location << "," << c.length;
    // A page without text has an empty string and no selection at all.
    EXPECT_EQ(doc->page(1)->string(), "");
    EXPECT_FALSE(doc->page(1)->selection(0, 1));
}

TEST(PDFSelection, LinesInOrderWithBoundsInPageSpace)
{
    for (int rotation : {0, 90}) {
        SCOPED_TRACE(rotation);
        const auto doc = pdf({{threeLines, 612, 792, {}, "/Rotate " + std::to_string(rotation)}});
        const auto page = doc->page(0);
        const QString text = page->string();
        const auto all = page->selection(0, int(text.size()));
        ASSERT_TRUE(all);
        EXPECT_EQ(all->pages(), std::vector{page});
        const auto lines = all->selectionsByLine();
        ASSERT_EQ(lines.size(), 3u);
        // Lines come in the order of the page text, which PDFium reads in the page's display
        // orientation: bottom line first once the page is turned by 90 degrees.
        const std::map<QString, double> baselines{{"first line", 700}, {"second line", 680}, {"third line", 660}};
        int previous = -1;
        for (const auto& line : lines) {
            ASSERT_TRUE(baselines.count(line.string())) << line.string().toStdString();
            const int at = text.indexOf(line.string());
            EXPECT_GT(at, previous);
            previous = at;
            const double baseline = baselines.at(line.string());
            const Rect r = line.bounds(*page);
            // Loose boxes: the font's whole height around the baseline, in unrotated page space.
            EXPECT_NEAR(r.minX(), 72, 1);
            EXPECT_LT(r.minY(), baseline);
            EXPECT_GT(r.maxY(), baseline + 7);
            EXPECT_LT(r.maxY(), baseline + 14);
        }
        // Turning the page reorders its text the same way.
        const QString before = page->string();
        page->setRotation(rotation + 90);
        EXPECT_NE(page->string(), before);
        page->setRotation(rotation);
        EXPECT_EQ(page->string(), before);
        EXPECT_EQ(page->selection(0, 5)->bounds(*page), all->selectionsByLine()[0].bounds(*page).intersection(
                                                             page->selection(0, 5)->bounds(*page)));
        // The whole selection spans all three lines; the line breaks add no box.
        const Rect whole = all->bounds(*page);
        EXPECT_EQ(whole, lines[0].bounds(*page).united(lines[1].bounds(*page)).united(lines[2].bounds(*page)));
    }
}

TEST(PDFSelection, SpansPagesAndMerges)
{
    const auto doc = pdf({{"BT /F1 12 Tf 72 700 Td (one two) Tj ET"}, {"BT /F1 12 Tf 72 700 Td (three) Tj ET"}});
    const auto p0 = doc->page(0), p1 = doc->page(1);
    PDFSelection s = *p0->selection(4, 3);
    s.add(*p0->selection(0, 4));  // touching: merges into one range
    EXPECT_EQ(s.ranges().size(), 1u);
    EXPECT_EQ(s.string(), "one two");
    s.add(*p1->selection(0, 5));
    EXPECT_EQ(s.pages(), (std::vector{p0, p1}));
    EXPECT_EQ(s.string(), "one two\nthree");
    EXPECT_EQ(s.selectionsByLine().size(), 2u);
    EXPECT_TRUE(s.bounds(*p1).width() > 0);
    EXPECT_EQ(s.textRange(*p1), (std::pair{0, 5}));
    EXPECT_TRUE(PDFSelection().bounds(*p0).isNull());

    // Colour is part of the value.
    PDFSelection coloured = s;
    EXPECT_EQ(coloured, s);
    coloured.setColor(QColor(255, 0, 0, 140));
    EXPECT_NE(coloured, s);
    EXPECT_EQ(coloured.selectionsByLine()[0].color(), QColor(255, 0, 0, 140));
}

TEST(PDFDocumentFind, OptionsAndDocumentOrder)
{
    // Page 0: "INVOICE ... invoice", page 1: "Invoice" and "Café", page 2: "CAFE".
    const auto doc = pdf({{"BT /F1 12 Tf 72 700 Td (INVOICE 7 and invoice) Tj ET"},
                          {"BT /F1 12 Tf 72 700 Td (Caf\351 Invoice) Tj ET"},
                          {"BT /F1 12 Tf 72 700 Td (CAFE) Tj ET"}});
    const auto p0 = doc->page(0), p1 = doc->page(1), p2 = doc->page(2);
    ASSERT_EQ(p1->string(), QString::fromUtf8("Caf\xC3\xA9 Invoice"));

    auto where = [](const std::vector<PDFSelection>& hits) {
        std::vector<std::pair<int, QString>> out;
        for (const auto& h : hits)
            out.emplace_back(h.pages().front()->index(), h.string());
        return out;
    };
    using Hits = std::vector<std::pair<int, QString>>;
    EXPECT_EQ(where(doc->find("invoice", {true, false})),
              (Hits{{0, "INVOICE"}, {0, "invoice"}, {1, "Invoice"}}));
    EXPECT_EQ(where(doc->find("invoice")), (Hits{{0, "invoice"}}));
    EXPECT_EQ(where(doc->find("cafe", {true, true})), (Hits{{1, QString::fromUtf8("Caf\xC3\xA9")}, {2, "CAFE"}}));
    EXPECT_EQ(where(doc->find("cafe", {true, false})), (Hits{{2, "CAFE"}}));
    EXPECT_EQ(where(doc->find(QString::fromUtf8("CAF\xC3\x89"), {true, false})),
              (Hits{{1, QString::fromUtf8("Caf\xC3\xA9")}}));
    EXPECT_EQ(where(doc->find("Caf", {false, false})), (Hits{{1, "Caf"}}));
    EXPECT_TRUE(doc->find("nowhere", {true, true}).empty());
    EXPECT_TRUE(doc->find("", {true, true}).empty());
    // Every hit is a selection of exactly its characters.
    const auto hit = doc->find("and", {true, false});
    ASSERT_EQ(hit.size(), 1u);
    EXPECT_EQ(hit[0].textRange(*p0), (std::pair{10, 3}));
    EXPECT_GT(hit[0].bounds(*p0).width(), 5);
}

TEST(PDFDocumentFind, WhiteSpaceInTheQueryMatchesLineBreaks)
{
    const auto doc = pdf({{threeLines}});
    const auto hits = doc->find("first line second", {true, true});
    ASSERT_EQ(hits.size(), 1u);
    const auto lines = hits[0].selectionsByLine();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].string(), "first line");
    EXPECT_EQ(lines[1].string(), "second");
}

TEST(PDFDocumentFind, HitsFollowPagesThatMoved)
{
    const auto doc = pdf({{"BT /F1 12 Tf 72 700 Td (apple) Tj ET"}, {"BT /F1 12 Tf 72 700 Td (apple pie) Tj ET"}});
    const auto first = doc->page(0);
    doc->movePage(0, 1);
    const auto hits = doc->find("apple", {true, true});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[1].pages().front(), first);
    doc->removePage(0);
    EXPECT_EQ(doc->find("apple", {true, true}).size(), 1u);
}

TEST(PDFDocumentFind, TextOfOnlyAsciiIsSearchedAsFoldedText)
{
    // The first page's text is ASCII, searched as it stands; the second's is folded: both give the
    // same hits.
    const auto doc = pdf({{"BT /F1 12 Tf 72 700 Td (aaaa STRASSE x-Ray) Tj ET"},
                          {"BT /F1 12 Tf 72 700 Td (aaaa STRASSE x-Ray \351) Tj ET"}});
    struct Case {
        const char* query;
        PDFDocument::FindOptions options;
        std::vector<QString> hits;  // on each page
    };
    const Case cases[] = {
        {"aa", {true, true}, {"aa", "aa"}},  // no overlaps
        {"ray", {true, true}, {"Ray"}},
        {"ray", {false, false}, {}},
        {"X-RAY", {true, false}, {"x-Ray"}},
        {"stra\xC3\x9F" "e", {true, true}, {"STRASSE"}},  // folds to ASCII
        {"sse x", {true, true}, {"SSE x"}},             // white space: folded
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        std::vector<QString> first, second;
        for (const auto& hit : doc->find(QString::fromUtf8(c.query), c.options))
            (hit.pages().front() == doc->page(0) ? first : second).push_back(hit.string());
        EXPECT_EQ(first, c.hits);
        EXPECT_EQ(second, c.hits);
    }
}

TEST(PDFTextSearch, ReadsNoTextWhileAnotherThreadWorksOnDocuments)
{
    const auto doc = pdf({{"BT /F1 12 Tf 72 700 Td (read before) Tj ET"}, {"BT /F1 12 Tf 72 700 Td (not read) Tj ET"}});
    const PDFTextSearch search(QStringLiteral("read"), {true, true});
    const auto pages = PDFTextSearch::pagesWithoutWaiting(*doc);
    ASSERT_TRUE(pages);
    ASSERT_EQ(pages->size(), 2u);
    ASSERT_EQ(search.find(doc->page(0)).size(), 1u);
    ASSERT_FALSE(doc->page(1)->hasText());

    std::promise<void> held, done;
    std::thread other([&] {
        EngineLock lock;
        held.set_value();
        done.get_future().wait();
    });
    held.get_future().wait();
    EXPECT_FALSE(PDFTextSearch::pagesWithoutWaiting(*doc));
    const auto read = search.findWithoutWaiting((*pages)[0]);
    ASSERT_TRUE(read) << "text read already is searched at once";
    EXPECT_EQ(read->size(), 1u);
    EXPECT_FALSE(search.findWithoutWaiting((*pages)[1])) << "reading would wait";
    done.set_value();
    other.join();

    const auto notRead = search.findWithoutWaiting((*pages)[1]);
    ASSERT_TRUE(notRead);
    ASSERT_EQ(notRead->size(), 1u);
    EXPECT_EQ((*notRead)[0].string(), "read");
}

}  // namespace
}  // namespace tolva
