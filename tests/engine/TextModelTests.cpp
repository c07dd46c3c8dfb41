/*
 * Checks the value types that describe extracted text: how a style is derived from a text object,
 * how alignments convert to and from strings, and what a block computes from its lines and runs.
 * The style and block tests build their objects through one small helper, then compare derived
 * values, equality and hashes. Tests share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <unordered_set>

#include "engine/TextBlock.h"
#include "engine/TextStyle.h"

namespace tolva {
namespace {

// Only the font size and matrix vary between callers; the text is a fixed "x" and the remaining
// fields keep their defaults until a test sets them.
TextObject objectWith(double fontSize, Matrix matrix)
{
    TextObject o;
    o.text = "x";
    o.fontSize = fontSize;
    o.matrix = matrix;
    return o;
}

// Effective size is the font size times hypot(c, d), rounded to one decimal. In the first row 10 x
// 1.196 = 11.96, which gives 12.0. The sign of the font size survives, since hypot is never
// negative.
TEST(TextStyle, SizeIsTheEffectiveSizeRoundedHalfAwayFromZero)
{
    const struct {
        double fontSize;
        Matrix matrix;
        double size;
    } cases[] = {
        {10, {1, 0, 0, 1.196, 0, 0}, 12.0},
        {10, {1, 0, 0, 0.925, 0, 0}, 9.3},                        // 92.5 goes up to 93
        {10, {1, 0, 0, double(0.925f), 0, 0}, 9.3},               // a float32 matrix value widened
        {-9.25, {1, 0, 0, 1, 0, 0}, -9.3},                        // away from zero below zero too
        {11.96, {1, 0, 0, 1, 0, 0}, 12.0},
        {12.04, {1, 0, 0, 1, 0, 0}, 12.0},
        {10, {0, 1, -1, 0, 0, 0}, 10.0},                          // rotated: hypot(c, d)
        {2, {3, 0, 3, 4, 0, 0}, 10.0},                            // skewed: hypot(3, 4) x 2
        {0, {1, 0, 0, 1, 0, 0}, 0.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(TextStyle(objectWith(c.fontSize, c.matrix)).size, c.size) << c.fontSize;
}

TEST(TextStyle, CopiesTheObjectAndComparesAllSevenFields)
{
    // The default matrix has to leave the size unscaled, or the 12.0 expected below would not come
    // out of 11.96.
    TextObject o = objectWith(11.96, {});
    o.fontName = "ABCDEF+Helvetica";
    o.familyName = "Helvetica";
    o.fillColor = {10, 20, 30, 255};
    o.weight = 700;
    o.isItalic = true;
    o.renderMode = 2;
    const TextStyle style(o);
    EXPECT_EQ(style, TextStyle("ABCDEF+Helvetica", "Helvetica", 12.0, RGBA{10, 20, 30, 255}, 700, true, 2));
    EXPECT_EQ(style.cleanFontName(), "Helvetica");

    TextObject other = o;
    other.fontSize = 12.04;
    EXPECT_EQ(TextStyle(other), style);  // 11.96 and 12.04 both round to 12.0

    // Applies one change to a fresh copy, so every style in the loop below differs from the
    // original in a single field. An equality operator that skipped that field would fail there.
    const auto differing = [&](auto change) {
        TextStyle s = style;
        change(s);
        return s;
    };
    // The first case sets the very name that cleanFontName() returns, which shows that equality
    // uses the full name, prefix included.
    for (const TextStyle& s : {differing([](TextStyle& s) { s.fontName = "Helvetica"; }),
                               differing([](TextStyle& s) { s.familyName = "Arial"; }),
                               differing([](TextStyle& s) { s.size = 12.1; }),
                               differing([](TextStyle& s) { s.color.a = 254; }),
                               differing([](TextStyle& s) { s.weight = 400; }),
                               differing([](TextStyle& s) { s.isItalic = false; }),
                               differing([](TextStyle& s) { s.renderMode = 0; })})
        EXPECT_NE(s, style);

    // Equal values hash alike, also a size of -0.0 against 0.0.
    TextStyle zero = style, negativeZero = style;
    // The two zeros compare equal but differ in their sign bit, so a hash over the raw bytes would
    // separate equal styles and break unordered containers.
    zero.size = 0.0;
    negativeZero.size = -0.0;
    ASSERT_EQ(zero, negativeZero);
    EXPECT_EQ(std::hash<TextStyle>{}(zero), std::hash<TextStyle>{}(negativeZero));
}

TEST(TextStyle, BoldByWeightOrName)
{
    // Either condition is enough: a weight of at least 600, or "bold" in any letter case within
    // the name. Hence 599 fails with a plain name, while 0 passes with "boldItalic".
    const struct {
        const char* name;
        int weight;
        bool bold;
    } cases[] = {
        {"Anything", 600, true},
        {"ABCDEF+Helvetica-Bold", 400, true},
        {"Helvetica", 599, false},
        {"TimesNewRomanPS-BOLDMT", 400, true},
        {"Arial-boldItalic", 0, true},
        {"Bold+Sans", 400, true},       // not a subset prefix: the name is searched as it stands
        {"BOLDAB+Sans", 400, false},     // the prefix is removed before the search
        {"", 400, false},
    };
    for (const auto& c : cases) {
        TextStyle s;
        s.fontName = c.name;
        s.weight = c.weight;
        EXPECT_EQ(s.isBold(), c.bold) << c.name << " " << c.weight;
    }
}

TEST(TextAlignment, RawValuesAreExactCaseNames)
{
    // std::pair deduces const char* from each literal despite their different lengths, which gives
    // the list one element type.
    for (auto [alignment, raw] : {std::pair{TextAlignment::left, "left"}, std::pair{TextAlignment::right, "right"},
                                  std::pair{TextAlignment::center, "center"},
                                  std::pair{TextAlignment::justified, "justified"}}) {
        EXPECT_EQ(rawValue(alignment), raw);
        EXPECT_EQ(textAlignmentFromRawValue(raw), alignment);
    }
    // Parsing neither trims, folds case nor falls back to a default; anything but an exact name
    // yields nullopt.
    for (const char* raw : {"Left", "LEFT", "center ", " center", "", "centre", "justify"})
        EXPECT_EQ(textAlignmentFromRawValue(raw), std::nullopt) << raw;
}

TEST(TextBlock, DerivedValues)
{
    TextBlock empty;
    // The frame's top is its y plus its height, 20 + 30 = 50, as y grows upwards.
    empty.frame = Rect(10, 20, 100, 30);
    EXPECT_EQ(empty.firstBaseline(), 50);  // no lines: the top of the frame
    EXPECT_EQ(empty.text(), "");
    EXPECT_TRUE(empty.objects().empty());

    TextObject a = objectWith(10, {}), b = objectWith(10, {}), c = objectWith(10, {});
    a.objectIndex = 1;
    b.objectIndex = 2;
    c.objectIndex = 3;
    TextBlock block;
    // The first line's baseline of 700 lies inside its rectangle, which spans 698 to 708, so the
    // check tells the baseline apart from either edge.
    block.lines = {TextLine{{a, b}, 700, Rect(72, 698, 50, 10), 10, 300},
                   TextLine{{c}, 688, Rect(72, 686, 50, 10), 10, 300}};
    // Block text joins the runs without separators, and an empty run adds nothing. The objects all
    // hold "x", so text taken from the lines would not match.
    block.runs = {{"Hello ", 0}, {"", 1}, {"world", 0}};
    EXPECT_EQ(block.firstBaseline(), 700);
    EXPECT_EQ(block.text(), "Hello world");
    const auto objects = block.objects();
    // Stops the test on a wrong count, before the indexing below could read past the end. The
    // indices then prove line order, and object order within a line.
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_EQ(objects[0].objectIndex, 1);
    EXPECT_EQ(objects[1].objectIndex, 2);
    EXPECT_EQ(objects[2].objectIndex, 3);

    // Value semantics: equality and hashing over all fields.
    TextBlock copy = block;
    EXPECT_EQ(copy, block);
    EXPECT_EQ(std::hash<TextBlock>{}(copy), std::hash<TextBlock>{}(block));
    // Changes a field nested two levels down, so equality must descend through lines into their
    // objects.
    copy.lines[1].objects[0].text = "y";
    EXPECT_NE(copy, block);
    std::unordered_set<TextBlock> set{block, block};
    EXPECT_EQ(set.size(), 1u);
}

}  // namespace
}  // namespace tolva
