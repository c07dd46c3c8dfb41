#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace tolva {

// Keeps a floating view (a mode bar, a banner, the page indicator) centred at the top or the bottom
// edge of the widget it floats over, with some padding, as either of them changes size. It follows
// the host's resizes from an event filter, because a window applies its layouts lazily and a
// placement made in the window's own resize would be made with stale sizes.
class FloatingPlacement : public QObject {
    Q_OBJECT

public:
    enum class Edge { top, bottom };

    // Places `floating` (a child of `host`) now and whenever either changes size; the placement
    // ends with either of them.
    FloatingPlacement(QWidget* floating, QWidget* host, Edge edge, int padding);

    void place();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> floating_;
    QPointer<QWidget> host_;
    Edge edge_;
    int padding_;
};

}  // namespace tolva
