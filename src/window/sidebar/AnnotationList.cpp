/*
 * Shows a document's annotations as a flat list of rows, or a placeholder when there are none. The
 * vector entries_ is the shared state: the model, the delegate and the click and delete handlers
 * all look rows up in it by number, and only Model::reset replaces it. Each revision of the
 * session runs rebuild, which gathers the entries afresh and hands them to the model. A click
 * reveals the row's annotation in the document. The context menu deletes through the session's
 * edits and leaves entries_ alone, so a row goes away with the next rebuild.
 */
#include "window/sidebar/AnnotationList.h"

#include <QAbstractListModel>
#include <QContextMenuEvent>
#include <QListView>
#include <QMenu>
#include <QPainter>
#include <QResizeEvent>
#include <QStyledItemDelegate>
#include <QTextLayout>

#include "canvas/CanvasColors.h"
#include "pdf/PDFAnnotation.h"
#include "pdf/PDFDocument.h"
#include "pdf/PDFPage.h"
#include "session/AnnotationEdits.h"
#include "session/DocumentSession.h"
#include "session/Navigation.h"
#include "window/sidebar/SidebarLook.h"

namespace tolva {
namespace {

constexpr double dotSide = 8;
constexpr double dotTop = 5;
constexpr double spacing = 8;
constexpr double lineSpacing = 2;
constexpr int titleLines = 3;
constexpr int paddingX = 10;
constexpr int paddingY = 5;

QString pageText(int pageIndex)
{
    // Page indexes start at 0 and labels at 1, so index 0 reads "Page 1"; widening before the
    // addition keeps the largest int from overflowing.
    return QCoreApplication::translate("AnnotationList", "Page %1").arg(qint64(pageIndex) + 1);
}

// Up to `maximum` lines of `text` in `width`, the last one elided when the text goes on.
QStringList wrapLines(const QString& text, const QFont& font, double width, int maximum)
{
    QStringList lines;
    const QFontMetricsF metrics(font);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (int n = 0; n < maximum; ++n) {
        QTextLine line = layout.createLine();
        // An invalid line means the text is used up, so short titles give fewer than `maximum`
        // lines.
        if (!line.isValid())
            break;
        // In a very narrow view the width left for text can be zero or negative; the layout still
        // gets a positive one.
        line.setLineWidth(std::max(1.0, width));
        QString part = text.mid(line.textStart(), line.textLength());
        // On the last allowed line the whole remaining text is elided, not just the part that
        // fitted, because that part alone would fit and show no ellipsis. simplified() turns line
        // breaks in the rest into spaces.
        if (n == maximum - 1 && line.textStart() + line.textLength() < text.size())
            part = metrics.elidedText(text.mid(line.textStart()).simplified(), Qt::ElideRight, width);
        lines << part.trimmed();
    }
    layout.endLayout();
    // There is at least one line in the result, so a row keeps the height of a title.
    if (lines.isEmpty())
        lines << QString();
    return lines;
}

}  // namespace

std::vector<AnnotationList::Entry> AnnotationList::entries(const PDFDocument& document)
{
    std::vector<Entry> result;
    const int count = document.pageCount();
    for (int i = 0; i < count; ++i) {
        const auto page = document.page(i);
        // A page that can't be had is skipped, but `i` still counts it, so later entries keep
        // their true page numbers.
        if (!page)
            continue;
        for (const auto& annotation : page->annotations()) {
            const QString type = annotation->type();
            if (type == QLatin1String(PDFAnnotation::linkType) || type == QLatin1String(PDFAnnotation::widgetType) ||
                type == QLatin1String(PDFAnnotation::popupType))
                continue;
            QString title = annotation->contents();
            // Text markup without a note of its own is titled by the page text within its bounds.
            // No selection, or one of blanks only, leaves the title empty for the fallback below.
            if (title.isEmpty() && (type == QLatin1String(PDFAnnotation::highlightType) ||
                                    type == QLatin1String(PDFAnnotation::underlineType) ||
                                    type == QLatin1String(PDFAnnotation::strikeOutType))) {
                if (const auto under = page->selection(annotation->bounds()))
                    title = under->string().trimmed();
            }
            // The last resort is the annotation's type as it stands, or a translated word when
            // even that is empty.
            if (title.isEmpty())
                title = type.isEmpty() ? tr("Annotation") : type;
            result.push_back({annotation, page, i, title});
        }
    }
    return result;
}

class AnnotationList::Model : public QAbstractListModel {
public:
    Model(AnnotationList* list) : QAbstractListModel(list), list_(list) {}

    int rowCount(const QModelIndex& parent) const override
    {
        // A flat list: only the invisible root has rows, so a valid parent answers 0.
        return parent.isValid() ? 0 : int(list_->entries_.size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= int(list_->entries_.size()))
            return {};
        const Entry& entry = list_->entries_[size_t(index.row())];
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
            return entry.title;
        return {};
    }

    void reset(std::vector<Entry> entries)
    {
        // The vector must change between these two calls: views then drop their old indexes, and
        // with them the selected row.
        beginResetModel();
        list_->entries_ = std::move(entries);
        endResetModel();
    }

private:
    AnnotationList* list_;
};

// A row: the colour dot, the title in up to three lines and the page under it.
class AnnotationList::Delegate : public QStyledItemDelegate {
public:
    Delegate(AnnotationList* list) : QStyledItemDelegate(list), list_(list) {}

