/*
 * Builds a row of controls over a page organizer and keeps it in step with that organizer. Clicks
 * go out to PageEdits, PageCommands or the organizer itself, and the changes come back as signals
 * that all lead to refresh(), which reads the state anew instead of storing any of it. The slider
 * is the one control that both sends and shows a value, so each direction has a guard against
 * echoes. The organizer is held weakly, and the methods that use it check for null first.
 */
#include "window/organizer/OrganizerBar.h"

#include <cmath>

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QSlider>

#include "canvas/BarParts.h"
#include "canvas/CanvasColors.h"
#include "canvas/GlassCapsule.h"
#include "pdf/PDFDocument.h"
#include "session/DocumentSession.h"
#include "session/PageEdits.h"
#include "window/SymbolButton.h"
#include "window/WindowSymbols.h"
#include "window/organizer/PageOrganizer.h"
#include "window/sidebar/PageCommands.h"

namespace tolva {
namespace {

constexpr QSize buttonSize(30, 28);
constexpr double buttonSymbolSide = 17;
constexpr int dividerPadding = 0;
constexpr double smallGridSide = 12;
constexpr double largeGridSide = 16;

// A symbol shown for what it says (the slider's ends), in the secondary colour.
class SymbolMark : public QWidget {
public:
    // The widget is rounded up to whole pixels so that a fractional side is not cut off; the
    // drawing itself keeps the exact side.
    SymbolMark(WindowSymbol symbol, double side, QWidget* parent) : QWidget(parent), symbol_(symbol), side_(side)
    {
        setFixedSize(int(std::ceil(side)), int(std::ceil(side)));
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The colour is taken from the palette at each paint, so a change of look needs no extra
        // handling here.
        windowSymbols::paint(painter, symbol_, QRectF(0, 0, side_, side_), canvasColors::secondary(palette()));
    }

private:
    WindowSymbol symbol_;
    double side_;
};

}  // namespace

OrganizerBar::OrganizerBar(PageOrganizer& organizer, QWidget* parent) : QWidget(parent), organizer_(&organizer)
{
    // paintEvent() draws the capsule, so Qt is told to fill nothing beneath it.
    setAttribute(Qt::WA_NoSystemBackground);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(insetX, insetY, insetX, insetY);
    row->setSpacing(spacing);
    // Holds the bar at the size its contents ask for, so it widens and narrows with the text of
    // the count.
    row->setSizeConstraint(QLayout::SetFixedSize);

    count_ = new QLabel(this);
    count_->setTextFormat(Qt::PlainText);
    count_->setMinimumWidth(countMinimumWidth);
    count_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    row->addWidget(count_, 0, Qt::AlignVCenter);
    row->addWidget(new BarDivider(dividerHeight, dividerPadding, this), 0, Qt::AlignVCenter);

    auto button = [this, row](WindowSymbol symbol, const QString& title) {
        auto* made = new SymbolButton(symbol, title, buttonSize, buttonSymbolSide, this);
        row->addWidget(made, 0, Qt::AlignVCenter);
        return made;
    };
    rotateLeft_ = button(WindowSymbol::rotateLeft, tr("Rotate Left"));
    rotateRight_ = button(WindowSymbol::rotateRight, tr("Rotate Right"));
    delete_ = button(WindowSymbol::trash, tr("Delete"));
    row->addWidget(new BarDivider(dividerHeight, dividerPadding, this), 0, Qt::AlignVCenter);
    insert_ = button(WindowSymbol::docBadgePlus, tr("Insert Blank Page"));
    more_ = button(WindowSymbol::ellipsis, tr("More"));
    row->addWidget(new BarDivider(dividerHeight, dividerPadding, this), 0, Qt::AlignVCenter);
    row->addWidget(new SymbolMark(WindowSymbol::gridSmall, smallGridSide, this), 0, Qt::AlignVCenter);
    slider_ = new QSlider(Qt::Horizontal, this);
    slider_->setRange(int(PageOrganizer::minimumThumbWidth), int(PageOrganizer::maximumThumbWidth));
    slider_->setFixedWidth(sliderWidth);
    // A click on the slider leaves the keyboard focus where it was, so that Delete still reaches
    // the organizer's keyPressEvent().
    slider_->setFocusPolicy(Qt::NoFocus);
    slider_->setAccessibleName(tr("Thumbnail Size"));
    slider_->setAttribute(Qt::WA_MacSmallSize);
    row->addWidget(slider_, 0, Qt::AlignVCenter);
    row->addWidget(new SymbolMark(WindowSymbol::grid, largeGridSide, this), 0, Qt::AlignVCenter);

    connect(rotateLeft_, &QAbstractButton::clicked, this, [this] {
        if (organizer_)
            PageEdits(organizer_->session()).rotatePages(organizer_->selection(), -90);
    });
    connect(rotateRight_, &QAbstractButton::clicked, this, [this] {
        if (organizer_)
            PageEdits(organizer_->session()).rotatePages(organizer_->selection(), 90);
    });
    connect(delete_, &QAbstractButton::clicked, this, [this] {
        if (organizer_)
            organizer_->deleteSelection();
    });
    connect(insert_, &QAbstractButton::clicked, this, [this] {
        if (organizer_)
            PageEdits(organizer_->session()).insertBlankPage(insertAfter());
    });
    connect(more_, &QAbstractButton::clicked, this, [this] {
        QMenu menu(this);
        fillMoreMenu(menu);
        menu.exec(more_->mapToGlobal(QPoint(0, more_->height() + 4)));
    });
    connect(slider_, &QSlider::valueChanged, this, [this](int value) {
        // The slider has whole steps while the width may have a fraction. At a width of 150.4 the
        // slider stands at 150, and a report of 150 is no change, so the fraction is not rounded
        // away.
        if (organizer_ && std::lround(organizer_->thumbWidth()) != value)
            organizer_->setThumbWidth(value);
    });
    connect(&organizer, &PageOrganizer::selectionChanged, this, &OrganizerBar::refresh);
    connect(&organizer, &PageOrganizer::thumbWidthChanged, this, &OrganizerBar::refresh);
    connect(&organizer.session(), &DocumentSession::revisionChanged, this, &OrganizerBar::refresh);
    // The first refresh() runs inside this constructor, so the organizer passed in must already
    // have its session, selection and width.
    refresh();
}

QString OrganizerBar::countText() const
{
    if (!organizer_)
        return {};
    const auto& selection = organizer_->selection();
    if (selection.empty())
        return tr("%n pages", nullptr, organizer_->session().pdf().pageCount());
    return tr("%n selected", nullptr, int(selection.size()));
}

std::set<int> OrganizerBar::morePages() const
{
    if (!organizer_)
        return {};
    // The menu and the buttons share the selection, but the menu has a fallback: with 12 pages and
    // none selected it acts on {11}.
    if (!organizer_->selection().empty())
        return organizer_->selection();
    // The last page; a document without pages has none to act on.
    const int count = organizer_->session().pdf().pageCount();
    if (count == 0)
        return {};
    return {count - 1};
}

// Gives the index of the page the blank one follows. A std::set is sorted, so its last element is
// the highest page: {2, 5} gives 5. With nothing selected 12 pages give 11, and a document without
// pages gives -1.
int OrganizerBar::insertAfter() const
{
    if (!organizer_)
        return -1;
    if (!organizer_->selection().empty())
        return *organizer_->selection().rbegin();
    return organizer_->session().pdf().pageCount() - 1;
}

void OrganizerBar::fillMoreMenu(QMenu& menu)
{
    if (!organizer_)
        return;
    PageCommands(organizer_->session(), morePages(), organizer_->panels()).addTo(menu, window());
}

void OrganizerBar::refresh()
{
    if (!organizer_)
        return;
    const auto& selection = organizer_->selection();
    const bool empty = selection.empty();
    const int pageCount = organizer_->session().pdf().pageCount();
    count_->setText(countText());
    QPalette countColors = palette();
    countColors.setColor(QPalette::WindowText, canvasColors::secondary(palette()));
    // Set on the label alone, so the bar gets no PaletteChange of its own from it and
    // changeEvent() does not run in a circle.
    count_->setPalette(countColors);
    rotateLeft_->setEnabled(!empty);
    rotateRight_->setEnabled(!empty);
    // The same condition as in PageOrganizer::deleteSelection(); change them together, or the
    // button will offer what the method refuses.
    delete_->setEnabled(!empty && int(selection.size()) < pageCount);
    const int width = int(std::lround(organizer_->thumbWidth()));
    if (slider_->value() != width) {
        // The width came from the organizer, so valueChanged must not carry it back there.
        const QSignalBlocker quiet(slider_);
        slider_->setValue(width);
    }
}

void OrganizerBar::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The count's colour follows the light and the dark look.
    if (event->type() == QEvent::PaletteChange)
        refresh();
}

void OrganizerBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    glassMaterial::paintCapsule(painter, QRectF(rect()), palette());
}

}  // namespace tolva
