/*
 * Shows the outline as an expandable tree whose rows wrap their labels to the width at hand. The
 * constructor reads the items once, and the model mirrors them in nodes that point into that same
 * vector, so the vector must stay unchanged while the model is in use. The delegate measures and
 * paints with the same wrap and labelWidth, which keeps row heights and drawn lines in step. Page
 * numbers are not stored: the model works them out at each request, and a revision of the document
 * only announces them as changed.
 */
#include "window/sidebar/OutlineList.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QPainter>
#include <QResizeEvent>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QTreeView>

#include "canvas/CanvasColors.h"
#include "pdf/PDFDocument.h"
#include "pdf/PDFOutline.h"
#include "session/DocumentSession.h"
#include "session/Navigation.h"
#include "window/sidebar/SidebarLook.h"

namespace tolva {
namespace {

constexpr int labelLines = 2;
constexpr int numberGap = 4;
constexpr int rowPaddingY = 4;
constexpr int rowPaddingX = 4;
constexpr int numberRole = Qt::UserRole + 1;

// The lines of `text` laid out in `width`, at most `maximum` of them, the last one cut off with an
// ellipsis when the text goes on.
struct WrappedText {
    QStringList lines;
    double height = 0;
};

// Breaks between words where it can, and inside a word that is wider than the line. The result
// holds at least one line, so an empty label still gets the height of a row.
WrappedText wrap(const QString& text, const QFont& font, double width, int maximum)
{
    WrappedText result;
    const QFontMetricsF metrics(font);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (int n = 0; n < maximum; ++n) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        // A very narrow sidebar can leave a width of zero or less; the layout is never given less
        // than 1.
        line.setLineWidth(std::max(1.0, width));
        QString part = text.mid(line.textStart(), line.textLength());
        const bool last = n == maximum - 1;
        // The last line is cut from all the remaining text, not from its own part, which already
        // fits and would get no ellipsis. With 50 characters and a second line that starts at 20
        // and holds 18, 38 < 50, so everything from 20 on is elided to the width.
        if (last && line.textStart() + line.textLength() < text.size())
            part = metrics.elidedText(text.mid(line.textStart()).simplified(), Qt::ElideRight, width);
        result.lines << part.trimmed();
    }
    layout.endLayout();
    if (result.lines.isEmpty())
        result.lines << QString();
    result.height = result.lines.size() * metrics.lineSpacing();
    return result;
}

}  // namespace

// The outline items as a tree model; the items stay as they are for the model's life.
class OutlineList::Model : public QAbstractItemModel {
public:
    struct Node {
        const OutlineItem* item = nullptr;
        Node* parent = nullptr;
        int row = 0;
        std::vector<std::unique_ptr<Node>> children;
    };

    Model(DocumentSession& session, const std::vector<OutlineItem>& items, QObject* parent)
        : QAbstractItemModel(parent),
          session_(&session)
    {
        build(root_, items);
    }

    static void build(Node& node, const std::vector<OutlineItem>& items)
    {
        for (const OutlineItem& item : items) {
            // Each node has its own allocation, so parent pointers and the pointers handed to
            // model indexes stay valid when the vector of siblings grows.
            auto child = std::make_unique<Node>();
            child->item = &item;
            child->parent = &node;
            child->row = int(node.children.size());
            if (item.children)
                build(*child, *item.children);
            node.children.push_back(std::move(child));
        }
    }

    const Node& nodeOf(const QModelIndex& index) const
    {
        // The invalid index stands for the root, which has no item; callers that read the item
        // check the index first.
        return index.isValid() ? *static_cast<const Node*>(index.internalPointer()) : root_;
    }

    QModelIndex index(int row, int column, const QModelIndex& parent) const override
    {
        const Node& node = nodeOf(parent);
        if (column != 0 || row < 0 || row >= int(node.children.size()))
            return {};
        return createIndex(row, 0, node.children[size_t(row)].get());
    }

    QModelIndex parent(const QModelIndex& index) const override
    {
        if (!index.isValid())
            return {};
        const Node* parent = nodeOf(index).parent;
        // Top-level rows report no parent, since the root is never given an index of its own.
        if (!parent || parent == &root_)
            return {};
        return createIndex(parent->row, 0, const_cast<Node*>(parent));
    }

    int rowCount(const QModelIndex& parent) const override { return int(nodeOf(parent).children.size()); }
    int columnCount(const QModelIndex&) const override { return 1; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || !session_)
            return {};
        const OutlineItem& item = *nodeOf(index).item;
        switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return item.outline->label();
        case numberRole:
            return OutlineItem::pageNumber(*item.outline, session_->pdf());
        default:
            return {};
        }
    }

    std::shared_ptr<PDFOutline> outlineAt(const QModelIndex& index) const
    {
        return index.isValid() ? nodeOf(index).item->outline : nullptr;
    }

    // Pages moved: the numbers draw again.
    void numbersChanged()
    {
        // dataChanged covers rows under one parent, so each group of siblings gets its own signal
        // before the walk goes down into its rows. A leaf returns early, as it has no first or
        // last row to name.
        std::function<void(const QModelIndex&)> walk = [&](const QModelIndex& parent) {
            const int rows = rowCount(parent);
            if (rows == 0)
                return;
            emit dataChanged(index(0, 0, parent), index(rows - 1, 0, parent), {numberRole});
            for (int r = 0; r < rows; ++r)
                walk(index(r, 0, parent));
        };
        walk({});
    }

