#pragma once

#include <memory>

#include <QRectF>
#include <QString>

#include "engine/Geometry.h"

namespace tolva {

class PDFAnnotation;
class PDFPage;

// A press on an annotation in markup or sign mode, from the press to the release: the annotation
// follows the pointer (a move) or changes size from its handle (a resize). Also the rules of what a
// press hits: the topmost annotation within 3 points, never a link, a form field or a pop-up, and
// the handle's zone at the selected annotation's lower right corner as shown.
struct AnnotationGrab {
    enum class Kind { move, resize };

    // The handle's hit zone reaches this far from the corner, in view units (at zooms from 10 % up).
    static constexpr double handleHalfSize = 7;
    // Scales below this count as this one for the handle's zone.
    static constexpr double handleScaleFloor = 0.1;
    // An annotation is hit within this distance of its bounds (page space).
    static constexpr double hitMargin = 3;
    // Resizing never makes an annotation smaller than this (points).
    static constexpr double minimumWidth = 12;
    static constexpr double minimumHeight = 8;

    Kind kind = Kind::move;
    Point start;    // page space, where a move began
    Rect original;  // the bounds at the grab's start

    // The bounds with the pointer at the page point: `original` moved by the pointer's way, or
    // resized with the corner shown at the top left kept (also on a turned page), at least 12 x 8
    // points, stamps keeping their proportions when they have a usable one; a resize never takes
    // the corner past the page's edge.
    Rect boundsAt(const PDFAnnotation& annotation, const PDFPage& page, const Point& pagePoint) const;

    // The topmost annotation of the page that a press at the page point hits; none when none does.
    static std::shared_ptr<PDFAnnotation> hit(const PDFPage& page, const Point& pagePoint);
    // Links, form fields and pop-up notes are never selected, moved or resized.
    static bool isNeverHit(const QString& type);
    // Stamps (placed signatures among them) keep their proportions while resized.
    static bool isAspectLocked(const PDFAnnotation& annotation);
    // The bounds moved into `box` by the least, first made small enough to fit (about their middle,
    // in proportion when `keepsProportions`): a placement on the page.
    static Rect keptWithin(const Rect& bounds, const Rect& box, bool keepsProportions);
    // The square around the resize handle, in view units: centred on the lower right corner of the
    // bounds as shown (`shown`, view units), seven view units each way at zooms from 10 % up.
    static QRectF handleZone(const QRectF& shown, double scale);
};

}  // namespace tolva
