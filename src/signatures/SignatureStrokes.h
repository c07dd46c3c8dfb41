#pragma once

#include <vector>

#include <QPainterPath>
#include <QPointF>

namespace tolva {

// What the signature pad records: each press-drag-release is one stroke, the points the pointer
// passed in order, in the pad's own space (points, origin at its lower-left corner, y up).
using SignatureStroke = std::vector<QPointF>;
using SignatureStrokes = std::vector<SignatureStroke>;

// How strokes are drawn, on the pad and in the saved signature alike, so that what is saved looks
// exactly like what was drawn.
namespace signatureStrokes {

constexpr double lineWidth = 2.6;  // round caps and joins
// Points nearer than this to the stroke's last point are not recorded.
constexpr double minimumPointDistance = 1.2;
// A stroke of one point is drawn as a line this long: with round caps, a dot of the line width.
constexpr double dotLength = 0.1;

// The stroke as a smooth curve through every point: the uniform Catmull-Rom spline, written as one
// cubic Bezier segment per pair of neighbours (the end points repeated); a line for two points, a
// dot's stub for one, nothing for none.
QPainterPath smoothPath(const SignatureStroke& stroke);

// Whether the pad records `point` after the stroke's last point: it has none, or the point lies at
// least the minimum distance away.
bool recordsPoint(const SignatureStroke& stroke, const QPointF& point);

// Whether some stroke has more than one point: a drawing worth saving (a click alone is not).
bool hasDrawing(const SignatureStrokes& strokes);

}  // namespace signatureStrokes
}  // namespace tolva
