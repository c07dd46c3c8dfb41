#pragma once

#include <QPalette>
#include <QRectF>
#include <QWidget>

class QPainter;

namespace tolva {

// The material of the views that float over the canvas (mode bars, hints, banners, the page
// indicator): a translucent capsule in the window colour with a hairline edge, so that the page
// shows through faintly. Nothing is blurred.
namespace glassMaterial {

// Paints the capsule filling the rectangle (corner radius half its height).
void paintCapsule(QPainter& painter, const QRectF& rect, const QPalette& palette);
// The same material in a rectangle with rounded corners (a message of several lines).
void paintRoundedRect(QPainter& painter, const QRectF& rect, double radius, const QPalette& palette);

}  // namespace glassMaterial

// A widget that draws the glass capsule behind its children (a group of a bar).
class GlassCapsule : public QWidget {
    Q_OBJECT

public:
    explicit GlassCapsule(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tolva
