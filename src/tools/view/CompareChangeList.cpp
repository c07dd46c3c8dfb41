/*
 * Draws a comparison's changes as a list with one row per change and keeps the chosen row and the
 * CompareModel's selection in step. Rows reads the changes straight from the shared model, and
 * RowDelegate measures and paints them through one layout function, so that heights and drawing
 * agree. Selection runs both ways: a selection in the list is written to the model by id, and the
 * model's selectedChanged brings the list to the matching row. isFollowingModel_ is set during
 * that second step so that it does not write back to the model.
 */
#include "tools/view/CompareChangeList.h"

#include <algorithm>
#include <vector>

#include <QAbstractListModel>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>
#include <QTextLayout>

#include "canvas/CanvasColors.h"
#include "tools/view/CompareSymbols.h"
#include "tools/view/CompareView.h"

namespace tolva {

namespace {

using Kind = CompareModel::Change::Kind;

// The row's measures, in view units.
constexpr double kRowInsetX = 10;  // the list's own margin beside the row
constexpr double kRowPaddingY = 5;
constexpr double kRowSpacing = 6;
constexpr double kSymbolSize = 14;
constexpr double kBoxPaddingX = 7;
constexpr double kBoxPaddingY = 3;
constexpr double kBoxRadius = 6;
constexpr int kMaxLines = 3;

QFont captionFont(const QFont& base)
{
    QFont caption = base;
    // A 12 point base gives 10 points, and an 8 point base would give 6.7 and is held at 7. A font
    // sized in pixels reports -1 point and also ends at 7.
    caption.setPointSizeF(std::max(7.0, base.pointSizeF() * 10.0 / 12.0));
    return caption;
}

QFont semiboldCaptionFont(const QFont& base)
{
    QFont font = captionFont(base);
    font.setWeight(QFont::DemiBold);
    return font;
}

CompareSymbol symbolOf(Kind kind)
{
    switch (kind) {
    case Kind::changed:
        return CompareSymbol::changed;
    case Kind::added:
        return CompareSymbol::added;
    case Kind::removed:
        return CompareSymbol::removed;
    }
    // Reached only by a value outside the enum; the switch has no default case, so a compiler can
    // warn when a new kind is not handled.
    return CompareSymbol::changed;
}

// The text broken into at most `maxLines` lines of `width`; the last one ends in an ellipsis when
// text is left over.
std::vector<QString> wrappedLines(const QString& text, const QFont& font, double width, int maxLines)
{
    std::vector<QString> lines;
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        const int end = line.textStart() + line.textLength();
        // On the last permitted line with text still to come, everything from this line's start is
        // elided to the width. Text that ends exactly on that line keeps its normal form without
        // an ellipsis.
        if (int(lines.size()) + 1 == maxLines && end < text.size()) {
            const QFontMetricsF metrics(font);
            // simplified() turns line breaks in the remaining text into spaces, as it is drawn as
            // one line.
            lines.push_back(metrics.elidedText(text.mid(line.textStart()).simplified(), Qt::ElideRight, width));
            break;
        }
        // Trimming drops the space at which the line was broken.
        lines.push_back(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

}  // namespace

// A read-only list model over the shared CompareModel that keeps no copy of the changes. It sends
// no row or reset signals itself, so views are not told when the list of changes alters.
class CompareChangeList::Rows : public QAbstractListModel {
public:
    explicit Rows(std::shared_ptr<CompareModel> model, QObject* parent)
        : QAbstractListModel(parent),
          model_(std::move(model))
    {}

    int rowCount(const QModelIndex& parent = {}) const override
    {
        // A list has no child rows, so a valid parent gets 0.
        return parent.isValid() ? 0 : int(model_->changes().size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= rowCount())
            return {};
        const auto& change = model_->changes()[size_t(index.row())];
        switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
        // One text serves display, screen readers and tooltip: the kind, the page label, then the
        // old and the new words where there are some, a line break between them.
        case Qt::ToolTipRole: {
            QStringList parts{kindLabel(change.kind), CompareView::pageLabel(change)};
            if (!change.oldWords.empty())
                parts.append(change.oldText());
            if (!change.newWords.empty())
                parts.append(change.newText());
            return parts.join(QStringLiteral("\n"));
        }
        case Qt::UserRole:
            return change.id;
        default:
            return {};
        }
    }

    // The row is not checked here, so it must come from a valid index of this model.
    const CompareModel::Change& change(int row) const { return model_->changes()[size_t(row)]; }

private:
    std::shared_ptr<CompareModel> model_;
};

// Paints a row from the change itself rather than from data(), so it needs the Rows object as well
// as the list. The list is its parent and deletes it.
class CompareChangeList::RowDelegate : public QStyledItemDelegate {
public:
    RowDelegate(CompareChangeList* list, Rows* rows) : QStyledItemDelegate(list), list_(list), rows_(rows) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const Layout layout = layoutFor(rows_->change(index.row()), rowWidth(option), option.font);
        // Rounded up, as a fraction cut off would take space from the bottom of the row.
        return QSize(int(rowWidth(option)), int(std::ceil(layout.height)));
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const auto& change = rows_->change(index.row());
        const QRectF rect = option.rect;
        const Layout layout = layoutFor(change, rect.width(), option.font);
        const QPalette& palette = option.palette;

        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // The layout's rectangles count from the row's own top left corner, so the painter is
        // moved there first; restore() undoes this before the next row.
        painter->translate(rect.topLeft());
        if (option.state & QStyle::State_Selected) {
            QColor chosen = canvasColors::accent(palette);
            chosen.setAlphaF(0.22f);
            painter->setPen(Qt::NoPen);
            painter->setBrush(chosen);
            painter->drawRoundedRect(QRectF(4, 1, rect.width() - 8, rect.height() - 2), 7, 7);
        }

