#pragma once

#include <QPointer>
#include <QToolBar>

#include "session/DocumentSession.h"

class QAbstractButton;

namespace tolva {

class ModePicker;

// The toolbar of a document window: the work mode picker in the middle and, at the trailing end,
// Zoom Out and Zoom In and the inspector button (the window adds its search field after them). The
// zoom buttons ask the session's canvas to zoom and do nothing while there is none.
//
// Its one rule of its own: the picker shows the modes' titles while the canvas column is at least
// twice as wide as the titles need (`modeLabelWidth`), and their symbols when it is narrower. The
// rule follows the session's `canvasWidth`.
//
// Main thread only.
class DocumentToolbar : public QToolBar {
    Q_OBJECT

public:
    // Room the titled picker needs beyond its titles: segment padding and the toolbar's other items.
    static constexpr double modeLabelExtra = 204;

    explicit DocumentToolbar(DocumentSession& session, QWidget* parent = nullptr);

    // The width of the mode titles as the picker shows them, plus the room around them; measured
    // once per run in the application's font, on first use.
    static double modeLabelWidth();
    // Whether the picker shows symbols for a canvas column of this width.
    static bool showsSymbols(double canvasWidth);

    ModePicker* modePicker() const { return picker_; }
    QAbstractButton* zoomOutButton() const { return zoomOut_; }
    QAbstractButton* zoomInButton() const { return zoomIn_; }
    QAbstractButton* inspectorButton() const { return inspectorButton_; }

private:
    void canvasWidthChanged();

    QPointer<DocumentSession> session_;
    ModePicker* picker_ = nullptr;
    QAbstractButton* zoomOut_ = nullptr;
    QAbstractButton* zoomIn_ = nullptr;
    QAbstractButton* inspectorButton_ = nullptr;
};

}  // namespace tolva
