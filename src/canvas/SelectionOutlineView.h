#pragma once

#include <QWidget>

namespace tolva {

// The dashed outline around the annotation selected on the canvas, with the round resize handle at
// its bottom-right corner. It lives in the page view's document view, so that it scrolls with the
// pages, and takes no clicks: they reach the canvas below it.
class SelectionOutlineView : public QWidget {
    Q_OBJECT

public:
    explicit SelectionOutlineView(QWidget* parent = nullptr);

    // The handle's rectangle in the outline's own coordinates.
    QRectF handleRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tolva
