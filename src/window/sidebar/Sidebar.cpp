/*
 * Shows one content at a time under a bar of pane buttons, chosen from the session's search text
 * and pane. Control runs one way: a click only writes the pane to the session, and the session's
 * signals lead to showContent(), which checks the button, shows or hides the bar and replaces the
 * view below it. While there is search text, the results take the pane's place and the bar is
 * hidden.
 */
#include "window/sidebar/Sidebar.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "canvas/CanvasColors.h"
#include "preferences/TextEnum.h"
#include "session/DocumentSession.h"
#include "window/WindowSymbols.h"
#include "window/sidebar/AnnotationList.h"
#include "window/sidebar/OutlineList.h"
#include "window/sidebar/SearchResultsList.h"
#include "window/sidebar/ThumbnailList.h"

namespace tolva {
namespace {

constexpr int pickerInsetX = 12;
constexpr int pickerInsetY = 8;
constexpr int segmentHeight = 24;
constexpr double segmentSymbolSide = 16;
constexpr double segmentRadius = 5.5;
constexpr double trackRadius = 7;
constexpr int trackPadding = 2;

WindowSymbol symbolOf(SidebarPane pane)
{
    // No default case, so that a compiler can warn of a pane left without a symbol.
    switch (pane) {
    case SidebarPane::thumbnails:
        return WindowSymbol::pagesList;
    case SidebarPane::outline:
        return WindowSymbol::listIndent;
    case SidebarPane::annotations:
        return WindowSymbol::bubbles;
    }
    return WindowSymbol::pagesList;
}

QColor withAlpha(QColor color, double alpha)
{
    color.setAlphaF(float(alpha));
    return color;
}

// One segment of the pane picker: the pane's symbol; its title is the tooltip and the accessible
// name.
class Segment : public QAbstractButton {
public:
    Segment(SidebarPane pane, QWidget* parent) : QAbstractButton(parent), pane_(pane)
    {
        setCheckable(true);
        // A click on the picker leaves the keyboard focus where it was.
        setFocusPolicy(Qt::NoFocus);
        // Makes Qt repaint the segment when the pointer enters or leaves, which the hover fill in
        // paintEvent() relies on.
        setAttribute(Qt::WA_Hover);
        // Not drawn, since paintEvent() paints only fills and the symbol; the two calls below read
        // it back.
        setText(title(pane));
        setToolTip(text());
        setAccessibleName(text());
        setMinimumHeight(segmentHeight);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    QSize sizeHint() const override { return {36, segmentHeight}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const bool dark = canvasColors::isDark(palette());
        const QColor primary = canvasColors::primary(palette());
        // Half a pixel in on each side, so that the outline, 1 wide, is not cut off at the
        // widget's edge.
        const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        if (isChecked()) {
            painter.setPen(QPen(withAlpha(dark ? Qt::white : Qt::black, dark ? 0.1 : 0.12), 1));
            painter.setBrush(dark ? QColor(99, 99, 104) : QColor(255, 255, 255));
            painter.drawRoundedRect(area, segmentRadius, segmentRadius);
        } else if (underMouse() || isDown()) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(withAlpha(primary, isDown() ? 0.1 : 0.05));
            painter.drawRoundedRect(area, segmentRadius, segmentRadius);
        }
        // Centred: in a segment of 36 x 24 the symbol, 16 on each side, starts at (10, 4).
        const QRectF symbol((width() - segmentSymbolSide) / 2, (height() - segmentSymbolSide) / 2, segmentSymbolSide,
                            segmentSymbolSide);
        windowSymbols::paint(painter, symbolOf(pane_), symbol, withAlpha(primary, isChecked() ? 1.0 : 0.72));
    }

private:
    SidebarPane pane_;
};

// The segments on a sunken track.
class PanePicker : public QWidget {
public:
    explicit PanePicker(QWidget* parent) : QWidget(parent)
    {
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(trackPadding, trackPadding, trackPadding, trackPadding);
        layout->setSpacing(2);
        setAccessibleName(QCoreApplication::translate("Sidebar", "Sidebar"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const bool dark = canvasColors::isDark(palette());
        painter.setPen(Qt::NoPen);
        painter.setBrush(withAlpha(dark ? Qt::white : Qt::black, dark ? 0.09 : 0.06));
        painter.drawRoundedRect(QRectF(rect()), trackRadius, trackRadius);
    }
};

}  // namespace

Sidebar::Sidebar(DocumentSession& session, PageCommands::Panels panels, ThumbnailCache* cache, QWidget* parent)
    : QWidget(parent),
      session_(&session),
      panels_(std::move(panels)),
      cache_(cache)
{
    setMinimumWidth(minimumColumnWidth);
    setMaximumWidth(maximumColumnWidth);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    bar_ = new QWidget(this);
    QWidget* bar = bar_;
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(pickerInsetX, pickerInsetY, pickerInsetX, pickerInsetY);
    picker_ = new PanePicker(bar);
    // Exclusive, so checking one segment unchecks the others, and a click on the checked one
    // leaves it checked.
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    for (const SidebarPane pane : allCases<SidebarPane>()) {
        auto* segment = new Segment(pane, picker_);
        picker_->layout()->addWidget(segment);
        group->addButton(segment);
        buttons_[pane] = segment;
        // Unlike toggled, clicked is not emitted by setChecked(), so showContent() can check a
        // button without the pane being written back to the session.
        connect(segment, &QAbstractButton::clicked, this, [this, pane] {
            if (session_)
                session_->setSidebarPane(pane);
        });
    }
    barLayout->addWidget(picker_);
    layout->addWidget(bar);

    connect(&session, &DocumentSession::searchTextChanged, this, &Sidebar::showContent);
    connect(&session, &DocumentSession::sidebarPaneChanged, this, &Sidebar::showContent);
    // The signals tell only of later changes, so the first content is made here, after the loop
    // above: showContent() needs the pane's button to exist.
    showContent();
}

Sidebar::~Sidebar() = default;

QAbstractButton* Sidebar::paneButton(SidebarPane pane) const
{
    const auto it = buttons_.find(pane);
    return it == buttons_.end() ? nullptr : it->second;
}

QSize Sidebar::sizeHint() const
{
    return {idealColumnWidth, QWidget::sizeHint().height()};
}

void Sidebar::showContent()
{
    if (!session_)
        return;
    const SidebarPane pane = session_->sidebarPane();
    // Done before the early return below, and also while the bar is hidden, so that the picker is
    // right when the search ends.
    buttons_[pane]->setChecked(true);
    // Stands whenever there is search text; the pane decides only without it.
    Content content = Content::searchResults;
    if (session_->searchText().isEmpty()) {
        switch (pane) {
        case SidebarPane::thumbnails:
            content = Content::thumbnails;
            break;
        case SidebarPane::outline:
            content = Content::outline;
            break;
        case SidebarPane::annotations:
            content = Content::annotations;
            break;
        }
    }
    bar_->setVisible(content != Content::searchResults);
    // With the same content the view stays and keeps its state: typing more search text does not
    // build the result list anew. hasContent_ lets the first call through, when content_ holds no
    // choice yet.
    if (hasContent_ && content == content_)
        return;
    hasContent_ = true;
    content_ = content;
    // Each content starts afresh: the page list with no selection, the outline collapsed.
    delete view_;
    DocumentSession& s = *session_;
    // Until a case assigns it, view_ points to the deleted widget. Deleting that widget also took
    // it out of the layout, so the new one lands right under the bar.
    switch (content) {
    case Content::thumbnails:
        view_ = new ThumbnailList(s, panels_, cache_, this);
        break;
    case Content::outline:
        view_ = new OutlineList(s, this);
        break;
    case Content::annotations:
        view_ = new AnnotationList(s, this);
        break;
    case Content::searchResults:
        view_ = new SearchResultsList(s, this);
        break;
    }
    layout()->addWidget(view_);
    // A child made under a parent already on screen starts hidden.
    view_->show();
}

}  // namespace tolva
