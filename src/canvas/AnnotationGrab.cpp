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
    // The corner dragged stops at the page's edge: what lies beyond the page is cut off in the
    // saved file.
    const Size pageSize = geometry.displaySize();
    const double roomX = std::max(minimumWidth, pageSize.width - shown.minX());
    const double roomY = std::max(minimumHeight, pageSize.height - shown.minY());
    if (isAspectLocked(annotation)) {
        const double ratio = shown.width() / (shown.height() > 1 ? shown.height() : 1);
        // Only a real proportion is kept: a flat or broken box resizes freely rather than growing
        // without bound.
        if (std::isfinite(ratio) && ratio > 0) {
            if (width / height > ratio)
                height = width / ratio;
            else
                width = ratio * height;
            const double fits = std::min({1.0, roomX / width, roomY / height});
            width *= fits;
            height *= fits;
        }
    }
    width = std::min(width, roomX);
    height = std::min(height, roomY);
    return geometry.fromDisplay(1).apply(Rect(shown.minX(), shown.minY(), width, height));
}

Rect AnnotationGrab::keptWithin(const Rect& bounds, const Rect& box, bool keepsProportions)
{
    if (!bounds.isFinite() || !box.isFinite() || box.width() <= 0 || box.height() <= 0)
        return bounds;
    double width = bounds.width();
    double height = bounds.height();
    if (keepsProportions && width > 0 && height > 0) {
        const double fits = std::min({1.0, box.width() / width, box.height() / height});
        width *= fits;
        height *= fits;
    }
    width = std::min(width, box.width());
    height = std::min(height, box.height());
    // Shrunk about its middle, then moved in by the least.
    double x = bounds.midX() - width / 2;
    double y = bounds.midY() - height / 2;
    x = std::clamp(x, box.minX(), box.maxX() - width);
    y = std::clamp(y, box.minY(), box.maxY() - height);
    return Rect(x, y, width, height);
}

}  // namespace tolva
