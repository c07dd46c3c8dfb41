/*
 * Pairs what a page held before a rewrite with what it holds afterwards, and works out what
 * differs and where characters belong. Both matchers move a forward cursor through the later list,
 * so pairs never cross and no later entry is used twice. Nothing is written to a page here:
 * indexes, flags and offsets are handed back to the caller.
 */
#include "engine/LayoutRepair.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace tolva {
namespace {

double distance(const Point& p, const Point& q)
{
    return std::hypot(p.x - q.x, p.y - q.y);
}

}  // namespace

std::vector<OriginList> LayoutRepair::beforeList(const OriginSnapshot& snapshot, const std::set<int>& leftOut)
{
    std::vector<OriginList> lists;
    lists.reserve(snapshot.size());
    for (const ObjectOrigins& entry : snapshot) {
        if (!leftOut.contains(entry.objectIndex))
            lists.push_back(entry.origins);
    }
    return lists;
}

std::vector<LayoutRepair::OriginMatch> LayoutRepair::matchOrigins(const std::vector<OriginList>& before,
                                                                  const OriginSnapshot& after)
{
    std::vector<OriginMatch> matches;
    size_t cursor = 0;
    for (size_t b = 0; b < before.size(); ++b) {
        const OriginList& expected = before[b];
        const size_t n = expected.size();
        // A single character has nothing to keep in place relative to itself.
        if (n < 2 || cursor >= after.size())
            continue;
        size_t found = after.size();
        for (size_t a = cursor; a < after.size(); ++a) {
            // The count is compared first: n is at least 2 here, so an empty candidate is turned
            // away before its element 0 is read.
            const OriginList& candidate = after[a].origins;
            // A non-finite origin compares false here and so never matches.
            if (candidate.size() == n && distance(candidate[0], expected[0]) < kSameObjectDistance) {
                found = a;
                break;
            }
        }
        if (found == after.size())
            continue;
        // With a partner found at 2, the next list is searched from 3 on. A list without one
        // leaves the cursor alone, so a vanished object costs only its own pair.
        cursor = found + 1;
        const OriginList& actual = after[found].origins;
        bool isMoved = false;
        // An object whose first origin is 3 points off is still paired, being under 4, but counts
        // as moved.
        for (size_t k = 0; k < n && !isMoved; ++k)
            isMoved = distance(actual[k], expected[k]) > kMovedDistance;
        matches.push_back({b, found, isMoved});
    }
    return matches;
}

std::optional<std::vector<float>> LayoutRepair::positionOffsets(const Matrix& objectMatrix, const OriginList& origins)
{
    if (origins.size() < 2 || !objectMatrix.isInvertible())
        return std::nullopt;
    const Matrix inverse = objectMatrix.inverted();
    if (!inverse.isFinite())
        return std::nullopt;
    // The inverse matrix takes page points back into the object's own space: under a plain scaling
    // by 2, origins at x 100 and 110 give an offset of 5.
    const double x0 = inverse.apply(origins[0]).x;
    std::vector<float> offsets;
    offsets.reserve(origins.size() - 1);
    for (size_t k = 1; k < origins.size(); ++k) {
        const double offset = inverse.apply(origins[k]).x - x0;
        // Whatever reaches PDFium must be a finite float: it is written into the page as a number.
        if (!std::isfinite(offset) || std::abs(offset) > std::numeric_limits<float>::max())
            return std::nullopt;
        offsets.push_back(static_cast<float>(offset));
    }
    return offsets;
}

std::vector<LayoutRepair::StyleMatch> LayoutRepair::matchStyles(const std::vector<std::optional<ObjectStyle>>& saved,
                                                                const std::vector<std::optional<ObjectStyle>>& current)
{
    std::vector<StyleMatch> matches;
    size_t cursor = 0;
    for (size_t s = 0; s < saved.size(); ++s) {
        if (!saved[s])
            continue;
        const ObjectStyle& want = *saved[s];
        const double t = want.type == 1 ? kTextStyleTolerance : kOtherStyleTolerance;
        const Rect w = want.bounds.standardized();
        for (size_t c = cursor; c < current.size(); ++c) {
            if (!current[c] || current[c]->type != want.type)
                continue;
            const Rect r = current[c]->bounds.standardized();
            // The corner may shift by less than t and each side change by less than three times
            // that: for text, 4 and 12.
            if (std::abs(r.minX() - w.minX()) < t && std::abs(r.minY() - w.minY()) < t &&
                std::abs(r.width() - w.width()) < 3 * t) {
                matches.push_back({s, c, colorsDiffer(want.fill, current[c]->fill),
                                   colorsDiffer(want.stroke, current[c]->stroke)});
                cursor = c + 1;
                break;
            }
        }
    }
    return matches;
}

bool colorsDiffer(const std::optional<RGBA>& first, const std::optional<RGBA>& second)
{
    if (!first || !second)
        return false;
    // Components of 100 and 102 count as equal, 100 and 103 as different.
    const auto apart = [](uint8_t x, uint8_t y) { return std::abs(int(x) - int(y)) > LayoutRepair::kColorTolerance; };
    return apart(first->r, second->r) || apart(first->g, second->g) || apart(first->b, second->b) ||
           apart(first->a, second->a);
}

}  // namespace tolva
