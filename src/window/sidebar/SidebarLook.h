#pragma once

#include <QString>
#include <QWidget>

#include "window/WindowSymbols.h"

class QAbstractItemView;
class QLabel;

namespace tolva {

namespace sidebarLook {

// The sidebar's list style: rows on the column's own background, no frame, no focus frame, scrolled
// by the pixel.
void apply(QAbstractItemView& view);
// The caption font (page numbers under rows) and its smaller, bolder sibling.
QFont captionFont(const QFont& base);
// Tertiary text: page numbers beside outline entries.
QColor tertiary(const QPalette& palette);
// A rounded selection behind a row, in the accent.
void paintRowSelection(QPainter& painter, const QRectF& rect, const QPalette& palette, bool focused);

}  // namespace sidebarLook

// What a list shows while it has nothing: a symbol, a title and a line that says why, centred.
class EmptyState : public QWidget {
    Q_OBJECT

public:
    EmptyState(WindowSymbol symbol, const QString& title, const QString& description, QWidget* parent = nullptr);

    QString title() const;
    void setTitle(const QString& title);
    QString description() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    WindowSymbol symbol_;
    QLabel* title_;
    QLabel* description_;
};

}  // namespace tolva