private:
    QPointer<DocumentSession> session_;
    Node root_;
};

// A row: the label in up to two lines, the page number at the trailing edge.
class OutlineList::Delegate : public QStyledItemDelegate {
public:
    explicit Delegate(QTreeView* tree) : QStyledItemDelegate(tree), tree_(tree) {}

    QString numberText(const QModelIndex& index) const
    {
        const int number = index.data(numberRole).toInt();
        return number > 0 ? QString::number(number) : QString();
    }

    // The width left for the label in a row of the index.
    double labelWidth(const QModelIndex& index, double rowWidth, const QFont& font) const
    {
        // The number takes space only when there is one: a row 200 wide with a number 20 wide
        // leaves 200 - 8 - 24 = 168 for the label, and 192 without a number.
        const QString number = numberText(index);
        const double numberWidth =
            number.isEmpty() ? 0 : QFontMetricsF(sidebarLook::captionFont(font)).horizontalAdvance(number) + numberGap;
        return rowWidth - 2 * rowPaddingX - numberWidth;
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // A top-level row is indented once and each level below once more, so a child in a
        // viewport 240 wide with an indentation of 20 gets 240 - 40 = 200. This has to agree with
        // the rectangle that paint receives, or the label could wrap to more lines than the height
        // allows for.
        int depth = 0;
        for (QModelIndex up = index.parent(); up.isValid(); up = up.parent())
            ++depth;
        const double rowWidth = tree_->viewport()->width() - tree_->indentation() * (depth + 1);
        const WrappedText label = wrap(index.data().toString(), option.font, labelWidth(index, rowWidth, option.font),
                                       labelLines);
        return {int(rowWidth), int(std::ceil(label.height)) + 2 * rowPaddingY};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (option.state & QStyle::State_Selected)
            sidebarLook::paintRowSelection(*painter, option.rect, option.palette, tree_->hasFocus());
        const QRect row = option.rect.adjusted(rowPaddingX, rowPaddingY, -rowPaddingX, -rowPaddingY);
        const QString number = numberText(index);
        // The number and the label each set a font and pen; save and restore keep them out of
        // whatever is painted next.
        painter->save();
        if (!number.isEmpty()) {
            painter->setFont(sidebarLook::captionFont(option.font));
            painter->setPen(sidebarLook::tertiary(option.palette));
            painter->drawText(row, Qt::AlignRight | Qt::AlignTop, number);
        }
        painter->setFont(option.font);
        painter->setPen(canvasColors::primary(option.palette));
        // The full row width goes in, not the padded one, because labelWidth takes off the padding
        // itself.
        const WrappedText label = wrap(index.data().toString(), option.font,
                                       labelWidth(index, option.rect.width(), option.font), labelLines);
        const double lineHeight = QFontMetricsF(option.font).lineSpacing();
        for (int i = 0; i < label.lines.size(); ++i)
            painter->drawText(QRectF(row.x(), row.y() + i * lineHeight, row.width(), lineHeight),
                              Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, label.lines[i]);
        painter->restore();
    }

private:
    QTreeView* tree_;
};

namespace {

// A tree that lays its rows out anew when its width changes: the labels wrap to it.
class OutlineTree : public QTreeView {
public:
    using QTreeView::QTreeView;

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QTreeView::resizeEvent(event);
        // Wrapping depends on the width alone, so a change of height asks for no new layout here.
        if (event->size().width() != event->oldSize().width())
            scheduleDelayedItemsLayout();
    }
};

}  // namespace

OutlineList::OutlineList(DocumentSession& session, QWidget* parent) : QStackedWidget(parent), session_(&session)
{
    items_ = OutlineItem::items(session.pdf().outlineRoot());
    // Without items the tree and the model stay null and nothing is connected; the empty state is
    // then the one page of the stack.
    if (items_.empty()) {
        empty_ = new EmptyState(WindowSymbol::listIndent, tr("No Contents"), tr("This PDF has no table of contents."),
                                this);
        addWidget(empty_);
        return;
    }
    tree_ = new OutlineTree(this);
    model_ = new Model(session, items_, tree_);
    tree_->setModel(model_);
    tree_->setItemDelegate(new Delegate(tree_));
    tree_->setHeaderHidden(true);
    tree_->setUniformRowHeights(false);
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);
    tree_->setAccessibleName(tr("Contents"));
    sidebarLook::apply(*tree_);
    addWidget(tree_);
    connect(tree_, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (const auto outline = model_->outlineAt(index); outline && session_)
            Navigation(*session_).goToOutline(*outline);
    });
    connect(&session, &DocumentSession::revisionChanged, model_, &Model::numbersChanged);
}

OutlineList::~OutlineList() = default;

}  // namespace tolva
