/*
 * Works out the geometry of one page thumbnail and paints it. The picture's frame comes first,
 * from the width and the page's proportions; the whole size adds inset, spacing and label to it.
 * Painting centres that whole in the given rectangle and adds up the same parts again, so the two
 * sums must change together. Shadows come from a cache shared by thumbnails of equal size and
 * pixel ratio.
 */
#include "window/sidebar/PageThumbnail.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QCache>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include "canvas/CanvasColors.h"
#include "pdf/PDFPage.h"
#include "window/sidebar/ThumbnailCache.h"

namespace tolva {
namespace {

// A soft shadow under a rounded rectangle: a few widening rings of falling opacity.
void paintShadow(QPainter& painter, const QRectF& rect)
{
    const QRectF shadow = rect.translated(0, PageThumbnail::shadowOffsetY);
    const int rings = 4;
    painter.setPen(Qt::NoPen);
    // Largest ring first, growing by 2.5, 1.875, 1.25 and 0.625. Each has an opacity of 0.16 / 4 *
    // 1.4 = 0.056; where all four overlap they build up to about 0.21.
    for (int i = rings; i >= 1; --i) {
        const double grow = PageThumbnail::shadowRadius * i / rings;
        QColor color(0, 0, 0);
        color.setAlphaF(float(PageThumbnail::shadowOpacity / rings * 1.4));
        painter.setBrush(color);
        painter.drawRoundedRect(shadow.adjusted(-grow, -grow, grow, grow), PageThumbnail::pictureCornerRadius + grow,
                                PageThumbnail::pictureCornerRadius + grow);
    }
}

// Room the shadow takes beyond its picture.
constexpr double shadowMargin = PageThumbnail::shadowRadius + PageThumbnail::shadowOffsetY + 1;

// The shadow of a picture of the size, drawn once for every thumbnail of that size: filling its
// rings anew for every thumbnail on every paint costs more than the rest of the thumbnail.
QImage shadowImage(const QSizeF& size, qreal ratio)
{
    // Main thread only, as the thumbnails are.
    static QCache<QString, QImage> made(64);
    const QString key = QStringLiteral("%1x%2@%3").arg(size.width()).arg(size.height()).arg(ratio);
    // The copy handed out shares its pixels with the cached image and stays valid after the cache
    // drops its entry.
    if (const QImage* hit = made.object(key))
        return *hit;
    const QSizeF whole(size.width() + 2 * shadowMargin, size.height() + 2 * shadowMargin);
    // In device pixels: a 118 x 150 picture gets a margin of 4.5 on each side, so at ratio 2 the
    // image is (127 x 159) * 2 = 254 x 318.
    QImage image((whole * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paintShadow(painter, QRectF(QPointF(shadowMargin, shadowMargin), size));
    painter.end();
    made.insert(key, new QImage(image));
    return image;
}

}  // namespace

QString PageThumbnail::taskID() const
{
    const int rotation = page ? page->rotation() : 0;
    // Converting NaN or infinity to an integer is undefined, so such a width counts as 0; 150.9
    // counts as 150.
    const long long whole = std::isfinite(width) ? static_cast<long long>(std::trunc(width)) : 0;
    return QStringLiteral("%1-%2-%3").arg(revision).arg(whole).arg(rotation);
}

QSizeF PageThumbnail::frameSize() const
{
    // Written as a negation so that NaN is caught too. Without a page the frame is a square; a
    // negative or NaN width gives 0 x 0.
    if (!page || !(width > 0))
        return {std::max(0.0, width), std::max(0.0, width)};
    const QSizeF shown = ThumbnailCache::displayedSize(*page);
    // At a width of 118 a 612 x 792 page is 118 * 792 / 612 = 152.7 high. The divisor is at least
    // 1, against a page without width.
    const double height = width * shown.height() / std::max(1.0, shown.width());
    // The upper bound is kept at 1 or more, since std::clamp is undefined when it falls below the
    // lower one.
    return {width, std::clamp(height, 1.0, std::max(1.0, ThumbnailCache::maximumAspect * width))};
}

QFont PageThumbnail::labelFont()
{
    QFont font = QApplication::font();
    // A font sized in pixels reports -1 points; 9 stands in for it, which gives a label of 7.5.
    const double size = font.pointSizeF() > 0 ? font.pointSizeF() : 9;
    font.setPointSizeF(std::max(6.5, size - 1.5));
    return font;
}

QSizeF PageThumbnail::size() const
{
    const QSizeF frame = frameSize();
    const QFontMetricsF metrics(labelFont());
    const double label = metrics.height() + 2 * labelInsetY;
    return {frame.width() + 2 * inset, frame.height() + 2 * inset + spacing + label};
}

QString PageThumbnail::accessibleName() const
{
    return QCoreApplication::translate("PageThumbnail", "Page %1").arg(number);
}

void PageThumbnail::paint(QPainter& painter, const QRectF& rect, const QPalette& palette, const QImage& picture) const
{
    const QSizeF frame = frameSize();
    const QSizeF whole = size();
    const QPointF origin(rect.x() + (rect.width() - whole.width()) / 2,
                         rect.y() + (rect.height() - whole.height()) / 2);
    const QRectF pictureRect(origin + QPointF(inset, inset), frame);
    const QColor accent = canvasColors::accent(palette);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // The image carries the margin around its shadow, so its corner lies that much up and left of
    // the picture's.
    painter.drawImage(pictureRect.topLeft() - QPointF(shadowMargin, shadowMargin), shadowImage(frame, ratio));
    QPainterPath clip;
    clip.addRoundedRect(pictureRect, pictureCornerRadius, pictureCornerRadius);
    painter.fillPath(clip, Qt::white);
    if (!picture.isNull()) {
        // The clip is undone before the border and the label are drawn, as both lie outside it.
        painter.save();
        painter.setClipPath(clip);
        // Fitted into the frame, proportions kept.
        const QSizeF shown = picture.deviceIndependentSize().scaled(frame, Qt::KeepAspectRatio);
        const QRectF target(pictureRect.x() + (frame.width() - shown.width()) / 2,
                            pictureRect.y() + (frame.height() - shown.height()) / 2, shown.width(), shown.height());
        painter.drawImage(target, picture);
        painter.restore();
    }
    // A pen straddles its path, so the path is pulled in by half the pen: it runs 4 - 1.25 = 2.75
    // beyond the picture, and the stroke's outer edge ends at 4.
    if (isCurrent || isSelected) {
        // Drawn inside a rectangle that reaches `inset` beyond the picture.
        const QRectF border = pictureRect.adjusted(-inset + borderWidth / 2, -inset + borderWidth / 2,
                                                   inset - borderWidth / 2, inset - borderWidth / 2);
        painter.setPen(QPen(accent, borderWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(border, borderCornerRadius, borderCornerRadius);
    }

    const QFont font = labelFont();
    const QFontMetricsF metrics(font);
    const QString text = QString::number(number);
    const QSizeF label(metrics.horizontalAdvance(text) + 2 * labelInsetX, metrics.height() + 2 * labelInsetY);
    const QRectF labelRect(origin.x() + (whole.width() - label.width()) / 2,
                           origin.y() + frame.height() + 2 * inset + spacing, label.width(), label.height());
    painter.setFont(font);
    if (isCurrent) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(accent);
        painter.drawRoundedRect(labelRect, label.height() / 2, label.height() / 2);
        painter.setPen(Qt::white);
    } else {
        painter.setPen(canvasColors::secondary(palette));
    }
    painter.drawText(labelRect, Qt::AlignCenter, text);
    painter.restore();
}

}  // namespace tolva