        const QFont semibold = semiboldCaptionFont(option.font);
        const QFont caption = captionFont(option.font);
        paintCompareSymbol(*painter, symbolOf(change.kind), layout.symbol, kindColor(change.kind));
        painter->setPen(canvasColors::primary(palette));
        painter->setFont(semibold);
        painter->drawText(layout.label, Qt::AlignLeft | Qt::AlignVCenter, kindLabel(change.kind));
        painter->setPen(canvasColors::secondary(palette));
        painter->setFont(caption);
        painter->drawText(layout.pageLabel, Qt::AlignRight | Qt::AlignVCenter, CompareView::pageLabel(change));

        if (!layout.oldLines.empty()) {
            QColor text = canvasColors::primary(palette);
            text.setAlphaF(0.75f);
            QColor strike(255, 59, 48);
            strike.setAlphaF(0.7f);
            paintBox(*painter, layout.oldBox, layout.oldLines, option.font, QColor(255, 59, 48, 31), text, strike);
        }
        if (!layout.newLines.empty())
            paintBox(*painter, layout.newBox, layout.newLines, option.font, QColor(52, 199, 89, 38),
                     palette.color(QPalette::Text), std::nullopt);
        painter->restore();
    }

private:
    // Where the parts of a row go, relative to its top left corner. Empty oldLines or newLines
    // mean that the box is absent and its rectangle unset.
    struct Layout {
        QRectF symbol;
        QRectF label;
        QRectF pageLabel;
        QRectF oldBox;
        std::vector<QString> oldLines;
        QRectF newBox;
        std::vector<QString> newLines;
        double height = 0;
    };

    double rowWidth(const QStyleOptionViewItem& option) const
    {
        // An option without a rectangle falls back to the viewport's width, and the result is at
        // least 120 so that wrapping has room.
        const double width = option.rect.width() > 0 ? option.rect.width() : list_->viewport()->width();
        return std::max(120.0, width);
    }

    // Lays the row out from top to bottom, with y as the running edge. At width 300 the inner
    // width is 280, the label starts at 10 + 14 + 6 = 30 and text wraps at 280 - 14 = 266.
    static Layout layoutFor(const CompareModel::Change& change, double width, const QFont& font)
    {
        Layout layout;
        const QFontMetricsF captionMetrics(semiboldCaptionFont(font));
        const QFontMetricsF textMetrics(font);
        const double inner = width - 2 * kRowInsetX;
        double y = kRowPaddingY;
        const double headerHeight = std::max(kSymbolSize, captionMetrics.height());
        layout.symbol = QRectF(kRowInsetX, y + (headerHeight - kSymbolSize) / 2, kSymbolSize, kSymbolSize);
        const double labelX = kRowInsetX + kSymbolSize + kRowSpacing;
        const double labelWidth = captionMetrics.horizontalAdvance(kindLabel(change.kind)) + 1;
        layout.label = QRectF(labelX, y, labelWidth, headerHeight);
        const double pageX = labelX + labelWidth + kRowSpacing;
        // Takes what is left between the kind's label and the right inset; in a narrow row that
        // could be negative, so it stops at 0.
        layout.pageLabel = QRectF(pageX, y, std::max(0.0, kRowInsetX + inner - pageX), headerHeight);
        y += headerHeight;

        const double textWidth = std::max(20.0, inner - 2 * kBoxPaddingX);
        // Wraps the text and moves y past the box, so the order of the calls is the order on
        // screen, old above new. Three lines with a line spacing of 16 make a box of 48 + 6 = 54
        // and move y by 60, the gap included.
        const auto box = [&](const QString& text, QRectF& rect, std::vector<QString>& lines) {
            lines = wrappedLines(text, font, textWidth, kMaxLines);
            y += kRowSpacing;
            const double height = double(lines.size()) * textMetrics.lineSpacing() + 2 * kBoxPaddingY;
            rect = QRectF(kRowInsetX, y, inner, height);
            y += height;
        };
        if (!change.oldWords.empty())
            box(change.oldText(), layout.oldBox, layout.oldLines);
        if (!change.newWords.empty())
            box(change.newText(), layout.newBox, layout.newLines);
        layout.height = y + kRowPaddingY;
        return layout;
    }

