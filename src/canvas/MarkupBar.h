#pragma once

#include <array>
#include <map>

#include <QAbstractButton>
#include <QPointer>
#include <QSpacerItem>
#include <QToolButton>
#include <QWidget>

#include "canvas/CanvasSymbols.h"
#include "canvas/ToolHint.h"
#include "session/DocumentSession.h"
#include "session/InkColor.h"
#include "session/MarkupTool.h"

namespace tolva {

class BarHint;
class GlassCapsule;

// The floating bar of markup mode: the nine markup tools, the seven inks and, while a drawing tool
// is chosen, the line widths; under it the tool's hint. It changes nothing in the document: it only
// sets the session's tool, ink and line width, which the canvas reads when the user marks or draws.
//
// The hint lies under the bar as the bar's sibling (in the bar's parent), so that clicks on it reach
// the canvas below. Buttons never take the keyboard focus from the canvas.
//
// The window makes one each time markup mode begins and drops it when the mode ends; the tool, ink
// and width live in the session. Main thread only.
class MarkupBar : public QWidget {
    Q_OBJECT

public:
    // The line widths offered, in points.
    static constexpr std::array<double, 5> lineWidths{1, 2, 3, 5, 8};
    // The hint goes this far below the bar's bottom edge (its own bottom edge, as it is laid over
    // the bar's).
    static constexpr int hintOffset = 30;

    explicit MarkupBar(DocumentSession& session, QWidget* parent = nullptr);
    ~MarkupBar() override;

    // How the tool is used, in one line.
    static QString hint(MarkupTool tool);
    static CanvasSymbol symbol(MarkupTool tool);

    ToolHint* toolHint() const;
    QAbstractButton* toolButton(MarkupTool tool) const;
    QAbstractButton* swatch(InkColor ink) const;
    // The line width menu's button, and the divider before it.
    QToolButton* lineWidthButton() const { return widthButton_; }
    QWidget* divider() const { return divider_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void toolChanged();
    void inkChanged();
    void updateMask();
    QWidget* makeToolGroup();
    QWidget* makeInkGroup();

    QPointer<DocumentSession> session_;
    BarHint* hint_ = nullptr;  // a child
    GlassCapsule* tools_ = nullptr;
    GlassCapsule* inks_ = nullptr;
    std::map<MarkupTool, QAbstractButton*> toolButtons_;
    std::map<InkColor, QAbstractButton*> swatches_;
    QWidget* divider_ = nullptr;
    QToolButton* widthButton_ = nullptr;
    QSpacerItem* widthRoom_ = nullptr;  // the row's
    QSize inksWhileDrawing_;  // the ink group's size with the width button
};

}  // namespace tolva
