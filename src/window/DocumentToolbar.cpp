/*
 * Lays out the toolbar and turns its clicks into requests to the session: zoom goes out as canvas
 * actions, the inspector button flips a flag. The session's canvas width comes back the other way
 * and decides whether the mode picker shows titles or symbols. The toolbar keeps no copy of that
 * state, and its handlers check that the session still exists.
 */
#include "window/DocumentToolbar.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QHBoxLayout>

#include "preferences/TextEnum.h"
#include "window/CanvasActions.h"
#include "window/ModePicker.h"
#include "window/SymbolButton.h"

namespace tolva {
namespace {

constexpr QSize buttonSize(30, 26);
constexpr double buttonSymbolSide = 19;

// A spacer that takes the room left over, so that the picker stands in the middle.
QWidget* stretch(QWidget* parent)
{
    auto* spacer = new QWidget(parent);
    // Two of these, one on each side of the picker, share the spare width between them.
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return spacer;
}

}  // namespace

DocumentToolbar::DocumentToolbar(DocumentSession& session, QWidget* parent)
    : QToolBar(tr("Toolbar"), parent), session_(&session)
{
    setObjectName(QStringLiteral("documentToolbar"));
    setMovable(false);
    setFloatable(false);
    // Keeps a right-click from passing to the main window, whose standard menu could hide the
    // toolbar.
    setContextMenuPolicy(Qt::PreventContextMenu);
    setToolButtonStyle(Qt::ToolButtonIconOnly);

    picker_ = new ModePicker(session, this);
    addWidget(stretch(this));
    addWidget(picker_);
    addWidget(stretch(this));

    // Zoom Out and Zoom In as one group, then the inspector button.
    auto* zoom = new QWidget(this);
    zoom->setToolTip(tr("Zoom"));
    auto* zoomRow = new QHBoxLayout(zoom);
    zoomRow->setContentsMargins(0, 0, 0, 0);
    zoomRow->setSpacing(0);
    zoomOut_ = new SymbolButton(WindowSymbol::zoomOut, tr("Zoom Out"), buttonSize, buttonSymbolSide, zoom);
    zoomIn_ = new SymbolButton(WindowSymbol::zoomIn, tr("Zoom In"), buttonSize, buttonSymbolSide, zoom);
    zoomOut_->setToolTip(tr("Zoom Out"));
    zoomIn_->setToolTip(tr("Zoom In"));
    zoomRow->addWidget(zoomOut_);
    zoomRow->addWidget(zoomIn_);
    addWidget(zoom);
    connect(zoomOut_, &QAbstractButton::clicked, this, [this] {
        if (session_)
            sendCanvasAction(*session_, "zoomOut");
    });
    connect(zoomIn_, &QAbstractButton::clicked, this, [this] {
        if (session_)
            sendCanvasAction(*session_, "zoomIn");
    });

    inspectorButton_ = new SymbolButton(WindowSymbol::sidebarRight, tr("Inspector"), buttonSize, buttonSymbolSide, this);
    inspectorButton_->setToolTip(tr("Show or hide the inspector"));
    addWidget(inspectorButton_);
    // Only the session's flag changes here; the window listens for that change and shows or hides
    // the column.
    connect(inspectorButton_, &QAbstractButton::clicked, this, [this] {
        if (session_)
            session_->setShowsInspector(!session_->showsInspector());
    });

    connect(&session, &DocumentSession::canvasWidthChanged, this, &DocumentToolbar::canvasWidthChanged);
    // Sets the picker's first state, since the signal reports only later changes.
    canvasWidthChanged();
}

double DocumentToolbar::modeLabelWidth()
{
    // Runs on the first call only, which therefore needs the application object to exist; a later
    // font change does not alter the result.
    static const double width = [] {
        const QFontMetricsF metrics(QApplication::font());
        double total = 0;
        for (WorkMode mode : allCases<WorkMode>())
            total += metrics.horizontalAdvance(title(mode));
        return total + modeLabelExtra;
    }();
    return width;
}

bool DocumentToolbar::showsSymbols(double canvasWidth)
{
    // The comparison is strict: if the titles need 500, a canvas of 1000 still shows them and one
    // of 999 gets symbols. A width of 0 gives symbols too, as the needed width includes the fixed
    // extra.
    return modeLabelWidth() > canvasWidth * 0.5;
}

void DocumentToolbar::canvasWidthChanged()
{
    if (session_)
        picker_->setShowsSymbols(showsSymbols(session_->canvasWidth()));
}

}  // namespace tolva
