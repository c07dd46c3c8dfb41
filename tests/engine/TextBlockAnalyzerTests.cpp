#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <utility>

#include "engine/EngineDocument.h"
#include "engine/EnginePage.h"
#include "engine/TextBlockAnalyzer.h"
#include "engine/Unicode.h"
#include "support/PdfBuilder.h"
#include "support/TestFiles.h"

namespace tolva {

void PrintTo(const StyledText& run, std::ostream* os)
{
    *os << "{" << ::testing::PrintToString(run.text) << ", " << run.style << "}";
}

namespace {

namespace A = TextBlockAnalyzer;

// An upright object with its origin at (x, y): bounds from x, a fifth of the size below the baseline,
// `width` wide (half the size per character unless given).
TextObject object(const std::string& text, double x, double y, double size = 10, double width = -1)
{
    static int nextIndex = 0;
    TextObject o;
    o.objectIndex = nextIndex++;
    o.text = text;
    o.fontSize = size;
    o.matrix = Matrix::translation(x, y);
    if (width < 0)
        width = double(Unicode::graphemeCount(text)) * size * 0.5;
    o.bounds = Rect(x, y - 0.2 * size, width, size);
    o.fontName = "Helvetica";
    o.familyName = "Helvetica";
    return o;
}

// An object whose bounds run from `left` to `right`, origin at (x, y).
TextObject spanning(const std::string& text, double left, double right, double y, double size = 10)
{
    TextObject o = object(text, left, y, size, right - left);
    return o;
}

TextLine lineOf(std::vector<TextObject> objects, double columnRight = 0)
{
    TextLine line = A::makeLine(std::move(objects));
    line.columnRight = columnRight;
    return line;
}

std::vector<std::string> texts(const std::vector<TextBlock>& blocks)
{
    std::vector<std::string> out;
    for (const TextBlock& b : blocks)
        out.push_back(b.text());
    return out;
}

std::vector<std::vector<std::string>> lineTexts(const std::vector<TextLine>& lines)
{
    std::vector<std::vector<std::string>> out;
    for (const TextLine& line : lines) {
        out.emplace_back();
        for (const TextObject& o : line.objects)
            out.back().push_back(o.text);
    }
    return out;
}

// The structural promises every analysed block keeps.
void expectBlockInvariants(const std::vector<TextBlock>& blocks)
{
    for (size_t i = 0; i < blocks.size(); ++i) {
        const TextBlock& b = blocks[i];
        EXPECT_EQ(b.id, int(i));
        EXPECT_FALSE(b.lines.empty());
        for (size_t s = 0; s < b.styles.size(); ++s)
            for (size_t t = s + 1; t < b.styles.size(); ++t)
                EXPECT_NE(b.styles[s], b.styles[t]);
        for (size_t r = 0; r < b.runs.size(); ++r) {
            EXPECT_GE(b.runs[r].style, 0);
            EXPECT_LT(b.runs[r].style, int(b.styles.size()));
            if (r > 0)
                EXPECT_NE(b.runs[r].style, b.runs[r - 1].style);
        }
        if (!b.runs.empty() && !b.runs.back().text.empty())
            EXPECT_FALSE(Unicode::endsWithWhiteSpace(b.text())) << b.text();
    }
}

// --- Lines ---

TEST(TextBlockAnalyzerLines, WhichObjectsTakePart)
{
    const struct {
        const char* text;
        bool takesPart;
    } cases[] = {
        {" ", true},    {"a", true},     {" a\n", true},  {"", false},           {"  ", false},
        {"\t", false},  {"\n", false},   {"\r\n", false}, {"\xC2\xA0", false},   {"\xE2\x80\xA8", false},
        {"\xE2\x80\x8B", true},  // a zero-width space is no whitespace
    };
    for (const auto& c : cases)
        EXPECT_EQ(A::takesPart(object(c.text, 72, 700)), c.takesPart) << '"' << c.text << '"';

    // Only objects that take part reach the lines: a lone " " does, a tab does not.
    const auto lines = A::lines({object("a", 72, 700), object("\t", 80, 700), object(" ", 78, 700)});
    EXPECT_EQ(lineTexts(lines), (std::vector<std::vector<std::string>>{{"a", " "}}));
}

TEST(TextBlockAnalyzerLines, GroupingComparesWithTheGroupsFirstObject)
{
    const struct {
        const char* name;
        std::vector<double> baselines;
        std::vector<std::vector<std::string>> lines;
    } cases[] = {
        {"2.5 apart share a line", {700, 697.5}, {{"a", "b"}}},
        {"4 apart do not", {700, 696}, {{"a"}, {"b"}}},
        {"the third is 5 below the first", {700, 697.5, 695}, {{"a", "b"}, {"c"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<TextObject> objects;
        for (size_t i = 0; i < c.baselines.size(); ++i)
            objects.push_back(object(std::string(1, char('a' + i)), 72 + 10 * double(i), c.baselines[i], 12));
        EXPECT_EQ(lineTexts(A::groupLines(objects)), c.lines);
    }
}

TEST(TextBlockAnalyzerLines, ObjectOrderTreatsBaselinesWithinAHundredthAsEqual)
{
    // Which object leads the group decides whether c (2.495 below a, 2.503 or more below b) joins.
    const struct {
        double baselineOfB;
        size_t lineCount;
    } cases[] = {
        {100.008, 1},  // a and b count as one height: a, the left one, leads
        {100.020, 2},  // b is higher and leads; c is too far below it
    };
    for (const auto& c : cases) {
        const auto lines = A::groupLines(
            {object("aaaa", 72, 100.0), object("bbbb", 100, c.baselineOfB), object("cccc", 128, 97.505)});
        EXPECT_EQ(lines.size(), c.lineCount) << c.baselineOfB;
    }
}

TEST(TextBlockAnalyzerLines, SplittingAtGaps)
{
    const struct {
        const char* name;
        double originOfFirst;
        double startOfSecond;
        size_t lineCount;
    } cases[] = {
        // A gap of more than a size is no word space: table cells, columns.
        {"gap 10 is not above 10", 90, 110, 1},
        {"gap 10.5 splits", 90, 110.5, 2},
        {"gap measured from an origin beyond the right edge", 105, 115, 1},
        {"and splitting from there", 105, 115.5, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TextObject first = spanning("first", 90, 100, 700);
        first.matrix.e = c.originOfFirst;
        const auto lines = A::splitAtGaps({first, spanning("second", c.startOfSecond, c.startOfSecond + 30, 700)});
        EXPECT_EQ(lines.size(), c.lineCount);
    }

    // The gap runs from where the first text's advance ends, not its ink.
    TextObject first = spanning("first", 90, 100, 700);
    first.advanceEnd = 103;
    EXPECT_EQ(A::splitAtGaps({first, spanning("second", 113, 140, 700)}).size(), 1u);
    EXPECT_EQ(A::splitAtGaps({first, spanning("second", 113.5, 140, 700)}).size(), 2u);

    // A group comes out left to right, whatever order it came in.
    const auto lines = A::splitAtGaps({object("right", 300, 700), object("left", 72, 700), object("mid", 100, 700)});
    EXPECT_EQ(lineTexts(lines), (std::vector<std::vector<std::string>>{{"left", "mid"}, {"right"}}));
}

TEST(TextBlockAnalyzerLines, MakingALine)
{
    // The baseline is that of the object with the most characters, the first of equals.
    EXPECT_EQ(A::makeLine({object("a", 72, 100), object("bc", 80, 98)}).baseline, 98);
    EXPECT_EQ(A::makeLine({object("ab", 72, 100), object("cd", 90, 98)}).baseline, 100);
    // Characters are grapheme clusters: one accented letter counts once.
    EXPECT_EQ(A::makeLine({object("e\xCC\x81\xCC\x81", 72, 100), object("xy", 90, 98)}).baseline, 98);

    const TextLine line = A::makeLine({object("ab", 72, 700, 10, 10), object("cd", 90, 700, 15, 20)});
    EXPECT_EQ(line.frame, Rect(72, 697, 38, 15));
    EXPECT_EQ(line.size, 15);
    EXPECT_EQ(line.columnRight, 0);
}

TEST(TextBlockAnalyzerLines, LineOrderTreatsBaselinesWithinAHalfAsEqual)
{
    const struct {
        double baselineOfRight;
        std::vector<std::vector<std::string>> order;
    } cases[] = {
        {700.3, {{"left"}, {"right"}}},
        {700.6, {{"right"}, {"left"}}},
    };
    for (const auto& c : cases) {
        const auto lines = A::lines({object("right", 300, c.baselineOfRight), object("left", 72, 700.0)});
        EXPECT_EQ(lineTexts(lines), c.order) << c.baselineOfRight;
    }
}

TEST(TextBlockAnalyzerLines, ColumnEdgeFromLinesStartingNearbyInASimilarSize)
{
    // The line at x 72 with size 10 takes lines starting strictly between 47 and 97 whose size lies
    // strictly between 8 and 12, above and below it alike.
    const struct {
        double left;
        double right;
        double size;
    } others[] = {
        {50, 410, 10},    // candidate
        {96.9, 420, 11.9},  // candidate: the widest
        {47, 500, 10},    // 25 away: not strictly within
        {97, 510, 10},
        {72, 520, 12},    // size 2 away: not strictly within
        {72, 530, 8},
    };
    std::vector<TextObject> objects{spanning("line", 72, 300, 500)};
    double y = 700;
    for (const auto& o : others) {
        objects.push_back(spanning("other", o.left, o.right, y, o.size));
        y -= 20;
    }
    for (const TextLine& line : A::lines(objects)) {
        if (line.objects.front().text == "line")
            EXPECT_EQ(line.columnRight, 420);
        EXPECT_GE(line.columnRight, line.frame.maxX());
    }

    // A line of size 0 is still in its own column.
    const auto zero = A::lines({spanning("tiny", 72, 90, 700, 0)});
    ASSERT_EQ(zero.size(), 1u);
    EXPECT_EQ(zero[0].columnRight, 90);
}

TEST(TextBlockAnalyzerLines, LineTextInfersWordSpaces)
{
    const struct {
        const char* name;
        TextObject first;
        TextObject second;
        const char* text;
    } cases[] = {
        {"gap 1.6 above 1.5", spanning("one", 80, 100, 700), spanning("two", 101.6, 120, 700), "one two"},
        {"gap 1.4 below 1.5", spanning("one", 80, 100, 700), spanning("two", 101.4, 120, 700), "onetwo"},
        {"the first ends with a space", spanning("one ", 80, 100, 700), spanning("two", 110, 130, 700), "one two"},
        {"the second starts with a tab", spanning("one", 80, 100, 700), spanning("\ttwo", 110, 130, 700), "one\ttwo"},
        {"the smaller size decides", spanning("one", 80, 100, 700, 20), spanning("two", 101.6, 120, 700, 10),
         "one two"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(A::lineText(lineOf({c.first, c.second})), c.text) << c.name;

    // Measured from the right edge even when the origin lies beyond it.
    TextObject beyond = spanning("one", 80, 100, 700);
    beyond.matrix.e = 105;
    EXPECT_EQ(A::lineText(lineOf({beyond, spanning("two", 101.6, 120, 700)})), "one two");
}

TEST(TextBlockAnalyzerLines, EndsEarly)
{
    // B: 11 characters, 110 wide, first word of 5 characters (50 wide).
    const TextLine b = lineOf({spanning("Hello world", 72, 182, 688)});
    const struct {
        double endOfA;
        double columnOfA;
        double columnOfB;
        bool early;
    } cases[] = {
        {300, 500, 0, true},    // room 195 > 3 + 50
        {450, 500, 0, false},   // room 45
        {300, 0, 500, true},    // the wider of the two column edges counts
        {442, 500, 0, false},   // room 53 is not above 53
    };
    for (const auto& c : cases) {
        const TextLine a = lineOf({spanning("text", 72, c.endOfA, 700)}, c.columnOfA);
        TextLine next = b;
        next.columnRight = c.columnOfB;
        EXPECT_EQ(A::endsEarly(a, next), c.early) << c.endOfA;
    }
    EXPECT_FALSE(A::endsEarly(lineOf({spanning("text", 72, 100, 700)}, 500), TextLine{}));

    // Leading spaces do not make an empty first word; a text of spaces only is its own first word.
    const TextLine a = lineOf({spanning("text", 72, 400, 700)}, 500);  // room 95
    EXPECT_TRUE(A::endsEarly(a, lineOf({spanning("  ab cdefghij", 72, 202, 688)})));  // 2 of 13 x 130 = 20
    EXPECT_FALSE(A::endsEarly(a, lineOf({spanning("  ", 72, 172, 688)})));            // 2 of 2 x 100 = 100
}

TEST(TextBlockAnalyzerLines, DominantStyleIsThatOfTheLongestText)
{
    TextObject a = object("ab", 72, 700), b = object("cde", 90, 700), c = object("fgh", 120, 700);
    b.fontName = "Times-Roman";
    c.fontName = "Courier";
    EXPECT_EQ(A::dominantStyle(lineOf({a, b, c})).fontName, "Times-Roman");
}

TEST(TextBlockAnalyzerLines, ChainedBaselinesSortSafelyAndDeterministically)
{
    // 50 objects whose baselines step down by 0.004: each is "level" with its neighbours but not with
    // objects further along the chain, so the order comparison is not transitive.
    for (double size : {10.0, 0.4}) {
        SCOPED_TRACE(size);
        std::vector<TextObject> objects;
        for (int i = 0; i < 50; ++i) {
            const int slot = (i * 37) % 50;  // scrambled x positions
            TextObject o = object("w" + std::to_string(i), 72 + 12 * slot, 700 - 0.004 * i, size, 10);
            o.objectIndex = i;
            objects.push_back(o);
        }
        const auto lines = A::lines(objects);
        std::multiset<int> seen;
        for (const TextLine& line : lines) {
            for (size_t k = 0; k < line.objects.size(); ++k) {
                seen.insert(line.objects[k].objectIndex);
                if (k > 0)
                    EXPECT_LE(line.objects[k - 1].matrix.e, line.objects[k].matrix.e);
            }
        }
        std::multiset<int> expected;
        for (int i = 0; i < 50; ++i)
            expected.insert(i);
        EXPECT_EQ(seen, expected);
        if (size == 10.0)
            EXPECT_EQ(lines.size(), 1u);
        EXPECT_EQ(A::lines(objects), lines);
        EXPECT_EQ(A::blocks(objects), A::blocks(objects));
    }
}

TEST(TextBlockAnalyzerLines, StableSortKeepsEqualsInOrderAndSurvivesNonTransitiveComparisons)
{
    std::vector<std::pair<int, int>> items;
    for (int i = 0; i < 100; ++i)
        items.push_back({(i * 7) % 5, i});
    A::stableSort(items, [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 1; i < items.size(); ++i) {
        ASSERT_LE(items[i - 1].first, items[i].first);
        if (items[i - 1].first == items[i].first)
            EXPECT_LT(items[i - 1].second, items[i].second);
    }

    // A comparison that answers at random still gives a permutation of the input.
    std::vector<int> values(1000);
    for (int i = 0; i < 1000; ++i)
        values[i] = i;
    unsigned state = 12345;
    A::stableSort(values, [&state](int, int) {
        state = state * 1103515245u + 12345u;
        return (state >> 16) & 1;
    });
    std::vector<int> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(sorted[i], i);
}

// --- Blocks ---

TEST(TextBlockAnalyzerBlocks, LinesJoinIntoParagraphsByAdvance)
{
    const struct {
        const char* name;
        std::vector<TextObject> objects;
        std::vector<std::string> texts;
    } cases[] = {
        {"advance 12", {spanning("First line", 72, 272, 700), spanning("second line", 72, 222, 688)},
         {"First line second line"}},
        {"advance 16 is above 15", {spanning("First line", 72, 272, 700), spanning("second line", 72, 222, 684)},
         {"First line", "second line"}},
        {"advance 8.9 is below 9", {spanning("First line", 72, 272, 700), spanning("second line", 72, 222, 691.1)},
         {"First line", "second line"}},
        {"third advance 13.5 fails the reference 12",
         {spanning("one", 72, 272, 700), spanning("two", 72, 272, 688), spanning("three", 72, 222, 674.5)},
         {"one two", "three"}},
        {"third advance 13.0 passes",
         {spanning("one", 72, 272, 700), spanning("two", 72, 272, 688), spanning("three", 72, 222, 675)},
         {"one two three"}},
        {"size 11.6 is more than 0.15 apart",
         {spanning("one", 72, 272, 700), spanning("two", 72, 272, 688, 11.6)}, {"one", "two"}},
        {"no horizontal overlap: another column",
         {spanning("left", 72, 272, 700), spanning("right", 300, 500, 688)}, {"left", "right"}},
        {"overlap by less than a size", {spanning("left", 72, 272, 700), spanning("right", 263, 500, 688)},
         {"left", "right"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto blocks = A::blocks(c.objects);
        EXPECT_EQ(texts(blocks), c.texts);
        expectBlockInvariants(blocks);
    }

    const auto blocks = A::blocks({spanning("First line", 72, 272, 700), spanning("second line", 72, 222, 688)});
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0].lineAdvance, 12);
    EXPECT_EQ(blocks[0].frame, Rect(72, 686, 200, 22));
    EXPECT_EQ(blocks[0].alignment, TextAlignment::left);
}

TEST(TextBlockAnalyzerBlocks, EarlyLineEnds)
{
    // A long line sets the column edge at 472; the middle line stops 100 short of it.
    const auto page = [](const std::string& middle, TextObject third) {
        return std::vector<TextObject>{spanning("The opening line reaches the edge", 72, 472, 700),
                                       spanning(middle, 72, 372, 688), third};
    };
    TextObject sameStyle = spanning("next line", 72, 117, 676);
    TextObject otherFont = sameStyle;
    otherFont.fontName = "Times-Roman";
    TextObject otherSize = sameStyle;
    otherSize.fontSize = 10.5;

    const struct {
        const char* name;
        std::vector<TextObject> objects;
        std::vector<std::string> texts;
    } cases[] = {
        {"a sentence end closes the paragraph", page("a short line.", sameStyle),
         {"The opening line reaches the edge a short line.", "next line"}},
        {"a comma keeps it, with a line break", page("a short line,", sameStyle),
         {"The opening line reaches the edge a short line,\nnext line"}},
        {"trailing spaces go before the break", page("a short line,  ", sameStyle),
         {"The opening line reaches the edge a short line,\nnext line"}},
        {"sentence end before trailing spaces and tabs", page("a short line? \t", sameStyle),
         {"The opening line reaches the edge a short line?", "next line"}},
        {"another font closes it", page("a short line", otherFont),
         {"The opening line reaches the edge a short line", "next line"}},
        {"another size step closes it", page("a short line", otherSize),
         {"The opening line reaches the edge a short line", "next line"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto blocks = A::blocks(c.objects);
        EXPECT_EQ(texts(blocks), c.texts);
    }
}

TEST(TextBlockAnalyzerBlocks, BulletsOpenItems)
{
    const struct {
        const char* second;
        size_t blockCount;
    } cases[] = {
        {"\xE2\x80\xA2 an item", 2},      // bullet
        {"  \xE2\x80\xA2 an item", 2},    // bullet after spaces
        {"\xE2\x80\xA3 an item", 2},      // triangular bullet
        {"\xE2\x97\xA6 an item", 2},      // white bullet
        {"\xE2\x96\xAA an item", 2},      // black small square
        {"\xE2\x80\x93 a dash item", 2},  // en dash
        {"-5 degrees", 2},                // hyphen-minus
        {"-- INCORRECT", 1},              // two hyphens: an option, a listing's comment
        {"\xE2\x80\xA2", 1},              // a bullet alone on its line continues
        {" \xE2\x80\xA2\t", 1},
        {"* not a bullet", 1},
    };
    for (const auto& c : cases) {
        const auto blocks = A::blocks({spanning("The first line", 72, 272, 700), spanning(c.second, 72, 200, 688)});
        EXPECT_EQ(blocks.size(), c.blockCount) << c.second;
    }
}

TEST(TextBlockAnalyzerBlocks, ContentsEntriesEndAtTheirPageNumbers)
{
    // Where the leader's first dot and the page number are, or none.
    const struct {
        const char* text;
        std::optional<std::pair<std::string, std::string>> titleAndNumber;
    } cases[] = {
        {"Overview.........1", std::pair("Overview", "1")},
        {"2.1 ASN.1 syntax. . . . . . 12 ", std::pair("2.1 ASN.1 syntax", "12")},
        {"Index . . . . xiv", std::pair("Index ", "xiv")},
        {"Appendix \u2026\u2026 A-3", std::pair("Appendix ", "A-3")},
        {". . . . 7", std::pair("", "7")},
        {"Section 2.1 of the report", std::nullopt},
        {"It ended.. 5", std::nullopt},
        {"Overview........", std::nullopt},
        {"Overview.....1 and more", std::nullopt},
        {"Total ..... 12.50", std::nullopt},
        {"See the chapter ..... Methods", std::nullopt},
    };
    for (const auto& c : cases) {
        const std::string text = c.text;
        const std::optional<A::Leader> leader = A::findLeader(text);
        ASSERT_EQ(leader.has_value(), c.titleAndNumber.has_value()) << text;
        if (!leader)
            continue;
        EXPECT_EQ(text.substr(0, leader->begin), c.titleAndNumber->first) << text;
        EXPECT_EQ(text.substr(leader->numberBegin, leader->numberEnd - leader->numberBegin), c.titleAndNumber->second)
            << text;
    }
    const struct {
        const char* text;
        bool isNumber;
    } numbers[] = {{"1", true}, {"2.3.1", true}, {"A.1", true}, {"IV", true}, {"B", true}, {"12.", true},
                   {"Item", false}, {"1..2", false}, {".5", false}, {"ab", false}, {"1,240", false}};
    for (const auto& n : numbers)
        EXPECT_EQ(A::isSectionNumber(n.text), n.isNumber) << n.text;
    // A section number a tab before its title (a word processor's) is part of the entry's line; a
    // number as far before text without a leader is a table's cell.
    EXPECT_EQ(texts(A::blocks({spanning("1.1", 83, 95, 700), spanning("Network renewal", 113, 200, 700),
                               spanning("......................", 201, 530, 700), spanning("1", 533, 538, 700)})),
              (std::vector<std::string>{"1.1 Network renewal...................... 1"}));
    EXPECT_EQ(A::blocks({spanning("1.1", 83, 95, 700), spanning("Network renewal", 113, 200, 700)}).size(), 2u);

    // Entries of one level, set alike one under the other, are paragraphs of their own; a title that
    // wraps keeps its first line.
    const auto blocks = A::blocks({spanning("2.1 Syntax", 90, 150, 700), spanning(". . . . . . . . . . . . . . . .", 153, 500, 700),
                                   spanning("2", 505, 510, 700), spanning("2.2 Naming", 90, 152, 688),
                                   spanning(". . . . . . . . . . . . . . . .", 155, 500, 688), spanning("3", 505, 510, 688),
                                   spanning("2.3 Parsing the structures of the library and their functions", 90, 498, 676),
                                   spanning("in files", 90, 130, 664), spanning(". . . . . . . . . . . . . . . . .", 135, 500, 664),
                                   spanning("4", 505, 510, 664)});
    EXPECT_EQ(texts(blocks), (std::vector<std::string>{"2.1 Syntax . . . . . . . . . . . . . . . . 2",
                                                       "2.2 Naming . . . . . . . . . . . . . . . . 3",
                                                       "2.3 Parsing the structures of the library and their functions "
                                                       "in files . . . . . . . . . . . . . . . . . 4"}));
}

TEST(TextBlockAnalyzerBlocks, AShortItemDoesNotTakeInTheParagraphUnderIt)
{
    // A one-line item, then a paragraph starting where the item's bullet or number does; an item
    // whose text wraps under its label stays whole.
    const struct {
        const char* item;
        const char* next;
        double itemRight;
        size_t blockCount;
    } cases[] = {
        {"\xE2\x80\xA2 Office move", "The paragraph after the list starts here and runs on", 150, 2},
        {"3. Office move", "The paragraph after the list starts here and runs on", 150, 2},
        {"\xE2\x80\xA2 Office move to the new building across the river, with", "the whole team", 472, 1},
    };
    for (const auto& c : cases) {
        const auto blocks = A::blocks({spanning("The opening paragraph reaches the edge", 72, 472, 724),
                                       spanning("and ends.", 72, 120, 712), spanning(c.item, 72, c.itemRight, 688),
                                       spanning(c.next, 72, 400, 676)});
        EXPECT_EQ(blocks.size(), c.blockCount + 1) << c.item << " / " << ::testing::PrintToString(texts(blocks));
    }
}

TEST(TextBlockAnalyzerBlocks, HyphenatedWords)
{
    const auto twoLines = [](const std::string& first, const std::string& second, double firstRight = 472) {
        return A::blocks({spanning("The opening line reaches the edge", 72, 472, 712),
                          spanning(first, 72, firstRight, 700), spanning(second, 72, 300, 688)});
    };
    const std::string opening = "The opening line reaches the edge ";
    const struct {
        const char* name;
        std::string first;
        std::string second;
        std::string text;
    } cases[] = {
        {"hyphen-minus, lowercase next", "a hyphen-", "ated word", opening + "a hyphenated word"},
        {"soft hyphen", "a hyphen\xC2\xAD", "ated word", opening + "a hyphenated word"},
        {"U+0002", "a hyphen\x02", "ated word", opening + "a hyphenated word"},
        {"capital next: the hyphen stays", "a hyphen-", "Ated word", opening + "a hyphen- Ated word"},
        {"digit next", "pages 10-", "12 of it", opening + "pages 10- 12 of it"},
        {"accented lowercase next", "a hyphen-", "\xC3\xA9t\xC3\xA9", opening + "a hyphen\xC3\xA9t\xC3\xA9"},
        {"decomposed lowercase next", "a hyphen-", "e\xCC\x81t\xC3\xA9", opening + "a hyphene\xCC\x81t\xC3\xA9"},
        {"an en dash is no hyphen", "a range\xE2\x80\x93", "to", opening + "a range\xE2\x80\x93 to"},
        {"an option's two hyphens both stay", "try the --", "track-origins=yes", opening + "try the --track-origins=yes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto blocks = twoLines(c.first, c.second);
        ASSERT_EQ(blocks.size(), 1u) << ::testing::PrintToString(texts(blocks));
        EXPECT_EQ(blocks[0].text(), c.text);
    }
}

TEST(TextBlockAnalyzerBlocks, HyphenStaysWhenTheLineEndsEarly)
{
    // "Pre-" stops far short of the column edge, so the lines join with "\n": dropping the hyphen there
    // would lose a character of the text when the paragraph is written back.
    const auto blocks = A::blocks({spanning("The opening line reaches the edge", 72, 472, 712),
                                   spanning("Pre-", 72, 92, 700), spanning("existing terms", 72, 142, 688)});
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0].text(), "The opening line reaches the edge Pre-\nexisting terms");
}

TEST(TextBlockAnalyzerBlocks, ALoneDashObjectIsNotAWordBreak)
{
    // A dash that is an object of its own after a word gap is no broken word: it stays.
    const auto blocks = A::blocks({spanning("The opening line reaches the edge", 72, 472, 712),
                                   spanning("items", 72, 456, 700), spanning("-", 462, 472, 700),
                                   spanning("more of them", 72, 300, 688)});
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0].text(), "The opening line reaches the edge items - more of them");
}

TEST(TextBlockAnalyzerBlocks, StyledRuns)
{
    TextObject bold = spanning("bold", 103, 130, 700);
    bold.weight = 700;
    bold.fontName = "Helvetica-Bold";
    const auto blocks = A::blocks({spanning("plain", 72, 100, 700), bold});  // 3 points apart at size 10
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0].styles.size(), 2u);
    EXPECT_EQ(blocks[0].runs, (std::vector<StyledText>{{"plain", 0}, {" bold", 1}}));

    // Same style across objects and lines: one run; line-end spaces go into the last run.
    const auto one = A::blocks({spanning("one", 72, 100, 700), spanning("two", 103, 472, 700),
                                spanning("three", 72, 300, 688)});
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].runs, (std::vector<StyledText>{{"one two three", 0}}));
}

TEST(TextBlockAnalyzerBlocks, SpacesAtTheStartAndEnd)
{
    TextObject spaces = spanning(" ", 135, 150, 700);
    spaces.fontName = "Courier";
    const struct {
        const char* name;
        std::vector<TextObject> objects;
        std::vector<StyledText> runs;
        size_t styleCount;
    } cases[] = {
        {"leading spaces of the paragraph go", {spanning("  Hello", 72, 120, 700)}, {{"Hello", 0}}, 1},
        {"a leading tab stays", {spanning("\tHello", 72, 120, 700)}, {{"\tHello", 0}}, 1},
        {"trailing spaces go", {spanning("Hello  ", 72, 120, 700)}, {{"Hello", 0}}, 1},
        {"a trailing run of spaces goes, its style stays", {spanning("Hello", 72, 130, 700), spaces},
         {{"Hello", 0}}, 2},
        {"an emptied run at the end stops the trimming", {spanning("Hello ", 72, 130, 700), spaces},
         {{"Hello ", 0}, {"", 1}}, 2},
        {"leading spaces after a line-end space go",
         {spanning("The opening line", 72, 472, 700), spanning("   next", 72, 300, 688)},
         {{"The opening line next", 0}}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto blocks = A::blocks(c.objects);
        ASSERT_EQ(blocks.size(), 1u);
        EXPECT_EQ(blocks[0].runs, c.runs);
        EXPECT_EQ(blocks[0].styles.size(), c.styleCount);
    }
}

TEST(TextBlockAnalyzerBlocks, AppendRun)
{
    std::vector<TextStyle> styles;
    std::vector<StyledText> runs;
    TextStyle a, b;
    a.fontName = "A";
    b.fontName = "B";
    A::appendRun("x", a, styles, runs);
    A::appendRun("y", a, styles, runs);
    A::appendRun("", b, styles, runs);  // empty text still adds its style and a run
    A::appendRun("z", a, styles, runs);
    A::appendRun("", a, styles, runs);
    EXPECT_EQ(styles, (std::vector<TextStyle>{a, b}));
    EXPECT_EQ(runs, (std::vector<StyledText>{{"xy", 0}, {"", 1}, {"z", 0}}));
}

TEST(TextBlockAnalyzerBlocks, Alignment)
{
    const auto line = [](double left, double right, double size = 10) {
        return lineOf({spanning("text", left, right, 700, size)});
    };
    const struct {
        const char* name;
        std::vector<TextLine> lines;
        TextAlignment alignment;
    } cases[] = {
        {"one line", {line(100, 200)}, TextAlignment::left},
        {"no lines", {}, TextAlignment::left},
        {"three lines, equal lefts, first two rights agree", {line(72, 300), line(73, 301.4), line(72, 150)},
         TextAlignment::justified},
        {"only two such lines", {line(72, 300), line(72, 300)}, TextAlignment::left},
        {"equal lefts, ragged rights", {line(72, 300), line(72, 280), line(72, 300)}, TextAlignment::left},
        {"rights agree", {line(100, 300), line(150, 300.5), line(200, 301)}, TextAlignment::right},
        {"centres agree", {line(100, 300), line(150, 250), line(120, 281)}, TextAlignment::center},
        {"nothing agrees", {line(100, 300), line(150, 200), line(120, 290)}, TextAlignment::left},
        {"tolerance grows with the first line's size", {line(72, 300, 20), line(74.9, 260), line(72, 150)},
         TextAlignment::left},
        {"tolerance 3 at size 20", {line(72, 300, 20), line(74.9, 302.9), line(72, 150)},
         TextAlignment::justified},
        {"first line indented", {line(87, 300), line(72, 300.5), line(72, 150)}, TextAlignment::justified},
        {"first line hanging, four lines", {line(60, 300), line(72, 301), line(72, 299.5), line(72, 120)},
         TextAlignment::justified},
        {"first line indented, ragged rights", {line(87, 300), line(72, 280), line(72, 150)}, TextAlignment::left},
        {"first line indented, later lefts apart", {line(87, 300), line(72, 300), line(80, 150)},
         TextAlignment::left},
    };
    for (const auto& c : cases)
        EXPECT_EQ(A::alignment(c.lines), c.alignment) << c.name;
}

TEST(TextBlockAnalyzerBlocks, OneLineBlocksAndRotatedObjects)
{
    TextObject rotated = object("Sideways", 500, 300, 10);
    rotated.matrix = {0, 1, -1, 0, 500, 300};
    rotated.bounds = Rect(492, 300, 10, 40);
    TextObject space = object(" ", 520, 300, 10);
    space.matrix = {0, 1, -1, 0, 520, 300};
    TextObject mirrored = object("Mirror", 72, 100, 10);
    mirrored.matrix.a = -1;

    const auto blocks = A::blocks({rotated, object("Heading", 72, 700, 14), space, mirrored});
    expectBlockInvariants(blocks);
    ASSERT_EQ(blocks.size(), 4u);
    EXPECT_EQ(blocks[0].text(), "Heading");
    EXPECT_DOUBLE_EQ(blocks[0].lineAdvance, 1.2 * 14);
    EXPECT_EQ(blocks[0].alignment, TextAlignment::left);

    // The rotated objects follow the paragraphs, in page order.
    EXPECT_EQ(blocks[1].text(), "Sideways");
    EXPECT_EQ(blocks[1].frame, rotated.bounds);
    EXPECT_EQ(blocks[1].lines[0].baseline, 300);
    EXPECT_EQ(blocks[1].lines[0].size, 10);
    EXPECT_EQ(blocks[1].lines[0].columnRight, 0);
    EXPECT_EQ(blocks[1].alignment, TextAlignment::left);
    EXPECT_EQ(blocks[2].runs, (std::vector<StyledText>{{"", 0}}));  // the space goes, the run stays
    EXPECT_EQ(blocks[3].text(), "Mirror");

    EXPECT_TRUE(A::blocks({}).empty());
    EXPECT_TRUE(A::blocks({object("", 72, 700), object("\t", 72, 700)}).empty());
}

TEST(TextBlockAnalyzerBlocks, AParagraphPassesOverANeighbouringColumn)
{
    // The right column's lines come between the left column's lines in the line order.
    const auto blocks = A::blocks({spanning("left one", 72, 272, 700), spanning("right one", 320, 520, 700),
                                   spanning("left two", 72, 272, 688), spanning("right two", 320, 520, 688),
                                   spanning("left end", 72, 200, 676), spanning("right end", 320, 450, 676)});
    EXPECT_EQ(texts(blocks), (std::vector<std::string>{"left one left two left end", "right one right two right end"}));
    expectBlockInvariants(blocks);
}

TEST(TextBlockAnalyzerBlocks, ColumnsAreReadOneAfterTheOther)
{
    // A heading over three columns of two paragraphs each, a paragraph over the whole width, and
    // two columns under it: each column is read down before the next, and the wide paragraph ends
    // the columns above it.
    std::vector<TextObject> objects = {spanning("Heading over all", 72, 300, 740)};
    const double columns[] = {72, 252, 432};
    for (int c = 0; c < 3; ++c) {
        for (int p = 0; p < 2; ++p) {
            const double top = 700 - p * 60;
            const std::string name = std::string(1, char('A' + c)) + std::to_string(p + 1);
            objects.push_back(spanning(name + " first line of the paragraph", columns[c], columns[c] + 160, top));
            objects.push_back(spanning(name + " second line ends", columns[c], columns[c] + 100, top - 12));
        }
    }
    objects.push_back(spanning("Wide paragraph over the whole page", 72, 540, 560));
    objects.push_back(spanning("W second line of the wide paragraph", 72, 400, 548));
    for (int c = 0; c < 2; ++c) {
        const std::string name = std::string(1, char('D' + c));
        objects.push_back(spanning(name + " first line under the wide one", columns[c], columns[c] + 160, 500));
        objects.push_back(spanning(name + " second line", columns[c], columns[c] + 100, 488));
    }
    for (size_t i = 0; i < objects.size(); ++i)
        objects[i].objectIndex = int(i);
    std::vector<std::string> starts;
    for (const TextBlock& b : A::blocks(objects))
        starts.push_back(b.text().substr(0, 2));
    EXPECT_EQ(starts, (std::vector<std::string>{"He", "A1", "A2", "B1", "B2", "C1", "C2", "Wi", "D ", "E "}));
}

TEST(TextBlockAnalyzerBlocks, TableRowsAreParagraphsOfTheirOwn)
{
    // A table without rules: a column of numbers, one of descriptions that wrap now and then, one of
    // amounts. Each cell is a paragraph; a description's second line, alone on its baseline, stays
    // with it.
    const auto row = [](double y, const char* item, const char* description, double right, const char* amount) {
        return std::vector<TextObject>{spanning(item, 57, 70, y), spanning(description, 217, right, y),
                                       spanning(amount, 379, 421, y)};
    };
    std::vector<TextObject> objects;
    for (const auto& r : {row(458.8, "Item", "Description", 268, "Amount"),
                          row(446.1, "1.1", "Maintenance of pumping stations", 364, "1,240,000"),
                          std::vector<TextObject>{spanning("and reservoirs", 217, 279, 433.5)},
                          row(420.8, "1.2", "Renewal of distribution pipelines", 363, "3,815,500"),
                          row(408.2, "2.1", "Metering infrastructure and", 338, "912,300"),
                          std::vector<TextObject>{spanning("communication modules", 217, 325, 395.5)},
                          row(382.9, "3.4", "Training and apprenticeships", 344, "158,750")})
        objects.insert(objects.end(), r.begin(), r.end());
    std::vector<std::string> descriptions;
    std::set<std::string> all;
    for (const TextBlock& b : A::blocks(objects)) {
        all.insert(b.text());
        if (b.frame.minX() > 200 && b.frame.maxX() < 370)
            descriptions.push_back(b.text());
    }
    EXPECT_EQ(descriptions, (std::vector<std::string>{"Description", "Maintenance of pumping stations and reservoirs",
                                                      "Renewal of distribution pipelines",
                                                      "Metering infrastructure and communication modules",
                                                      "Training and apprenticeships"}));
    for (const char* cell : {"Item", "1.1", "1.2", "2.1", "3.4", "Amount", "1,240,000", "912,300", "158,750"})
        EXPECT_TRUE(all.contains(cell)) << cell;

    // Two columns of text whose lines share baselines, one paragraph ending short and the next
    // short too: the other column's paragraph goes on past them.
    const auto columns = A::blocks({spanning("left one", 72, 272, 700), spanning("right one", 320, 520, 700),
                                    spanning("left two", 72, 272, 688), spanning("right ends.", 320, 400, 688),
                                    spanning("left three", 72, 272, 676), spanning("Short one.", 320, 390, 676),
                                    spanning("left end", 72, 200, 664)});
    EXPECT_EQ(texts(columns), (std::vector<std::string>{"left one left two left three left end",
                                                        "right one right ends.", "Short one."}));
}

TEST(TextBlockAnalyzerBlocks, ARowWhoseCellsAllWrapIsOneRow)
{
    // Narrow columns of long words: every cell of a row wraps to a second line, and its first line
    // is short beside its column. Each cell is one paragraph of two lines; the next row, whose
    // first words would have fitted where the cells above end, starts new paragraphs.
    const double columns[] = {57, 167, 277};
    const auto cell = [](double x, double y, const std::string& text) {
        return spanning(text, x, x + 5.0 * double(text.size()), y);
    };
    std::vector<TextObject> objects;
    const std::vector<std::vector<std::string>> rows = {{"Pumps for the", "Mains in the", "Meters at all"},
                                                        {"groundwater", "northernmost", "householders"},
                                                        {"Wells", "Tanks", "Taps"}};
    const double baselines[] = {700, 688, 674};
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < 3; ++c)
            objects.push_back(cell(columns[c], baselines[r], rows[r][c]));
    for (size_t i = 0; i < objects.size(); ++i)
        objects[i].objectIndex = int(i);
    const auto blocks = A::blocks(objects);
    std::set<std::string> found;
    for (const TextBlock& b : blocks)
        found.insert(b.text());
    EXPECT_EQ(found, (std::set<std::string>{"Pumps for the groundwater", "Mains in the northernmost",
                                            "Meters at all householders", "Wells", "Tanks", "Taps"}));
    expectBlockInvariants(blocks);
}

TEST(TextBlockAnalyzerBlocks, StackedAddressLinesAreParagraphsOfTheirOwn)
{
    // A letter's recipient over its text; a listing's short lines in a typewriter font beside it
    // stay one paragraph, and so do a justified paragraph's lines.
    std::vector<TextObject> objects = {spanning("Ms Jane Holloway", 72, 150, 700),
                                       spanning("Department of Planning", 72, 180, 688),
                                       spanning("Westgate 3, 4100 Northam", 72, 192, 676),
                                       spanning("Dear Ms Holloway, the text of the letter runs over", 72, 520, 650),
                                       spanning("the whole width of the page in lines set alike.", 72, 520, 638),
                                       spanning("The last line ends short", 72, 200, 626)};
    for (const auto& [text, y] : {std::pair("total = 0", 560.0), std::pair("count = len(values)", 548.0),
                                  std::pair("mean = total / count", 536.0)}) {
        TextObject code = spanning(text, 72, 72 + 6.0 * double(std::string_view(text).size()), y);
        code.fontName = code.familyName = "DejaVuSansMono";
        objects.push_back(code);
    }
    objects.push_back(spanning("A paragraph under the listing, as wide as the text over it", 72, 520, 500));
    objects.push_back(spanning("and a last line.", 72, 150, 488));
    EXPECT_EQ(texts(A::blocks(objects)),
              (std::vector<std::string>{"Ms Jane Holloway", "Department of Planning", "Westgate 3, 4100 Northam",
                                        "Dear Ms Holloway, the text of the letter runs over the whole width of the page "
                                        "in lines set alike. The last line ends short",
                                        "total = 0\ncount = len(values)\nmean = total / count",
                                        "A paragraph under the listing, as wide as the text over it and a last line."}));
}

TEST(TextBlockAnalyzerBlocks, ALineMostlyInASmallerSizeStaysInItsParagraph)
{
    // The second line is mostly a function's name set two points smaller: the first line is not a
    // heading over the rest, and an edit of it would otherwise write over the lines under it.
    const auto blocks = A::blocks({spanning("The parser reads each value of the file with", 72, 300, 700),
                                   spanning("the function", 72, 130, 688),
                                   spanning("parse_the_configuration_value()", 133, 300, 688, 8),
                                   spanning("and keeps the ones it knows.", 72, 210, 676)});
    ASSERT_EQ(blocks.size(), 1u) << ::testing::PrintToString(texts(blocks));
    EXPECT_EQ(blocks[0].lines.size(), 3u);
}

TEST(TextBlockAnalyzerBlocks, AFootnotesNumberStaysWithItsText)
{
    // A footnote at the foot of a page: its number raised and small just before its first word.
    const auto blocks = A::blocks({spanning("3", 72, 75, 104, 6),
                                   spanning("The figures are those of the annual report, which", 77, 300, 100, 8),
                                   spanning("counts only the full years.", 72, 180, 90, 8)});
    ASSERT_EQ(blocks.size(), 1u) << ::testing::PrintToString(texts(blocks));
    EXPECT_EQ(blocks[0].lines.size(), 2u);
    EXPECT_TRUE(blocks[0].text().starts_with("3 The figures")) << blocks[0].text();
    EXPECT_EQ(blocks[0].styles[0].rise, 4);
}

TEST(TextBlockAnalyzerBlocks, FootnotesOneUnderTheOtherAreParagraphsOfTheirOwn)
{
    // As an office suite sets them, each number right before its text; and raised and small, each
    // note of two lines.
    const auto plain = A::blocks({spanning("1", 57, 61, 68, 8.5), spanning("Figures for the southern districts follow.", 61.1, 257, 68, 8.5),
                                  spanning("2", 57, 61, 58.5, 8.5), spanning("Survey carried out by an institute in October.", 61.1, 256, 58.5, 8.5)});
    EXPECT_EQ(texts(plain), (std::vector<std::string>{"1Figures for the southern districts follow.",
                                                      "2Survey carried out by an institute in October."}));
    const auto raised = A::blocks({spanning("3", 72, 75, 104, 6), spanning("The figures are those of the annual report, which", 77, 300, 100, 8),
                                   spanning("counts only the full years and", 72, 300, 90, 8),
                                   spanning("4", 72, 75, 84, 6), spanning("The survey was carried out by an institute of", 77, 300, 80, 8),
                                   spanning("the university in October.", 72, 180, 70, 8)});
    ASSERT_EQ(raised.size(), 2u) << ::testing::PrintToString(texts(raised));
    EXPECT_TRUE(raised[1].text().starts_with("4 The survey")) << raised[1].text();
}

TEST(TextBlockAnalyzerBlocks, ALineWithALargerRunOrABoldPhraseStaysInItsParagraph)
{
    // The second line holds a phrase in a larger size, which pushes it down; the first line has a
    // bold phrase longer than any of its other runs. One paragraph, set at its lines' own advance.
    TextObject bold = spanning("completed the replacement of", 130, 300, 700);
    bold.fontName = "Helvetica-Bold";
    const auto blocks = A::blocks({spanning("The utility", 72, 128, 700), bold, spanning("its network, two months ahead of time;", 303, 520, 700),
                                   spanning("the lamps were kept.", 72, 250, 685), spanning("Consumption fell", 253, 380, 685, 14),
                                   spanning("considerably, which the", 383, 520, 685),
                                   spanning("engineers attribute to the new pressure management and", 72, 520, 672.5),
                                   spanning("the campaign.", 72, 150, 660.5)});
    ASSERT_EQ(blocks.size(), 1u) << ::testing::PrintToString(texts(blocks));
    EXPECT_EQ(blocks[0].lines.size(), 4u);
    EXPECT_DOUBLE_EQ(blocks[0].lineAdvance, 12);
}

TEST(TextBlockAnalyzerBlocks, NumberedListItemsAreBlocksOfTheirOwn)
{
    // Short numbered items, their labels in the text or objects of their own, and an item of two
    // lines: each item is one block.
    struct Case {
        const char* name;
        std::vector<TextObject> objects;
    };
    const Case cases[] = {
        {"labels in the text",
         {spanning("1. Budget review for the year", 72, 200, 700), spanning("2. Hiring plan for the second half", 72, 230, 688),
          spanning("of the year", 84, 130, 676), spanning("3. Office move", 72, 140, 664)}},
        {"labels apart",
         {spanning("1.", 72, 80, 700), spanning("Budget review for the year", 90, 200, 700), spanning("2.", 72, 80, 688),
          spanning("Hiring plan for the second half", 90, 230, 688), spanning("of the year", 90, 130, 676),
          spanning("3.", 72, 80, 664), spanning("Office move", 90, 140, 664)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<TextObject> objects = c.objects;
        for (size_t i = 0; i < objects.size(); ++i)
            objects[i].objectIndex = int(i);
        const auto blocks = A::blocks(objects);
        ASSERT_EQ(blocks.size(), 3u) << ::testing::PrintToString(texts(blocks));
        EXPECT_TRUE(blocks[0].text().starts_with("1.")) << blocks[0].text();
        EXPECT_TRUE(blocks[1].text().starts_with("2.")) << blocks[1].text();
        EXPECT_EQ(blocks[1].lines.size(), 2u);
        EXPECT_TRUE(blocks[2].text().starts_with("3.")) << blocks[2].text();
    }
}

// --- A real page ---

std::string line(const std::string& font, double size, double x, double y, const std::string& text)
{
    return "BT " + font + " " + std::to_string(size) + " Tf " + std::to_string(x) + " " + std::to_string(y) +
           " Td " + test::pdfLiteral(text) + " Tj ET\n";
}

TEST(TextBlockAnalyzerBlocks, TwoColumnPageReadFromAPdf)
{
    std::string content;
    content += line("/F4", 18, 72, 740, "Quarterly Notes");
    // Left column: a paragraph with a word broken over two lines, then a bulleted list.
    content += line("/F3", 10, 72, 700, "The committee met on Tuesday to dis-");
    content += line("/F3", 10, 72, 688, "cuss the budget and the plans for the");
    content += line("/F3", 10, 72, 676, "coming year.");
    content += line("/F3", 10, 72, 652, "\x95 Budget review");
    content += line("/F3", 10, 72, 640, "\x95 Hiring plan for the second half of");
    content += line("/F3", 10, 84, 628, "the year");
    content += line("/F3", 10, 72, 616, "\x95 Office move");
    // Right column: a justified paragraph and a centred caption.
    content += line("/F3", 10, 320, 700, "Sales rose in every region and");
    content += line("/F3", 10, 320, 688, "costs fell for a third quarter");
    content += line("/F3", 10, 320, 676, "in a row, which leaves a large");
    content += line("/F3", 10, 320, 664, "reserve.");
    content += line("/F3", 10, 392, 600, "Figure 1: totals");
    content += line("/F3", 10, 413, 588, "by region");

    const std::string resources =
        "<< /Font << /F3 << /Type /Font /Subtype /Type1 /BaseFont /Courier /Encoding /WinAnsiEncoding >>"
        " /F4 << /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold /Encoding /WinAnsiEncoding >> >> >>";
    const auto bytes = test::makePdf({test::PageSpec{content, 612, 792, resources, {}}});
    auto document = EngineDocument::open(bytes);
    const auto objects = document->page(0)->textObjects();
    ASSERT_EQ(objects.size(), 14u);

    const auto blocks = A::blocks(objects);
    expectBlockInvariants(blocks);
    const struct {
        const char* text;
        TextAlignment alignment;
        size_t lineCount;
    } expected[] = {
        {"Quarterly Notes", TextAlignment::left, 1},
        {"The committee met on Tuesday to discuss the budget and the plans for the coming year.",
         TextAlignment::left, 3},
        {"\xE2\x80\xA2 Budget review", TextAlignment::left, 1},
        {"\xE2\x80\xA2 Hiring plan for the second half of the year", TextAlignment::left, 2},
        {"\xE2\x80\xA2 Office move", TextAlignment::left, 1},
        {"Sales rose in every region and costs fell for a third quarter in a row, which leaves a large reserve.",
         TextAlignment::justified, 4},
        {"Figure 1: totals by region", TextAlignment::center, 2},
    };
    ASSERT_EQ(blocks.size(), std::size(expected)) << ::testing::PrintToString(texts(blocks));
    for (size_t i = 0; i < blocks.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(blocks[i].id, int(i));
        EXPECT_EQ(blocks[i].text(), expected[i].text);
        EXPECT_EQ(blocks[i].alignment, expected[i].alignment);
        EXPECT_EQ(blocks[i].lines.size(), expected[i].lineCount);
    }
    EXPECT_EQ(blocks[0].styles.size(), 1u);
    EXPECT_EQ(blocks[0].styles[0].fontName, "Helvetica-Bold");
    EXPECT_TRUE(blocks[0].styles[0].isBold());
    EXPECT_EQ(blocks[0].styles[0].size, 18);
    EXPECT_NEAR(blocks[1].lineAdvance, 12, 1e-9);
    EXPECT_EQ(blocks[1].styles[0].fontName, "Courier");

    // Every taking-part object is in exactly one block.
    std::multiset<int> seen;
    for (const TextBlock& b : blocks)
        for (const TextObject& o : b.objects())
            seen.insert(o.objectIndex);
    EXPECT_EQ(seen.size(), objects.size());
    EXPECT_EQ(std::set<int>(seen.begin(), seen.end()).size(), objects.size());
}

}  // namespace
}  // namespace tolva

namespace tolva {
namespace {

namespace A = TextBlockAnalyzer;

TextObject placed(const std::string& text, double left, double right, double y, double size = 10)
{
    TextObject o;
    o.text = text;
    o.fontSize = size;
    o.matrix = Matrix::translation(left, y);
    o.bounds = Rect(left, y - 0.2 * size, right - left, size);
    o.fontName = "Helvetica";
    o.familyName = "Helvetica";
    return o;
}

// Office suites write a line-end hyphen as an object of its own right after the word's first half,
// and the text page may give that half a trailing space: the word is still one word.
TEST(TextBlockAnalyzerFaults, AHyphenObjectAfterTheWordJoinsIt)
{
    const auto blocks = [](const std::string& half, double halfEnd, double hyphenAt, const std::string& next) {
        TextObject word = placed("reaches the edge and is distri" + half, 72, halfEnd, 700);
        word.advanceEnd = 466;
        return A::blocks({placed("The opening line of the paragraph goes", 72, 472, 712), word,
                          placed("-", hyphenAt, hyphenAt + 4, 700), placed(next, 72, 300, 688)});
    };
    const std::string start = "The opening line of the paragraph goes reaches the edge and is ";
    EXPECT_EQ(blocks("", 465, 466, "buted")[0].text(), start + "distributed");
    EXPECT_EQ(blocks(" ", 465, 466.5, "buted")[0].text(), start + "distributed");
    // A capital after the break, or a real gap before the hyphen, is no broken word.
    EXPECT_EQ(blocks("", 465, 466, "Buted")[0].text(), start + "distri- Buted");
    EXPECT_EQ(blocks("", 460, 468, "buted")[0].text(), start + "distri - buted");
}

// Justified lines beside a picture end well before the column's edge, which a full-width line
// elsewhere sets: they reach a common edge of their own and are no hard line breaks.
TEST(TextBlockAnalyzerFaults, JustifiedLinesMeasureAgainstTheirOwnEdge)
{
    std::vector<TextObject> objects = {placed("A full-width line of text reaching the right margin.", 72, 540, 760),
                                       placed("Beside the picture the lines of the", 72, 340, 700),
                                       placed("paragraph end at a common edge far", 72, 340.5, 688),
                                       placed("from the margin, all of them. And the", 72, 339.8, 676),
                                       placed("last one is short.", 72, 160, 664)};
    const auto blocks = A::blocks(objects);
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[1].alignment, TextAlignment::justified);
    EXPECT_EQ(blocks[1].text(), "Beside the picture the lines of the paragraph end at a common edge far from the "
                                "margin, all of them. And the last one is short.");
}

TEST(TextBlockAnalyzerFaults, LinesSetDifferentlyDoNotJoin)
{
    // Right-aligned header lines right above a full-width line: an address's lines, each a paragraph.
    const auto header = A::blocks({placed("Harbour Lane 12", 460, 540, 760), placed("4021 Eastbridge", 462, 540, 748),
                                   placed("Telephone 0471 55 83 20", 420, 540, 736),
                                   placed("Training opportunities for apprentices were extended to include", 72, 540, 724),
                                   placed("electrical engineering and information technology.", 72, 400, 712)});
    EXPECT_EQ(texts(header), (std::vector<std::string>{
                                 "Harbour Lane 12", "4021 Eastbridge", "Telephone 0471 55 83 20",
                                 "Training opportunities for apprentices were extended to include electrical "
                                 "engineering and information technology."}));

    // A bold heading right above its paragraph, reaching as far as the paragraph's lines.
    TextObject heading = placed("Maintenance and renewal of the pumping stations in the north", 72, 500, 760, 11);
    heading.fontName = "Helvetica-Bold";
    const auto headed = A::blocks({heading, placed("Maintenance expenditure remained within the approved", 72, 500, 747),
                                   placed("budget of the year.", 72, 200, 735)});
    ASSERT_EQ(headed.size(), 2u);
    EXPECT_EQ(headed[1].text(), "Maintenance expenditure remained within the approved budget of the year.");

    // A table's last row and the paragraph under it: the paragraph crosses the row's other cells.
    const auto table = A::blocks({placed("3.4", 72, 86, 700), placed("Training and apprenticeships", 200, 330, 700),
                                  placed("158,750", 380, 414, 700),
                                  placed("Customer satisfaction, measured by the independent survey", 72, 540, 688),
                                  placed("institute, reached its highest level.", 72, 300, 676)});
    EXPECT_EQ(texts(table), (std::vector<std::string>{
                                "3.4", "Training and apprenticeships", "158,750",
                                "Customer satisfaction, measured by the independent survey institute, reached "
                                "its highest level."}));
}

// A word space needs a real gap between where one text as set ends and the next begins: a quote in
// another font right before a word is no word of its own, though the glyphs' ink is apart.
TEST(TextBlockAnalyzerFaults, TouchingObjectsGetNoWordSpace)
{
    TextObject open = placed("\u201C", 72, 75, 700);
    open.advanceEnd = 76.4;
    TextObject word = placed("?1", 77, 86, 700);
    word.matrix.e = 76.4;  // its origin, where the quote's advance ends; the ink starts later
    word.advanceEnd = 88;
    TextObject close = placed("\u201D", 88.6, 91, 700);
    close.matrix.e = 88;
    EXPECT_EQ(A::lineText(A::makeLine({open, word, close})), "\u201C?1\u201D");

    // Two words set a space apart.
    EXPECT_EQ(A::lineText(A::makeLine({placed("two", 72, 88, 700), placed("words", 91, 115, 700)})), "two words");
}

TEST(TextBlockAnalyzerFaults, ReportPageOfAnOfficeSuite)
{
    // LibreOffice's export of scripts/corpus/office_documents.py's fixture page.
    const auto doc = EngineDocument::open(test::readFile(std::string(TOLVA_TEST_DATA_DIR) + "/office/report-page.pdf"));
    EXPECT_EQ(texts(A::blocks(doc->page(0)->textObjects())),
              (std::vector<std::string>{
                  "Harbour Lane 12", "4021 Eastbridge", "Telephone 0471 55 83 20",
                  "Training opportunities for apprentices were extended to include electrical engineering and "
                  "information technology. Eleven young professionals completed their qualification successfully, "
                  "and nine of them accepted per",
                  "Annual Report of the Water Utility",
                  "Maintenance and renewal",
                  "Maintenance expenditure remained within the approved budget, although unexpected corrosion in "
                  "three pumping stations required extraordinary interventions. The supervisory board therefore "
                  "recommends establishing a contingency reserve for infrastructure rehabilitation, financed through "
                  "a moderate adjustment of the connection charges for commercial customers.",
                  "Digitalisation of the metering infrastructure progressed more slowly than anticipated, because the "
                  "manufacturer of the communication modules could not deliver the required quantities. Approximately "
                  "fourteen thousand smart meters have been installed so far, representing roughly one third of the "
                  "connections planned for the entire programme.",
                  "Item", "1.1", "Description", "Maintenance of pumping stations", "Amount", "1,240,000"}));
}

// PDFium reports the weight from the stem width; names and flags know better.
TEST(TextObjectFaults, WeightFromTheNameAndFlagsFirst)
{
    const struct {
        const char* name;
        int flags;
        int reported;
        int weight;
    } cases[] = {
        {"ABCDEF+TimesNewRomanPSMT", 34, 792, 400},  // a regular Times subset reported heavy
        {"NimbusRomNo9L-Regu", 34, 700, 400},
        {"Arial,Bold", 32, 400, 700},
        {"TimesNewRomanPS-BoldMT", 34, 400, 700},
        {"CMBX10", 4, 700, 700},                    // says nothing: the reported weight
        {"CMR10", 4, 345, 345},
        {"Foo", 32 | (1 << 18), 400, 700},            // ForceBold
        {"Foo", 32, 820, 820},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextObject::weightFromNameAndFlags(c.name, c.flags, c.reported), c.weight) << c.name;

    // Read from a page: a regular Times subset whose stem width makes PDFium report 792.
    const std::string font = "<< /Type /Font /Subtype /TrueType /BaseFont /ABCDEF+TimesNewRomanPSMT /Encoding"
                             " /WinAnsiEncoding /FontDescriptor << /Type /FontDescriptor /FontName"
                             " /ABCDEF+TimesNewRomanPSMT /Flags 34 /FontBBox [0 -200 1000 900] /ItalicAngle 0"
                             " /Ascent 891 /Descent -216 /CapHeight 662 /StemV 163 >> >>";
    const auto doc = EngineDocument::open(
        test::makePdf({{"BT /F1 12 Tf 72 700 Td (Regular text) Tj ET", 612, 792, "<< /Font << /F1 " + font + " >> >>", {}}}));
    const auto objects = doc->page(0)->textObjects();
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0].weight, 400);
    EXPECT_FALSE(TextStyle(objects[0]).isBold());
}

}  // namespace
}  // namespace tolva
