/*
 * Turns a recorded stroke into a drawable curve and holds the rules for which points are kept and
 * whether anything was drawn; the functions share no state and depend only on their arguments.
 */
#include "signatures/SignatureStrokes.h"

#include <algorithm>
#include <cmath>

namespace tolva::signatureStrokes {

QPainterPath smoothPath(const SignatureStroke& stroke)
{
    QPainterPath path;
    const size_t n = stroke.size();
    if (n == 0)
        return path;
    path.moveTo(stroke[0]);
    if (n == 1) {
        path.lineTo(stroke[0] + QPointF(dotLength, 0));
        return path;
    }
    if (n == 2) {
        path.lineTo(stroke[1]);
        return path;
    }
    // p[-1] is p[0] and p[n] is p[n-1].
    const auto at = [&](long i) { return stroke[size_t(std::clamp<long>(i, 0, long(n) - 1))]; };
    constexpr double divisor = 6;
    for (long k = 1; k < long(n); ++k) {
        // With points (0, 0), (6, 0) and (12, 6), k = 1 reads p[-1] as (0, 0), so c1 is (1, 0) and
        // c2 is (6, 0) - (12, 6) / 6 = (4, -1).
        const QPointF c1 = at(k - 1) + (at(k) - at(k - 2)) / divisor;
        const QPointF c2 = at(k) - (at(k + 1) - at(k - 1)) / divisor;
        path.cubicTo(c1, c2, at(k));
    }
    return path;
}

bool recordsPoint(const SignatureStroke& stroke, const QPointF& point)
{
    if (stroke.empty())
        return true;
    const QPointF d = point - stroke.back();
    // Exactly the minimum distance counts, also when the coordinates' rounding makes it a hair less.
    return std::hypot(d.x(), d.y()) >= minimumPointDistance - 1e-9;
}

bool hasDrawing(const SignatureStrokes& strokes)
{
    return std::ranges::any_of(strokes, [](const SignatureStroke& stroke) { return stroke.size() > 1; });
}

}  // namespace tolva::signatureStrokes