    // Measuring and painting both wrap to this width; if they differed, a row could be too short
    // for its lines. A row 300 wide leaves 300 - 20 - 8 - 8 = 264.
    double textWidth(double rowWidth) const { return rowWidth - 2 * paddingX - dotSide - spacing; }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const double width = list_->list()->viewport()->width();
        const QStringList lines = wrapLines(index.data().toString(), option.font, textWidth(width), titleLines);
        // With two title lines of 16 and a caption line of 13, this is 32 + 2 + 13 = 47, and the
        // padding below makes the row 57 high.
        const double height = lines.size() * QFontMetricsF(option.font).lineSpacing() + lineSpacing +
                              QFontMetricsF(sidebarLook::captionFont(option.font)).lineSpacing();
        return {int(width), int(std::ceil(height)) + 2 * paddingY};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (option.state & QStyle::State_Selected)
            sidebarLook::paintRowSelection(*painter, option.rect, option.palette, list_->list()->hasFocus());
        if (index.row() >= int(list_->entries_.size()))
            return;
        const Entry& entry = list_->entries_[size_t(index.row())];
        const QRectF row = QRectF(option.rect).adjusted(paddingX, paddingY, -paddingX, -paddingY);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        QColor color = entry.annotation->color();
        // The dot is drawn opaque, so a translucent annotation colour still shows clearly.
        color.setAlphaF(1);
        painter->setPen(Qt::NoPen);
        painter->setBrush(color);
        painter->drawEllipse(QRectF(row.x(), row.y() + dotTop, dotSide, dotSide));

        const double x = row.x() + dotSide + spacing;
        // Takes the full row width, since textWidth subtracts the padding itself; the inset `row`
        // would lose it twice, 244 instead of 264.
        const double width = textWidth(option.rect.width());
        const double lineHeight = QFontMetricsF(option.font).lineSpacing();
        const QStringList lines = wrapLines(entry.title, option.font, width, titleLines);
        painter->setFont(option.font);
        painter->setPen(canvasColors::primary(option.palette));
        double y = row.y();
        for (const QString& line : lines) {
            painter->drawText(QRectF(x, y, width, lineHeight), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                              line);
            y += lineHeight;
        }
        const QFont caption = sidebarLook::captionFont(option.font);
        painter->setFont(caption);
        painter->setPen(canvasColors::secondary(option.palette));
        painter->drawText(QRectF(x, y + lineSpacing, width, QFontMetricsF(caption).lineSpacing()),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, pageText(entry.pageIndex));
        painter->restore();
    }

private:
    AnnotationList* list_;
};

namespace {

// The list: rows laid out anew when its width changes; the context menu deletes.
class EntryView : public QListView {
public:
    EntryView(AnnotationList* owner) : QListView(owner), owner_(owner) {}

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QListView::resizeEvent(event);
        // Row heights depend on how titles wrap, so a new width needs new size hints; a change of
        // height alone doesn't.
        if (event->size().width() != event->oldSize().width())
            scheduleDelayedItemsLayout();
    }

    void contextMenuEvent(QContextMenuEvent* event) override
    {
        const QModelIndex index = indexAt(event->pos());
        if (!index.isValid())
            return;
        QMenu menu(this);
        QAction* remove = menu.addAction(QCoreApplication::translate("AnnotationList", "Delete"));
        const int row = index.row();
        // exec() below runs its own event loop, in which the owner could be destroyed; the guarded
        // pointer then turns the deletion into nothing.
        QPointer<AnnotationList> owner(owner_);
        connect(remove, &QAction::triggered, this, [owner, row] {
            if (owner)
                owner->deleteEntry(row);
        });
        menu.exec(event->globalPos());
    }

private:
    AnnotationList* owner_;
};

}  // namespace

AnnotationList::AnnotationList(DocumentSession& session, QWidget* parent) : QStackedWidget(parent), session_(&session)
{
    list_ = new EntryView(this);
    model_ = new Model(this);
    list_->setModel(model_);
    list_->setItemDelegate(new Delegate(this));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Rows have one to three title lines, so the view must ask for each height instead of reusing
    // the first.
    list_->setUniformItemSizes(false);
    list_->setAccessibleName(tr("Annotations"));
    sidebarLook::apply(*list_);
    empty_ = new EmptyState(WindowSymbol::highlighter, tr("No Annotations"),
                            tr("Highlights, notes and drawings you add appear here."), this);
    addWidget(list_);
    addWidget(empty_);
    connect(list_, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (!session_ || !index.isValid() || index.row() >= int(entries_.size()))
            return;
        // A copy, because a rebuild during the call would replace entries_ and leave a reference
        // dangling.
        const Entry entry = entries_[size_t(index.row())];
        Navigation(*session_).revealAnnotation(entry.annotation, entry.page);
    });
    connect(&session, &DocumentSession::revisionChanged, this, &AnnotationList::rebuild);
    // Comes last, as it uses the model, the list and the placeholder made above.
    rebuild();
}

AnnotationList::~AnnotationList() = default;

void AnnotationList::rebuild()
{
    // Without a session the rows stay as they were.
    if (!session_)
        return;
    model_->reset(entries(session_->pdf()));
    // Each rebuild starts again from the top, whatever the scroll position was.
    list_->scrollToTop();
    setCurrentWidget(entries_.empty() ? static_cast<QWidget*>(empty_) : list_);
}

void AnnotationList::deleteEntry(int row)
{
    if (!session_ || row < 0 || row >= int(entries_.size()))
        return;
    // Taken out of entries_ before the edit, since a revision change rebuilds the vector.
    const auto annotation = entries_[size_t(row)].annotation;
    AnnotationEdits(*session_).deleteAnnotation(annotation);
}

}  // namespace tolva
