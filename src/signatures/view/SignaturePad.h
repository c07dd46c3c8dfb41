#pragma once

#include <QColor>
#include <QWidget>

#include "signatures/SignatureStrokes.h"

namespace tolva {

// The drawing surface of the capture sheet: each press-drag-release is one stroke, recorded in the
// pad's own space (points, origin at the lower-left corner, y up), its points at least 1.2 points
// apart. The strokes are drawn as the smooth curves that the saved signature will have. The pad draws
// no background (the sheet's white card lies under it) and shows the crosshair.
//
// The owner hears of the strokes only when a stroke ends (`strokesChanged`, at the release): while
// the pointer is down, the pad runs ahead. Main thread only.
class SignaturePad : public QWidget {
    Q_OBJECT

public:
    explicit SignaturePad(QWidget* parent = nullptr);

    const SignatureStrokes& strokes() const { return strokes_; }
    QColor ink() const { return ink_; }
    void setInk(const QColor& ink);
    // The owner's strokes were emptied ("Clear"): the pad follows.
    void clear();

    // A point of the widget in the pad's space, and back.
    QPointF padPoint(const QPointF& widgetPoint) const;
    QPointF widgetPoint(const QPointF& padPoint) const;

    // Draws the strokes in the ink, in the painter's current space taken as the pad's (y up).
    static void drawStrokes(QPainter& painter, const SignatureStrokes& strokes, const QColor& ink);

signals:
    void strokesChanged(const tolva::SignatureStrokes& strokes);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    SignatureStrokes strokes_;
    QColor ink_ = Qt::black;
    bool isDrawing_ = false;
};

}  // namespace tolva
