/*
 * Checks the steps that compare a page before and after an edit, using hand-written coordinates
 * and colours instead of a real document. Character origins recorded before the edit are paired
 * with the objects found afterwards, and a pair says whether the characters drifted. Other tests
 * turn page origins into offsets in an object's own space, and pair saved fill and stroke styles
 * with current objects. Both kinds of pairing walk the two lists forward and skip entries without
 * a partner, so the order of the lists matters as much as the geometry. Most tests run over a
 * table of named rows.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/LayoutRepair.h"

namespace tolva {
namespace {

using Match = LayoutRepair::OriginMatch;

// Origins along a baseline: n characters from (x, y), `advance` apart.
OriginList line(double x, double y, int n, double advance = 6)
{
    // With the default advance, line(72, 700, 3) has x at 72, 78 and 84, the numbers some rows
    // below write out by hand.
    OriginList origins;
    for (int k = 0; k < n; ++k)
        origins.push_back({x + k * advance, y});
    return origins;
}

// Moves the origins from index `from` onward and leaves the earlier ones alone. With `from` at 1
// or more the first origin stays put, so the list still pairs with its object and only the moved
// flag is at stake: shifted(line(72, 640, 3), 1, 0.5) has x at 72, 78.5 and 84.5.
OriginList shifted(OriginList origins, size_t from, double dx)
{
    for (size_t k = from; k < origins.size(); ++k)
        origins[k].x += dx;
    return origins;
}

// Pairing goes by character count and by the distance between first origins; the remaining origins
// decide only whether the object moved. The cursor passes an object once it is paired or skipped
// over by a later pair. In the forward-only row the list at 680 takes the second object, so
// nothing is left for the list at 700. In the twins row the first list takes the object at 700.5,
// though the next one fits exactly.
TEST(LayoutRepair, MatchesBeforeListsToObjectsAfterTheRewrite)
{
    // Comparisons with NaN are false, so a distance test must be written to reject it rather than
    // let it through.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* name;
        std::vector<OriginList> before;
        OriginSnapshot after;
        // A match holds the position in `before`, the position in `after` and the moved flag. The
        // second number is not the object index: in the first row object 3 is reported as 1.
        std::vector<Match> expected;
    } cases[] = {
        {"unchanged objects match in order and need nothing",
         {line(72, 700, 5), line(72, 680, 3)},
         {{0, line(72, 700, 5)}, {3, line(72, 680, 3)}},
         {{0, 0, false}, {1, 1, false}}},
        {"a drift just over 0.02 is a move, one just under is not",
         {line(72, 700, 4), line(72, 680, 4)},
         {{0, shifted(line(72, 700, 4), 3, 0.021)}, {1, shifted(line(72, 680, 4), 1, 0.019)}},
         {{0, 0, true}, {1, 1, false}}},
        {"a vertical drift counts as well",
         {line(72, 700, 3)},
         {{0, {{72, 700}, {78, 700.5}, {84, 700}}}},
         {{0, 0, true}}},
        {"single characters and empty lists are never matched",
         {line(72, 700, 1), {}, line(72, 660, 2)},
         {{0, line(72, 700, 1)}, {1, line(72, 660, 2)}},
         {{2, 1, false}}},
        {"a different character count is another object",
         {line(72, 700, 4)},
         {{0, line(72, 700, 5)}, {1, line(72, 700, 4)}},
         {{0, 1, false}}},
        {"first origins 4 points apart are different objects, 3.99 apart the same",
         {line(72, 700, 3), line(72, 600, 3)},
         {{0, line(76, 700, 3)}, {1, line(72, 603.99, 3)}},
         {{1, 1, true}}},
        {"a list without a partner leaves the cursor for the lists after it",
         {line(300, 300, 3), line(72, 700, 3), line(72, 680, 3)},
         {{0, line(72, 700, 3)}, {1, line(72, 680, 3)}},
         {{1, 0, false}, {2, 1, false}}},
        {"twins match in page order, the first unmatched one after the cursor wins",
         {line(72, 700, 3), line(72, 700, 3)},
         {{4, line(72, 700.5, 3)}, {7, line(72, 700, 3)}},
         {{0, 0, true}, {1, 1, false}}},
        {"the cursor only moves forward: an object passed over is not found again",
         {line(72, 680, 3), line(72, 700, 3)},
         {{0, line(72, 700, 3)}, {1, line(72, 680, 3)}},
         {{0, 1, false}}},
        {"objects the edit removed simply have no list, the rest still match",
         {line(72, 700, 3), line(72, 640, 3)},
         {{0, line(72, 700, 3)}, {1, line(200, 500, 9)}, {2, shifted(line(72, 640, 3), 1, 0.5)}},
         {{0, 0, false}, {1, 2, true}}},
        {"an empty after list matches nothing",
         {line(72, 700, 3)},
         {},
         {}},
        {"a non-finite origin never matches",
         {line(72, 700, 3)},
         {{0, {{nan, 700}, {78, 700}, {84, 700}}}},
         {}},
    };
    // EXPECT_EQ does not stop the loop, so a failing row is reported by name and the rows after it
    // still run.
    for (const auto& c : cases)
        EXPECT_EQ(LayoutRepair::matchOrigins(c.before, c.after), c.expected) << c.name;
}

TEST(LayoutRepair, BeforeListLeavesOutTheEditedObjects)
{
    const OriginSnapshot snapshot = {{1, line(72, 700, 2)}, {4, line(72, 680, 3)}, {6, line(72, 660, 4)}};
    EXPECT_EQ(LayoutRepair::beforeList(snapshot), (std::vector<OriginList>{line(72, 700, 2), line(72, 680, 3),
                                                                           line(72, 660, 4)}));
    // The second argument holds object indexes, not positions: 4 removes the middle list, and 9,
    // which the snapshot lacks, is ignored.
    EXPECT_EQ(LayoutRepair::beforeList(snapshot, {4, 9}),
              (std::vector<OriginList>{line(72, 700, 2), line(72, 660, 4)}));
}

// The result has one offset fewer than there are origins, because the first character is the
// starting point and gets none.
TEST(LayoutRepair, OffsetsAreMeasuredInTheObjectsOwnSpace)
{
    // A missing result or a wrong number of offsets counts as a mismatch. The tolerance absorbs
    // the rounding to float.
    const auto near = [](const std::optional<std::vector<float>>& got, const std::vector<float>& want) {
        if (!got || got->size() != want.size())
            return false;
        for (size_t i = 0; i < want.size(); ++i) {
            if (std::abs((*got)[i] - want[i]) > 1e-4)
                return false;
        }
        return true;
    };
    const OriginList origins = {{100, 700}, {106, 700}, {115, 700}};
    // Translation only: page distances.
    EXPECT_TRUE(near(LayoutRepair::positionOffsets(Matrix::translation(100, 700), origins), {6, 15}));
    // A text matrix scaled by 2: half the page distance in the object's space.
    EXPECT_TRUE(near(LayoutRepair::positionOffsets({2, 0, 0, 2, 100, 700}, origins), {3, 7.5}));
    // Rotated by 90 degrees: the baseline runs up the page.
    const OriginList up = {{300, 100}, {300, 106}, {300, 115}};
    // This matrix maps (x, y) to (300 - y, 100 + x), so the page point (300, 106) comes from (6,
    // 0) in the object's space. Taking page x distances would give zeros here.
    EXPECT_TRUE(near(LayoutRepair::positionOffsets({0, 1, -1, 0, 300, 100}, up), {6, 15}));
}

TEST(LayoutRepair, NoOffsetsForBrokenMatricesOrOrigins)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Sound origins, so that in the rows using them only the matrix can be the reason for the
    // refusal.
    const OriginList good = line(72, 700, 3);
    const struct {
        const char* name;
        Matrix matrix;
        OriginList origins;
    } cases[] = {
        {"singular matrix", {1, 0, 0, 0, 72, 700}, good},
        {"all-zero matrix", {0, 0, 0, 0, 0, 0}, good},
        {"nearly singular matrix", {1e-7, 0, 0, 1e-7, 72, 700}, good},
        {"NaN in the matrix", {nan, 0, 0, 1, 72, 700}, good},
        {"infinite translation", {1, 0, 0, 1, inf, 700}, good},
        {"NaN origin", Matrix::translation(72, 700), {{72, 700}, {nan, 700}}},
        {"infinite origin", Matrix::translation(72, 700), {{72, 700}, {inf, 700}}},
        {"offset beyond a float", {1e-5, 0, 0, 1e-5, 0, 0}, {{0, 0}, {1e300, 0}}},
        {"one origin", Matrix::identity(), {{72, 700}}},
        {"no origins", Matrix::identity(), {}},
    };
    // The result must be absent, not an empty list. In the float row 1e300 / 1e-5 = 1e305 is still
    // a finite double but far above the largest float, about 3.4e38, so the range has to be
    // checked before narrowing.
    for (const auto& c : cases)
        EXPECT_FALSE(LayoutRepair::positionOffsets(c.matrix, c.origins).has_value()) << c.name;
}

// Channels are judged one by one, alpha included: four differences of 2 are still the same colour,
// while a single difference of 3 is not. A colour missing on either side never counts as a
// difference.
TEST(LayoutRepair, ColoursDifferOnlyBeyondTwo)
{
    const struct {
        std::optional<RGBA> first, second;
        bool differ;
    } cases[] = {
        {RGBA{10, 20, 30, 255}, RGBA{10, 20, 30, 255}, false},
        {RGBA{10, 20, 30, 255}, RGBA{12, 18, 32, 253}, false},
        {RGBA{10, 20, 30, 255}, RGBA{13, 20, 30, 255}, true},
        {RGBA{10, 20, 30, 255}, RGBA{10, 20, 30, 252}, true},
        {RGBA{0, 0, 0, 255}, RGBA{255, 255, 255, 255}, true},
        {std::nullopt, RGBA{255, 0, 0, 255}, false},
        {RGBA{255, 0, 0, 255}, std::nullopt, false},
        {std::nullopt, std::nullopt, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(colorsDiffer(c.first, c.second), c.differ);
}

// The limits are exclusive. A shape shifted by 1 point or widened by 3 finds no partner, while one
// widened by 2.9 does; text may shift by 3.9 and widen by 11.9.
TEST(LayoutRepair, MatchesSavedStylesWithinTheirTypesTolerance)
{
    const RGBA red{255, 0, 0, 255}, blue{0, 0, 255, 255};
    // Stroke is absent unless given, so rows that leave it out expect no stroke change. The
    // optional wrapper lets a list hold empty slots.
    const auto style = [](int type, Rect bounds, std::optional<RGBA> fill, std::optional<RGBA> stroke = {}) {
        return std::optional<ObjectStyle>(ObjectStyle{type, bounds, fill, stroke});
    };
    using SM = LayoutRepair::StyleMatch;
    const struct {
        const char* name;
        std::vector<std::optional<ObjectStyle>> saved, current;
        // A match holds the saved position, the current position, then whether fill and stroke
        // changed. Empty slots still count towards positions, which is why the row with absent
        // slots expects 1 and 1.
        std::vector<SM> expected;
    } cases[] = {
        {"same colours match without a change",
         {style(2, {10, 10, 50, 50}, red, blue)},
         {style(2, {10, 10, 50, 50}, red, blue)},
         {{0, 0, false, false}}},
        {"changed fill and stroke are reported",
         {style(2, {10, 10, 50, 50}, red, blue)},
         {style(2, {10, 10, 50, 50}, blue, red)},
         {{0, 0, true, true}}},
        {"text tolerates 3.9 points, shapes not 1",
         {style(1, {72, 700, 100, 12}, red), style(2, {10, 10, 50, 50}, red)},
         {style(1, {75.9, 696.1, 111.9, 12}, blue), style(2, {11, 10, 50, 50}, blue)},
         {{0, 0, true, false}}},
        {"width within three times the tolerance",
         {style(2, {10, 10, 50, 50}, red), style(2, {10, 100, 50, 50}, red)},
         {style(2, {10, 10, 52.9, 50}, blue), style(2, {10, 100, 53, 50}, blue)},
         {{0, 0, true, false}}},
        {"rectangles are normalised before comparing",
         {style(2, {60, 60, -50, -50}, red)},
         {style(2, {10, 10, 50, 50}, blue)},
         {{0, 0, true, false}}},
        {"the type must agree",
         {style(3, {10, 10, 50, 50}, red)},
         {style(2, {10, 10, 50, 50}, blue)},
         {}},
        {"a removed object's style does not block the ones after it",
         {style(2, {10, 10, 50, 50}, red), style(2, {200, 10, 50, 50}, red)},
         {style(2, {200, 10, 50, 50}, blue)},
         {{1, 0, true, false}}},
        {"absent slots on either side are skipped, positions stay object indexes",
         {std::nullopt, style(2, {200, 10, 50, 50}, red)},
         {std::nullopt, style(2, {200, 10, 50, 50}, blue)},
         {{1, 1, true, false}}},
        {"a pattern fill (absent) is never a change",
         {style(2, {10, 10, 50, 50}, std::nullopt, blue)},
         {style(2, {10, 10, 50, 50}, red, blue)},
         {{0, 0, false, false}}},
        {"a colour within 2 is no change",
         {style(1, {72, 700, 100, 12}, RGBA{100, 100, 100, 255})},
         {style(1, {72, 700, 100, 12}, RGBA{102, 98, 100, 255})},
         {{0, 0, false, false}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LayoutRepair::matchStyles(c.saved, c.current), c.expected) << c.name;
}

}  // namespace
}  // namespace tolva
