#pragma once

#include <QWidget>

namespace tolva {

// One area marked for redaction, as the page view shows it in redact mode: a red box, lightly
// filled, hatched with 45° lines 6 view units apart whatever the zoom, with a firm red edge. Also the
// rubber band while an area is dragged. It lives in the page view's document view, holds no state
// and never takes clicks: a click on it reaches the page view, which removes the mark.
class RedactionMarkView : public QWidget {
    Q_OBJECT

public:
    explicit RedactionMarkView(QWidget* parent = nullptr);

    // Opacities of the fill, the hatching and the edge.
    static constexpr double fillAlpha = 0.12;
    static constexpr double hatchAlpha = 0.28;
    static constexpr double edgeAlpha = 0.85;
    // Horizontal distance between hatch lines, view units.
    static constexpr double hatchSpacing = 6;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tolva