    // Draws the rounded background and then the lines the layout has already broken; the font must
    // be the one they were wrapped with, or they may not fit. Without a strike colour no line is
    // struck through.
    static void paintBox(QPainter& painter, const QRectF& box, const std::vector<QString>& lines, const QFont& font,
                         const QColor& background, const QColor& text, const std::optional<QColor>& strike)
    {
        painter.setPen(Qt::NoPen);
        painter.setBrush(background);
        painter.drawRoundedRect(box, kBoxRadius, kBoxRadius);
        const QFontMetricsF metrics(font);
        painter.setFont(font);
        double baseline = box.top() + kBoxPaddingY + metrics.ascent();
        for (const auto& line : lines) {
            painter.setPen(text);
            painter.drawText(QPointF(box.left() + kBoxPaddingX, baseline), line);
            if (strike) {
                // strikeOutPos() is a distance above the baseline, and y grows downwards, hence
                // the subtraction. The stroke is as long as the text of its line, not as wide as
                // the box.
                const double y = baseline - metrics.strikeOutPos();
                painter.setPen(QPen(*strike, std::max(1.0, metrics.lineWidth())));
                painter.drawLine(QPointF(box.left() + kBoxPaddingX, y),
                                 QPointF(box.left() + kBoxPaddingX + metrics.horizontalAdvance(line), y));
            }
            baseline += metrics.lineSpacing();
        }
    }

    CompareChangeList* list_;
    Rows* rows_;
};

CompareChangeList::CompareChangeList(std::shared_ptr<CompareModel> model, QWidget* parent)
    : QListView(parent),
      model_(std::move(model)),
      rows_(new Rows(model_, this))
{
    // The model has to be set before the connection to selectionModel() below, because setModel()
    // gives the view a new selection model.
    setModel(rows_);
    // The view does not take ownership of a delegate; the parent passed to its constructor does.
    setItemDelegate(new RowDelegate(this, rows_));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // Lays the rows out again when the list is resized, since a new width changes how their text
    // wraps and how high they are.
    setResizeMode(QListView::Adjust);
    // Row heights differ with the number of boxes and lines, so one row's size cannot stand for
    // the others.
    setUniformItemSizes(false);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    // The sidebar's look: the rows on the window's own background, no focus frame.
    setAttribute(Qt::WA_MacShowFocusRect, false);
    QPalette sidebar = palette();
    sidebar.setColor(QPalette::Base, sidebar.color(QPalette::Window));
    setPalette(sidebar);

    // From the list to the model: the chosen row's id is stored, or nothing when the selection was
    // cleared.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (isFollowingModel_)
            return;
        const QModelIndexList chosen = selectionModel()->selectedIndexes();
        if (chosen.isEmpty())
            model_->setSelected(std::nullopt);
        else
            model_->setSelected(model_->changes()[size_t(chosen.front().row())].id);
    });
    connect(model_.get(), &CompareModel::selectedChanged, this, &CompareChangeList::selectionFromModel);
    // The model may already hold a selection, for which no signal will come.
    selectionFromModel();
}

CompareChangeList::~CompareChangeList() = default;

// Searches the changes in order; an id that is not among them gives no row, which
// selectionFromModel() treats like no selection.
std::optional<int> CompareChangeList::rowOf(const QUuid& id) const
{
    const auto& changes = model_->changes();
    const auto found = std::find_if(changes.begin(), changes.end(),
                                    [&](const auto& change) { return change.id == id; });
    if (found == changes.end())
        return std::nullopt;
    return int(found - changes.begin());
}

// A row out of range gives an invalid index and so an empty text.
QString CompareChangeList::rowText(int row) const
{
    return rows_->data(rows_->index(row), Qt::DisplayRole).toString();
}

// The delegate's paint() repeats this red and green as numbers for the box backgrounds and the
// strike, so a new colour has to be changed there too.
QColor CompareChangeList::kindColor(Kind kind)
{
    switch (kind) {
    case Kind::changed:
        return QColor(255, 149, 0);
    case Kind::added:
        return QColor(52, 199, 89);
    case Kind::removed:
        return QColor(255, 59, 48);
    }
    return {};
}

QString CompareChangeList::kindLabel(Kind kind)
{
    switch (kind) {
    case Kind::changed:
        return QCoreApplication::translate("CompareView", "Changed");
    case Kind::added:
        return QCoreApplication::translate("CompareView", "Added");
    case Kind::removed:
        return QCoreApplication::translate("CompareView", "Removed");
    }
    return {};
}

// From the model to the list: selects and scrolls to the model's selected change, or clears the
// list's selection when there is none.
void CompareChangeList::selectionFromModel()
{
    const auto row = model_->selected() ? rowOf(*model_->selected()) : std::nullopt;
    const QModelIndexList chosen = selectionModel()->selectedIndexes();
    // The selection calls below emit selectionChanged at once, and the flag makes its handler
    // ignore them. The rollback restores the flag on the early return as well.
    const QScopedValueRollback following(isFollowingModel_, true);
    if (row) {
        // Already the chosen row, as after a click in the list itself; returning here also leaves
        // the scroll position alone.
        if (chosen.size() == 1 && chosen.front().row() == *row)
            return;
        const QModelIndex index = rows_->index(*row);
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        scrollTo(index);
    } else if (!chosen.isEmpty()) {
        selectionModel()->clearSelection();
    }
}

}  // namespace tolva
