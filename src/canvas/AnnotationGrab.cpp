#include "canvas/AnnotationGrab.h"

#include <algorithm>
#include <cmath>

#include "pdf/PDFAnnotation.h"
#include "pdf/PDFPage.h"

namespace tolva {

bool AnnotationGrab::isNeverHit(const QString& type)
{
    return type == QLatin1String(PDFAnnotation::linkType) || type == QLatin1String(PDFAnnotation::widgetType) ||
           type == QLatin1String(PDFAnnotation::popupType);
}

bool AnnotationGrab::isAspectLocked(const PDFAnnotation& annotation)
{
    return annotation.type() == QLatin1String(PDFAnnotation::stampType);
}

std::shared_ptr<PDFAnnotation> AnnotationGrab::hit(const PDFPage& page, const Point& pagePoint)
{
    const auto annotations = page.annotations();
    for (auto it = annotations.rbegin(); it != annotations.rend(); ++it) {
        if (isNeverHit((*it)->type()))
            continue;
        const Rect bounds = (*it)->bounds();
        const Rect zone(bounds.minX() - hitMargin, bounds.minY() - hitMargin, bounds.width() + 2 * hitMargin,
                        bounds.height() + 2 * hitMargin);
        if (zone.contains(pagePoint))
            return *it;
    }
    return nullptr;
}

QRectF AnnotationGrab::handleZone(const QRectF& shown, double scale)
{
    if (shown.isNull())
        return {};
    // Below 10 % the zone keeps its size in points, so that a small annotation can still be caught.
    const double half = handleHalfSize * scale / std::max(handleScaleFloor, scale);
    const QPointF corner = shown.bottomRight();
    return QRectF(corner.x() - half, corner.y() - half, 2 * half, 2 * half);
}

Rect AnnotationGrab::boundsAt(const PDFAnnotation& annotation, const PDFPage& page, const Point& pagePoint) const
{
    if (kind == Kind::move)
        return original.offsetBy(pagePoint.x - start.x, pagePoint.y - start.y);
    // Worked out as the page is shown (turned by its rotation, y downwards, in points), so that the
    // corner shown at the top left stays and the handle follows the pointer on a turned page too.
    const PDFPageGeometry geometry = page.geometry();
    const Matrix toShown = geometry.toDisplay(1);
    const Rect shown = toShown.apply(original);
    const Point pointer = toShown.apply(pagePoint);
    double width = std::max(minimumWidth, pointer.x - shown.minX());
    double height = std::max(minimumHeight, pointer.y - shown.minY());
    if (isAspectLocked(annotation)) {
        const double ratio = shown.width() / (shown.height() > 1 ? shown.height() : 1);
        // Only a real proportion is kept: a flat or broken box resizes freely rather than growing
        // without bound.
        if (std::isfinite(ratio) && ratio > 0) {
            if (width / height > ratio)
                height = width / ratio;
            else
                width = ratio * height;
        }
    }
    return geometry.fromDisplay(1).apply(Rect(shown.minX(), shown.minY(), width, height));
}

}  // namespace tolva
