#pragma once

#include <QWidget>

namespace tolva {

// The soft highlight over the paragraph under the pointer in edit mode. Like the selection outline
// it lives in the page view's document view and takes no clicks.
class HoverOutlineView : public QWidget {
    Q_OBJECT

public:
    explicit HoverOutlineView(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tolva
